// The flat hash table: keys that share their home slot, growth past half full, keys never
// put in, and removals.
#include "core/PlochaTabulka.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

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
  // Room made for more keeps every key, and a reserve smaller than the table does nothing.
  for (const size_t rezerva : {size_t{100}, size_t{40000}}) {
    t.Rezervuj(rezerva);
    EXPECT_EQ(t.Pocet(), 5000u);
    for (uint64_t i = 0; i < 5000; ++i) ASSERT_NE(t.Najdi(klic(i)), nullptr) << rezerva << " " << i;
  }
  tPlochaTabulka<int, int> prazdna;
  EXPECT_EQ(prazdna.Najdi(0), nullptr);
  EXPECT_EQ(prazdna[-3], 0);
  EXPECT_EQ(prazdna.Pocet(), 1u);
}

// Removals among colliding keys, checked against std::unordered_map after every step;
// pointer keys of objects made one after another.
TEST(PlochaTabulka, RemovalKeepsEveryOtherKeyFindable) {
  tPlochaTabulka<int, int> t;
  std::unordered_map<int, int> vzor;
  std::mt19937 nahoda(11);
  for (int krok = 0; krok < 20000; ++krok) {
    // Multiples of 4096 share their low bits, and few distinct keys make removals hit.
    const int k = static_cast<int>(nahoda() % 300) * 4096;
    if (nahoda() % 3 == 0) {
      ASSERT_EQ(t.Odeber(k), vzor.erase(k) == 1) << krok;
    } else {
      ASSERT_EQ(t.Vloz(k, krok), vzor.emplace(k, krok).second) << krok;
    }
    ASSERT_EQ(t.Pocet(), vzor.size());
    if (krok % 97 == 0)
      for (int i = 0; i < 300; ++i) {
        const auto it = vzor.find(i * 4096);
        const int* v = t.Najdi(i * 4096);
        ASSERT_EQ(v != nullptr, it != vzor.end()) << krok << " " << i;
        if (v) ASSERT_EQ(*v, it->second);
      }
  }
  size_t prosel = 0;
  t.ProKazdy([&](int k, int v) {
    ++prosel;
    EXPECT_EQ(vzor.at(k), v);
  });
  EXPECT_EQ(prosel, vzor.size());

  std::vector<std::unique_ptr<double>> objekty;
  tPlochaTabulka<const double*, size_t> u;
  for (size_t i = 0; i < 1000; ++i) {
    objekty.push_back(std::make_unique<double>(0));
    u.Vloz(objekty.back().get(), i);
  }
  for (size_t i = 0; i < 1000; i += 2) EXPECT_TRUE(u.Odeber(objekty[i].get()));
  for (size_t i = 0; i < 1000; ++i) EXPECT_EQ(u.Obsahuje(objekty[i].get()), i % 2 == 1) << i;
}
