#include "core/MocninyDvou.h"

#include <bit>
#include <cmath>

Integer NejblizsiMocninaDvou(Integer n) {
  if (n <= 1) return 1;
  // above 2^30 the result is the bit pattern of 2^31, the most negative Integer
  return static_cast<Integer>(uint32_t{1} << std::bit_width(static_cast<uint32_t>(n - 1)));
}

Cardinal ZaokrouhliNaMocninuDvou(Cardinal n) {
  Cardinal v = n - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v + 1;
}

Boolean JeMocninouDvou(Integer n) { return std::has_single_bit(static_cast<uint32_t>(n)); }

Double CeleDolu(Double x) {
  const Double cela = std::trunc(x);
  return x - cela < 0 ? cela - 1 : cela;
}
