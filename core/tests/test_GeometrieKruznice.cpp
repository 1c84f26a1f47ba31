/*
 * Checks intersections of a circle with a line and with another circle, the circle through three
 * points, and arcs given by chord and height. Circles are held as coefficients of x² + y² + aa·x +
 * bb·y + cc = 0. The intersection tables put the returned points back into such equations instead
 * of comparing coordinates, so the order of the two points does not matter.
 */
#include "core/Kruznice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

// Expanding the centre form gives aa = -2cx, bb = -2cy and cc = cx² + cy² - r², so Kruh(6, 0, 5)
// holds -12, 0 and 11.
tKruzniceD Kruh(double cx, double cy, double r) {
  tKruzniceD k;
  KruzniceZeStreduAPolomeru(cx, cy, r, k.aa, k.bb, k.cc);
  return k;
}

// Zero on the circle, negative inside and positive outside. It is not a distance: a point d off a
// circle of radius r gives about 2·r·d.
double NaKruhu(const tKruzniceD& k, double x, double y) { return x * x + y * y + k.aa * x + k.bb * y + k.cc; }
}  // namespace

TEST(GeometrieKruznice, PrimkaAKruznice) {
  struct {
    const char* nazev;
    // Coefficients of aa·x + bb·y + cc = 0, not necessarily normalised: {0, 2, -10} is the line y
    // = 5.
    tPrimkaD primka;
    int pocet;
  } const pripady[] = {
      {"vertical through", {1, 0, -1}, 2},   // x = 1
      {"vertical tangent", {1, 0, -5}, 1},   // x = 5
      {"vertical miss", {1, 0, -6}, 0},
      {"horizontal through", {0, 1, 0}, 2},  // y = 0, the second branch
      {"horizontal tangent", {0, 2, -10}, 1},
      {"horizontal miss", {0, 1, 7}, 0},
      {"slanted", {1, 1, -1}, 2},
      {"no line", {0, 0, 3}, 0},
  };
  const tKruzniceD k = Kruh(0, 0, 5);
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both flags start true, so a row with no intersection passes only if the function clears
    // them.
    bool n1 = true, n2 = true;
    PrusecikPrimkyAKruznice(p.primka, k, x1, y1, n1, x2, y2, n2);
    // A single intersection must be reported in the first pair, with the second flag false.
    EXPECT_EQ(n1, p.pocet >= 1);
    EXPECT_EQ(n2, p.pocet == 2);
    if (n1) {
      EXPECT_NEAR(NaKruhu(k, x1, y1), 0, 1e-9);
      EXPECT_NEAR(p.primka.aa * x1 + p.primka.bb * y1 + p.primka.cc, 0, 1e-9);
    }
    if (n2) {
      EXPECT_NEAR(NaKruhu(k, x2, y2), 0, 1e-9);
      // Guards against one point being returned twice as if it were two.
      EXPECT_GT(std::hypot(x1 - x2, y1 - y2), 1e-3);
    }
  }
}

TEST(GeometrieKruznice, DveKruznice) {
  struct {
    const char* nazev;
    tKruzniceD a, b;
    // Equal circles share all their points, yet the expected count is 0, the same as for circles
    // that never meet.
    int pocet;
  } const pripady[] = {
      {"equal", Kruh(1, 1, 2), Kruh(1, 1, 2), 0},
      {"concentric", Kruh(0, 0, 2), Kruh(0, 0, 3), 0},
      {"touching outside", Kruh(0, 0, 2), Kruh(5, 0, 3), 1},
      {"touching inside", Kruh(0, 0, 5), Kruh(0, 2, 3), 1},
      {"crossing", Kruh(0, 0, 5), Kruh(6, 0, 5), 2},
      {"crossing slanted", Kruh(1, 2, 3), Kruh(3, 5, 2.5), 2},
      {"apart", Kruh(0, 0, 1), Kruh(5, 0, 1), 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool n1 = true, n2 = true;
    PrusecikKruznic(p.a, p.b, x1, y1, n1, x2, y2, n2);
    EXPECT_EQ(n1, p.pocet >= 1);
    EXPECT_EQ(n2, p.pocet == 2);
    if (n1) {
      EXPECT_NEAR(NaKruhu(p.a, x1, y1), 0, 1e-6);
      EXPECT_NEAR(NaKruhu(p.b, x1, y1), 0, 1e-6);
    }
    if (n2) {
      EXPECT_NEAR(NaKruhu(p.a, x2, y2), 0, 1e-6);
      EXPECT_GT(std::hypot(x1 - x2, y1 - y2), 1e-3);
    }
  }
  double x1, y1, x2, y2;
  bool n1, n2;
  PrusecikKruznic(Kruh(0, 0, 2), Kruh(5, 0, 3), x1, y1, n1, x2, y2, n2);
  // The touching point lies 2 from the first centre and 3 from the second, so it can only be (2,
  // 0).
  EXPECT_NEAR(x1, 2, 1e-9);
  EXPECT_NEAR(y1, 0, 1e-9);
}

TEST(GeometrieKruznice, KruzniceTremiBody) {
  double cx, cy, r = -1;
  EXPECT_TRUE(KruzniceTremiBody(0, 0, 4, 0, 0, 4, cx, cy, r));
  EXPECT_NEAR(cx, 2, 1e-12);
  EXPECT_NEAR(cy, 2, 1e-12);
  EXPECT_NEAR(r, std::sqrt(8.0), 1e-12);
  r = -1;
  // The three points lie on one line: the call returns false and leaves r at its starting value.
  EXPECT_FALSE(KruzniceTremiBody(0, 0, 1, 1, 2, 2, cx, cy, r));
  EXPECT_EQ(r, -1);
}

TEST(GeometrieKruznice, ObloukyZTetivyAVysky) {
  struct {
    // The radius is (half chord² + height²) / (2 · height). Chord 8 gives 5 both for height 2, (16
    // + 4) / 4, and for height 8, (16 + 64) / 16, so only the height tells the small arc from the
    // large one.
    double tetiva, vyska, polomer, uhel;
  } const pripady[] = {
      {4, 0, 0, Pi},         // flat: no arc
      {4, 2, 2, Pi},         // half circle
      // a half circle where chord / 2 / radius rounds to just above 1
      {2 * 804.3985831918756, 804.3985831918756, 804.3985831918756, Pi},
      {-4, -2, 2, Pi},       // signs do not matter
      {8, 2, 5, 2 * std::asin(0.8)},
      {8, 8, 5, 2 * Pi - 2 * std::asin(0.8)},  // more than a half circle
  };
  for (const auto& p : pripady) {
    double r = -1, u = -1;
    PolomerAUhelOblouku(p.tetiva, p.vyska, r, u);
    EXPECT_NEAR(r, p.polomer, 1e-9) << p.tetiva << "/" << p.vyska;
    // The tolerance is looser than for the radius because asin is very steep near 1, where a tiny
    // rounding error grows in the angle.
    EXPECT_NEAR(u, p.uhel, 1e-7) << p.tetiva << "/" << p.vyska;
  }

  EXPECT_DOUBLE_EQ(PolomerObloukuZTetivy(8, 2), 5);
  // An almost flat arc gives NaN here, whereas PolomerAUhelOblouku reports radius 0 for height 0.
  EXPECT_TRUE(std::isnan(PolomerObloukuZTetivy(8, 1e-9)));
  EXPECT_NEAR(UhelObloukuZTetivy(8, 2, 5), 2 * std::atan(4.0 / 3), 1e-12);
  EXPECT_EQ(UhelObloukuZTetivy(4, 2, 2), Pi);
  // The height 8 exceeds the radius 5, so the arc is more than a half circle, and this function
  // answers NaN.
  EXPECT_TRUE(std::isnan(UhelObloukuZTetivy(8, 8, 5)));
}
