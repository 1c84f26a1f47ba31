// The 3D picture: its record, when the 3D views hide it, how resizing treats it and
// what the plan shows of it.
#include "canvas/ParAxonometrie.h"
#include "canvas/Platno.h"
#include "core/Slozky.h"
#include "elements/VlozenyObrazek3D.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamPrvkuTestu.h"
#include "gl3d/KontextGl.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class VlozenyObrazek3D : public tZaznamovyPohled {};

}  // namespace

TEST(VlozenyObrazek3DZaznam, ReadsBackAsWrittenAndACutRecordFails) {
  tVlozenyObrazek3D p(nullptr);
  p.Vyska = 1.7;
  p.Sirka = 0.6;
  p.OtacetKPozorovateli = false;
  p.NezobrazovatPresOdklon = 35;
  p.NadZemi = 0.25;
  p.ObrazekInterniId = 32;
  OverZaznamPrvku(p);
}

TEST(VlozenyObrazek3DZaznam, VisibilityByTiltAndDirection) {
  struct {
    Boolean Otacet;
    Double Uhel, Sklon;
    Boolean Viditelny;
  } const pripady[] = {
      {true, 0, 50, true},      {true, 0, 50.5, false},   {true, 180, -60, false}, {true, 170, 10, true},
      {false, 0, 10, true},     {false, 49, 10, true},    {false, 51, 10, false},  {false, 180, 0, false},
      {false, -40, 0, true},    {false, 320, 0, true},    {false, 0, 60, false},
  };
  tVlozenyObrazek3D p(nullptr);
  for (const auto& c : pripady) {
    p.OtacetKPozorovateli = c.Otacet;
    EXPECT_EQ(p.JeViditelnyZUhlu(c.Uhel, c.Sklon), c.Viditelny) << c.Otacet << " " << c.Uhel << " " << c.Sklon;
  }
}

TEST_F(VlozenyObrazek3D, ResizingChangesTheWidthOnlyAndThePlanMarkFollowsIt) {
  tVlozenyObrazek3D p(nullptr);
  p.Zobraz(Platno, 0, 0, 0);
  EXPECT_TRUE(Canvas->Useky.empty()) << "a new element is 0 wide";
  p.Sirka = 0.6;
  p.Vyska = 1.7;
  p.ZmenVelikost(2, false);
  EXPECT_DOUBLE_EQ(p.Sirka, 1.2);
  EXPECT_DOUBLE_EQ(p.Vyska, 1.7);
  // Facing a fixed direction: the picture's plane and an arrow in front of it.
  p.OtacetKPozorovateli = false;
  p.Uhel = M_PI / 2;
  p.Zobraz(Platno, 0, 0, 0);
  ASSERT_FALSE(Canvas->Useky.empty());
  EXPECT_NEAR(Canvas->Useky[0].x1, 0, 1e-12);
  EXPECT_NEAR(Canvas->Useky[0].y1, -0.6, 1e-12);
  EXPECT_NEAR(Canvas->Useky[0].y2, 0.6, 1e-12);
  // Left out of print, not of the screen.
  Canvas->Useky.clear();
  Platno.Tisk = true;
  p.Zobraz(Platno, 0, 0, 0);
  EXPECT_TRUE(Canvas->Useky.empty());
}

TEST(VlozenyObrazek3DGl, StandsUprightOnItsPlaceAndHidesWhenSeenFromTooSteep) {
  // The library takes its folder at its first use: one red picture of its own.
  const QString slozka = DocasnaSlozkaTestu();
  QDir().mkpath(slozka + QStringLiteral("Obrazky"));
  QImage cerveny(10, 20, QImage::Format_ARGB32);
  cerveny.fill(Qt::red);
  ASSERT_TRUE(cerveny.save(slozka + QStringLiteral("Obrazky/AA_001.png")));
  SlozkaTextur = slozka;

  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D};
  tParAxonometrie0Obj par;
  kde.Par3D = &par;
  tVlozenyObrazek3D p(nullptr);
  p.Sirka = 1;
  p.Vyska = 1.5;
  // Seen from the front: x to the right, height up, the picture on the origin.
  const auto vykresli = [&](Double aNadhled) {
    par.SetNadhled(aNadhled);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -1, 3, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    p.Zobraz_GL(kde);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    return o;
  };
  const QImage videt = vykresli(30);
  // The picture covers x −0.5..0.5 and heights 0..1.5: pixels 24..40 across, 40..16 up.
  EXPECT_GT(qRed(videt.pixel(32, 30)), 200);
  EXPECT_LT(qGreen(videt.pixel(32, 30)), 60);
  EXPECT_GT(qGreen(videt.pixel(10, 30)), 200) << "beside the picture";
  EXPECT_GT(qGreen(videt.pixel(32, 50)), 200) << "below the ground";
  const QImage shora = vykresli(60);
  EXPECT_GT(qGreen(shora.pixel(32, 30)), 200) << "hidden beyond 50°";
}
