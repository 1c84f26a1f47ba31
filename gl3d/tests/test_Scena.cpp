// A small garden scene through the helpers together: a paved slab with a texture, a
// hipped roof on a box, a box seat and an arch tube along a NURBS curve, drawn in
// perspective with light.
#include "gl3d/KontextGl.h"
#include "gl3d/Nurbs.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/ValceZobecnene.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"

#include <QImage>
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

namespace {

// Paving of light and dark stones with joints.
QImage Dlazba() {
  QImage o(64, 64, QImage::Format_RGB888);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool spara = x % 32 < 2 || y % 32 < 2;
      const bool svetla = ((x / 32) + (y / 32)) % 2;
      o.setPixelColor(x, y, spara ? QColor(60, 60, 60) : svetla ? QColor(220, 210, 190) : QColor(150, 140, 120));
    }
  return o;
}

}  // namespace

TEST(Scena, SlabRoofSeatAndArchLookRight) {
  tObjektOpengl gl(320, 240);
  ASSERT_TRUE(gl.Pripraveno());
  tPlatno p;
  glClearColor(0.6f, 0.8f, 1.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 320.0 / 240.0, 0.5, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // From the south-west, above the garden's centre.
  gluLookAt(-4, 9, 14, 5, 0, -5, 0, 1, 0);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);
  const GLfloat svetlo[4] = {-0.5f, 1, 0.7f, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, svetlo);

  // The paved slab, 10 × 10 m, a stone every 2 m.
  tMglTexturyCache cache(GL_TEXTURE_2D);
  cache.GenTextures();
  const QImage dlazba = Dlazba();
  cache.PouzijTexturu(p, tMipMapId::Textura(tTexturaId(utVestavena, 1), 0, 256, 0, 0, 0, 64, 64), &dlazba);
  KoefTextury = 0.25;
  PovolTexturovani(true);
  KresliDesku(p, {0, 10}, {10, 10}, {10, 0}, {0, 0}, 0, 0, 0, 0.1, 0.1, {}, true);
  PovolTexturovani(false);

  // A summer house: walls and a hipped roof.
  glColor3ub(230, 220, 200);
  // Corners clockwise, as the elements keep them, so the faces look outwards.
  KresliKvadr(p, 6, 6, 6, 8, 9, 8, 9, 6, true, 0.1, 2.2, 2.2, 0, -1, -1, -1, 0, false, 0, false);
  glColor3ub(180, 50, 40);
  VytvorStrechuSkeletem(p, {{6, 6}, {6, 8}, {9, 8}, {9, 6}}, 2.2, 35,
                        [](const tPlatno& k, const tmglDynAxyz_D& f, const TVector3f& n) {
                          KresliPlochuStrechy(k, f, true, n);
                        },
                        false);

  // A bench.
  glColor3ub(120, 80, 40);
  KresliTram(p, 1, 2, 4, 2, 0.4, 0.08, 0.5, -1, -1, -1, 0, false, false);

  // An arch over the path along a NURBS curve.
  tNurbs oblouk(3, {{1, 0.1, -6}, {1, 4, -6}, {4, 4, -6}, {4, 0.1, -6}}, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1});
  tmglDynAxyz_D osa;
  osa.NegovatY = false;
  oblouk.ZobrazDynAxyz(osa);
  tDynAxyFlt kruh;
  kruh.PripravKruznici(0, 0, 1, 12);
  tGeneralizedCylinders3D trubka(true);
  trubka.PouzijTvar(kruh);
  trubka.PripravVykresleni();
  glColor3ub(40, 120, 40);
  for (Integer i = 0; i < osa.PocetBodu(); ++i) trubka.PridejBod(TVector3f(osa[i]), 0.12f);
  trubka.PridejPokracovani();
  cache.DeleteTextures();

  QImage o;
  gl.StahniVysledekRgba(o, false);
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    o.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/Scena.png"));
  // Sky at the top, paving below it, the roof red, the arch green.
  auto podil = [&](auto aPodminka) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) n += aPodminka(o.pixelColor(x, y));
    return n;
  };
  EXPECT_EQ(o.pixelColor(160, 2), QColor(153, 204, 255));
  EXPECT_GT(podil([](QColor c) { return c.red() > 120 && c.green() < 70 && c.blue() < 70; }), 300);
  EXPECT_GT(podil([](QColor c) { return c.green() > 80 && c.red() < 70 && c.blue() < 70; }), 100);
  EXPECT_GT(podil([](QColor c) { return c.red() > 170 && c.green() > 160 && c.blue() > 140 && c.blue() < 230; }), 1000);
}
