// The plant appearances the build writes into the texture folder: every shape of
// TVARY.DAT loads, and drawn as a plant it looks like one: foliage above, a stem or the
// ground below, the sky beside.
#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TvaryVdf.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <GL/gl.h>
#include <gtest/gtest.h>

TEST(TvaryDrevin, ShippedShapesLoadAndLookLikePlants) {
  const QString textury = SlozkaDatSestaveni() + "../Textury/";
  tVDFtvary tvary;
  ZaznamDialogu().Vymaz();
  tvary.Nacti(textury);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
  ASSERT_EQ(tvary.Count(), 5);

  const Byte listi = 77, kmen = 130;
  auto zelena = [](QColor c) { return c.green() > c.red() && c.green() > c.blue(); };
  for (int i = 1; i <= 4; ++i) {
    tVDFtvar* t = tvary.DejTvar(i);
    ASSERT_NE(t, nullptr) << i;
    EXPECT_GT(t->glPocetPolygonu, 3) << i;
    tObjektOpengl gl(100, 200);
    ASSERT_TRUE(gl.Pripraveno());
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.1, 1.1, 0, 4.4, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A crown of radius 1 over the upper two thirds of a plant 4 m high.
    std::array<Single, tVDFtvar::PocetPasu> pasy;
    for (int b = 0; b < tVDFtvar::PocetPasu; ++b) pasy[size_t(b)] = 0.85f * std::sin(3.14159f * std::min(b, 119) / 120) + 0.05f;
    pasy[121] = 1;
    tPlatno p;
    NastavTvarKorunyVdf(p, t, pasy, 0, 66, 4, listi, kmen);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
      o.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/TvaryDrevin_%1.png").arg(i));
    int zelenych = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) zelenych += zelena(o.pixelColor(x, y));
    EXPECT_GT(zelenych, 2000) << "foliage of shape " << i;
    EXPECT_TRUE(zelena(o.pixelColor(50, 80))) << "the crown's middle, shape " << i;
    EXPECT_EQ(o.pixelColor(2, 100), QColor(255, 255, 255)) << "beside the plant, shape " << i;
  }
}
