/*
 * Checks rectangle helpers: clipping a segment, fitting a rectangle or a pair of sides to an
 * aspect ratio, finding where a ray from the centre leaves the rectangle, and measuring the
 * distance to its edge. The clipping and fitting functions change their arguments in place, so the
 * tests reload the variables before a new case.
 */
#include "core/Obdelnik.h"

#include <gtest/gtest.h>

TEST(GeometrieObdelnik, OrezUsecky) {
  struct {
    const char* nazev;
    double s[4], vysledek[4];
  } const pripady[] = {
      {"wholly left stays", {-5, 1, -3, 2}, {-5, 1, -3, 2}},
      {"inside", {1, 1, 2, 3}, {1, 1, 2, 3}},
      {"across", {-2, 2, 6, 2}, {0, 2, 4, 2}},
      {"one end out below", {2, 2, 2, -6}, {2, 2, 2, 0}},
      {"diagonal", {-1, -1, 5, 5}, {0, 0, 4, 4}},
      {"on the border counts inside", {0, 1, 4, 1}, {0, 1, 4, 1}},
  };
  for (const auto& p : pripady) {
    double x1 = p.s[0], y1 = p.s[1], x2 = p.s[2], y2 = p.s[3];
    OrizniUseckuObdelnikem(4, 4, 0, 0, x1, y1, x2, y2);  // corners in any order
    EXPECT_NEAR(x1, p.vysledek[0], 1e-12) << p.nazev;
    EXPECT_NEAR(y1, p.vysledek[1], 1e-12) << p.nazev;
    EXPECT_NEAR(x2, p.vysledek[2], 1e-12) << p.nazev;
    EXPECT_NEAR(y2, p.vysledek[3], 1e-12) << p.nazev;
  }
}

TEST(GeometrieObdelnik, PomerStran) {
  // 4 × 2 rectangle made square: the surplus width goes by the alignment.
  struct {
    // The surplus width is 4 - 2 = 2. Value 1 takes half from each side, 2 takes it all from the
    // left, and 0 takes it from the right, as does the unlisted value 7.
    int zarovnani;
    double x1, x2;
  } const pripady[] = {{1, 1, 3}, {2, 2, 4}, {0, 0, 2}, {7, 0, 2}};
  for (const auto& p : pripady) {
    // The corners go in reversed and come out with the smaller coordinate first.
    double x1 = 4, y1 = 2, x2 = 0, y2 = 0;
    UpravObdelnikNaPomerStran(x1, y1, x2, y2, 1, 1, p.zarovnani, 1);
    EXPECT_EQ(x1, p.x1) << p.zarovnani;
    EXPECT_EQ(x2, p.x2) << p.zarovnani;
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 2);
  }
  // Width 2 at ratio 1:2 allows height 4, so the surplus 4 is split into 2 above and 2 below.
  double x1 = 0, y1 = 0, x2 = 2, y2 = 8;  // too tall for 1:2
  UpravObdelnikNaPomerStran(x1, y1, x2, y2, 1, 2, 1, 1);
  EXPECT_EQ(y1, 2);
  EXPECT_EQ(y2, 6);
  x1 = 0, y1 = 0, x2 = 0, y2 = 8;  // degenerate: left alone
  UpravObdelnikNaPomerStran(x1, y1, x2, y2, 1, 2, 1, 1);
  EXPECT_EQ(y2, 8);

  Integer l = 0, t = 0, r = 5, b = 2;
  UpravTRectNaPomerStran(l, t, r, b, 1, 1, 1, 1);  // 1.5 and 3.5 round to even
  EXPECT_EQ(l, 2);
  EXPECT_EQ(r, 4);

  double w = 4, h = -2;
  // The longer side is cut to fit and its new value returned. Signs survive: -6 becomes -2 in the
  // next case, not 2.
  EXPECT_EQ(ZachovejPomerStran(w, h, 1, 1), 2);
  EXPECT_EQ(w, 2);
  w = 2, h = -6;
  EXPECT_EQ(ZachovejPomerStran(w, h, 1, 1), -2);
  EXPECT_EQ(h, -2);
  EXPECT_EQ(ZachovejPomerStran(w, h, 0, 1), 0);
  // A width this close to zero counts as zero, so the result is 0 just as for a zero ratio.
  w = 1e-13;
  EXPECT_EQ(ZachovejPomerStran(w, h, 1, 1), 0);
}

TEST(GeometrieObdelnik, PaprsekZeStredu) {
  struct {
    // The centre is (2, 1). Direction (-4, -1) reaches the left side after half a step, at y = 1 -
    // 0.5; a zero direction gives the centre itself.
    double dx, dy, X, Y;
  } const pripady[] = {
      {0, 0, 2, 1}, {1, 0, 4, 1}, {-1, 0, 0, 1}, {0, 5, 2, 2}, {1, 1, 3, 2}, {-4, -1, 0, 0.5},
  };
  for (const auto& p : pripady) {
    double X, Y;
    PrusecikPaprskuSObdelnikem(4, 2, 0, 0, p.dx, p.dy, X, Y);
    EXPECT_NEAR(X, p.X, 1e-12) << p.dx << "," << p.dy;
    EXPECT_NEAR(Y, p.Y, 1e-12) << p.dx << "," << p.dy;
  }
}

TEST(GeometrieObdelnik, VzdalenostOdHrany) {
  EXPECT_EQ(VzdalenostOdHranyObdelnikuWH(10, 4, 5, 1), 1);
  // Outside past a corner the distance is diagonal: 3 across and 4 up give 5. Inside, as in the
  // line above, it is the distance to the nearest side, also positive.
  EXPECT_EQ(VzdalenostOdHranyObdelnikuWH(10, 4, 13, 8), 5);
  EXPECT_EQ(VzdalenostOdHranyObdelniku(10, 10, 20, 14, 15, 13), 1);
}
