#include "canvas/DataSrafovani.h"
#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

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

namespace {

// Every batch the buffers hand over, with its points as they are.
class tDavkyCanvas : public tZaznamovyCanvas {
public:
  using tZaznamovyCanvas::tZaznamovyCanvas;
  struct tDavka {
    bool Tecky;
    std::vector<tDoublePoint> Body;
    bool operator==(const tDavka&) const = default;
  };
  std::vector<tDavka> Davky;
  void PolyPolyLine(const tDoublePoint* Body, const Cardinal*, Cardinal PocetSegmentu) override {
    Davky.push_back({false, {Body, Body + 2 * PocetSegmentu}});
  }
  void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) override {
    Davky.push_back({true, {Body, Body + PocetBodu}});
  }
};

}  // namespace

// A kept hatching draws in the very batches and points that splitting its spans straight
// onto the canvas gives, moved by exactly the move asked for: families of dashes, of dots,
// of both with gaps around them, of lines drawn whole, turned and not, more than a batch
// holds, several spans on a line and lines that meet at a family's change.
TEST(DataSrafovaniZaznam, PlaysBackTheCallsOfItsSpansDrawnStraight) {
  struct tRodina {
    Double Uhel;
    tSrafovaniCarky Carky;
    Double Delka, Origin;
  };
  const tRodina rodiny[] = {{30, {0.4, -0.2}, 0.6, 0.1},
                            {30, {-0.1, 0, -0.3, 0.2, -0.1, -0.2}, 0.9, -0.35},
                            {0, {}, 0, 0},
                            {-45, {1e-9, -1e-9}, 2e-9, 0},
                            {0, {0, -0.25}, 0.25, 3e5}};
  // Each family over the same lines: two spans on the line at y = 2.
  std::vector<std::array<Double, 3>> useky;  // y, x1, x2
  for (int i = 0; i < 40; ++i) useky.push_back({-3 + 0.35 * i, -7.3 + 0.1 * i, 9.1 - 0.05 * i});
  useky.push_back({2, -1, 0.5});
  useky.push_back({2, 1.5, 4});
  const auto rozdel = [&](tDataSrafovaniObj& d, tZaznamSrafovani* aZaznam) {
    for (const tRodina& r : rodiny) {
      d.SetUhelStupne(r.Uhel);
      d.NastavCarky(r.Carky, r.Delka, 1);
      d.AktOriginX = r.Origin;
      if (aZaznam) aZaznam->ZacniRodinu(r.Uhel, d.Carky(), d.DelkaCarek());
      for (const auto& [y, x1, x2] : useky)
        if (aZaznam)
          aZaznam->PridejUsek(y, x1, x2, d.ZacatekPeriody(x1, x2));
        else
          d.RozdelNaCarky(x1, y, x2);
    }
    d.VykresliBuffery();
  };
  tPlatno primo;
  auto* primoCanvas = new tDavkyCanvas(&primo);
  primo.NastavUniCanvas(std::unique_ptr<tUniCanvas>(primoCanvas));
  tDataSrafovaniObj d(&primo);
  rozdel(d, nullptr);
  ASSERT_GT(primoCanvas->Davky.size(), 4u);
  ASSERT_TRUE(std::any_of(primoCanvas->Davky.begin(), primoCanvas->Davky.end(),
                          [](const tDavkyCanvas::tDavka& b) { return b.Tecky; }));

  tZaznamSrafovani zaznam;
  tDataSrafovaniObj zapisovac(nullptr);
  rozdel(zapisovac, &zaznam);
  for (const tDoublePoint posun : {tDoublePoint{}, tDoublePoint{0.25, -3.1}}) {
    tPlatno platno;
    auto* canvas = new tDavkyCanvas(&platno);
    platno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(canvas));
    zaznam.Prehraj(platno, posun);
    std::vector<tDavkyCanvas::tDavka> ocekavane = primoCanvas->Davky;
    for (auto& davka : ocekavane)
      for (tDoublePoint& b : davka.Body) b = {b.x + posun.x, b.y + posun.y};
    EXPECT_TRUE(canvas->Davky == ocekavane) << posun.x;
  }
}

TEST(DataSrafovaniTabulka, EveryCountIsTwo) {
  for (Cardinal n : PoctyBoduUsecek) ASSERT_EQ(n, 2u);
}
