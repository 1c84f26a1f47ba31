// A print area showing the terrain model instead of the plan, drawn into a layout's
// picture as the export draws it.
#include "elements/Vykres.h"
#include "printing/VystupRozvrzeni.h"
#include "printing/tests/ProjektSPlanem.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage Obraz(tProjektSPlanem& t) {
  // 8 pixels a millimetre; the area covers 0..200 x 75..175 mm of the picture.
  QImage obraz(1600, 2000, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  ExportujNove(*t.RT, &t.Projekt, obraz, false);
  return obraz;
}

QColor Barva(const QImage& aObraz, double xMm, double yMm) { return aObraz.pixelColor(MmNaPx(xMm, yMm, 1, 1, 8).topLeft()); }

TEST(OblastTiskuTeren, ShowsTheCurrentModelAsItsWindowDoes) {
  tProjektSPlanem t;
  t.Oblast->Obsah = 1;
  // Without a model the area holds nothing: not even the plan's line.
  EXPECT_FALSE(JeKreslenoMisto(Obraz(t), MmNaPx(20, 80, 160, 90, 8)));

  // A slope over the frame, from 0 m at its foot to 4 m beyond its top.
  tSitTerenuProjektu s(t.Projekt);
  tBodTerenu *a = s.Bod(-1, -1, 0), *b = s.Bod(21, -1, 0), *c = s.Bod(21, 11, 4), *d = s.Bod(-1, 11, 4);
  s.Uzavri(a, b, c);
  s.Spoj(c, d);
  s.Spoj(d, a);
  ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 2u);
  s.T->ChceMinZ = 0;
  s.T->ChceMaxZ = 4;
  s.T->ZjistiMeze();
  s.T->Zobrazit2D.ZobrazitPrechody = true;
  s.T->Zobrazit2D.ZobrazitPrvkyVykresu = false;
  t.Projekt.Vykres->AktTerenIndex = 0;
  const QImage obraz = Obraz(t);
  // Green at the foot (plan y = 1), orange to brown near the top (plan y = 9).
  const QColor pata = Barva(obraz, 100, 165), vrch = Barva(obraz, 100, 85);
  EXPECT_GT(pata.green(), pata.red() + 50) << pata.name().toStdString();
  EXPECT_GT(vrch.red(), vrch.green() + 50) << vrch.name().toStdString();
  // The plan's line across the middle stands out from the ground beside it only where
  // the model shows the plan.
  const auto caraVidet = [](const QImage& aObraz) {
    const QColor cara = Barva(aObraz, 50, 125), vedle = Barva(aObraz, 50, 121);
    return std::abs(cara.red() - vedle.red()) + std::abs(cara.green() - vedle.green()) +
               std::abs(cara.blue() - vedle.blue()) > 80;
  };
  EXPECT_FALSE(caraVidet(obraz));
  s.T->Zobrazit2D.ZobrazitPrvkyVykresu = true;
  EXPECT_TRUE(caraVidet(Obraz(t)));
  // Outside the area nothing of the model shows.
  EXPECT_FALSE(JeKreslenoMisto(obraz, MmNaPx(20, 30, 160, 30, 8)));

  // A model index that names none draws nothing again.
  t.Projekt.Vykres->AktTerenIndex = 3;
  EXPECT_FALSE(JeKreslenoMisto(Obraz(t), MmNaPx(20, 80, 160, 90, 8)));
}

}  // namespace
