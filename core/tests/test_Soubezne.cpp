#include "core/Soubezne.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

// Every index is worked on once, in pieces of the given length, whatever the count; a
// piece that fails stops the work and its exception reaches the caller.
TEST(Soubezne, EveryPieceOnceAndAFailureReachesTheCaller) {
  for (const auto& [pocet, kus] : std::vector<std::pair<size_t, size_t>>{{0, 4}, {1, 4}, {4, 4}, {10007, 64}, {5, 0}}) {
    std::vector<std::atomic<int>> kolikrat(pocet);
    std::atomic<bool> delka{true};
    PoKusechSoubezne(pocet, kus, [&](size_t od, size_t po, size_t) {
      if (po <= od || po - od > std::max<size_t>(kus, 1)) delka = false;
      for (size_t i = od; i < po; ++i) ++kolikrat[i];
    });
    EXPECT_TRUE(delka) << pocet;
    for (size_t i = 0; i < pocet; ++i) ASSERT_EQ(kolikrat[i].load(), 1) << pocet << " " << i;
  }
  std::atomic<size_t> hotovo{0};
  EXPECT_THROW(PoKusechSoubezne(1000, 10,
                                [&](size_t od, size_t, size_t) {
                                  if (od == 500) throw std::runtime_error("kus");
                                  ++hotovo;
                                }),
               std::runtime_error);
  EXPECT_LT(hotovo.load(), 100u);
}
