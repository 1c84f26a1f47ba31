/*
 * Checks the line segments that the simple drawn elements send to OpenGL, without reading any
 * pixels. Usecky draws an element in feedback mode, where GL returns transformed vertices instead
 * of filling the picture, and converts them back to plan coordinates and heights. The fixture has
 * to create the context before any such call and keeps it alive for the whole test.
 */
#include "elements/JednoduchePrvky.h"

#include "canvas/Platno.h"
#include "gl3d/KontextGl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

struct tBodUsecky {
  double x, y, vyska;
};
using tUsecky = std::vector<std::array<tBodUsecky, 2>>;

// The line segments an element sends to GL, in plan coordinates with their heights:
// seen from above through an identity-sized projection.
tUsecky Usecky(tObjektTV& aPrvek, tPlatno& aKde) {
  // A segment takes 7 values, so a circle of 128 uses 896 of these 65536.
  std::vector<GLfloat> b(1 << 16);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Turns the view to look straight down: GL's −z becomes the picture's y, and the height, GL's y,
  // becomes depth.
  glRotatef(90, 1, 0, 0);
  // GL requires the buffer to be set before feedback mode is entered; leaving the mode returns the
  // number of values written.
  glFeedbackBuffer(GLsizei(b.size()), GL_3D, b.data());
  glRenderMode(GL_FEEDBACK);
  aPrvek.Zobraz_GL(aKde);
  const GLint n = glRenderMode(GL_RENDER);
  tUsecky o;
  // Undoes the 64-pixel viewport and the depth range: pixel 48 gives 48 / 32 − 1 = 0.5, and depth
  // 0.45 gives a height of 0.1.
  auto bod = [](const GLfloat* v) { return tBodUsecky{v[0] / 32 - 1, v[1] / 32 - 1, 1 - 2 * v[2]}; };
  for (GLint i = 0; i < n;) {
    if (b[size_t(i)] == GL_LINE_TOKEN || b[size_t(i)] == GL_LINE_RESET_TOKEN) {
      o.push_back({bod(&b[size_t(i) + 1]), bod(&b[size_t(i) + 4])});
      // One token and two vertices of three values each.
      i += 7;
    } else {
      ADD_FAILURE() << "only lines expected";
      // Other tokens have other lengths, so the next one could not be found.
      break;
    }
  }
  return o;
}

class JednoduchePrvky3D : public ::testing::Test {
protected:
  void SetUp() override {
    // Done here and not in a constructor, because ASSERT_TRUE needs a function returning void.
    Gl = std::make_unique<tObjektOpengl>(64, 64);
    ASSERT_TRUE(Gl->Pripraveno());
    Kde.Co = tZobrazitCasti{zc3D};
  }
  std::unique_ptr<tObjektOpengl> Gl;
  tPlatno Kde;
};

}  // namespace

TEST_F(JednoduchePrvky3D, SegmentTurnsWithTheElementAndRisesToItsEndHeights) {
  tKresleniUsecka u(nullptr);
  u.ZobrazitVe3D = true;
  u.X = 0.5, u.Y = 0.25, u.Uhel = std::numbers::pi / 2;
  u.ZacatekX = -0.5, u.ZacatekY = 0, u.ZacatekVyska = 0.1;
  u.KonecX = 0.5, u.KonecY = 0, u.KonecVyska = 0.3;
  const tUsecky s = Usecky(u, Kde);
  ASSERT_EQ(s.size(), 1u);
  // The quarter turn takes the start (−0.5, 0) to (0, −0.5); adding the position (0.5, 0.25) gives
  // (0.5, −0.25).
  const tBodUsecky cekane[2] = {{0.5, -0.25, 0.1}, {0.5, 0.75, 0.3}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(s[0][size_t(i)].x, cekane[i].x, 1e-3) << i;
    EXPECT_NEAR(s[0][size_t(i)].y, cekane[i].y, 1e-3) << i;
    EXPECT_NEAR(s[0][size_t(i)].vyska, cekane[i].vyska, 1e-3) << i;
  }
}

TEST_F(JednoduchePrvky3D, CircleArcAndCurveLieAtTheElementsBase) {
  tKresleniKruznice k(nullptr);
  k.ZobrazitVe3D = true, k.Polomer = 0.5, k.X = 0.1, k.Base = 0.2, k.Barva3DBgra = 0xFF336699u;
  const tUsecky kruh = Usecky(k, Kde);
  ASSERT_EQ(kruh.size(), 128u);
  EXPECT_NEAR(kruh[0][0].x, 0.1, 1e-3);
  EXPECT_NEAR(kruh[0][0].y, 0.5, 1e-3);
  for (const auto& u : kruh) {
    EXPECT_NEAR(std::hypot(u[0].x - 0.1, u[0].y), 0.5, 1e-3);
    EXPECT_NEAR(u[0].vyska, 0.2, 1e-3);
  }
  GLfloat barva[4];
  // The colour set while drawing is still current afterwards: 0x33 is the red of 0xFF336699 and
  // 0x99 its blue.
  glGetFloatv(GL_CURRENT_COLOR, barva);
  EXPECT_NEAR(barva[0], 0x33 / 255.0, 1e-3);
  EXPECT_NEAR(barva[2], 0x99 / 255.0, 1e-3);

  // From 300° to 30° the arc sweeps 90° through 0°.
  tKresleniKruhovyOblouk o(nullptr);
  o.ZobrazitVe3D = true, o.Polomer = 0.5, o.PocatecniUhelDeg = 300, o.KoncovyUhelDeg = 30;
  const tUsecky oblouk = Usecky(o, Kde);
  ASSERT_EQ(oblouk.size(), 128u);
  const double a0 = 300 * std::numbers::pi / 180, a1 = 30 * std::numbers::pi / 180;
  EXPECT_NEAR(oblouk.front()[0].x, 0.5 * std::cos(a0), 1e-3);
  EXPECT_NEAR(oblouk.front()[0].y, 0.5 * std::sin(a0), 1e-3);
  EXPECT_NEAR(oblouk.back()[1].x, 0.5 * std::cos(a1), 1e-3);
  EXPECT_NEAR(oblouk.back()[1].y, 0.5 * std::sin(a1), 1e-3);
  // Segment 64 of 128 starts halfway through the sweep, at 300 + 45 = 345°. Running from 300 down
  // to 30 would put it at 165°.
  const double stred = 345 * std::numbers::pi / 180;
  EXPECT_NEAR(oblouk[64][0].x, 0.5 * std::cos(stred), 1e-3);
  EXPECT_NEAR(oblouk[64][0].y, 0.5 * std::sin(stred), 1e-3);

  tKresleniKrivka c(nullptr);
  c.ZobrazitVe3D = true, c.X = -0.2, c.Base = 0.4;
  c.OdstranCary();
  const tVrchol body[3] = {{0, 0, 0}, {0.5, 0, 0}, {0.5, 0.5, 0}};
  c.VytvorCaru(3, body, 0xF003);
  const tUsecky krivka = Usecky(c, Kde);
  ASSERT_EQ(krivka.size(), 2u);
  // The last vertex (0.5, 0.5) is shifted by X = −0.2, and its height is Base alone.
  EXPECT_NEAR(krivka[1][1].x, 0.3, 1e-3);
  EXPECT_NEAR(krivka[1][1].y, 0.5, 1e-3);
  EXPECT_NEAR(krivka[1][1].vyska, 0.4, 1e-3);
}

TEST_F(JednoduchePrvky3D, DrawnOnlyWhenAskedWithAColourInABodyPass) {
  struct tPripad {
    const char* Popis;
    std::function<void(tKresleniKruznice&, tPlatno&)> Nastav;
  };
  // Each row spoils one condition of a circle that would otherwise be drawn. Element and canvas
  // are made anew for each row, so no change carries over.
  const tPripad pripady[] = {
      {"not shown in 3D", [](tKresleniKruznice& k, tPlatno&) { k.ZobrazitVe3D = false; }},
      {"no colour", [](tKresleniKruznice& k, tPlatno&) { k.Barva3DBgra = 0; }},
      {"the ground pass", [](tKresleniKruznice&, tPlatno& p) { p.Co = tZobrazitCasti{zcPovrch}; }},
      {"wireframe outlines", [](tKresleniKruznice&, tPlatno& p) { p.Dratene3D_obrysy = true; }},
  };
  for (const tPripad& c : pripady) {
    tKresleniKruznice k(nullptr);
    k.ZobrazitVe3D = true, k.Polomer = 0.5;
    tPlatno p;
    p.Co = tZobrazitCasti{zc3D};
    c.Nastav(k, p);
    EXPECT_TRUE(Usecky(k, p).empty()) << c.Popis;
  }
  tKresleniKruznice k(nullptr);
  k.ZobrazitVe3D = true, k.Polomer = 0.5;
  Kde.Co = tZobrazitCasti{zcStin};
  EXPECT_EQ(Usecky(k, Kde).size(), 128u) << "the shadow pass";
}
