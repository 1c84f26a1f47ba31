// A colour ramp: colours at positions, blended in between.
#pragma once

#include "core/Typy.h"

#include <vector>

struct tGradientPolozka {
  Single Pozice = 0;
  TColor Barva = 0;

  static tGradientPolozka Create(Single aPozice, TColor aBarva) { return {aPozice, aBarva}; }
};

// Orders items by ascending position: -1, 0 or 1.
struct tGradientPolozkaComparer {
  Integer Compare(const tGradientPolozka& aLevy, const tGradientPolozka& aPravy) const;
};

// The user adds the items and sorts the list before asking for colours.
class tGradient : public std::vector<tGradientPolozka> {
public:
  void Add(const tGradientPolozka& aPolozka) { push_back(aPolozka); }
  void Sort();

  // Index of an item at aPozice, or where one would be inserted.
  Integer DejPoradi(Single aPozice) const;
  // Raises an index error on an empty ramp.
  TColor DejBarvu(Single aPozice) const;
  // KoefBarva1 of BarvaOd plus the rest of BarvaDo, per channel; no alpha.
  static TColor PrechodBarev(TColor BarvaOd, TColor BarvaDo, Single KoefBarva1);
};
