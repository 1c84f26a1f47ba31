/*
 * Checks the shape helpers that rotate rectangles and segments and draw arrows and border strips.
 * The drawing helpers run on a canvas that records each call as a line of text, and the tests
 * compare that text or the points parsed from it. Rotated points are compared with a tolerance,
 * unrotated shapes mostly as exact text. The y axis points up and positive angles turn
 * counterclockwise.
 */
#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

class Kresleni2DTvary : public ::testing::Test {
protected:
  Kresleni2DTvary() {
    auto c = std::make_unique<tZaznamovyCanvas>(&Platno);
    // The pointer has to be taken before the move, which leaves c empty. It is used only to read
    // and clear the record and does not own the canvas.
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
  }
  tPlatno Platno;
  tZaznamovyCanvas* Canvas = nullptr;
};

constexpr Double Pi = std::numbers::pi;

void OcekavejBody(const tArrayOfDoublePoint& aBody, std::initializer_list<tDoublePoint> aOcekavane) {
  // A wrong count leaves this helper at once, before the loop could index past the end of aBody.
  ASSERT_EQ(aBody.size(), aOcekavane.size());
  size_t i = 0;
  for (const tDoublePoint& o : aOcekavane) {
    // Pi is not exact as a Double, so a turn by it leaves tiny remainders where 0 is expected.
    EXPECT_NEAR(aBody[i].x, o.x, 1e-9) << i;
    EXPECT_NEAR(aBody[i].y, o.y, 1e-9) << i;
    ++i;
  }
}

// The points of one recorded call ("PolyLine 1,2 3,4 ...").
tArrayOfDoublePoint BodyZaznamu(const QString& aZaznam) {
  tArrayOfDoublePoint body;
  const QStringList casti = aZaznam.split(' ', Qt::SkipEmptyParts);
  // Words without exactly one comma, such as the call's name, are skipped.
  for (const QString& c : casti) {
    const QStringList xy = c.split(',');
    if (xy.size() == 2) body.push_back({xy[0].toDouble(), xy[1].toDouble()});
  }
  return body;
}

}  // namespace

TEST_F(Kresleni2DTvary, RectanglesAroundACentreAndFromATopLeftCorner) {
  tArrayOfDoublePoint body;
  Integer pocet = 0;
  PripravObdelnikKolemStredu(10, 20, 4, 2, 0, true, body, pocet);
  EXPECT_EQ(pocet, 5);
  // The corners start at the upper left, (10 - 4 / 2, 20 + 2 / 2), and go clockwise; the closed
  // form repeats the first one as the fifth point.
  OcekavejBody(body, {{8, 21}, {12, 21}, {12, 19}, {8, 19}, {8, 21}});
  PripravObdelnikKolemStredu(10, 20, 4, 2, Pi / 2, false, body, pocet);
  EXPECT_EQ(pocet, 4);
  OcekavejBody(body, {{9, 18}, {9, 22}, {11, 22}, {11, 18}});

  // The top-left form hangs down from its top edge.
  tArray4OfBod rohy;
  PripravOtocenyObdelnik(0, 0, 1, 5, 3, 2, 0, rohy);
  EXPECT_EQ(rohy[1], (tBod{4, 5}));
  EXPECT_EQ(rohy[2], (tBod{4, 3}));
  PripravOtocenyObdelnik(1, 5, 1, 5, 3, 2, Pi, rohy);
  // The turn is about the rectangle's own top-left corner (1, 5). The opposite corner (4, 3) lies
  // at (3, -2) from it, half a turn makes that (-3, 2), which is the point (-2, 7).
  EXPECT_NEAR(rohy[2].xx, -2, 1e-9);
  EXPECT_NEAR(rohy[2].yy, 7, 1e-9);
}

TEST_F(Kresleni2DTvary, RotatedRectangleIsAClosedPolylineAndSegmentALine) {
  // The first pair is the centre of rotation, the next two are opposite corners: (2, 1) turned by
  // 90° about the origin becomes (-1, 2).
  KresliOtocenyObdelnik(&Platno, 0, 0, 1, 0, 2, 1, Pi / 2);
  KresliOtocenouUsecku(&Platno, 1, 1, 2, 1, 3, 1, Pi);
  KresliOtocenouUsecku(&Platno, 1, 1, 2, 1, 3, 1, 0);
  ASSERT_EQ(Canvas->Zaznam.size(), 3);
  EXPECT_TRUE(Canvas->Zaznam[0].startsWith("PolyLine"));
  OcekavejBody(BodyZaznamu(Canvas->Zaznam[0]), {{0, 1}, {0, 2}, {-1, 2}, {-1, 1}, {0, 1}});
  EXPECT_TRUE(Canvas->Zaznam[1].startsWith("Line"));
  OcekavejBody(BodyZaznamu(Canvas->Zaznam[1]), {{0, 1}, {-1, 1}});
  EXPECT_EQ(Canvas->Zaznam[2], "Line 2,1 3,1");
}

TEST_F(Kresleni2DTvary, ArrowHeads) {
  // A 90° head on a line along x, strokes half the line long.
  KresliSipku(&Platno, 0, 0, 10, 0, 90, 0.5);
  ASSERT_EQ(Canvas->Zaznam.size(), 2);
  EXPECT_EQ(Canvas->Zaznam[0], "Line 0,0 10,0");
  // The strokes are 0.5 · 10 = 5 long and each leaves the line by half of the 90° head, so both
  // offsets from the tip are 5 / √2.
  const Double d = 5 / std::numbers::sqrt2;
  EXPECT_EQ(Canvas->Zaznam[1], QStringLiteral("PolyLine %1,%2 10,0 %1,%3")
                                   .arg(10 - d, 0, 'g', 12)
                                   .arg(d, 0, 'g', 12)
                                   .arg(-d, 0, 'g', 12));

  // Absolute strokes: at most the line's length; the line only when asked for.
  Canvas->Zaznam.clear();
  // With angle 0 both strokes fall on the line itself. Length 1 ends them at (0, 3), while length
  // 10 in the next call is cut to the line's 4 and reaches the start.
  KresliSipkuDelka(&Platno, 0, 0, 0, 4, 0, 1, false);
  KresliSipkuDelka(&Platno, 0, 0, 0, 4, 0, 10, true);
  ASSERT_EQ(Canvas->Zaznam.size(), 3);
  EXPECT_EQ(Canvas->Zaznam[0], "PolyLine 0,3 0,4 0,3");
  EXPECT_EQ(Canvas->Zaznam[1], "Line 0,0 0,4");
  EXPECT_EQ(Canvas->Zaznam[2], "PolyLine 0,0 0,4 0,0");

  // Coincident ends: no head.
  Canvas->Zaznam.clear();
  KresliSipkuDelka(&Platno, 2, 2, 2, 2, 30, 1, true);
  KresliSipkuDelka(&Platno, 2, 2, 2, 2, 30, 1, false);
  // Of the two calls only the one that asks for the line leaves a record.
  EXPECT_EQ(Canvas->Zaznam, QStringList{"Line 2,2 2,2"});
}

TEST_F(Kresleni2DTvary, BorderStripsAreMitredSkippedWhenEmptyAndTurnedAboutTheCorner) {
  // The widths are left 1, right 0, top 3 and bottom 2 around a 4 × 2 rectangle. The outer
  // top-left corner is therefore (100 - 1, 50 + 3), and the left and top strips share the slanted
  // edge from there to (100, 50).
  KresliOkrajeObdelniku(&Platno, 100, 50, 4, 2, 1, 0, 3, 2, 0);
  ASSERT_EQ(Canvas->Zaznam.size(), 3);  // no right strip
  EXPECT_TRUE(Canvas->Zaznam[0].startsWith("Polygon 99,53 100,50 100,48 99,46 "));
  EXPECT_TRUE(Canvas->Zaznam[1].startsWith("Polygon 99,53 104,53 104,50 100,50 "));
  EXPECT_TRUE(Canvas->Zaznam[2].startsWith("Polygon 99,46 100,48 104,48 104,46 "));

  Canvas->Zaznam.clear();
  KresliOkrajeObdelniku(&Platno, 0, 0, 4, 2, 0, 1, 0, 0, Pi);
  ASSERT_EQ(Canvas->Zaznam.size(), 1);
  // The right strip (5,0) (5,-2) (4,-2) (4,0) half a turn about the origin.
  OcekavejBody(BodyZaznamu(Canvas->Zaznam[0]), {{-5, 0}, {-5, 2}, {-4, 2}, {-4, 0}});
}

TEST(Kresleni2DTvaryXY, CopiesPlanCoordinatesOfASpacePoint) {
  // Both coordinates start with other values, so the check fails if either is not copied.
  tBod b{7, 7};
  KopirujXY(b, tBod3D{1.5, -2, 9});
  EXPECT_EQ(b, (tBod{1.5, -2}));
}
