/*
 * Keeps ids in the order they were added, duplicates included, and stores them as a count followed
 * by the ids.
 */
#include "elements/SeznamIDs.h"

#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <algorithm>

void tSeznamIDs::Odeber(Integer i) {
  const auto it = std::find(fId.begin(), fId.end(), i);
  if (it != fId.end()) fId.erase(it);
}

void tSeznamIDs::PUT(TStream& s) const {
  s.WriteValue<Integer>(Count());
  for (const Integer i : fId) s.WriteValue<Integer>(i);
}

void tSeznamIDs::GET(TStream& s) {
  fId.clear();
  const Integer pocet = s.ReadValue<Integer>();
  if (pocet <= 0) return;
  // Checked before the reserve, so a damaged count cannot ask for a huge block of memory.
  s.OverZbyvajici(pocet, sizeof(Integer));
  fId.reserve(static_cast<size_t>(pocet));
  for (Integer k = 0; k < pocet; ++k) fId.push_back(s.ReadValue<Integer>());
}

Integer tSeznamIDs::DejPozici(Integer i) const {
  const auto it = std::find(fId.begin(), fId.end(), i);
  return it == fId.end() ? -1 : static_cast<Integer>(it - fId.begin());
}

void tSeznamIDs::Assign(const tSeznamIDs* JinySeznam) {
  fId.clear();
  // A null source leaves the list empty and the present owner in place.
  if (!JinySeznam) return;
  Vlastnik = JinySeznam->Vlastnik;
  fId = JinySeznam->fId;
}

void tSeznamIDs::ImportZeStareVerze_Get(TStream& s) {
  fId.clear();
  // The 16-bit values are widened to Integer, so PUT later writes the list in the present format.
  const SmallInt pocet = NactiStarySmallInt(s);
  if (pocet <= 0) return;
  s.OverZbyvajici(pocet, sizeof(SmallInt));
  for (SmallInt k = 0; k < pocet; ++k) fId.push_back(NactiStarySmallInt(s));
}
