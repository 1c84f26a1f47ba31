#include "core/Median.h"

#include <algorithm>

Double MedianUseku(std::span<Double> aHodnoty, Integer lo, Integer hi) {
  if (lo > hi) return -1;
  const auto zacatek = aHodnoty.begin() + lo, konec = aHodnoty.begin() + hi + 1;
  const auto cil = zacatek + (hi - lo) / 2;
  // A total order with NaN last: the selection never runs past the stretch, whatever
  // the values.
  std::nth_element(zacatek, cil, konec, [](Double a, Double b) { return a < b || (a == a && b != b); });
  return *cil;
}
