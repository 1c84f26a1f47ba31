/*
 * Picks the tool for a setting's number and returns its creating function; the caller makes the
 * object.
 */
#include "app/ObsluhaNastroje.h"

tVytvoreniObsluhy ObsluhaLevehoTlacitka(Integer aLevePudorys) {
  switch (aLevePudorys) {
    case 0: return &VytvorObsluhu<tMereniVzdalenosti>;
    case 1: return &VytvorObsluhu<tZmenaMeritka>;
    case 2: return &VytvorObsluhu<tPosunVykresu>;
    default: return &VytvorObsluhu<tObsluhaObdelnikovyVyber>;
  }
}
