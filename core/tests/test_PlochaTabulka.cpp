// The flat hash table of the terrain's grid: keys that share their home slot, growth past
// half full, and keys never put in.
#include "core/PlochaTabulka.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(PlochaTabulka, KeysSurviveGrowthAndCollisions) {
  tPlochaTabulka<uint64_t, int> t;
  t.Vycisti(2);
  // Side keys as the terrain makes them (two ids in one number), many sharing low bits.
  const auto klic = [](uint64_t i) { return (i << 32) | (i * 1024); };
  for (uint64_t i = 0; i < 5000; ++i) t[klic(i)] = static_cast<int>(i) + 1;
  // A key put in again keeps its place and value.
  t[klic(7)] += 100;
  EXPECT_EQ(t.Pocet(), 5000u);
  for (uint64_t i = 0; i < 5000; ++i) {
    const int* v = t.Najdi(klic(i));
    ASSERT_NE(v, nullptr) << i;
    EXPECT_EQ(*v, static_cast<int>(i) + 1 + (i == 7 ? 100 : 0));
  }
  for (uint64_t i = 5000; i < 5100; ++i) EXPECT_EQ(t.Najdi(klic(i)), nullptr);
  tPlochaTabulka<int, int> prazdna;
  EXPECT_EQ(prazdna.Najdi(0), nullptr);
  EXPECT_EQ(prazdna[-3], 0);
  EXPECT_EQ(prazdna.Pocet(), 1u);
}
