#include "GlTestu.h"
#include "gl3d/PolygonyGl.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"

#include <GL/gl.h>
#include <cmath>

namespace {

std::vector<tBod3D> Body3D(const std::vector<tBod>& aBody) {
  std::vector<tBod3D> o;
  for (const tBod& b : aBody) o.push_back({b.xx, b.yy, 0, 0, true});
  return o;
}

std::vector<std::vector<tBod3D>> Casti(std::vector<tBod3D> aBody) {
  tPlatno p;
  std::vector<std::vector<tBod3D>> o;
  RozdelNaKonvexniCasti(p, aBody, [&](const tPlatno&, std::vector<tBod3D>& c, const tPriznaky3D&) { o.push_back(c); },
                        {});
  return o;
}

std::vector<std::vector<TVector3d>> Strecha(const std::vector<tBod>& aObrys, double aVyska, double aSklon) {
  tPlatno p;
  std::vector<std::vector<TVector3d>> o;
  VytvorStrechuSkeletem(p, aObrys, aVyska, aSklon,
                        [&](const tPlatno&, const tmglDynAxyz_D& f, const TVector3f&) {
                          o.emplace_back();
                          for (Integer i = 0; i < f.PocetBodu(); ++i) o.back().push_back(f[i]);
                        },
                        false);
  return o;
}

// Clockwise with y up, as the elements keep their outlines.
const std::vector<tBod> Ctverec10 = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const std::vector<tBod> Obdelnik = {{0, 0}, {0, 4}, {10, 4}, {10, 0}};
const std::vector<tBod> L = {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {6, 2}, {6, 0}};

}  // namespace

TEST(KonvexniCasti, ConvexOnceLTwiceReversedNever) {
  EXPECT_EQ(Casti(Body3D(Ctverec10)).size(), 1u);
  const auto l = Casti(Body3D(L));
  ASSERT_EQ(l.size(), 2u);
  double plocha = 0;
  for (const auto& c : l) {
    ASSERT_GE(c.size(), 3u);
    for (size_t i = 0; i < c.size(); ++i) {
      const tBod3D& a = c[i];
      const tBod3D& b = c[(i + 1) % c.size()];
      plocha += a.x * b.y - b.x * a.y;
    }
  }
  EXPECT_NEAR(std::abs(plocha / 2), 2 * 6 + 4 * 2, 1e-9);
  std::vector<tBod> obracene(L.rbegin(), L.rend());
  EXPECT_EQ(Casti(Body3D(obracene)).size(), 0u);

  // A point within 0.02 of the one before goes, from the caller's array too.
  std::vector<tBod3D> s = Body3D({{0, 0}, {0, 10}, {0.01, 10.015}, {10, 10}, {10, 0}, {0.01, -0.01}});
  tPlatno p;
  int volani = 0;
  RozdelNaKonvexniCasti(p, s, [&](const tPlatno&, std::vector<tBod3D>&, const tPriznaky3D&) { ++volani; }, {});
  EXPECT_EQ(volani, 1);
  EXPECT_EQ(s.size(), 4u);
}

TEST(Strechy, SquareGivesFourTrianglesRectangleTwoAndTwo) {
  const auto c = Strecha(Ctverec10, 3, 45);
  ASSERT_EQ(c.size(), 4u);
  for (const auto& f : c) {
    ASSERT_EQ(f.size(), 3u);
    // Eaves at 3, the apex over the centre 5 higher at 45°.
    EXPECT_NEAR(f.front().y, 3, 1e-9);
    EXPECT_NEAR(f.back().y, 3, 1e-9);
    EXPECT_NEAR(f[1].x, 5, 1e-9);
    EXPECT_NEAR(f[1].z, -5, 1e-9);
    EXPECT_NEAR(f[1].y, 8, 1e-9);
  }
  const auto r = Strecha(Obdelnik, 0, 30);
  ASSERT_EQ(r.size(), 4u);
  int trojuhelniku = 0, lichobezniku = 0;
  for (const auto& f : r) {
    trojuhelniku += f.size() == 3;
    lichobezniku += f.size() == 4;
    for (const TVector3d& b : f) EXPECT_LE(b.y, 2 * std::tan(M_PI / 6) + 1e-9);
  }
  EXPECT_EQ(trojuhelniku, 2);
  EXPECT_EQ(lichobezniku, 2);
  EXPECT_TRUE(Strecha({{0, 0}, {1, 1}}, 0, 30).empty());
}

TEST_F(GlSnimek, TessellatedPolygonWithAHoleAndARoofFromAbove) {
  tPlatno p;
  // Viewed from above: plan x to the right, plan y up.
  glRotatef(90, 1, 0, 0);
  tmglDynAxyz_D obrys, dira;
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}})
    obrys.LineToXZ(x, y);
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.3, 0.3}, {0.3, 0.7}, {0.7, 0.7}, {0.7, 0.3}})
    dira.LineToXZ(x, y);
  glColor3ub(0, 200, 0);
  KresliPolygonTeselaci(p, obrys, {0, 1, 0}, {&dira}, false);
  QImage o = Snimek();
  EXPECT_EQ(o.pixelColor(10, 32), QColor(0, 200, 0));
  EXPECT_EQ(o.pixelColor(32, 32), QColor(0, 0, 0));
  EXPECT_EQ(o.pixelColor(2, 2), QColor(0, 0, 0));

  // Outlines only: the edges of the ring, nothing inside the band.
  glClear(GL_COLOR_BUFFER_BIT);
  p.Dratene3D_obrysy = true;
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  KresliPolygonTeselaci(p, obrys, {0, 1, 0}, {&dira}, false);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  o = Snimek();
  EXPECT_EQ(o.pixelColor(10, 32), QColor(0, 0, 0));
  bool hrana = false;
  for (int x = 5; x <= 7; ++x) hrana |= o.pixelColor(x, 32) == QColor(0, 200, 0);
  EXPECT_TRUE(hrana);
}
