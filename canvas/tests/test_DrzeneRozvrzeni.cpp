#include "canvas/DrzeneRozvrzeni.h"
#include "canvas/Platno.h"
#include "core/StalaVlakna.h"

#include <QImage>
#include <array>
#include <gtest/gtest.h>
#include <thread>

namespace {

const tParametryRozvrzeni kText{.SirkaPole = 40, .VyskaPole = 10, .VelikostPisma = 4, .Pismo = QStringLiteral("Arial"),
                                .Text = QStringLiteral("Záhon 7\r\nTrvalky")};

// A painting thread's picture and canvas.
struct tObraz {
  QImage Obraz{200, 100, QImage::Format_ARGB32_Premultiplied};
  tPlatno Platno;
  tObraz() {
    Obraz.fill(Qt::white);
    Platno.PripravProPainter(&Obraz, Obraz.rect(), true, false);
  }
};

}  // namespace

// Threads that paint a text for the first time at once each keep a layout of their own,
// found again at their next paint; a changed text, and a canvas of a thread that keeps
// nothing, get a new one.
TEST(DrzeneRozvrzeni, EveryPaintingThreadKeepsItsOwnLayoutAlsoWhenAllStartAtOnce) {
  constexpr size_t kVlaken = 8;
  std::array<tObraz, kVlaken> obrazy;
  for (int kolo = 0; kolo < 20; ++kolo) {
    tDrzeneRozvrzeni drzene;
    std::array<tUniCanvasTextLayout*, kVlaken> prvni{}, druhe{};
    std::array<bool, kVlaken> predano{};
    tStalaVlakna::Spust(kVlaken, [&](size_t k) {
      std::unique_ptr<tUniCanvasTextLayout> nove;
      prvni[k] = drzene.Dej(obrazy[k].Platno, kText, nove);
      predano[k] = nove != nullptr;
      druhe[k] = drzene.Dej(obrazy[k].Platno, kText, nove);
    });
    for (size_t k = 0; k < kVlaken; ++k) {
      ASSERT_NE(prvni[k], nullptr) << k;
      EXPECT_FALSE(predano[k]) << k;
      EXPECT_EQ(druhe[k], prvni[k]) << k;
      for (size_t j = 0; j < k; ++j) EXPECT_NE(prvni[j], prvni[k]) << j << " " << k;
    }
    tParametryRozvrzeni jiny = kText;
    jiny.Text = QStringLiteral("Záhon 8");
    std::unique_ptr<tUniCanvasTextLayout> nove;
    tUniCanvasTextLayout* const zmeneny = drzene.Dej(obrazy[0].Platno, jiny, nove);
    EXPECT_NE(zmeneny, nullptr);
    EXPECT_EQ(nove, nullptr);
    EXPECT_EQ(drzene.Dej(obrazy[0].Platno, jiny, nove), zmeneny);
  }
  // Outside the painting threads nothing is kept: the layout is handed over.
  bool predano = false;
  std::thread([&] {
    tObraz obraz;
    tDrzeneRozvrzeni drzene;
    std::unique_ptr<tUniCanvasTextLayout> nove;
    predano = drzene.Dej(obraz.Platno, kText, nove) == nove.get() && nove;
  }).join();
  EXPECT_TRUE(predano);
}

// Working for another thread, a thread lays a text out for that once and hands the layout
// over; what it keeps for its own work stays.
TEST(DrzeneRozvrzeni, ForAnotherThreadsWorkTheLayoutIsHandedOverAndTheOwnOneStays) {
  tObraz obraz;
  tDrzeneRozvrzeni drzene;
  std::unique_ptr<tUniCanvasTextLayout> nove;
  tUniCanvasTextLayout* const vlastni = drzene.Dej(obraz.Platno, kText, nove);
  ASSERT_NE(vlastni, nullptr);
  {
    const tStalaVlakna::tZaJine zaJine;
    tUniCanvasTextLayout* const cizi = drzene.Dej(obraz.Platno, kText, nove);
    ASSERT_NE(nove, nullptr);
    EXPECT_EQ(cizi, nove.get());
    EXPECT_NE(cizi, vlastni);
  }
  nove.reset();
  EXPECT_EQ(drzene.Dej(obraz.Platno, kText, nove), vlastni);
  EXPECT_EQ(nove, nullptr);
}
