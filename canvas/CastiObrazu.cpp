/*
 * Presets that refill one list with the parts drawn for a plan, terrain or print layout view; each
 * replaces the previous list and content kind together.
 */
#include "canvas/CastiObrazu.h"

#include <algorithm>

Integer tZobrazitCastiObrazu::IndexOf(tCastiObrazu aCast) const {
  const auto it = std::find(begin(), end(), aCast);
  // Position 0 is a valid result, so compare with -1 rather than test for zero.
  return it == end() ? -1 : static_cast<Integer>(it - begin());
}

void tZobrazitCastiObrazu::Nastav(tZobrazovanyObsah aObsah,
                                  std::initializer_list<tCastiObrazu> aCasti) {
  fObsah = aObsah;
  assign(aCasti);
}

void tZobrazitCastiObrazu::NastavProPudorys() {
  Nastav(zoPudorys, {coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coTerenTrojuhelniky,
                     coTerenVrstevnice, coTerenBody, coDxfPodPrvky, coPrvkyNevybrane, coPrvkyVybrane,
                     coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha, coTazeni, coPopredi});
}

void tZobrazitCastiObrazu::NastavProRozvrzeniTisku() {
  // A position holds for one preset only: coPrvkyNevybrane is at 3 here but at 8 in the plan list.
  Nastav(zoRozvrzeniTisku, {coPrazdnaPlocha, coPozadi, coPozadiRozvrzeniTisku, coPrvkyNevybrane,
                            coPrvkyVybrane, coVodiciCary, coObsluha, coTazeni, coPopredi});
}

void tZobrazitCastiObrazu::NastavProTeren() {
  // The three coTeren parts are absent, so IndexOf gives -1 for them in this view.
  Nastav(zoTeren, {coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coDxfPodPrvky,
                   coPrvkyPodTerenem, coPrvkyNevybrane, coPrvkyVybrane, coVykopy, coDxfNadPrvky,
                   coRastrNadPrvky, coVodiciCary, coObsluha, coTazeni, coPopredi});
}
