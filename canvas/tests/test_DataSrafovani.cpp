#include "canvas/DataSrafovani.h"
#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Counts what the buffers hand to the canvas.
class tPocitadloCanvas : public tZaznamovyCanvas {
public:
  using tZaznamovyCanvas::tZaznamovyCanvas;
  std::vector<Cardinal> DavkyUsecek;
  std::vector<Cardinal> DavkyBodu;
  void PolyPolyLine(const tDoublePoint* Body, const Cardinal* Pocty, Cardinal PocetSegmentu) override {
    DavkyUsecek.push_back(PocetSegmentu);
    tZaznamovyCanvas::PolyPolyLine(Body, Pocty, PocetSegmentu);
  }
  void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) override {
    DavkyBodu.push_back(PocetBodu);
    tZaznamovyCanvas::PolyPoints(Body, PocetBodu);
  }
};

class DataSrafovani : public ::testing::Test {
protected:
  DataSrafovani() {
    auto c = std::make_unique<tPocitadloCanvas>(&Platno);
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
  }
  tPlatno Platno;
  tPocitadloCanvas* Canvas;
};

}  // namespace

TEST_F(DataSrafovani, SegmentBufferHoldsAtMost399Segments) {
  tDataSrafovaniObj d(&Platno);
  for (int i = 0; i < 399; ++i) d.PridejUseckuDoBufferu(i, 0, i, 1);
  EXPECT_TRUE(Canvas->DavkyUsecek.empty());
  d.PridejUseckuDoBufferu(399, 0, 399, 1);
  EXPECT_EQ(Canvas->DavkyUsecek, std::vector<Cardinal>({399}));
  d.VykresliBuffery();
  EXPECT_EQ(Canvas->DavkyUsecek, std::vector<Cardinal>({399, 1}));
  ASSERT_EQ(Canvas->Zaznam.size(), 400);
  EXPECT_EQ(Canvas->Zaznam.front(), "Line 0,0 0,1");
  EXPECT_EQ(Canvas->Zaznam.back(), "Line 399,0 399,1");
  // Emptied buffers draw nothing more.
  d.VykresliBuffery();
  EXPECT_EQ(Canvas->DavkyUsecek.size(), 2u);
  EXPECT_TRUE(Canvas->DavkyBodu.empty());
}

TEST_F(DataSrafovani, DotBufferHoldsAtMost398Dots) {
  tDataSrafovaniObj d(&Platno);
  for (int i = 0; i < 399; ++i) d.PridejBodDoBufferu(i, 0);
  EXPECT_EQ(Canvas->DavkyBodu, std::vector<Cardinal>({398}));
  d.VykresliBuffery();
  EXPECT_EQ(Canvas->DavkyBodu, std::vector<Cardinal>({398, 1}));
  EXPECT_EQ(Canvas->Zaznam.back(), "Point 398,0");
  EXPECT_TRUE(Canvas->DavkyUsecek.empty());
}

TEST_F(DataSrafovani, PointsAreTurnedByTheHatchAngle) {
  tDataSrafovaniObj d(&Platno);
  d.SetUhelStupne(90);
  EXPECT_TRUE(d.UhelJeZadany());
  EXPECT_DOUBLE_EQ(d.Uhel(), std::numbers::pi / 2);
  d.PridejUseckuDoBufferu(1, 0, 2, 0);
  d.PridejBodDoBufferu(0, 3);
  d.VykresliBuffery();
  ASSERT_EQ(Canvas->Zaznam.size(), 2);
  EXPECT_EQ(Canvas->Zaznam[0], QStringLiteral("Line %1,1 %2,2").arg(std::cos(std::numbers::pi / 2)).arg(2 * std::cos(std::numbers::pi / 2)));
  EXPECT_EQ(Canvas->Zaznam[1], QStringLiteral("Point -3,%1").arg(3 * std::cos(std::numbers::pi / 2)));

  d.SetUhel(0);
  EXPECT_FALSE(d.UhelJeZadany());
  EXPECT_DOUBLE_EQ(d.Si(), 0);
  EXPECT_DOUBLE_EQ(d.Co(), 1);
}

TEST_F(DataSrafovani, DashPatternIsScaled) {
  tDataSrafovaniObj d(&Platno);
  d.NastavCarky({2, -1, 0, -1}, 5, 3);
  EXPECT_EQ(d.Carky(), (tSrafovaniCarky{6, -3, 0, -3}));
  EXPECT_DOUBLE_EQ(d.DelkaCarek(), 15);
  d.NastavCarky({2, -1.5, 0}, 2);
  EXPECT_EQ(d.Carky(), (tSrafovaniCarky{4, -3, 0}));
  EXPECT_DOUBLE_EQ(d.DelkaCarek(), 7);
}

TEST(DataSrafovaniTabulka, EveryCountIsTwo) {
  for (Cardinal n : PoctyBoduUsecek) ASSERT_EQ(n, 2u);
}
