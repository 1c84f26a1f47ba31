/*
 * Checks a canvas that answers whether what is drawn on it meets a fixed rectangle: each drawing
 * call is a question, and JeUvnitr tells the result. A hit stays until Reset, so misses may follow
 * one another without it, but after a hit Reset has to come before the next question. Shapes count
 * by their outline and texts by the extent of their letters. The y axis points up, so a text hangs
 * down from its top.
 */
#include "canvas/TestCanvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// The rectangle (0, 0)-(10, 10).
class TestCanvas : public ::testing::Test {
protected:
  tTestCanvas C{0, 0, 10, 10, nullptr};
};

}  // namespace

TEST_F(TestCanvas, Segments) {
  struct {
    const char* popis;
    double x1, y1, x2, y2;
    bool zasah;
  } const pripady[] = {
      {"wholly inside", 2, 2, 8, 3, true},
      {"crossing one side", -5, 5, 5, 5, true},
      {"passing through", -5, 5, 15, 6, true},
      {"beside", -5, -1, 15, -1, false},
      {"far away", 20, 20, 30, 25, false},
      // Overlapping sides are parallel and never cross, but the segment still meets the
      // perpendicular side at the corner it passes.
      {"along a side, one end outside", -5, 0, 5, 0, true},
      {"on the line of a side, beyond it", 12, 0, 20, 0, false},
      {"along a side, both ends inside", 2, 0, 8, 0, true},
      {"ending on a side", -5, 5, 0, 5, true},
  };
  for (const auto& p : pripady) {
    C.Reset();
    // Testing the ends alone would miss "passing through", whose ends both lie outside, and
    // testing crossings alone would miss "wholly inside", which meets no side.
    C.Line(p.x1, p.y1, p.x2, p.y2);
    EXPECT_EQ(C.JeUvnitr(), p.zasah) << p.popis;
  }
}

TEST_F(TestCanvas, PointsHitInsideAndOnTheBorder) {
  struct {
    double x, y;
    bool zasah;
  } const pripady[] = {{5, 5, true}, {0, 10, true}, {10, 3, true}, {10.001, 3, false}, {-1, -1, false}};
  for (const auto& p : pripady) {
    C.Reset();
    C.Point(p.x, p.y);
    EXPECT_EQ(C.JeUvnitr(), p.zasah) << p.x << "," << p.y;
    // Without this Reset a hit by Point would stand in for the answer of Point5.
    C.Reset();
    C.Point5(p.x, p.y);
    EXPECT_EQ(C.JeUvnitr(), p.zasah) << p.x << "," << p.y;
  }
}

TEST_F(TestCanvas, OnlyTheOutlineOfAPolygonCounts) {
  const tDoublePoint okolo[] = {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
  C.Polygon(okolo, 4);
  EXPECT_FALSE(C.JeUvnitr());
  C.FillRectangle(-5, -5, 15, 15);
  EXPECT_FALSE(C.JeUvnitr());
  // Unlike the shapes around the rectangle, this one has its sides x = 5 and y = 5 running through
  // it.
  C.Rectangle(-5, -5, 5, 5);
  EXPECT_TRUE(C.JeUvnitr());
}

TEST_F(TestCanvas, PolylineIsTestedAsAClosedRing) {
  // Only the segment back from the last point to the first crosses the rectangle.
  const tDoublePoint body[] = {{-5, 2}, {-5, -20}, {15, -20}, {15, 2}};
  // The closing segment from (15, -20) to (-5, 2) passes x = 0 at y = -3.5, just under the corner,
  // so closing the ring adds no hit here.
  C.PolyLine(body, 3);
  EXPECT_FALSE(C.JeUvnitr());
  C.PolyLine(body + 1, 3);
  EXPECT_FALSE(C.JeUvnitr());
  // The drawn segment from (-5, -20) to (15, 5) passes below the corner (10, 0), at y = -1.25; the
  // closing one runs along y = 5.
  const tDoublePoint otevrena[] = {{-5, 5}, {-5, -20}, {15, 5}};
  C.PolyLine(otevrena, 3);
  EXPECT_TRUE(C.JeUvnitr());
}

TEST_F(TestCanvas, ArcsAndEllipses) {
  // From 3π/2 to π/2 the arc runs through 0: the right half of the circle about (-5, 5).
  C.Arc(-5, 5, 4, 4, 3 * Pi / 2, Pi / 2);
  EXPECT_FALSE(C.JeUvnitr());
  // The same half circle moved right by 3 reaches x = 2, where before it ended at x = -1.
  C.Arc(-2, 5, 4, 4, 3 * Pi / 2, Pi / 2);
  EXPECT_TRUE(C.JeUvnitr());
  // The left half of a circle about (12, 5) reaches x = 8; its right half does not.
  C.Reset();
  C.Arc(12, 5, 4, 4, 3 * Pi / 2, Pi / 2);
  EXPECT_FALSE(C.JeUvnitr());
  C.Arc(12, 5, 4, 4, Pi / 2, 3 * Pi / 2);
  EXPECT_TRUE(C.JeUvnitr());

  C.Reset();
  // The arguments are opposite corners: this ellipse has its centre at (5, 5) and radii of 25, so
  // its curve runs wholly around the rectangle.
  C.Ellipse(-20, -20, 30, 30);
  EXPECT_FALSE(C.JeUvnitr());
  C.Ellipse(8, 4, 16, 6);
  EXPECT_TRUE(C.JeUvnitr());
}

TEST_F(TestCanvas, AfterAHitNothingChangesUntilReset) {
  C.Line(1, 1, 2, 2);
  ASSERT_TRUE(C.JeUvnitr());
  C.Line(50, 50, 60, 60);
  C.Point(-100, -100);
  EXPECT_TRUE(C.JeUvnitr());
  C.Reset();
  EXPECT_FALSE(C.JeUvnitr());
  // The same point as before now misses, so the earlier answer came from the first line alone.
  C.Point(-100, -100);
  EXPECT_FALSE(C.JeUvnitr());
}

TEST_F(TestCanvas, PolygonsWithHolesHitByAnyRing) {
  const tDoublePoint vnejsi[] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
  const tDoublePoint dira[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
  const tDoublePoint* kruhy[] = {vnejsi, dira};
  const Integer pocty[] = {4, 4};
  // With one ring given, only the outer one is tested, and it runs clear around the rectangle. The
  // hole added below crosses it at x = 5 and y = 5.
  C.PolygonWithHoles(std::span(kruhy, 1), std::span(pocty, 1));
  EXPECT_FALSE(C.JeUvnitr());
  C.PolygonWithHoles(kruhy, pocty);
  EXPECT_TRUE(C.JeUvnitr());
}

TEST_F(TestCanvas, TextsHitByTheirExtent) {
  // A text of size 0 gets no layout, so callers have to check for null before using the result.
  EXPECT_EQ(C.CreateTextLayout(0, 0, 5, 5, 0, 0, 0, 0, "Arial", false, false, false, false, "x",
                               false, zlNezalamovat, 1),
            nullptr);

  // "Text" at size 2 is about 4 units wide and 2 high. A box of 0 is unbounded.
  struct {
    const char* popis;
    double x1, y1, sirka, vyska, uhel;
    Byte alignX, alignY;
    const char* text;
    double meritkoX;
    bool zasah;
  } const pripady[] = {
      {"unbounded, hanging over the top side", 8, 11, 0, 0, 0, 0, 0, "Text", 1, true},
      {"unbounded, above the rectangle", 8, 20, 0, 0, 0, 0, 0, "Text", 1, false},
      {"top left of a box that reaches in", -20, 20, 25, 12, 0, 0, 0, "Text", 1, false},
      {"bottom right of the same box", -20, 20, 25, 12, 0, 2, 1, "Text", 1, true},
      {"running up from below", 5, 20, 0, 0, 0, 0, 0, "Text Text Text", 1, false},
      {"turned to run down into it", 5, 20, 0, 0, -std::numbers::pi / 2, 0, 0, "Text Text Text", 1, true},
      {"left of it", -9, 5, 0, 0, 0, 0, 0, "Text", 1, false},
      {"stretched sideways into it", -9, 5, 0, 0, 0, 0, 0, "Text", 3, true},
      {"not stretched by a zero scale", -9, 5, 0, 0, 0, 0, 0, "Text", 0, false},
  };
  // The box itself is not what is tested: it spans x from -20 to 5 and y from 8 to 20, yet its top
  // left text, about y 18 to 20, misses. Aligned to the bottom right, the text covers about x 1 to
  // 5 and y 8 to 10 and hits.
  for (const auto& p : pripady) {
    C.Reset();
    auto layout = C.CreateTextLayout(p.x1, p.y1, p.sirka, p.vyska, 2, p.uhel, p.alignX, p.alignY,
                                     "Arial", false, false, false, false, p.text, false,
                                     zlNezalamovat, 1);
    ASSERT_NE(layout, nullptr);
    const tUniCanvasTextMetrics m = layout->Metrics();
    ASSERT_TRUE(m.Ready) << p.popis;
    // The bounds are loose because the width depends on the font the machine gives for the name.
    EXPECT_GT(m.Width, 1) << p.popis;
    EXPECT_LT(m.Width, 40) << p.popis;
    EXPECT_GT(m.Height, 1) << p.popis;
    C.DrawTextLayout(layout.get(), 0, p.meritkoX);
    EXPECT_EQ(C.JeUvnitr(), p.zasah) << p.popis << " at " << m.Left << "," << m.Top << " "
                                     << m.Width << "x" << m.Height;
  }
}

TEST_F(TestCanvas, AMovedTextIsTestedWhereItNowIs) {
  auto layout = C.CreateTextLayout(8, 20, 0, 0, 2, 0, 0, 0, "Arial", false, false, false, false,
                                   "Text", false, zlNezalamovat, 1);
  ASSERT_NE(layout, nullptr);
  C.DrawTextLayout(layout.get(), 0, 1);
  EXPECT_FALSE(C.JeUvnitr());
  // Moving keeps the layout: the text now hangs from 11 to about 9, over the side y = 10. No Reset
  // is needed, as the first drawing missed.
  layout->MoveTo(8, 11);
  EXPECT_DOUBLE_EQ(layout->Metrics().Top, 11);
  C.DrawTextLayout(layout.get(), 0, 1);
  EXPECT_TRUE(C.JeUvnitr());
}
