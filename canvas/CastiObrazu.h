// The parts of a view's picture and the order in which each kind of view draws them.
#pragma once

#include "core/Typy.h"

#include <vector>

enum tCastiObrazu : Byte {
  coPrazdnaPlocha,
  coPozadi,
  coPozadiRozvrzeniTisku,
  coWMS,
  coRastrPodPrvky,
  coTerenTrojuhelniky,
  coTerenVrstevnice,
  coTerenBody,
  coDxfPodPrvky,
  coPrvkyPodTerenem,
  coVodiciCary,
  coPrvkyNevybrane,
  coPrvkyVybrane,
  coVykopy,
  coDxfNadPrvky,
  coRastrNadPrvky,
  coObsluha,
  coTazeni,
  coPopredi
};

enum tZobrazovanyObsah : Byte { zoPudorys, zoTeren, zoRozvrzeniTisku };

// The parts one kind of window draws, bottom first. The list order, not the order of
// tCastiObrazu, is the drawing order.
class tZobrazitCastiObrazu : public std::vector<tCastiObrazu> {
public:
  tZobrazovanyObsah Obsah() const { return fObsah; }
  // The position of the part in the list, -1 when the list lacks it.
  Integer IndexOf(tCastiObrazu aCast) const;

  void NastavProPudorys();
  void NastavProRozvrzeniTisku();
  void NastavProTeren();

private:
  void Nastav(tZobrazovanyObsah aObsah, std::initializer_list<tCastiObrazu> aCasti);

  tZobrazovanyObsah fObsah = zoPudorys;
};
