#include "core/Razeni.h"

#include <algorithm>
#include <cmath>

void tSortObject::Serad(int lo, int hi) {
  while (lo < hi) {
    SelectPivot(lo + (hi - lo) / 2);
    int i = lo, j = hi;
    do {
      // The bounds only matter for a comparison that is not a consistent order.
      while (i < hi && CompareWith(i) < 0) ++i;
      while (j > lo && CompareWith(j) > 0) --j;
      if (i <= j) {
        SwapItems(i, j);
        ++i;
        --j;
      }
    } while (i <= j);
    // The parts are disjoint, so handling the smaller one first gives the same result
    // with a recursion depth bounded by log n.
    if (j - lo < hi - i) {
      if (lo < j) Serad(lo, j);
      lo = i;
    } else {
      if (i < hi) Serad(i, hi);
      hi = j;
    }
  }
}

int tSortDoubleDynArray::CompareWith(int i) {
  double x = Pole[static_cast<size_t>(i)];
  double tolerance = std::max(1e-12, 1e-12 * std::max(std::fabs(x), std::fabs(Pivot)));
  if (std::fabs(x - Pivot) <= tolerance) return 0;
  if (x < Pivot) return -1;
  if (x > Pivot) return 1;
  return 0;
}

int PorovnejCisla(double a, double b) {
  if (std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)))) return 0;
  return a < b ? -1 : 1;
}
