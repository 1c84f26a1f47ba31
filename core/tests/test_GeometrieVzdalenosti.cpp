/*
 * Checks distances from points to segments, lines and polylines, and the orientation and area
 * tests built on the same plane geometry. Inputs are mostly 3-4-5 triangles and axis-parallel
 * segments, so many results are exact and compared without tolerance. The value 1e10 stands for
 * "no distance": a polyline without points gives it, and so does a point beside which the segment
 * does not lie when no end may count.
 */
#include "core/Vzdalenosti.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GeometrieVzdalenosti, BodOdUseckyPodleKoncu) {
  // Segment (0,0)→(10,0).
  struct {
    double px, py;
    // A bit mask: 1 admits the first end, 2 the second. For (13,4) the second end gives hypot(3,4)
    // = 5, the first hypot(13,4).
    int konce;
    double vzdalenost;
  } const pripady[] = {
      {5, 3, 0, 3},            // beside: signed, left positive
      {5, -3, 3, -3},
      {13, 4, 0, 1e10},        // beyond the ends with no end allowed
      {13, 4, 1, std::hypot(13, 4)},  // only the first end counts
      {13, 4, 2, 5},
      {13, 4, 3, 5},
      {-3, 4, 3, 5},
      {-3, 4, 2, std::hypot(13, 4)},
  };
  for (const auto& p : pripady)
    EXPECT_NEAR(VzdalenostBoduOdUsecky(0, 0, 10, 0, p.px, p.py, p.konce), p.vzdalenost, 1e-9)
        << p.px << "," << p.py << " flags " << p.konce;
  // A zero-length segment measures to its point whatever the flags.
  EXPECT_EQ(VzdalenostBoduOdUsecky(1, 1, 1, 1, 4, 5, 0), 5);
}

TEST(GeometrieVzdalenosti, OdPrimky) {
  EXPECT_EQ(VzdalenostBoduOdPrimky(0, 0, 10, 0, 3, -4), 4);
  EXPECT_EQ(OrientovanaVzdalenostOdPrimky(3, -4, 0, 0, 10, 0), -4);
  // Two equal points define no line and the result is 0, whereas the segment routine measures to
  // the point.
  EXPECT_EQ(VzdalenostBoduOdPrimky(1, 1, 1, 1, 3, 4), 0);
  EXPECT_EQ(VzdalenostBoduOdPrimkyRovnice(3, 4, 0, 0, 1), 0);
  // The equation is normalised: |0·3 + 2·4 + 0| / 2 = 4.
  EXPECT_EQ(OrientovanaVzdalenostOdPrimkyRovnice(3, 4, 0, 2, 0), 4);
}

TEST(GeometrieVzdalenosti, LomenaCara) {
  EXPECT_EQ(VzdalenostBoduOdLomeneCary({}, 1, 1, false), 1e10);
  EXPECT_EQ(VzdalenostBoduOdLomeneCary({{0, 0}}, 3, 4, false), 5);
  const tArrayOfDoublePoint l = {{0, 0}, {10, 0}, {10, 10}};
  // The side x = 10 is nearer, at 6, than the bottom one at 8.
  EXPECT_NEAR(VzdalenostBoduOdLomeneCary(l, 4, 8, false), 6, 1e-12);
  EXPECT_NEAR(VzdalenostBoduOdLomeneCary(l, 4, 5, true), std::sqrt(0.5), 1e-12);  // closing edge
}

TEST(GeometrieVzdalenosti, NejblizsiBodUsecky) {
  double X, Y, d;
  NejblizsiBodUsecky(14, 3, 0, 0, 10, 0, X, Y, d);  // beyond the second end
  EXPECT_EQ(X, 10);
  EXPECT_EQ(Y, 0);
  // d is the squared distance: 4² + 3² = 25.
  EXPECT_EQ(d, 25);
  NejblizsiBodUsecky(4, 3, 0, 0, 10, 0, X, Y, d);
  EXPECT_NEAR(X, 4, 1e-12);
  EXPECT_NEAR(Y, 0, 1e-12);
  EXPECT_NEAR(d, 9, 1e-12);
  NejblizsiBodUsecky(4, 3, 1, 1, 1, 1, X, Y, d);
  EXPECT_EQ(X, 1);
  EXPECT_EQ(d, 13);
}

TEST(GeometrieVzdalenosti, UseckyTrojuhelnikyAOrientace) {
  EXPECT_EQ(VzdalenostUsecek(0, 0, 2, 2, 0, 2, 2, 0), 0);
  EXPECT_NEAR(VzdalenostUsecek(0, 0, 10, 0, 3, 2, 4, 5), 2, 1e-12);
  EXPECT_NEAR(VzdalenostUsecek(0, 0, 1, 0, 4, 4, 4, -4), 3, 1e-12);

  EXPECT_TRUE(BodVTrojuhelniku(1, 1, 0, 0, 4, 0, 0, 4));
  EXPECT_TRUE(BodVTrojuhelniku(2, 0, 0, 0, 4, 0, 0, 4));   // on an edge
  EXPECT_FALSE(BodVTrojuhelniku(3, 3, 0, 0, 4, 0, 0, 4));
  EXPECT_FALSE(BodVTrojuhelniku(1, 1, 0, 0, 0, 4, 4, 0));  // clockwise holds only its edges

  EXPECT_GT(OrientaceTriBodu(0, 0, 1, 0, 1, 1), 0);
  EXPECT_LT(OrientaceTriBodu(0, 0, 1, 0, 1, -1), 0);
  EXPECT_EQ(VektorovySoucin2D(1, 2, 3, 4), -2);
  // These corners run clockwise, yet the area comes out positive.
  EXPECT_EQ(ObsahTrojuhelniku(0, 0, 0, 4, 4, 0), 8);
  // Only the position along the segment counts, so the height 7 is ignored; a point level with the
  // end is not yet beyond it.
  EXPECT_TRUE(BodZaKoncemUsecky(0, 0, 1, 0, 1.5, 7));
  EXPECT_FALSE(BodZaKoncemUsecky(0, 0, 1, 0, 1, 7));
  EXPECT_EQ(CtverecVelikosti(3, 4), 25);
}
