// The sky pictures: their names and suns, the tiles of the dome, loading with its
// reuse of the picture held, and the dome drawn round the viewer.
#include "core/Slozky.h"
#include "gl3d/KontextGl.h"
#include "terrain3d/Obloha.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QImage>
#include <gtest/gtest.h>

#include <numbers>

TEST(Obloha, JmenaASlunceSnimku) {
  EXPECT_EQ(tObloha::DejJmenoSouboru(0), QStringLiteral("Nebe01.jpg"));
  EXPECT_EQ(tObloha::DejJmenoSouboru(29), QStringLiteral("Nebe30.jpg"));
  EXPECT_DOUBLE_EQ(tObloha::DejPoziciSlunceX(0), 2 * 3795 * std::numbers::pi / 10000);
  EXPECT_DOUBLE_EQ(tObloha::DejPoziciSlunceX(10), 2 * 55 * std::numbers::pi / 10000);
  EXPECT_EQ(tObloha::DejPoziciSlunceX(-1), 0);
  EXPECT_EQ(tObloha::DejPoziciSlunceX(30), 0);
}

TEST(Obloha, HranaDlazdiceDeliObeStrany) {
  const struct {
    Integer Sirka, Vyska, Hrana;
  } pripady[] = {{4096, 1024, 128}, {2048, 512, 128}, {1000, 250, 2}, {1001, 250, 1}, {192, 64, 64}, {96, 64, 32}};
  for (const auto& p : pripady) EXPECT_EQ(tObloha::HranaDlazdice(p.Sirka, p.Vyska), p.Hrana) << p.Sirka << "x" << p.Vyska;
}

namespace {

class ObrazOblohy : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = SlozkaTextur;
    SlozkaTextur = DocasnaSlozkaTestu();
    // Blue at the zenith, red at the horizon.
    QImage o(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) o.setPixel(x, y, y < 32 ? qRgb(20, 40, 230) : qRgb(230, 30, 20));
    ASSERT_TRUE(o.save(SlozkaTextur + QStringLiteral("Nebe05.jpg"), "JPEG", 95));
  }
  void TearDown() override {
    Obloha().Clear();
    SlozkaTextur = fPuvodni;
  }
  QString fPuvodni;
};

}  // namespace

// A full-size picture serves every later wish; a preview-sized one is decoded again for
// the full size; the name counts in any letter case; a missing file leaves nothing.
TEST_F(ObrazOblohy, NacteniDrziObrazDokudStaci) {
  tObloha& o = Obloha();
  o.Load(QStringLiteral("Nebe05.jpg"), 64, 16);
  ASSERT_TRUE(o.IsPrepared());
  EXPECT_EQ(o.Bitmapa().size(), QSize(64, 16));
  EXPECT_EQ(o.OrigX, 256);
  EXPECT_EQ(o.Bitmapa().format(), QImage::Format_RGB888);
  o.Load(QStringLiteral("Nebe05.jpg"), 0, 0);
  EXPECT_EQ(o.Bitmapa().size(), QSize(256, 64));
  const qint64 klic = o.Bitmapa().cacheKey();
  o.Load(QStringLiteral("NEBE05.JPG"), 0, 0);
  o.Load(QStringLiteral("Nebe05.jpg"), 64, 16);
  EXPECT_EQ(o.Bitmapa().cacheKey(), klic);
  o.Load(QStringLiteral("Nebe06.jpg"), 0, 0);
  EXPECT_FALSE(o.IsPrepared());
}

// Looking up the dome shows the zenith's blue, looking low its horizon's red; with no
// picture nothing is drawn.
TEST_F(ObrazOblohy, DomKolemPozorovatele) {
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  auto pohled = [&](Double aSklon) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40, 1, 1, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(aSklon, 1, 0, 0);
    tSkyDome().Draw(800, 800, &Obloha());
    QImage o;
    gl.StahniVysledekRgba(o, false);
    return QColor(o.pixel(32, 32));
  };
  Obloha().Load(QStringLiteral("Nebe05.jpg"), 0, 0);
  const QColor nahoru = pohled(-80), dolu = pohled(-5);
  EXPECT_GT(nahoru.blue(), 180) << nahoru.name().toStdString();
  EXPECT_GT(dolu.red(), 180) << dolu.name().toStdString();
  Obloha().Clear();
  EXPECT_EQ(pohled(-80), QColor(0, 0, 0));
}
