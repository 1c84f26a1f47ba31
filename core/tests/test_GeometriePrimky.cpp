/*
 * Checks plane geometry on lines, segments and points: intersections, line equations from points
 * or angles, feet of perpendiculars, and shifting or resizing. A line is either two points or the
 * coefficients of aa·x + bb·y + cc = 0, and many checks put a known point into that equation and
 * expect zero. Cases with no direction, such as two equal points, are tested too, since each
 * function has its own answer to them.
 */
#include "core/Primka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(GeometriePrimky, PrusecikUsecek) {
  struct {
    const char* nazev;
    // End points of the first segment, then of the second, as x, y pairs.
    double s[8];
    bool jenPrimky, vysledek;
    // t1 and t2 are positions along each segment, 0 at its start and 1 at its end. The segment
    // from (0, 0) to (1, 0) meets x = 3 at t1 = 3, which lies beyond its end.
    double x, y, t1, t2;
  } const pripady[] = {
      {"crossing", {0, 0, 2, 2, 0, 2, 2, 0}, false, true, 1, 1, 0.5, 0.5},
      {"meet at ends", {0, 0, 1, 0, 1, 0, 1, 5}, false, true, 1, 0, 1, 0},
      {"lines cross outside", {0, 0, 1, 0, 3, -1, 3, 1}, false, false, 3, 0, 3, 0.5},
      {"same in line mode", {0, 0, 1, 0, 3, -1, 3, 1}, true, true, 3, 0, 3, 0.5},
      {"parallel", {0, 0, 1, 0, 0, 1, 1, 1}, false, false, 0, 0, 0, 0},
      {"parallel lines", {0, 0, 1, 0, 0, 1, 1, 1}, true, false, 0, 0, 0, 0},
      {"collinear", {0, 0, 1, 0, 0.5, 0, 2, 0}, true, false, 0, 0, 0, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    double x = -7, y = -7, t1 = -7, t2 = -7;
    const auto& s = p.s;
    EXPECT_EQ(PrusecikUsecek(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y, &t1, &t2, p.jenPrimky),
              p.vysledek);
    // A crossing outside the segments returns false but still fills in the point and positions, so
    // it is checked as well. For parallel lines nothing is asked of the outputs.
    if (p.vysledek || p.x != 0 || p.t1 != 0) {
      EXPECT_NEAR(x, p.x, 1e-12);
      EXPECT_NEAR(y, p.y, 1e-12);
      EXPECT_NEAR(t1, p.t1, 1e-12);
      EXPECT_NEAR(t2, p.t2, 1e-12);
    }
  }
  // The segment test works without the optional parameters too.
  double x, y;
  EXPECT_FALSE(PrusecikUsecek(0, 0, 1, 0, 3, -1, 3, 1, x, y, nullptr, nullptr, false));
}

TEST(GeometriePrimky, RovniceASmer) {
  double a, b, c;
  PrimkaDvemaBody(0, 0, 1, 0, a, b, c);
  EXPECT_GT(a * 0 + b * 1 + c, 0);  // left of the direction is positive
  EXPECT_LT(a * 0 + b * -1 + c, 0);

  tPrimkaD p;
  PrimkaBodemPodUhlem(1, 1, std::numbers::pi / 4, p);
  EXPECT_NEAR(p.aa * 3 + p.bb * 3 + p.cc, 0, 1e-12);

  OsaUsecky(0, 0, 2, 4, p);
  EXPECT_NEAR(p.aa * 1 + p.bb * 2 + p.cc, 0, 1e-12);  // through the midpoint
  // The step (-4, 2) from the midpoint is perpendicular to (2, 4), as -8 + 8 = 0, so this point
  // must lie on the bisector too.
  EXPECT_NEAR(p.aa * (1 - 4) + p.bb * (2 + 2) + p.cc, 0, 1e-12);
}

TEST(GeometriePrimky, BodPrimkyProXaY) {
  double X, Y;
  EXPECT_TRUE(BodPrimkyProX(0, 0, 2, 4, 1, X, Y));
  EXPECT_EQ(Y, 2);
  // The line never reaches x = 1, so the call returns false and hands back the first given point.
  EXPECT_FALSE(BodPrimkyProX(3, 0, 3, 4, 1, X, Y));  // vertical line
  EXPECT_EQ(X, 3);
  EXPECT_EQ(Y, 0);
  EXPECT_TRUE(BodPrimkyProY(0, 0, 2, 4, 1, X, Y));
  EXPECT_EQ(X, 0.5);
  EXPECT_FALSE(BodPrimkyProY(1, 5, 4, 5, 1, X, Y));
  EXPECT_EQ(X, 1);
  EXPECT_EQ(Y, 5);
}

TEST(GeometriePrimky, PatyKolmicAPromitani) {
  double fx, fy;
  PataKolmice(1, 5, 0, 0, 4, 0, fx, fy);
  EXPECT_NEAR(fx, 1, 1e-12);
  EXPECT_NEAR(fy, 0, 1e-12);
  PataKolmice(1, 5, 2, 2, 2, 2, fx, fy);  // no line: the point itself
  EXPECT_EQ(fx, 1);
  EXPECT_EQ(fy, 5);

  PataKolmiceNaPrimku(3, 3, tPrimkaD{1, -1, 0}, fx, fy);  // foot on x = y
  EXPECT_NEAR(fx, 3, 1e-12);
  EXPECT_NEAR(fy, 3, 1e-12);
  // The foot on x = y has the mean of both coordinates: (3 + 1) / 2 = 2.
  PataKolmiceNaPrimku(3, 1, tPrimkaD{1, -1, 0}, fx, fy);
  EXPECT_NEAR(fx, 2, 1e-12);
  EXPECT_NEAR(fy, 2, 1e-12);

  double x = 3, y = 1;
  // The same projection with the line given by a point and an angle; x and y are overwritten with
  // the foot.
  EXPECT_TRUE(PromitniBodNaPrimku(0, 0, std::numbers::pi / 4, x, y));
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
}

TEST(GeometriePrimky, PosunyADelka) {
  double x = 0, y = 5;
  // The point keeps its distance 5 from the origin and is turned onto the ray towards (10, 0).
  EXPECT_TRUE(NatocBodDoSmeru(0, 0, 10, 0, x, y));
  EXPECT_NEAR(x, 5, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  // Equal points give no direction to turn to, which the return value reports.
  EXPECT_FALSE(NatocBodDoSmeru(1, 1, 1, 1, x, y));

  double X, Y;
  // The distance is measured from the second point towards the first: (3, 4) lies 5 away, so 10
  // doubles it to (6, 8).
  BodVeVzdalenostiKBodu(3, 4, 0, 0, 10, X, Y);
  EXPECT_NEAR(X, 6, 1e-12);
  EXPECT_NEAR(Y, 8, 1e-12);
  BodVeVzdalenostiKBodu(1, 1, 1, 1, 2, X, Y);  // same points: straight up
  EXPECT_EQ(X, 1);
  EXPECT_EQ(Y, 3);

  x = 1, y = 1;
  // A zero direction must not divide by its length; x stays where it was.
  PosunBodVeSmeru(0, 0, x, y, 5);
  EXPECT_EQ(x, 1);
  // Only the direction counts, not its length 2: the shift is exactly 3, taking y from 1 to 4.
  PosunBodKolmo(2, 0, x, y, 3);  // left of +x is +y
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);
  float fx = 0, fy = 0;
  PosunBodVeSmeruSingle(3, 4, fx, fy, 5);
  EXPECT_FLOAT_EQ(fx, 3);
  EXPECT_FLOAT_EQ(fy, 4);

  double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
  // The segment shrinks about its midpoint 2, so both ends move by 1.
  NastavDelkuUsecky(x1, y1, x2, y2, 2);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(x2, 3);
  x1 = x2 = 5, y1 = y2 = 7;
  NastavDelkuUsecky(x1, y1, x2, y2, 2);  // zero length: laid horizontally
  EXPECT_EQ(x1, 4);
  EXPECT_EQ(x2, 6);
  EXPECT_EQ(y1, 7);
  EXPECT_EQ(y2, 7);

  PriradBod(100, 100, 1, 2, X, Y);
  EXPECT_EQ(X, 1);
  EXPECT_EQ(Y, 2);
}

TEST(GeometriePrimky, PrusecikPrimek) {
  double x = 0, y = 0;
  bool nalezen = false;
  PrusecikPrimek(tPrimkaD{1, 0, -2}, tPrimkaD{0, 1, -3}, x, y, nalezen);
  EXPECT_TRUE(nalezen);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 3);
  // The second line has the same normal scaled by 2, so the lines are parallel and the flag must
  // go back to false.
  PrusecikPrimek(tPrimkaD{1, 1, 0}, tPrimkaD{2, 2, 5}, x, y, nalezen);
  EXPECT_FALSE(nalezen);
}
