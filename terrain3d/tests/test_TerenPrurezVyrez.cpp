// A section drawn into a window that shows only part of it: the labels the window cannot
// show are not laid out, and the picture is the same as with every label laid out.
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "terrain3d/TerenPrurez.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/PocitanaRozvrzeni.h"

#include <QImage>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// The painter canvas, counting the texts it lays out; without culling it lays out all.
class tPocitaneTexty : public tPocitanaRozvrzeni {
public:
  tPocitaneTexty(QPaintDevice* aZarizeni, tPlatno* aPlatno, const QRect& aRect, Boolean aOrezavat)
      : tPocitanaRozvrzeni(aZarizeni, aPlatno, aRect), fOrezavat(aOrezavat) {}

  Boolean ObdelnikJeMimo(Double MinX, Double MinY, Double MaxX, Double MaxY) const override {
    return fOrezavat && tTvlPainterCanvas::ObdelnikJeMimo(MinX, MinY, MaxX, MaxY);
  }

private:
  Boolean fOrezavat;
};

// 60 x 40 mm of a layout in 480 x 320 pixels.
struct tVyrezPrurezu {
  QImage Obraz{480, 320, QImage::Format_ARGB32_Premultiplied};
  tPlatno Kde;
  tPocitaneTexty* Canvas;

  explicit tVyrezPrurezu(Boolean aOrezavat) {
    Kde.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    auto c = std::make_unique<tPocitaneTexty>(&Obraz, &Kde, Obraz.rect(), aOrezavat);
    Canvas = c.get();
    Kde.NastavUniCanvas(std::move(c));
    Kde.fKX = 8;
    Kde.fKY = -8;
    Kde.TransPrjXy(0, 320, Kde.LimX1, Kde.LimY1);
    Kde.TransPrjXy(480, 0, Kde.LimX2, Kde.LimY2);
    Kde.SpocitejTloustkyCar(false, 100);
  }

  void Zobraz(tTerenPrurezCely& aPrurez, Double x, Double y) {
    Obraz.fill(Qt::white);
    const tTerenPrurezParametryZobrazeni P;
    Double sirka = 0, vyska = 0;
    Canvas->BeginDraw();
    aPrurez.Zobraz(Kde, x, y, x + 100, y - 60, P, 0xFFFFFFFF, QStringLiteral("A"), sirka, vyska);
    Canvas->EndDraw();
  }
};

TEST(TerenPrurezVyrez, NeviditelnePopiskySeNevysazuji) {
  tSitTerenuTestu s;
  s.Bod(0, 0, 0);
  s.Bod(60, 0, 3);
  // 60 m in parts of 1.5 m, 30 cm up and down: at 1:200 each part is 7.5 mm wide, so
  // every part gets its length, slope, chainage and height labels.
  tTerenPrurezCely p(s.T);
  p.PridejSegment(0, 0, 0, 0, 60, 0);
  for (Integer i = 0; i < 40; ++i)
    p.PridejCast(0, 1.5 * i, 1 + 0.3 * (i % 2), 1.5 * (i + 1), 1 + 0.3 * ((i + 1) % 2), 1.5 * i, 0, 1.5 * (i + 1), 0);
  // The section's start, an inner stretch, stretches cut by the bottom and the top edge
  // and one wholly outside; the offsets put labels across the window's edges.
  for (const auto& [x, y, prazdny] : {std::tuple{3.3, 36.1, false}, std::tuple{-121.7, 38.9, false},
                                      std::tuple{-63.1, 30.2, false}, std::tuple{-90.4, 55.3, false},
                                      std::tuple{-500.0, 40.0, true}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    tVyrezPrurezu vse(false), orez(true);
    vse.Zobraz(p, x, y);
    orez.Zobraz(p, x, y);
    EXPECT_LT(orez.Canvas->Rozvrzeni, vse.Canvas->Rozvrzeni);
    EXPECT_TRUE(orez.Obraz == vse.Obraz);
    QImage bila(orez.Obraz.size(), orez.Obraz.format());
    bila.fill(Qt::white);
    EXPECT_EQ(orez.Obraz == bila, prazdny);
  }
}

}  // namespace
