#include "GlTestu.h"
#include "gl3d/Nurbs.h"
#include "gl3d/ValceZobecnene.h"

#include "canvas/BodoveBuffery.h"

#include <GL/gl.h>

TEST(Nurbs, ClampedCubicGivesTwentyOnePointsFromEndToEnd) {
  tNurbs n(3, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1});
  ASSERT_TRUE(n.ParamsOk());
  tmglDynAxyz_D b;
  b.NegovatY = false;
  n.ZobrazDynAxyz(b);
  ASSERT_EQ(b.PocetBodu(), 21);
  // A clamped curve starts and ends on its end control points; halfway it is at (2, 1.5).
  EXPECT_NEAR(b[0].x, 0, 1e-12);
  EXPECT_NEAR(b[20].x, 4, 1e-12);
  EXPECT_NEAR(b[20].y, 0, 1e-12);
  EXPECT_NEAR(b[10].x, 2, 1e-12);
  EXPECT_NEAR(b[10].y, 1.5, 1e-12);

  // A heavier weight pulls the curve to its point.
  tNurbs vazena(3, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 5, 5, 1});
  tmglDynAxyz_D v;
  v.NegovatY = false;
  vazena.ZobrazDynAxyz(v);
  EXPECT_GT(v[10].y, 1.8);

  // Two spans of a uniform curve: 20 points each after the first.
  tNurbs dva(2, 4);
  for (int i = 0; i < 4; ++i) dva.SetControlPoint(i, i, i % 2, 0);
  for (int i = 0; i < 7; ++i) dva.SetKnot(i, std::clamp(i - 2, 0, 2));
  dva.SetKnot(99, 5);  // ignored
  tmglDynAxyz_D d;
  dva.ZobrazDynAxyz(d);
  EXPECT_EQ(d.PocetBodu(), 41);

  struct tPripad {
    Integer Stupen, Bodu;
    std::vector<Double> Uzly, Vahy;
  };
  for (const tPripad& p : {tPripad{4, 4, {0, 0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1}},  // degree not below the count
                           tPripad{3, 4, {0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1}},        // a knot short
                           tPripad{3, 4, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1}}}) {     // a weight short
    tNurbs spatna(p.Stupen, std::vector<TVector3d>(size_t(p.Bodu)), p.Uzly, p.Vahy);
    EXPECT_FALSE(spatna.ParamsOk());
    tmglDynAxyz_D nic;
    spatna.ZobrazDynAxyz(nic);
    EXPECT_EQ(nic.PocetBodu(), 0);
  }
  // Weights that cancel out give no point instead of a division by zero.
  tNurbs nulova(1, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1, 1}, {0, 0});
  tmglDynAxyz_D z;
  nulova.ZobrazDynAxyz(z);
  EXPECT_EQ(z.PocetBodu(), 0);
}

TEST_F(GlSnimek, TubeCoversItsPathWithSimplifiedStartAndContinuation) {
  tDynAxyFlt kruh;
  kruh.PripravKruznici(0, 0, 1, 16);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  tGeneralizedCylinders3DMereni m(true);
  m.PouzijTvar(kruh);
  m.VynulujMereni();
  for (float x : {0.f, 1.f, 2.f, 3.f}) m.PridejBod({x, 0, 0}, 0.5f);
  m.PridejPokracovani();
  EXPECT_NEAR(m.PuvodniMin().x, 0, 1e-5);
  EXPECT_NEAR(m.PuvodniMax().x, 3, 1e-5);
  EXPECT_NEAR(m.PuvodniMax().y, 0.5, 1e-5);
  EXPECT_NEAR(m.PuvodniMin().z, -0.5, 1e-5);
  // The identity projection on the 64-pixel frame: x 0..3 is off to the right.
  EXPECT_NEAR(m.TransformovaneMin().x, 32, 1e-3);
  EXPECT_NEAR(m.TransformovaneMin().y, 16, 1e-3);

  // Without the simplified start and the continuation it runs from the second to the
  // second-to-last point.
  tGeneralizedCylinders3DMereni holy(false);
  holy.PouzijTvar(kruh);
  holy.VynulujMereni();
  for (float x : {0.f, 1.f, 1.f, 2.f, 3.f}) holy.PridejBod({x, 0, 0}, 0.5f);
  EXPECT_NEAR(holy.PuvodniMin().x, 1, 1e-5);
  EXPECT_NEAR(holy.PuvodniMax().x, 2, 1e-5);
}

TEST_F(GlSnimek, BentTubeMeetsAtItsJointsWithoutTwisting) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1.5, 1.5, -0.5, 2.5, -5, 5);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  tDynAxyFlt kruh;
  kruh.PripravKruznici(0, 0, 1, 12);
  tGeneralizedCylinders3D t(true);
  t.PouzijTvar(kruh);
  t.PripravVykresleni();
  // An arch of 24 steps over the frame.
  glColor3ub(180, 120, 60);
  for (int i = 0; i <= 24; ++i) {
    const float a = float(M_PI) * i / 24;
    t.PridejBod({std::cos(a), 2 * std::sin(a), 0}, 0.12f);
  }
  t.PridejPokracovani();
  const QImage o = Snimek();
  auto barva = [&](float x, float y) { return o.pixelColor(int((x + 1.5f) / 3 * 64), int((2.5f - y) / 3 * 64)); };
  const QColor hneda(180, 120, 60);
  // On the path at the foot, the side and the top; nothing inside the arch.
  EXPECT_EQ(barva(1, 0.05f), hneda);
  EXPECT_EQ(barva(-1, 0.05f), hneda);
  EXPECT_EQ(barva(0.707f, 1.414f), hneda);
  EXPECT_EQ(barva(0, 2), hneda);
  EXPECT_EQ(barva(0, 1), QColor(0, 0, 0));
}
