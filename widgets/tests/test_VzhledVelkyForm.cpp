#include "widgets/VzhledVelkyForm.h"

#include "core/Barvy.h"
#include "databanks/KresleniDrevin.h"
#include "gl3d/GlCanvas.h"
#include "gl3d/TvaryVdf.h"
#include "widgets/BarevnyVzorek.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A crown of foliage over the whole drawing's upper part, with vertices down both sides
// so that it can follow a crown outline band by band, and a stem below it.
tVDFtvar Tvar() {
  tVDFtvar t;
  t.Hlavicka.sx = 100, t.Hlavicka.sy = 200, t.Hlavicka.stredx = 50;
  t.Kody[0] = {3, 0};
  t.Kody[1] = {5, 0};
  t.koruna = {0, 140, 0};
  t.Pasy.fill(50);
  std::vector<std::pair<SmallInt, SmallInt>> koruna;
  for (SmallInt y = 0; y <= 140; y += 10) koruna.push_back({0, y});
  for (SmallInt y = 140; y >= 0; y -= 10) koruna.push_back({100, y});
  PridejPolygonVdf(t, 1, koruna);
  PridejPolygonVdf(t, 2, {{45, 140}, {55, 140}, {55, 200}, {45, 200}});
  t.EXPANDPASY();
  t.PrevedNaGl();
  return t;
}

QColor Paleta(Byte i) {
  const TColor c = StandardniPaleta[i];
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

TEST(VzhledVelkyForm, ShowsThePlantOnTheChosenBackgroundAndFreesItsCanvasOnClosing) {
  tVDFtvar t = Tvar();
  TVzhledVelkyForm f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Zvětšený vzhled rostliny"));
  EXPECT_EQ(f.btnStorno->text(), QStringLiteral("&Zavřít"));
  EXPECT_FALSE(f.btnOk->isVisible());
  EXPECT_EQ(f.Pozadi->BarvaBgra(), 0xFFFFFFFFu);
  tTvar koruna = VychoziTvarKoruny();
  f.Nastav(koruna, &t, 4, 8, 202, 100);
  koruna.Pocet = 0;
  EXPECT_EQ(f.TvarKoruny.Pocet, 2) << "the form keeps its own copy";

  NaplanujModalniKrok([&](QDialog&) {
    f.resize(300, 400);
    QTest::qWait(50);
    const QImage o = f.pxTvar->grab().toImage();
    if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
      o.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/VzhledVelkyForm.png"));
    const int w = o.width(), h = o.height();
    // 8 high fills the height; the crown reaches its radius 2 m 35 % down the plant and narrows
    // towards its top and its bottom.
    EXPECT_EQ(o.pixelColor(w / 2, h / 4), Paleta(202)) << "foliage";
    EXPECT_EQ(o.pixelColor(w / 2 - w * 2 / 10, int(h * 0.35)), Paleta(202));
    EXPECT_EQ(o.pixelColor(w / 2 - w * 2 / 10, 3), QColor(255, 255, 255));
    EXPECT_EQ(o.pixelColor(w / 2 - w * 2 / 10, int(h * 0.72)), QColor(255, 255, 255));
    EXPECT_EQ(o.pixelColor(w / 2, h - 3), Paleta(100)) << "the stem at the foot";
    EXPECT_EQ(o.pixelColor(3, 3), QColor(255, 255, 255)) << "the background";
    EXPECT_EQ(f.GlPlatnoDrevinySirka, w);
    EXPECT_TRUE(f.GlPlatnoDreviny);
    f.Pozadi->NastavBarvaBgra(0xFF000080u);
    QTest::qWait(50);
    EXPECT_EQ(f.pxTvar->grab().toImage().pixelColor(3, 3), QColor(0, 0, 128));
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_FALSE(f.GlPlatnoDreviny);
}
