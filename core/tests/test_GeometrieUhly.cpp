/*
 * Pins down plane-angle arithmetic with hand-computed values: direction of a vector, membership in
 * an arc, folding into one turn, angle between directions, rotation and bisector. Angles grow
 * counterclockwise from the x axis, in radians except for UhelLeziMezi and NormalizujUhelStupne,
 * which take degrees. Rotations and the bisector return results through reference arguments, so x
 * and y must be set again before each new case.
 */
#include "core/ChybaVypoctu.h"
#include "core/Uhly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;
}

TEST(GeometrieUhly, UhelVektoru) {
  struct {
    double dx, dy, uhel;
  } const pripady[] = {
      {0, 0, 3 * Pi / 2}, {0, 1, Pi / 2},      {0, -1, 3 * Pi / 2}, {-1, 0, Pi},
      {1, -1, 7 * Pi / 4}, {1, 0, 0},          {-1, -1, 5 * Pi / 4}, {-1, 1, 3 * Pi / 4},
  };
  // The zero vector yields 3π/2, the same as straight down, so this result alone cannot tell the
  // two apart.
  for (const auto& p : pripady) EXPECT_NEAR(UhelVektoru(p.dx, p.dy), p.uhel, 1e-12) << p.dx << "," << p.dy;
}

TEST(GeometrieUhly, UhelLeziMeziVeStupnich) {
  struct {
    double uhel, zacatek, konec;
    bool lezi;
  } const pripady[] = {
      {10, 350, 30, true},   // the arc passes 0°
      {100, 350, 30, false},
      {-350, 0, 20, true},   // −350° is 10°
      {20, 0, 20, true},     // ends belong to the arc
      {21, 0, 20, false},
      {370, 0, 20, true},
      {350, 350, 30, true},
      {340, 350, 30, false},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(UhelLeziMezi(p.uhel, p.zacatek, p.konec), p.lezi) << p.uhel << " in " << p.zacatek << ".." << p.konec;
}

TEST(GeometrieUhly, Normalizace) {
  // A full turn folds to exactly 0, so the end of the range is excluded.
  EXPECT_EQ(NormalizujUhelRad(2 * Pi), 0);
  EXPECT_DOUBLE_EQ(NormalizujUhelRad(-0.5), 2 * Pi - 0.5);
  EXPECT_NEAR(NormalizujUhelRad(10 * Pi + 1), 1, 1e-12);
  EXPECT_NEAR(NormalizujUhelRad(-10 * Pi - 1), 2 * Pi - 1, 1e-12);
  EXPECT_EQ(NormalizujUhelStupne(725), 5);
  EXPECT_EQ(NormalizujUhelStupne(-30), 330);
  EXPECT_EQ(NormalizujUhelStupne(360), 0);
  // Several negative turns fold in one call: −1090 + 4·360 = 350.
  EXPECT_NEAR(NormalizujUhelStupne(-1090), 350, 1e-9);
}

TEST(GeometrieUhly, UhelMeziVektoryANulovyVektor) {
  EXPECT_NEAR(UhelMeziVektory(1, 0, 0, 2), Pi / 2, 1e-12);
  EXPECT_NEAR(UhelMeziVektory(1, 0, -3, 0), Pi, 1e-12);
  EXPECT_EQ(UhelMeziVektory(1, 1, 1, 1), 0);
  // A zero vector has no direction: a fault, never a silent NaN.
  EXPECT_THROW(UhelMeziVektory(0, 0, 1, 0), EMathError);
  EXPECT_NEAR(UhelMeziSmery(0, Pi / 2), Pi / 2, 1e-12);
  // An arc cosine near 1 turns a rounding error of 1e-16 into about 1.5e-8 rad, which this wider
  // tolerance would admit.
  EXPECT_NEAR(UhelMeziSmery(0.1, 2 * Pi + 0.1), 0, 1e-7);
  // The fault of the underlying routine gives 0 here.
  EXPECT_EQ(UhelMeziSmery(std::numeric_limits<double>::infinity(), 0), 0);
  EXPECT_EQ(UhelMeziSmery(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

TEST(GeometrieUhly, Otaceni) {
  double x = 1, y = 0;
  OtocBod(x, y, Pi / 2);
  EXPECT_NEAR(x, 0, 1e-15);
  EXPECT_NEAR(y, 1, 1e-15);

  x = 3, y = 2;
  OtocBodKolemStredu(2, 2, x, y, Pi);
  EXPECT_NEAR(x, 1, 1e-15);
  EXPECT_NEAR(y, 2, 1e-15);

  tArray4OfBod rohy;
  OtocObdelnik(0, 0, Pi / 2, 0, 0, 2, 1, rohy);
  // The unrotated corners run (0,0), (0,1), (2,1), (2,0); a quarter turn maps (x,y) to (−y,x), and
  // the order is kept.
  const tBod ocekavane[4] = {{0, 0}, {-1, 0}, {-1, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(rohy[i].xx, ocekavane[i].xx, 1e-15) << i;
    EXPECT_NEAR(rohy[i].yy, ocekavane[i].yy, 1e-15) << i;
  }

  // Angles within 1e-8 leave a point array untouched.
  tBod body[2] = {{1, 1}, {2, 3}};
  OtocPoleBodu(0, 0, 1e-9, body);
  EXPECT_EQ(body[1], (tBod{2, 3}));
  // Relative to the centre (1,1) the second point is (1,2); it turns to (−2,1), which is (−1,2) in
  // the plane.
  OtocPoleBodu(1, 1, Pi / 2, body);
  EXPECT_NEAR(body[1].xx, -1, 1e-15);
  EXPECT_NEAR(body[1].yy, 2, 1e-15);

  x = 2, y = 5;
  OtocVektorO90(x, y);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 2);
}

TEST(GeometrieUhly, SmerOsyUhlu) {
  double dx, dy;
  SmerOsyUhlu(2, 0, 0, 5, dx, dy);
  EXPECT_NEAR(dy / dx, 1, 1e-12);  // halves the right angle whatever the lengths
  EXPECT_GT(dx, 0);
  SmerOsyUhlu(1, 2, -1, -2, dx, dy);  // opposite vectors: the perpendicular
  // The two vectors sum to zero and give no direction, so (1,2) is turned clockwise to (2,−1).
  EXPECT_EQ(dx, 2);
  EXPECT_EQ(dy, -1);
}
