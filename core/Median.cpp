#include "core/Median.h"

#include <random>
#include <utility>

Double MedianUseku(std::span<Double> aHodnoty, Integer lo, Integer hi) {
  // The pivot only affects speed, never the result.
  static std::minstd_rand nahoda;
  const Integer cil = lo + (hi - lo) / 2;
  while (lo <= hi) {
    const Integer index = std::uniform_int_distribution<Integer>(lo, hi)(nahoda);
    std::swap(aHodnoty[index], aHodnoty[hi]);
    const Double pivot = aHodnoty[hi];
    Integer i = lo;
    for (Integer j = lo; j < hi; ++j)
      if (aHodnoty[j] <= pivot) std::swap(aHodnoty[i++], aHodnoty[j]);
    std::swap(aHodnoty[i], aHodnoty[hi]);

    if (i == cil) return aHodnoty[i];
    if (cil < i) {
      // A run of values equal to the pivot just left of it may already hold the target.
      Integer j = i;
      while (j > lo && aHodnoty[j - 1] == pivot) --j;
      if (j <= cil) return aHodnoty[cil];
      hi = j - 1;
    } else {
      lo = i + 1;
    }
  }
  return -1;
}
