// Element boxes: building from rectangles (turned or not), circles and points, growing,
// overlap and the classification of point sets.
#include "elements/BoundingBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

namespace {

// Checks tBoundingBox against boxes worked out by hand. Shapes are built through a table of small
// functions, each starting from the same unrelated box; point lists, overlap and classification
// have tests of their own. Where there is a single and a double version of a call, both get the
// same points and must agree.
constexpr Single Pi = std::numbers::pi_v<float>;

void OcekavejBox(const tBoundingBox& b, Single x1, Single y1, Single x2, Single y2) {
  // The tolerance absorbs single rounding: near 20 neighbouring singles are about 2e-6 apart, and
  // Pi / 2 as a single is not an exact quarter turn.
  EXPECT_NEAR(b.x1, x1, 1e-5);
  EXPECT_NEAR(b.y1, y1, 1e-5);
  EXPECT_NEAR(b.x2, x2, 1e-5);
  EXPECT_NEAR(b.y2, y2, 1e-5);
}

struct tPripadStavby {
  const char* Nazev;
  std::function<void(tBoundingBox&)> Postav;
  tBoundingBox Ocekavany;
};

TEST(BoundingBox, StavbaZTvaru) {
  // Boxes read x1, y1, x2, y2 with y up, so a top left corner (0, 10) of size 4 by 3 spans y 7 to
  // 10. Turns go anticlockwise: half a turn about (10, 10) takes the offsets (3, -1) and (-1, 2)
  // to (-3, 1) and (1, -2), hence 7, 8, 11, 11. Turning 4 by 2 by 0.00005 would widen the box by
  // about 0.00005 on each side, which the tolerance would catch. AddCircle2 with 6 by 8 has the
  // radius 5, half the diagonal.
  const std::vector<tPripadStavby> pripady = {
      {"kruh se záporným poloměrem", [](tBoundingBox& b) { b.SetCircle(1, 2, -3); }, {-2, -1, 4, 5}},
      {"obdélník ze středu se zápornou šířkou",
       [](tBoundingBox& b) { b.SetRectangle_Center(0, 0, -4, 2); }, {-2, -1, 2, 1}},
      {"levý horní roh dolů", [](tBoundingBox& b) { b.SetRectangle_LeftTop(0, 10, 4, 3); }, {0, 7, 4, 10}},
      {"levý horní roh se zápornou výškou",
       [](tBoundingBox& b) { b.SetRectangle_LeftTop(0, 10, 4, -3); }, {0, 10, 4, 13}},
      {"otočený o čtvrt otáčky",
       [](tBoundingBox& b) { b.SetRectangle_CenterRotated(10, 20, Pi / 2, 4, 2); }, {9, 18, 11, 22}},
      {"nepatrný úhel se neotáčí",
       [](tBoundingBox& b) { b.SetRectangle_CenterRotated(10, 20, 0.00005f, 4, 2); }, {8, 19, 12, 21}},
      {"otočený o čtvrt otáčky kolem levého horního rohu",
       [](tBoundingBox& b) { b.SetRectangle_LeftTopRotated(1, 1, Pi / 2, 2, 1); }, {1, 1, 2, 3}},
      {"dva rohy bez otočení",
       [](tBoundingBox& b) { b.SetRectangle_TwoCornersRotated(10, 10, 0, 3, -1, -1, 2); }, {9, 9, 13, 12}},
      {"dva rohy o půl otáčky",
       [](tBoundingBox& b) { b.SetRectangle_TwoCornersRotated(10, 10, Pi, 3, -1, -1, 2); }, {7, 8, 11, 11}},
      {"po vymazání roste i o počátek", [](tBoundingBox& b) { b.Clear(); b.AddPoint(5, 6); }, {0, 0, 5, 6}},
      {"okraj se záporným číslem",
       [](tBoundingBox& b) { b.SetPoint(1, 1); b.Enlarge(-2); }, {-1, -1, 3, 3}},
      {"kruh opsaný obdélníku",
       [](tBoundingBox& b) { b.SetPoint(0, 0); b.AddCircle2(10, 0, 6, 8); }, {0, -5, 15, 5}},
      {"přidaný box", [](tBoundingBox& b) { b.SetPoint(0, 0); b.AddBoundingBox({-1, 2, 1, 3}); }, {-1, 0, 1, 3}},
  };
  for (const tPripadStavby& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    // Starts far from the expected results, so a setter that grew the old box instead of replacing
    // it would leave 100 in the result.
    tBoundingBox b{100, 100, 100, 100};
    p.Postav(b);
    OcekavejBox(b, p.Ocekavany.x1, p.Ocekavany.y1, p.Ocekavany.x2, p.Ocekavany.y2);
  }
}

TEST(BoundingBox, BodyAPrazdnySeznam) {
  const tSinglePoint f[] = {{3, -1}, {-2, 4}, {1, 1}};
  const tDoublePoint d[] = {{3, -1}, {-2, 4}, {1, 1}};
  tBoundingBox b{7, 7, 8, 8};
  // A count of zero or less leaves the box as it was instead of emptying it.
  b.SetPoints2F(f, 0);
  OcekavejBox(b, 7, 7, 8, 8);
  b.SetPoints2D(d, -1);
  OcekavejBox(b, 7, 7, 8, 8);
  b.SetPoints2F(f, 3);
  OcekavejBox(b, -2, -1, 3, 4);
  // Two points already span the whole box; the third, (1, 1), lies inside it.
  b.SetPoints2D(d, 2);
  OcekavejBox(b, -2, -1, 3, 4);
  b.AddPoints2F(f, 0);
  OcekavejBox(b, -2, -1, 3, 4);
  EXPECT_FLOAT_EQ(b.Width(), 5);
  EXPECT_FLOAT_EQ(b.Height(), 5);
}

TEST(BoundingBox, PrekryvIDotykem) {
  const tBoundingBox a{0, 0, 1, 1};
  EXPECT_TRUE(a.HasIntersection({1, 1, 2, 2}));
  EXPECT_FALSE(a.HasIntersection({1.0001f, 0, 2, 1}));
  EXPECT_FALSE(a.HasIntersection({0, -2, 1, -0.5f}));
  // The other box encloses this one and has no corner in it, so a test of corners alone would miss
  // the overlap.
  EXPECT_TRUE(a.HasIntersection({-5, -5, 5, 5}));
}

// The expected side on each axis: -1 when all the points lie below the box's range, 1 when all lie
// above it, otherwise 0.
struct tPripadKlasifikace {
  std::vector<tSinglePoint> Body;
  int8_t X, Y;
};

TEST(BoundingBox, KlasifikaceBodu) {
  const tBoundingBox box{0, 0, 1, 1};
  // Points at x -5 and 3 lie on both sides of the box, so no side holds them all and X is 0. No
  // points at all give 0 as well.
  const std::vector<tPripadKlasifikace> pripady = {
      {{{-5, 0}, {-3, 10}}, -1, 0},
      {{{-5, 0}, {3, 0}}, 0, 0},
      {{{2, 2}, {3, 5}}, 1, 1},
      {{{0.5f, -1}, {0.7f, -2}}, 0, -1},
      // A point on the edge counts as inside.
      {{{1, 2}}, 0, 1},
      {{}, 0, 0},
  };
  for (const tPripadKlasifikace& p : pripady) {
    const auto k = box.ClassifyPoints2F(p.Body.data(), static_cast<Integer>(p.Body.size()));
    EXPECT_EQ(k.X, p.X);
    EXPECT_EQ(k.Y, p.Y);
    // Total is zero exactly when neither axis separates the points from the box.
    EXPECT_EQ(k.Total() == 0, p.X == 0 && p.Y == 0);
    std::vector<tDoublePoint> d;
    for (const tSinglePoint& b : p.Body) d.push_back({b.x, b.y});
    const auto kd = box.ClassifyPoints2D(d.data(), static_cast<Integer>(d.size()));
    EXPECT_EQ(kd.Total(), k.Total());
  }
  // Doubles are compared with the box as it is, not rounded to single first.
  const tDoublePoint tesne[] = {{1.00000001, 0.5}};
  // As a single, 1.00000001 would become exactly 1, since the next single above 1 is about 1.2e-7
  // away, and the point would count as inside.
  EXPECT_EQ(box.ClassifyPoints2D(tesne, 1).X, 1);
}

}  // namespace
