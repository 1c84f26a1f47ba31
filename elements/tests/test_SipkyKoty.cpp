/*
 * Checks the marks drawn at the ends of dimension lines by their exact geometry and by how much
 * each shortens its line. A recording canvas keeps every drawing call as text, the helpers turn
 * that text back into points, and the tests compare them with computed shapes. Most cases place
 * the mark at the origin with the line arriving from (10, 0), so "back along the line" means
 * towards positive x.
 */
#include "elements/SipkyKoty.h"

#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

class SipkyKoty : public ::testing::Test {
protected:
  SipkyKoty() {
    auto c = std::make_unique<tZaznamovyCanvas>(&Platno);
    // The platform canvas takes ownership in the next line, so the raw pointer has to be fetched
    // first. It stays valid as long as Platno keeps this canvas.
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
  }

  // Draws one mark at (0, 0) coming from (10, 0) and answers the shortening.
  Double Kresli(tSipkaKoty aZnacka, Double aVelikost) {
    Canvas->Zaznam.clear();
    // Starting from -1, which no mark returns, shows whether the function sets the output even
    // when it draws nothing.
    Double zkraceni = -1;
    ZobrazZnackuNaKonciCary(Platno, aZnacka, 0, 0, 10, 0, aVelikost, zkraceni);
    return zkraceni;
  }

  tPlatno Platno;
  tZaznamovyCanvas* Canvas = nullptr;
};

// Only words with exactly one comma count as points, so the name of the call and the pen or brush
// details in the record are passed over.
tArrayOfDoublePoint Body(const QString& aZaznam) {
  tArrayOfDoublePoint body;
  for (const QString& c : aZaznam.split(' ', Qt::SkipEmptyParts)) {
    const QStringList xy = c.split(',');
    if (xy.size() == 2) body.push_back({xy[0].toDouble(), xy[1].toDouble()});
  }
  return body;
}

void OcekavejBody(const QString& aZaznam, std::initializer_list<tDoublePoint> aOcekavane) {
  const tArrayOfDoublePoint b = Body(aZaznam);
  // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
  // reading past the end of b.
  ASSERT_EQ(b.size(), aOcekavane.size()) << aZaznam.toStdString();
  size_t i = 0;
  for (const tDoublePoint& o : aOcekavane) {
    EXPECT_NEAR(b[i].x, o.x, 1e-4) << aZaznam.toStdString();
    EXPECT_NEAR(b[i].y, o.y, 1e-4) << aZaznam.toStdString();
    ++i;
  }
}

}  // namespace

TEST_F(SipkyKoty, NarrowFilledArrowHasItsBaseOneSizeBackAlongTheLine) {
  EXPECT_EQ(Kresli(skSipkaUzkaPlna, 1), 1);
  ASSERT_EQ(Canvas->Zaznam.size(), 1);
  ASSERT_TRUE(Canvas->Zaznam[0].startsWith("Polygon"));
  // The narrow arrow opens at 25°, so each side leans 12.5° from the line and the base, one size
  // back, reaches tan 12.5° ≈ 0.2217 to either side.
  const Double w = std::tan(12.5 * std::numbers::pi / 180);
  OcekavejBody(Canvas->Zaznam[0], {{0, 0}, {1, w}, {1, -w}});
  EXPECT_NEAR(w, 0.2217, 1e-4);
  // Filled with the pen, and the brush is hollow again for whatever comes next.
  EXPECT_TRUE(Canvas->Zaznam[0].contains(QStringLiteral("brush %1").arg(int(bsSolid))));
  EXPECT_EQ(Canvas->Brush.Style(), bsClear);

  // The medium arrow opens at 48° and keeps the same base.
  Kresli(skSipkaStredniPrazdna, 2);
  const Double w2 = 2 * std::tan(24 * std::numbers::pi / 180);
  // A hollow shape is a polyline, so it repeats its first point to close, giving four points where
  // the filled arrow has three.
  OcekavejBody(Canvas->Zaznam[0], {{0, 0}, {2, w2}, {2, -w2}, {0, 0}});
}

TEST_F(SipkyKoty, EachKindDrawsItsShapeAndShortensTheLineOnlyWhenItWouldCrossIt) {
  struct {
    tSipkaKoty Znacka;
    const char* Volani;
    Double Zkraceni;  // at size 2
  } const pripady[] = {
      {skSipkaUzkaPrazdna, "PolyLine", 2},      {skSipkaUzkaPrazdnaSCarou, "PolyLine", 0},
      {skSipkaUzkaOtevrena, "PolyLine", 0},     {skTeckaPlna, "Ellipse", 1},
      {skTeckaPrazdna, "Ellipse", 1},           {skTeckaPrazdnaSCarou, "Ellipse", 0},
      {skCarkaSlaba, "Line", 0},                {skCarkaSilna, "Polygon", 0},
      {skSipkaStredniPlna, "Polygon", 2},       {skSipkaStredniPrazdnaSCarou, "PolyLine", 0},
      {skSipkaStredniOtevrena, "PolyLine", 0},  {skCtverecPlny, "Polygon", 1},
      {skCtverecPrazdny, "PolyLine", 1},        {skCtverecPrazdnySCarou, "PolyLine", 0},
      {skKosyCtverecPlny, "Polygon", 1},        {skKosyCtverecPrazdny, "PolyLine", 1},
      {skKosyCtverecPrazdnySCarou, "PolyLine", 0},
  };
  // Closed arrows shorten the line by their full size, 2, and dots, squares and diamonds by half
  // of it, 1. Open arrows, ticks and the variants ending in SCarou give 0.
  for (const auto& p : pripady) {
    SCOPED_TRACE(int(p.Znacka));
    EXPECT_EQ(Kresli(p.Znacka, 2), p.Zkraceni);
    ASSERT_EQ(Canvas->Zaznam.size(), 1);
    EXPECT_TRUE(Canvas->Zaznam[0].startsWith(p.Volani)) << Canvas->Zaznam[0].toStdString();
    // The shortening without drawing is the same.
    Double z = -1;
    ZkraceniCaryProZnacku(p.Znacka, 2, z);
    EXPECT_EQ(z, p.Zkraceni);
  }

  // No mark, and a value from a damaged file, draw and shorten nothing.
  for (Byte b : {Byte(0), Byte(20), Byte(255)}) {
    EXPECT_EQ(Kresli(tSipkaKoty(b), 2), 0);
    EXPECT_TRUE(Canvas->Zaznam.isEmpty());
    Double z = -1;
    ZkraceniCaryProZnacku(tSipkaKoty(b), 2, z);
    EXPECT_EQ(z, 0);
  }
}

TEST_F(SipkyKoty, TicksSquaresAndDiamondsSitOnTheLineEnd) {
  Kresli(skCarkaSlaba, 2);
  OcekavejBody(Canvas->Zaznam[0], {{1, 1}, {-1, -1}});

  // The thick tick is a bar 0.3 wide along the same diagonal.
  Kresli(skCarkaSilna, 2);
  // Half the width, 0.15, is laid off at right angles to the 45° diagonal, which makes 0.15 / √2 ≈
  // 0.106 in each axis.
  const Double t = 0.15 / std::numbers::sqrt2;
  OcekavejBody(Canvas->Zaznam[0], {{1 - t, 1 + t}, {-1 - t, -1 + t}, {-1 + t, -1 - t}, {1 + t, 1 - t}});

  Kresli(skCtverecPlny, 2);
  OcekavejBody(Canvas->Zaznam[0], {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});

  Kresli(skKosyCtverecPrazdny, 2);
  // The size is the diagonal of the diamond, whereas for the square above it is the side.
  OcekavejBody(Canvas->Zaznam[0], {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}});

  // A dot is a circle of the mark's size; the hollow one leaves the inside unfilled.
  Kresli(skTeckaPrazdna, 2);
  EXPECT_EQ(Canvas->Zaznam[0], "Ellipse -1,1 1,-1");
}

TEST_F(SipkyKoty, ALineOfZeroLengthCollapsesTheShapeButStillAnswersTheShortening) {
  Double z = -1;
  ZobrazZnackuNaKonciCary(Platno, skSipkaUzkaPlna, 3, 4, 3, 4, 1, z);
  EXPECT_EQ(z, 1);
  // Without a direction all three corners fall on the end point instead of becoming NaN from a
  // division by the zero length.
  OcekavejBody(Canvas->Zaznam[0], {{3, 4}, {3, 4}, {3, 4}});
  Canvas->Zaznam.clear();
  ZobrazZnackuNaKonciCary(Platno, skTeckaPlna, 3, 4, 3, 4, 1, z);
  EXPECT_EQ(z, 0.5);
  // A dot needs no direction, so it keeps its radius of 0.5 around (3, 4).
  EXPECT_EQ(Canvas->Zaznam[0], "Ellipse 2.5,4.5 3.5,3.5");
}
