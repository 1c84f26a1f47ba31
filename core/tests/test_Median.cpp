/*
 * Checks the selection of a median from an inclusive stretch lo..hi of a vector, which may be
 * reordered in the process. Fixed cases cover ties, even counts and an empty stretch; random ones
 * are compared with a full sort.
 */
#include "core/Median.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

TEST(Median, MalePripady) {
  struct {
    std::vector<double> hodnoty;
    int lo, hi;
    double median;
  } const pripady[] = {
      {{5, 1, 3}, 0, 2, 3},
      {{4, 1, 3, 2}, 0, 3, 2},  // the lower one of an even count
      {{7, 7, 7, 7, 7}, 0, 4, 7},
      {{9}, 0, 0, 9},
      {{100, 5, 1, 3, -100}, 1, 3, 3},  // only the stretch counts
      {{2, 2, 1, 2, 3, 2}, 0, 5, 2},
  };
  for (const auto& p : pripady) {
    // The call reorders its argument, so it gets a copy and the original stays for comparison.
    auto h = p.hodnoty;
    EXPECT_EQ(MedianUseku(h, p.lo, p.hi), p.median);
    std::vector<double> setridene = p.hodnoty, zbytek = h;
    std::sort(setridene.begin(), setridene.end());
    std::sort(zbytek.begin(), zbytek.end());
    EXPECT_EQ(zbytek, setridene);  // reordered, never changed
  }
  std::vector<double> h = {1, 2};
  // With hi below lo the stretch is empty, and the answer is -1.
  EXPECT_EQ(MedianUseku(h, 1, 0), -1);
}

TEST(Median, ShodaSeTridenimNaNahodnychDatech) {
  std::mt19937 g(42);
  std::uniform_int_distribution<int> d(0, 20);  // many repeats
  for (int pokus = 0; pokus < 200; ++pokus) {
    std::vector<double> h(1 + pokus % 37);
    for (auto& v : h) v = d(g);
    const int lo = static_cast<int>(g() % h.size());
    // Keeps hi between lo and the last index, so the stretch has at least one value.
    const int hi = lo + static_cast<int>(g() % (h.size() - lo));
    std::vector<double> s(h.begin() + lo, h.begin() + hi + 1);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(MedianUseku(h, lo, hi), s[(hi - lo) / 2]) << pokus;
  }
}

// Values that are no numbers sort last and never lead the selection astray.
TEST(Median, NeciselneHodnotyJsouNaKonci) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> h = {nan, 3, nan, 1, 2};
  // Sorted as 1, 2, 3, nan, nan, the middle index 2 gives 3.
  EXPECT_EQ(MedianUseku(h, 0, 4), 3);
  std::vector<double> vsechny(1000, nan);
  EXPECT_TRUE(std::isnan(MedianUseku(vsechny, 0, 999)));
}
