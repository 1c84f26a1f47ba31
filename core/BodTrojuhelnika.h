// A vertex of a terrain triangle and the order of the three vertices by height, which
// the gradient fill of the terrain needs.
#pragma once

#include <array>
#include <cstdint>

struct tBodTrojuhelnikaD {
  double x = 0, y = 0, z = 0;
  // Vertices compare by height alone.
  bool operator>(const tBodTrojuhelnikaD& b) const { return z > b.z; }
};

using tTriBodyTrojuhelnikaD = std::array<tBodTrojuhelnikaD, 3>;
using tTriIndexy = std::array<int32_t, 3>;

struct tBodTrojuhelnikaD_RazeniPodleZ {
  // Indexes of the vertices from the lowest to the highest; equal heights keep the
  // lower index first.
  static void Serad(const tTriBodyTrojuhelnikaD& Polozky, tTriIndexy& Indexy);
};
