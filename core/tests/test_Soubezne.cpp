#include "core/DelenaPrace.h"
#include "core/Soubezne.h"
#include "core/StalaVlakna.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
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

// Work numbered k is done once a round, always on the same thread, whose number is k (the
// calling main thread 0); a round started from within a round is done by its caller; a
// failure reaches the caller after the others are done.
TEST(Soubezne, KeptThreadsDoTheirNumberEveryRound) {
  constexpr size_t kVlaken = 4;
  std::array<std::thread::id, kVlaken> vlakna{};
  for (int kolo = 0; kolo < 3; ++kolo) {
    std::array<std::atomic<int>, kVlaken> kolikrat{};
    std::array<std::thread::id, kVlaken> ted{};
    std::array<Integer, kVlaken> cisla{};
    tStalaVlakna::Spust(kVlaken, [&](size_t k) {
      ++kolikrat[k];
      ted[k] = std::this_thread::get_id();
      cisla[k] = tStalaVlakna::Cislo();
      if (k == 1) tStalaVlakna::Spust(2, [&](size_t j) { EXPECT_EQ(tStalaVlakna::Cislo(), 1) << j; });
    });
    for (size_t k = 0; k < kVlaken; ++k) {
      EXPECT_EQ(kolikrat[k].load(), 1) << k;
      EXPECT_EQ(cisla[k], static_cast<Integer>(k));
      if (kolo > 0) EXPECT_EQ(ted[k], vlakna[k]) << k;
    }
    vlakna = ted;
  }
  EXPECT_EQ(vlakna[0], std::this_thread::get_id());
  std::atomic<int> hotovo{0};
  EXPECT_THROW(tStalaVlakna::Spust(kVlaken,
                                   [&](size_t k) {
                                     if (k == 2) throw std::runtime_error("vlakno");
                                     ++hotovo;
                                   }),
               std::runtime_error);
  EXPECT_EQ(hotovo.load(), 3);
  std::thread([] { EXPECT_EQ(tStalaVlakna::Cislo(), -1); }).join();
}

// Work shared out ahead of time: every item is done once, each thread's own share first
// and in order, the items of others' shares only under tZaJine; a thread held up at its
// first item does not hold the rest of its share, which the others take from its end.
TEST(Soubezne, SharedOutWorkIsDoneOnceAndAThreadHeldUpHasItsShareDoneByOthers) {
  const std::vector<std::vector<size_t>> rozdeleni{{0}, {5}, {0, 7, 7, 20}, {3, 3, 3, 40}, {10, 30}};
  for (const std::vector<size_t>& konce : rozdeleni) {
    const size_t vlaken = konce.size(), polozek = konce.back();
    // Thread 1 stops at its first item until the others did all of its share but it.
    const bool drzeno = vlaken > 1 && konce[1] > konce[0] + 1;
    tDelenaPrace prace(konce);
    std::vector<std::atomic<int>> kolikrat(polozek);
    std::vector<std::atomic<size_t>> kdo(polozek), kdy(polozek);
    std::vector<std::atomic<bool>> zaJine(polozek);
    std::atomic<size_t> hotovo{0};
    // Items of thread 1's share done by others.
    std::atomic<size_t> cizich{0};
    tStalaVlakna::Spust(vlaken, [&](size_t k) {
      prace.Udelej(k, [&](size_t i) {
        ++kolikrat[i];
        kdo[i] = k;
        kdy[i] = hotovo++;
        zaJine[i] = tStalaVlakna::ZaJine();
        const bool podil1 = vlaken > 1 && i >= konce[0] && i < konce[1];
        if (podil1 && zaJine[i]) ++cizich;
        if (drzeno && k == 1 && i == konce[0])
          for (int cekani = 0; cekani < 5000 && cizich < konce[1] - konce[0] - 1; ++cekani)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
      });
    });
    EXPECT_FALSE(tStalaVlakna::ZaJine());
    for (size_t k = 0, od = 0; k < vlaken; od = konce[k++]) {
      std::optional<size_t> predchozi;
      for (size_t i = od; i < konce[k]; ++i) {
        ASSERT_EQ(kolikrat[i].load(), 1) << vlaken << " " << i;
        EXPECT_EQ(zaJine[i].load(), kdo[i].load() != k) << vlaken << " " << i;
        if (kdo[i] != k) continue;
        if (predchozi) EXPECT_GT(kdy[i].load(), *predchozi) << vlaken << " " << i;
        predchozi = kdy[i].load();
      }
    }
    if (drzeno)
      for (size_t i = konce[0] + 1; i < konce[1]; ++i) EXPECT_NE(kdo[i].load(), 1u) << i;
  }
}
