/*
 * Checks polygon hatching with horizontal lines. The hatcher cuts the polygon at y = origin + row
 * · spacing, from the top line down, and passes each inside stretch to a callback. Here the
 * callback stores the stretches instead of drawing, so the tests compare plain lists and need no
 * canvas. Coordinates are mostly chosen to be exact in binary, because many results are compared
 * without a tolerance.
 */
#include "canvas/DataSrafovani.h"
#include "canvas/Kresleni2DSrafovani.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One stretch as reported to the callback. Radek is the row number counted from the hatch origin
// and may be negative; Origin stays 0 when no hatch data is passed.
struct tSpan {
  Integer Radek;
  Double x1, x2, y, Origin;
  bool operator==(const tSpan&) const = default;
};

std::vector<tSpan> Srafuj(const std::vector<tBod>& aBody, Double aPocatekY, Double aRozestup,
                          tDataSrafovaniObj* aData = nullptr, Double aPosunX = 0, Double aPosunXNaRadku = 0) {
  std::vector<tSpan> vysledek;
  VysrafujPolygon(nullptr, static_cast<Integer>(aBody.size()), aBody.data(), aPosunX, aPocatekY, aPosunXNaRadku,
                  aRozestup,
                  [&](tPlatno*, tDataSrafovaniObj* d, Integer l, Double x1, Double y1, Double x2, Double y2) {
                    // Hatch lines are horizontal, so storing y1 alone loses nothing.
                    EXPECT_EQ(y1, y2);
                    vysledek.push_back({l, x1, x2, y1, d ? d->AktOriginX : 0});
                  },
                  aData);
  return vysledek;
}

std::vector<Double> Vysky(const std::vector<tSpan>& aSpany) {
  std::vector<Double> v;
  for (const tSpan& s : aSpany) v.push_back(s.y);
  return v;
}

const std::vector<tBod> Ctverec = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

}  // namespace

TEST(Kresleni2DSrafovani, SquareGetsLinesDownToButNotOnItsLowestEdge) {
  const auto s = Srafuj(Ctverec, 0, 2);
  EXPECT_EQ(Vysky(s), (std::vector<Double>{10, 8, 6, 4, 2}));
  for (const tSpan& p : s) {
    EXPECT_EQ(p.x1, 0);
    EXPECT_EQ(p.x2, 10);
  }
  // Row 5 is y = 0 + 5 · 2 = 10, the top edge, which does get a line; row 0 on the bottom edge
  // does not.
  EXPECT_EQ(s.front().Radek, 5);
  EXPECT_EQ(s.back().Radek, 1);
}

TEST(Kresleni2DSrafovani, DegenerateInputAndTooManyLinesDrawNothing) {
  const struct {
    const char* Nazev;
    std::vector<tBod> Body;
    Double Rozestup;
  } pripady[] = {
      {"spacing 0", Ctverec, 0},
      {"negative spacing", Ctverec, -1},
      {"more than 1000 lines", Ctverec, 0.001},
      {"two points", {{0, 0}, {5, 5}}, 1},
      {"repeated points leave two edges", {{0, 0}, {0, 0}, {5, 5}, {5, 5}}, 1},
  };
  for (const auto& p : pripady) EXPECT_TRUE(Srafuj(p.Body, 0, p.Rozestup).empty()) << p.Nazev;
  // The cap counts the line on the lowest end too: 1000 positions draw 999 lines, 1001 none.
  const Double r = 1.0 / 64;
  // 1/64 is a power of two, so 999 · r is exact and the top edge lies right on a line. A spacing
  // such as 0.01 could gain or lose a line by rounding.
  EXPECT_EQ(Srafuj({{0, 0}, {1, 0}, {1, 999 * r}, {0, 999 * r}}, 0, r).size(), 999u);
  EXPECT_TRUE(Srafuj({{0, 0}, {1, 0}, {1, 1000 * r}, {0, 1000 * r}}, 0, r).empty());
}

TEST(Kresleni2DSrafovani, ConcaveShapeGivesOneSpanPerInsideStretch) {
  // A U open at the top: two arms above y = 4, one bar below.
  const std::vector<tBod> u = {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 4}, {3, 4}, {3, 9}, {0, 9}, {0, 9}};
  // The origin 0.5 keeps the lines off the vertices at y = 0, 4 and 9, so this case tests only the
  // pairing of crossings.
  const auto s = Srafuj(u, 0.5, 2);
  // Lines 8.5, 6.5, 4.5 cross both arms; 2.5 and 0.5 the whole bar.
  const std::vector<tSpan> ocekavane = {{4, 0, 3, 8.5, 0}, {4, 6, 9, 8.5, 0}, {3, 0, 3, 6.5, 0}, {3, 6, 9, 6.5, 0},
                                        {2, 0, 3, 4.5, 0}, {2, 6, 9, 4.5, 0}, {1, 0, 9, 2.5, 0}, {0, 0, 9, 0.5, 0}};
  EXPECT_EQ(s, ocekavane);
}

TEST(Kresleni2DSrafovani, LineThroughAVertexCountsItOnceAndLinesStayAlignedBelowTheOrigin) {
  // A diamond whose side vertices lie exactly on a hatch line.
  const std::vector<tBod> kosoctverec = {{0, -5}, {4, 0}, {0, 5}, {-4, 0}};
  // Rows 3, 4 and 5 fall on y = -5, 0 and 5. The bottom vertex gets no line and the top one only
  // an empty span, which leaves row 4.
  const auto s = Srafuj(kosoctverec, -20, 5);
  ASSERT_EQ(s.size(), 1u);  // the top vertex alone gives an empty span
  EXPECT_EQ(s[0].y, 0);
  EXPECT_EQ(s[0].x1, -4);
  EXPECT_EQ(s[0].x2, 4);
  EXPECT_EQ(s[0].Radek, 4);

  // An origin above the polygon: lines still pass through y = PocatekY + k·spacing.
  const auto nad = Srafuj(Ctverec, 13, 4);
  EXPECT_EQ(Vysky(nad), (std::vector<Double>{9, 5, 1}));
  // The top row must be rounded down: (10 - 13) / 4 = -0.75 gives -1 and y = 9. Cutting to 0 would
  // start at y = 13, above the square.
  EXPECT_EQ(nad.front().Radek, -1);
}

TEST(Kresleni2DSrafovani, DashOriginShiftsFromLineToLine) {
  tDataSrafovaniObj data(nullptr);
  // The dash origin is the shift plus row times the shift per row: row 2 gives 0.25 + 2 · 1.5 =
  // 3.25, row 1 gives 1.75.
  const auto s = Srafuj(Ctverec, 0, 5, &data, 0.25, 1.5);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Origin, 3.25);
  EXPECT_EQ(s[1].Origin, 1.75);
}
