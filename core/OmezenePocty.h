// Counts of repeated parts (posts, boards, strokes, pieces of a line) that come from a
// length divided by a spacing. Both can come from a damaged file, so the quotient may be
// NaN, infinite or far beyond any int; converting that to an int is undefined.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// More repeated parts than any garden element could ever show apart.
constexpr int32_t NejvicOpakovani = 100000;

// aPocet, already rounded the way the caller counts, held within ±aNejvic; NaN counts 0.
inline int32_t OmezenyPocet(double aPocet, int32_t aNejvic = NejvicOpakovani) {
  if (std::isnan(aPocet)) return 0;
  const double nejvic = aNejvic;
  return static_cast<int32_t>(std::clamp(aPocet, -nejvic, nejvic));
}
