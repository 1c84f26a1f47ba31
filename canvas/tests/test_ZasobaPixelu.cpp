#include "canvas/ZasobaPixelu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct tKus {
  void* Kde;
  size_t Bajtu;
};

std::vector<tKus> Vezmi(size_t aPocet, size_t aBajtu) {
  std::vector<tKus> kusy;
  for (size_t i = 0; i < aPocet; ++i) {
    void* p = tZasobaPixelu::Vezmi(aBajtu);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
    // Each piece is its own: writing it all changes no other.
    std::memset(p, static_cast<int>(i & 0xff), aBajtu);
    kusy.push_back({p, aBajtu});
  }
  for (size_t i = 0; i < kusy.size(); ++i)
    EXPECT_EQ(static_cast<const unsigned char*>(kusy[i].Kde)[aBajtu - 1], i & 0xff);
  return kusy;
}

void Vrat(const std::vector<tKus>& aKusy) {
  for (const tKus& k : aKusy) tZasobaPixelu::Vrat(k.Kde, k.Bajtu);
}

}  // namespace

// The pixels of a view are noted anew after those of the last one went: the room they
// left is taken again, and nothing more of the system, unless a block still holds a piece
// somebody keeps. Pieces too large for a block take room of their own, given back at once.
TEST(ZasobaPixelu, RoomLeftByOneViewIsTakenByTheNext) {
  const size_t predem = tZasobaPixelu::Bajtu();
  constexpr size_t kKusu = 40, kKus = 200'000;
  std::vector<tKus> prvni = Vezmi(kKusu, kKus);
  const size_t sPrvnim = tZasobaPixelu::Bajtu();
  EXPECT_LE(sPrvnim - predem, kKusu * kKus + 2 * tZasobaPixelu::kBlok);

  // One piece outlives its view: its block is not handed out again.
  const tKus zustava = prvni.front();
  std::memset(zustava.Kde, 0xab, zustava.Bajtu);
  prvni.erase(prvni.begin());
  Vrat(prvni);
  const std::vector<tKus> druhy = Vezmi(kKusu, kKus);
  EXPECT_LE(tZasobaPixelu::Bajtu(), sPrvnim + 2 * tZasobaPixelu::kBlok);
  for (const size_t i : {size_t{0}, kKus - 1}) EXPECT_EQ(static_cast<const unsigned char*>(zustava.Kde)[i], 0xab);
  Vrat(druhy);
  tZasobaPixelu::Vrat(zustava.Kde, zustava.Bajtu);

  for (const size_t velky : {tZasobaPixelu::kNejvetsiVBloku + 1, 5 * tZasobaPixelu::kBlok + 3}) {
    SCOPED_TRACE(velky);
    const size_t bylo = tZasobaPixelu::Bajtu();
    const std::vector<tKus> kusy = Vezmi(3, velky);
    EXPECT_EQ(tZasobaPixelu::Bajtu() - bylo, 3 * ((velky + tZasobaPixelu::kBlok - 1) / tZasobaPixelu::kBlok) *
                                                 tZasobaPixelu::kBlok);
    Vrat(kusy);
    EXPECT_EQ(tZasobaPixelu::Bajtu(), bylo);
  }
  // Empty blocks are kept for the next view up to a bound.
  EXPECT_LE(tZasobaPixelu::VolnychBajtu(), tZasobaPixelu::kVolnychBloku * tZasobaPixelu::kBlok);
}
