/*
 * Keeps a set of visible layer numbers as a sorted vector. Lookups and single changes share one
 * binary search, whose result says both whether a number is present and where it belongs. Reading
 * a stream inserts number by number, so the order holds even when the stored numbers are unsorted.
 */
#include "resources/VrstvyViditelnost.h"

#include "platform/Proud.h"

#include <algorithm>

void tViditelnostVrstev::Assign(const tViditelnostVrstev* aZdroj) {
  // Self-assignment has to leave here, because the clear below would empty the source too.
  if (aZdroj == this) return;
  fViditelne.clear();
  if (aZdroj) fViditelne = aZdroj->fViditelne;
}

int32_t tViditelnostVrstev::Hledej(int32_t aCisloVrstvy) const {
  const auto it = std::lower_bound(fViditelne.begin(), fViditelne.end(), aCisloVrstvy);
  const auto pozice = static_cast<int32_t>(it - fViditelne.begin());
  // A miss is never 0 or more: in {2, 5}, 5 gives 1, 3 gives -2 and 1 gives -1.
  return it != fViditelne.end() && *it == aCisloVrstvy ? pozice : -pozice - 1;
}

bool tViditelnostVrstev::JeViditelna(int32_t aCisloVrstvy) const { return Hledej(aCisloVrstvy) >= 0; }

void tViditelnostVrstev::NastavViditelnost(int32_t aCisloVrstvy, bool aViditelna) {
  const int32_t pozice = Hledej(aCisloVrstvy);
  if (aViditelna && pozice < 0)
    fViditelne.insert(fViditelne.begin() + (-pozice - 1), aCisloVrstvy);
  else if (!aViditelna && pozice >= 0)
    fViditelne.erase(fViditelne.begin() + pozice);
}

void tViditelnostVrstev::NahradVrstvu(int32_t aPuvodniVrstva, int32_t aNovaVrstva) {
  // Read before the old number is erased; with two equal numbers a visible layer is then put back.
  const bool bylaViditelna = JeViditelna(aPuvodniVrstva);
  NastavViditelnost(aPuvodniVrstva, false);
  if (bylaViditelna) NastavViditelnost(aNovaVrstva, true);
}

void tViditelnostVrstev::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (int32_t cislo : fViditelne) s.WriteValue<int32_t>(cislo);
}

void tViditelnostVrstev::Get(TStream& s) {
  fViditelne.clear();
  const int32_t pocet = s.ReadValue<int32_t>();
  if (pocet <= 0) return;
  s.OverZbyvajici(pocet, sizeof(int32_t));
  for (int32_t i = 0; i < pocet; ++i) NastavViditelnost(s.ReadValue<int32_t>(), true);
}
