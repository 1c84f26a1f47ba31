/*
 * Checks axis-aligned envelopes held as the corners (x1, y1) and (x2, y2): how they are set from
 * plain and turned rectangles, grown, tested for overlap and used to classify points. The growing
 * test carries one envelope through successive calls, so each expectation there depends on the
 * steps before it.
 */
#include "core/Obalka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// The tolerance absorbs rounding from the turned rectangles, whose sines and cosines are not
// exact.
void OcekavejObalku(const tObalka& o, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(o.x1, x1, 1e-12);
  EXPECT_NEAR(o.y1, y1, 1e-12);
  EXPECT_NEAR(o.x2, x2, 1e-12);
  EXPECT_NEAR(o.y2, y2, 1e-12);
}
}  // namespace

TEST(Obalka, Nastaveni) {
  tObalka o;
  // The y axis points up: from the upper edge 10, a height of 3 reaches down to 7.
  o.NastavObdelnikovou_LevyHorni(0, 10, 4, 3);
  OcekavejObalku(o, 0, 7, 4, 10);
  // A negative width must still give ordered corners: 1 ± 2 makes -1 to 3.
  o.NastavObdelnikovou_Stred(1, 1, -4, 2);
  OcekavejObalku(o, -1, 0, 3, 2);
  o.NastavObdelnikovouOtocenou_Stred(0, 0, std::numbers::pi / 2, 4, 2);
  OcekavejObalku(o, -1, -2, 1, 2);
  o.NastavObdelnikovouOtocenou_Stred(5, 5, 0, 4, -2);
  OcekavejObalku(o, 3, 4, 7, 6);
  // Turned about the upper-left corner: a quarter turn swings it to the right of x.
  o.NastavObdelnikovouOtocenou_LevyHorni(1, 1, std::numbers::pi / 2, 4, 2);
  OcekavejObalku(o, 1, 1, 3, 5);
  o.NastavObdelnikovouOtocenou_LevyHorni(1, 1, 0, 4, 2);
  OcekavejObalku(o, 1, -1, 5, 1);
  o.NastavObdelnikovouOtocenou_LevyHorni(0, 0, std::numbers::pi / 4, 2, 0);
  OcekavejObalku(o, 0, 0, std::sqrt(2.0), std::sqrt(2.0));
  EXPECT_EQ(o.Roh2(), (tBod{o.x2, o.y2}));
}

TEST(Obalka, Zvetsovani) {
  tObalka o;
  o.NastavPrazdnouObalku(2, 3);
  OcekavejObalku(o, 2, 3, 2, 3);
  o.ZvetsiOBod(-1, 5);
  OcekavejObalku(o, -1, 3, 2, 5);
  // The circle spans 3 to 5 on both axes, so only x2 has to move, from 2 to 5.
  o.ZvetsiOKruh(4, 4, 1);
  OcekavejObalku(o, -1, 3, 5, 5);
  tObalka dalsi;
  dalsi.NastavObdelnikovou_Stred(0, 0, 2, 20);
  o.ZvetsiOObalku(dalsi);
  OcekavejObalku(o, -1, -10, 5, 10);
  o.NastavPrazdnouObalku(0, 0);
  // The reach is half the diagonal of a 6 by 8 rectangle, 10 / 2 = 5, the same on all sides.
  o.ZvetsiOOkoli(0, 0, 6, 8);
  OcekavejObalku(o, -5, -5, 5, 5);
  EXPECT_EQ(o.StredX(), 0);
  EXPECT_EQ(o.StredY(), 0);
}

TEST(Obalka, Protinani) {
  tObalka a;
  a.NastavObdelnikovou_Stred(0, 0, 2, 2);  // −1..1
  struct {
    double x, y;
    bool protina;
  } const pripady[] = {
      {0.5, 0.5, true}, {2, 0, true},  // shared edge
      {2, 2, true},                    // shared corner
      {2.01, 0, false}, {0, -2.5, false},
  };
  for (const auto& p : pripady) {
    tObalka b;
    b.NastavObdelnikovou_Stred(p.x, p.y, 2, 2);
    EXPECT_EQ(a.ObalkySeProtinaji(b), p.protina) << p.x << "," << p.y;
    EXPECT_EQ(b.ObalkySeProtinaji(a), p.protina) << p.x << "," << p.y;
  }
}

TEST(Obalka, KlasifikaceBodu) {
  tObalka o;
  o.NastavObdelnikovou_Stred(0, 0, 2, 2);  // −1..1
  // On each axis -1 means all points lie before the envelope, 1 all beyond it, and 0 anything
  // else, including no points.
  struct {
    const char* nazev;
    tArrayOfDoublePoint body;
    SmallInt x, y;
  } const pripady[] = {
      {"no points", {}, 0, 0},
      {"left, some above, some below", {{-3, 5}, {-2, -5}, {-4, 0}}, -1, 0},
      {"both sides of the left edge, all below", {{-3, -5}, {0, -4}, {3, -2}}, 0, -1},
      {"all right and above", {{2, 2}, {5, 3}}, 1, 1},
      {"first inside", {{0, 0}, {9, 9}}, 0, 0},
      {"on the edge is inside", {{-1, 2}, {-1, 3}}, 0, 1},
      {"spread over everything", {{-9, -9}, {9, 9}, {-9, -9}}, 0, 0},
  };
  for (const auto& p : pripady) {
    // Starting from 7 shows that both results are written even when they are 0.
    tKlasifikaceBodu k{7, 7};
    o.KlasifikujBody(p.body, k);
    EXPECT_EQ(k.X, p.x) << p.nazev;
    EXPECT_EQ(k.Y, p.y) << p.nazev;
    EXPECT_EQ(k.Celkova() == 0, p.x == 0 && p.y == 0) << p.nazev;
  }
}
