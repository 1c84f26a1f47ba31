// The picture of a terrain window and the terrain that each kind of window shows.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/Vykres.h"
#include "project/TerenOkna.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/tests/ObrazTerenuTestu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(OknoTerenu, TerenKazdehoDruhuOkna) {
  tSitTerenuTestu s;
  QStringList zaznam;
  tPlatno platno;
  tTestOknoProjektu teren(s.Pr, s.T->Prvky.get(), toTeren, zaznam, QStringLiteral("t"));
  platno.AktTeren = s.T;
  teren.NastavPlatno(&platno);
  tTestOknoProjektu plan(s.Pr, s.Pr.VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("p"));
  tTestOknoProjektu axon(s.Pr, s.Pr.VsechnyPrvky.get(), toAxonometrie, zaznam, QStringLiteral("a"));
  EXPECT_EQ(DejTerenOkna(s.Pr, &teren), s.T);
  EXPECT_EQ(DejTerenOkna(s.Pr, &plan), s.T);
  EXPECT_EQ(DejTerenOkna(s.Pr, &axon), nullptr);
  EXPECT_EQ(DejTerenOkna(s.Pr, nullptr), nullptr);
  Integer index = -1;
  EXPECT_EQ(NajdiTeren(s.Pr, s.T->IdPrvku(), &index), s.T);
  EXPECT_EQ(index, 0);
  // Without elements, or with 3D terrain off, a 3D view shows no terrain.
  s.Pr.Vykres->Teren3D = true;
  tPlatno pohled;
  NastavTerenProZobrazeni(s.Pr, pohled);
  EXPECT_EQ(pohled.AktTeren, nullptr);
  s.Bod(0, 0, 0);
  NastavTerenProZobrazeni(s.Pr, pohled);
  EXPECT_EQ(pohled.AktTeren, s.T);
  for (const SmallInt i : {SmallInt(-1), SmallInt(1)}) {
    s.Pr.Vykres->AktTerenIndex = i;
    EXPECT_EQ(DejAktTeren(s.Pr), nullptr);
    EXPECT_EQ(DejTerenOkna(s.Pr, &plan), nullptr);
    NastavTerenProZobrazeni(s.Pr, pohled);
    EXPECT_EQ(pohled.AktTeren, nullptr);
  }
}

// A triangle rising from 0 to 2 m in height colours, with its contours every half metre:
// green low, brown high, a contour line between.
TEST(OknoTerenu, PrekresleniBarvamiAVrstevnicemi) {
  tSitTerenuTestu s;
  s.Uzavri(s.Bod(0, 0, 0), s.Bod(100, 0, 0), s.Bod(0, 100, 2));
  s.T->ZjistiMeze();
  s.T->Zobrazit2D.ZobrazitBody = s.T->Zobrazit2D.ZobrazitUsecky = false;
  s.T->Zobrazit2D.ZobrazitVrstevnice = true;
  tObrazTerenuTestu o(s.Pr);
  const QImage& obraz = o.Prekresli(s.Pr, s.T);
  const tPlatno& kde = o.Kde;
  EXPECT_EQ(kde.AktTeren, s.T);
  EXPECT_TRUE(kde.KreslitTeren);
  const QColor dole = obraz.pixelColor(60, 190), nahore = obraz.pixelColor(6, 30);
  // Green at the foot, reddish brown near the top, white outside the triangle.
  EXPECT_GT(dole.green(), dole.red());
  EXPECT_GT(nahore.red(), nahore.green());
  EXPECT_EQ(obraz.pixelColor(190, 20), QColor(Qt::white));
  // The contour at 1 m runs across at y 50 m (pixel row 100), darker than the ground.
  Integer nejtmavsi = 255;
  for (int y = 97; y <= 103; ++y) nejtmavsi = std::min(nejtmavsi, obraz.pixelColor(20, y).lightness());
  EXPECT_LT(nejtmavsi + 10, obraz.pixelColor(20, 110).lightness());
}

// The grid over the colours: each triangle's grid lines are drawn with the triangle,
// so every line shows whole over its own triangle's colours.
TEST(OknoTerenu, MrizkaPresBarevnePrechodyJeCela) {
  tSitTerenuTestu s;
  tBodTerenu *a = s.Bod(0, 0, 0), *b = s.Bod(100, 0, 1), *c = s.Bod(100, 100, 2), *d = s.Bod(0, 100, 1);
  s.Uzavri(a, b, d);
  s.Uzavri(b, c, d);
  s.T->ZjistiMeze();
  s.T->Zobrazit2D.ZobrazitBody = s.T->Zobrazit2D.ZobrazitUsecky = false;
  s.T->Zobrazit2D.ZobrazitPrechody = s.T->Zobrazit2D.ZobrazitMrizku = true;
  s.T->KrokMrizky = 25;
  s.T->BarvaMrizkaBgra = 0xFF0000FFu;  // blue
  tObrazTerenuTestu o(s.Pr);
  const QImage& obraz = o.Prekresli(s.Pr, s.T);
  // A grid line stands out from the colours a few pixels beside it.
  const auto modra = [&](int x, int y) {
    for (int dx = -2; dx <= 1; ++dx) {
      const QColor p = obraz.pixelColor(x + dx, y), vedle = obraz.pixelColor(x + dx - 6, y);
      if (p.blue() - vedle.blue() - (p.red() - vedle.red()) > 8) return true;
    }
    return false;
  };
  // The lines at 25 and 75 m across both triangles (pixel columns 50 and 150).
  for (const int y : {20, 60, 100, 140, 180}) {
    EXPECT_TRUE(modra(50, y)) << "x 25 m, row " << y;
    EXPECT_TRUE(modra(150, y)) << "x 75 m, row " << y;
  }
}

}  // namespace
