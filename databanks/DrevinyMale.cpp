/*
 * Keeps the records in a growing list and finds them by plant index, which is the position plus
 * 20000; a lookup subtracts that and checks the bounds first.
 */
#include "databanks/DrevinyMale.h"

namespace {
// Small-list positions whose plant index still fits the 16-bit plant index.
constexpr Integer MaxPoziceMalychDrevin = INT16_MAX - 20000;

Integer PoziceMale(Integer aIndex) { return static_cast<SmallInt>(aIndex - 20000); }
}  // namespace

void tDrevinyMale::PridejPolozku(const tDrevina& aDrevina) {
  // A heap block per record keeps pointers from RMStromP valid while the list grows, until Clear.
  fList.push_back(std::make_unique<tDrevina>(aDrevina));
}

bool tDrevinyMale::ExistujeDrevina(Integer aIndex) const {
  const Integer k = aIndex - 20000;
  return k >= 0 && k < Count();
}

Integer tDrevinyMale::Najdi2(Word aZadal, Word aCislo) const {
  // Caps the scan at 12768 records: the last position, 12767, gives index 32767, the largest a
  // SmallInt can hold.
  const Integer pocet = std::min(Count(), MaxPoziceMalychDrevin + 1);
  for (Integer k = 0; k < pocet; ++k) {
    const tDrevina& d = *fList[k];
    if ((d.Cislo & 0x7FFF) == (aCislo & 0x7FFF) && (d.Zadal & 0x7FFF) == (aZadal & 0x7FFF)) return 20000 + k;
  }
  return -1;
}

void tDrevinyMale::RMStrom(Integer aIndex, tDrevina& aDrevina) const {
  const tDrevina* d = RMStromP(aIndex);
  aDrevina = d ? *d : PrazdnaDrevina();
}

const tDrevina* tDrevinyMale::RMStromP(Integer aIndex) const {
  const Integer k = PoziceMale(aIndex);
  if (k < 0 || k >= Count()) return nullptr;
  return fList[k].get();
}
