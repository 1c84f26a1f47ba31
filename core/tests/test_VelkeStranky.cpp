#include "core/VelkeStranky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct tKus {
  unsigned char* Pamet;
  size_t Velikost;
  unsigned char Znacka;
};

// Every piece still holds its own mark in every byte: no two live pieces share memory.
void OverZnacky(const std::vector<tKus>& aKusy) {
  for (const tKus& k : aKusy)
    ASSERT_TRUE(std::all_of(k.Pamet, k.Pamet + k.Velikost, [&](unsigned char b) { return b == k.Znacka; }))
        << "piece of " << k.Velikost << " bytes overwritten";
}

}  // namespace

// Pieces of every size a plan's elements have, and larger ones, taken and given back in
// a random order: each is aligned as the heap aligns, and no piece given out overlaps one
// still in use, also when freed memory is handed out again.
TEST(VelkeStranky, KusySeNeprekryvajiAniPoVraceni) {
  std::mt19937 nahoda(7);
  const std::vector<size_t> velikosti = {1, 8, 16, 17, 100, 232, 248, 600, 2048, 2049, 5000};
  std::vector<tKus> kusy;
  for (int krok = 0; krok < 20000; ++krok) {
    if (!kusy.empty() && nahoda() % 3 == 0) {
      const size_t i = nahoda() % kusy.size();
      VelkeStranky::VratObjekt(kusy[i].Pamet, kusy[i].Velikost);
      kusy[i] = kusy.back();
      kusy.pop_back();
      continue;
    }
    const size_t velikost = velikosti[nahoda() % velikosti.size()];
    auto* p = static_cast<unsigned char*>(VelkeStranky::VezmiObjekt(velikost));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u) << velikost;
    const auto znacka = static_cast<unsigned char>(krok);
    std::memset(p, znacka, velikost);
    kusy.push_back({p, velikost, znacka});
  }
  OverZnacky(kusy);
  for (const tKus& k : kusy) VelkeStranky::VratObjekt(k.Pamet, k.Velikost);
}

// Elements are made and freed on other threads too (printing, imports): threads taking
// and giving back at once never get the same memory.
TEST(VelkeStranky, VlaknaNedostanouStejnouPamet) {
  std::vector<std::vector<tKus>> vysledky(4);
  std::vector<std::thread> vlakna;
  for (size_t v = 0; v < vysledky.size(); ++v)
    vlakna.emplace_back([&, v] {
      std::vector<tKus>& kusy = vysledky[v];
      for (int i = 0; i < 5000; ++i) {
        const size_t velikost = 16 + static_cast<size_t>(i % 7) * 40;
        auto* p = static_cast<unsigned char*>(VelkeStranky::VezmiObjekt(velikost));
        std::memset(p, static_cast<int>(v + 1), velikost);
        kusy.push_back({p, velikost, static_cast<unsigned char>(v + 1)});
        if (i % 2 == 1) {
          VelkeStranky::VratObjekt(kusy.front().Pamet, kusy.front().Velikost);
          kusy.erase(kusy.begin());
        }
      }
    });
  for (std::thread& v : vlakna) v.join();
  for (const std::vector<tKus>& kusy : vysledky) {
    OverZnacky(kusy);
    for (const tKus& k : kusy) VelkeStranky::VratObjekt(k.Pamet, k.Velikost);
  }
}

// Arrays growing past a huge page side by side, as an index and its tables do: what each
// holds survives every move to a larger block, and giving the old blocks back takes
// nothing of another's.
TEST(VelkeStranky, PoleRostouVedleSebeBezZtraty) {
  std::vector<std::vector<uint64_t, tAlokatorVelkychStranek<uint64_t>>> pole(3);
  for (uint64_t i = 0; i < 600000; ++i)
    for (size_t k = 0; k < pole.size(); ++k) pole[k].push_back(i * 3 + k);
  for (size_t k = 0; k < pole.size(); ++k)
    for (uint64_t i = 0; i < pole[k].size(); ++i) ASSERT_EQ(pole[k][i], i * 3 + k) << k;
}
