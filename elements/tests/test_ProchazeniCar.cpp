#include "elements/ProchazeniCar.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/DataSrafovani.h"
#include "canvas/Platno.h"
#include "elements/ObjektTV.h"
#include "elements/tests/ZaznamovePlatno.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

struct tUsekZaznam {
  Integer poradi;
  Double x1, y1, x2, y2;
};

void Zaznamenej(tPlatno*, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2) {
  static_cast<std::vector<tUsekZaznam>*>(Data)->push_back({poradi, x1, y1, x2, y2});
}

std::vector<tUsekZaznam> Projdi(const std::vector<tVrchol>& v, Integer typ, Integer zaklad = 0,
                                Double X = 0, Double Y = 0, Double Uhel = 0, Double Tolerance = 0) {
  std::vector<tUsekZaznam> useky;
  ProjdiCaru(nullptr, &useky, zaklad, X, Y, Uhel, static_cast<Integer>(v.size()), v.data(), typ, 0, false,
             false, Zaznamenej, Tolerance);
  return useky;
}

const std::vector<tVrchol> Trojuhelnik = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
const std::vector<tVrchol> Ctverec = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

}  // namespace

TEST(ProchazeniCar, ClosedAndOpenLinesNumberTheirSegmentsByStartVertex) {
  const auto uzavrena = Projdi(Trojuhelnik, tcUzavrena, 10);
  ASSERT_EQ(uzavrena.size(), 3u);
  EXPECT_EQ(uzavrena[0].poradi, 12);
  EXPECT_EQ(uzavrena[1].poradi, 10);
  EXPECT_EQ(uzavrena[2].poradi, 11);
  EXPECT_EQ(uzavrena[0].x1, 0);
  EXPECT_EQ(uzavrena[0].y1, 3);
  EXPECT_EQ(uzavrena[2].x2, 0);
  EXPECT_EQ(uzavrena[2].y2, 3);

  const auto otevrena = Projdi(Trojuhelnik, 0);
  ASSERT_EQ(otevrena.size(), 2u);
  EXPECT_EQ(otevrena[0].poradi, 0);
  EXPECT_EQ(otevrena[1].poradi, 1);

  // Two vertices never form a closed ring.
  EXPECT_EQ(Projdi({{0, 0, 0}, {1, 0, 0}}, tcUzavrena).size(), 1u);
  EXPECT_TRUE(Projdi({}, tcUzavrena).empty());
}

TEST(ProchazeniCar, PlacementRotatesThenShifts) {
  const auto u = Projdi({{1, 0, 0}, {2, 0, 0}}, 0, 0, 10, 20, std::numbers::pi / 2);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_NEAR(u[0].x1, 10, 1e-12);
  EXPECT_NEAR(u[0].y1, 21, 1e-12);
  EXPECT_NEAR(u[0].x2, 10, 1e-12);
  EXPECT_NEAR(u[0].y2, 22, 1e-12);
}

TEST(ProchazeniCar, CurvesAreFlattenedWithinTheTolerance) {
  // All three vertices are control vertices: the ring starts and ends between the first
  // and the last, and every piece keeps the number of its curve's start.
  const std::vector<tVrchol> krivka = {{0, 0, 1}, {10, 0, 1}, {5, 8, 1}};
  const auto u = Projdi(krivka, tcUzavrena, 0, 0, 0, 0, 0.0001);
  ASSERT_GT(u.size(), 3u);
  EXPECT_DOUBLE_EQ(u.front().x1, 2.5);
  EXPECT_DOUBLE_EQ(u.front().y1, 4);
  EXPECT_DOUBLE_EQ(u.back().x2, 2.5);
  EXPECT_DOUBLE_EQ(u.back().y2, 4);
  EXPECT_EQ(u.front().poradi, 2);
  EXPECT_EQ(u.back().poradi, 1);
  for (size_t i = 1; i < u.size(); ++i) {
    EXPECT_EQ(u[i].x1, u[i - 1].x2) << "pieces join at " << i;
    EXPECT_EQ(u[i].y1, u[i - 1].y2);
  }

  // An open line corner - control - corner is one curve ending on the last vertex; a
  // coarser tolerance gives fewer pieces.
  const std::vector<tVrchol> oblouk = {{0, 0, 0}, {5, 5, 1}, {10, 0, 0}};
  const auto jemne = Projdi(oblouk, 0, 0, 0, 0, 0, 1e-6);
  const auto hrube = Projdi(oblouk, 0, 0, 0, 0, 0, 0.1);
  EXPECT_GT(jemne.size(), hrube.size());
  EXPECT_EQ(jemne.back().x2, 10);
  EXPECT_EQ(jemne.back().poradi, 0);
  // The curve's apex lies halfway to the control vertex.
  Double maxY = 0;
  for (const auto& s : jemne) maxY = std::max(maxY, s.y2);
  EXPECT_NEAR(maxY, 2.5, 1e-3);
}

TEST(ProchazeniCar, AreaIsSignedAndLengthClosesUnlessAsked) {
  struct {
    std::vector<tVrchol> Vrcholy;
    Double Plocha;
  } pripady[] = {
      {Ctverec, -1},
      {{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, 1},
      {Trojuhelnik, -6},
  };
  for (const auto& p : pripady) {
    tVypocetPlochy plocha;
    ProjdiCaru(nullptr, &plocha, 0, 0, 0, 0, static_cast<Integer>(p.Vrcholy.size()), p.Vrcholy.data(),
               tcUzavrena, 0, false, false, PlochaUseku);
    EXPECT_DOUBLE_EQ(plocha.DejPlochu(), p.Plocha);
    EXPECT_DOUBLE_EQ(plocha.DejPlochu(), p.Plocha) << "closing happens once";
  }

  const std::vector<tVrchol> usecka = {{0, 0, 0}, {3, 4, 0}};
  for (const Boolean neuzavirat : {true, false}) {
    tVypocetDelky delka;
    delka.Neuzavirat = neuzavirat;
    ProjdiCaru(nullptr, &delka, 0, 0, 0, 0, 2, usecka.data(), 0, 0, false, false, DelkaUseku);
    EXPECT_DOUBLE_EQ(delka.DejDelku(), neuzavirat ? 5 : 10);
  }

  // Gaps between lines walked one after another count in both measures.
  tVypocetDelky dve;
  dve.Neuzavirat = true;
  const std::vector<tVrchol> druha = {{3, 8, 0}, {3, 10, 0}};
  ProjdiCaru(nullptr, &dve, 0, 0, 0, 0, 2, usecka.data(), 0, 0, false, false, DelkaUseku);
  ProjdiCaru(nullptr, &dve, 0, 0, 0, 0, 2, druha.data(), 0, 0, false, false, DelkaUseku);
  EXPECT_DOUBLE_EQ(dve.DejDelku(), 5 + 4 + 2);
}

TEST(ProchazeniCar, NearestSegmentKeepsTheFirstOfEquals) {
  tHledaniMinVzdalenosti h;
  h.Init(nullptr, 0.5, 0.5);
  EXPECT_EQ(h.Cara, -1);
  h.AktCara = 3;
  ProjdiCaru(nullptr, &h, 0, 0, 0, 0, 4, Ctverec.data(), tcUzavrena, 0, false, false, MinVzdalenostUseku);
  // All four edges are 0.5 away; the first walked (3 → 0) wins.
  EXPECT_EQ(h.Cara, 3);
  EXPECT_EQ(h.Bod, 3);
  EXPECT_FLOAT_EQ(h.Delka, 0.5);

  // Beyond the end of every segment the distance is to the nearer end.
  h.Init(nullptr, 4, 4);
  h.AktCara = 0;
  ProjdiCaru(nullptr, &h, 0, 0, 0, 0, 4, Ctverec.data(), tcUzavrena, 0, false, false, MinVzdalenostUseku);
  EXPECT_NEAR(h.Delka, 3 * std::sqrt(2.0), 1e-6);
  EXPECT_EQ(h.Bod, 1);
}

TEST(ProchazeniCar, OffsetLines) {
  const std::vector<tVrchol> usecka = {{0, 0, 0}, {10, 0, 7}};
  const auto posunuta = OdsadCaru(usecka.data(), 2, 0, 1, false);
  ASSERT_EQ(posunuta.size(), 2u);
  EXPECT_NEAR(posunuta[0].xx, 0, 1e-12);
  EXPECT_NEAR(posunuta[0].yy, 1, 1e-12);
  EXPECT_NEAR(posunuta[1].xx, 10, 1e-12);
  EXPECT_NEAR(posunuta[1].yy, 1, 1e-12);
  EXPECT_EQ(posunuta[1].zp, 7) << "flags travel with their vertices";

  const auto obracena = OdsadCaru(usecka.data(), 2, 0, 1, true);
  EXPECT_NEAR(obracena[0].xx, 10, 1e-12);
  EXPECT_NEAR(obracena[1].xx, 0, 1e-12);
  EXPECT_NEAR(obracena[1].yy, 1, 1e-12);

  // A square corner moves by √2 along its bisector; the clockwise square's offset to the
  // left lies outside it.
  const std::vector<tVrchol> ctverecCw = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
  const auto venku = OdsadCaru(ctverecCw.data(), 4, tcUzavrena, 1, false);
  const tBod ocekavane[] = {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(venku[i].xx, ocekavane[i].xx, 1e-9) << i;
    EXPECT_NEAR(venku[i].yy, ocekavane[i].yy, 1e-9) << i;
  }

  // A line that turns back on itself keeps that vertex where it is.
  const std::vector<tVrchol> zpet = {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}};
  EXPECT_NEAR(OdsadCaru(zpet.data(), 3, 0, 1, false)[1].xx, 10, 1e-9);
  EXPECT_NEAR(OdsadCaru(zpet.data(), 3, 0, 1, false)[1].yy, 0, 1e-9);

  EXPECT_TRUE(OdsadCaru(usecka.data(), 0, 0, 1, false).empty());

  // The walker uses the offset copy and leaves the stored vertices alone.
  std::vector<tUsekZaznam> u;
  ProjdiCaru(nullptr, &u, 0, 0, 0, 0, 2, usecka.data(), 0, 2, true, false, Zaznamenej);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_NEAR(u[0].x1, 10, 1e-12);
  EXPECT_NEAR(u[0].y1, 2, 1e-12);
  EXPECT_EQ(usecka[0].yy, 0);
}

TEST(ProchazeniCar, LineEndsExtendAndShorten) {
  std::vector<tVrchol> v = {{0, 0, 1}, {10, 0, 0}, {10, 10, 2}};
  ProdluzKonceCary(v.data(), 3, 2, true, true);
  EXPECT_EQ(v[0], (tVrchol{-2, 0, 1}));
  EXPECT_EQ(v[2], (tVrchol{10, 12, 2}));
  ProdluzKonceCary(v.data(), 3, -1, false, true);
  EXPECT_EQ(v[2], (tVrchol{10, 11, 2}));
  EXPECT_EQ(v[0], (tVrchol{-2, 0, 1}));

  // A two-vertex line shortened past its middle keeps both ends on its own direction.
  std::vector<tVrchol> d = {{0, 0, 0}, {4, 0, 0}};
  ProdluzKonceCary(d.data(), 2, -3, true, true);
  // Copies: the packed vertex's fields are not aligned for a reference.
  EXPECT_EQ(Double{d[0].xx}, 3);
  EXPECT_EQ(Double{d[1].xx}, 1);

  std::vector<tVrchol> nulova = {{1, 1, 0}, {1, 1, 0}};
  ProdluzKonceCary(nulova.data(), 2, 5, true, true);
  EXPECT_EQ(nulova[0], (tVrchol{1, 1, 0}));

  const tBod b = InterpolujBod({1, 2}, {3, 6}, 0.25);
  EXPECT_EQ(b, (tBod{1.5, 3}));
}

TEST(ProchazeniCar, DashPatternSplitsHatchSpans) {
  tPlatno platno;
  auto* zaznam = new tZaznamovePlatno(&platno);
  platno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(zaznam));
  tDataSrafovaniObj sr(&platno);

  struct {
    tSrafovaniCarky Carky;
    Double Perioda, Origin, x1, x2;
    std::vector<std::pair<Double, Double>> Carky_;
    std::vector<Double> Tecky;
  } pripady[] = {
      {{2, -1}, 3, 0, 1, 7, {{1, 2}, {3, 5}, {6, 7}}, {}},
      // Before the origin the walk starts one period earlier.
      {{2, -1}, 3, 0.5, -1, 1, {{-1, 0.5 - 1}, {0.5, 1}}, {}},
      {{1, 0, -1}, 2, 0, 0, 4, {{0, 1}, {2, 3}}, {1, 3}},
      // No dash list: the whole span.
      {{}, 0, 0, 1, 7, {{1, 7}}, {}},
      // Dashes far too fine to tell apart over the span: the whole span, not millions.
      {{1e-9, -1e-9}, 2e-9, 0, 0, 1000, {{0, 1000}}, {}},
      // An origin far away still puts the dashes where the period says.
      {{2, -1}, 3, 3e15, 1, 7, {{1, 2}, {3, 5}, {6, 7}}, {}},
      // Gaps first, last, or nothing but a gap.
      {{-1, 2}, 3, 0, 0, 7, {{1, 3}, {4, 6}}, {}},
      {{1, -0.5, -0.5}, 2, 0, 0.5, 5, {{0.5, 1}, {2, 3}, {4, 5}}, {}},
      {{-2}, 2, 0, 0, 7, {}, {}},
      {{0, -1}, 1, 0, 0.5, 3.5, {}, {1, 2, 3}},
  };
  for (const auto& p : pripady) {
    zaznam->Useky.clear();
    zaznam->Body.clear();
    sr.NastavCarky(p.Carky, p.Perioda, 1);
    sr.AktOriginX = p.Origin;
    RozdelUsekNaCarky(&platno, &sr, 0, p.x1, 5, p.x2, 5);
    sr.VykresliBuffery();
    ASSERT_EQ(zaznam->Useky.size(), p.Carky_.size()) << p.x1 << ".." << p.x2;
    for (size_t i = 0; i < p.Carky_.size(); ++i) {
      EXPECT_DOUBLE_EQ(zaznam->Useky[i].x1, p.Carky_[i].first);
      EXPECT_DOUBLE_EQ(zaznam->Useky[i].x2, p.Carky_[i].second);
      EXPECT_EQ(zaznam->Useky[i].y1, 5);
    }
    ASSERT_EQ(zaznam->Body.size(), p.Tecky.size());
    for (size_t i = 0; i < p.Tecky.size(); ++i) EXPECT_DOUBLE_EQ(zaznam->Body[i].x, p.Tecky[i]);
  }

  // An origin so far that a period no longer changes the count (a damaged value) still
  // ends, with dashes of the pattern's length.
  zaznam->Useky.clear();
  sr.NastavCarky({2, -1}, 3, 1);
  sr.AktOriginX = 3e20;
  RozdelUsekNaCarky(&platno, &sr, 0, 1, 5, 7, 5);
  sr.VykresliBuffery();
  ASSERT_FALSE(zaznam->Useky.empty());
  EXPECT_LE(zaznam->Useky.size(), 3U);
  for (const auto& u : zaznam->Useky) EXPECT_LE(u.x2 - u.x1, 2);
}

TEST(ProchazeniCar, PointsOfAWalkDropRepeats) {
  tArrayOfBod body;
  ProjdiCaru(nullptr, &body, 0, 0, 0, 0, 4, Ctverec.data(), tcUzavrena, 0, false, false, PridejUsekDoBodu);
  // Last, then the four corners: the ring ends where it began.
  ASSERT_EQ(body.size(), 5u);
  EXPECT_EQ(body.front(), (tBod{0, 1}));
  EXPECT_EQ(body.back(), (tBod{0, 1}));
}

TEST(ProchazeniCar, WalkFillsTheSharedScratchBuffers) {
  tPlatno platno;
  platno.fKX = platno.fKY = 10;
  PomocneBodyXY.Vymaz();
  PomocneBodyXYZ.Vymaz();
  PomocneBodyGl.Vymaz();
  for (tLine obsluha : {PridejUsekDoBoduMon, PridejUsekDoBodu3D, PridejUsekDoBoduXZ})
    ProjdiCaru(&platno, nullptr, 0, 0, 0, 0, 4, Ctverec.data(), tcUzavrena, 0, false, false, obsluha);
  ASSERT_EQ(PomocneBodyXY.PocetBodu(), 5);
  ASSERT_EQ(PomocneBodyXYZ.PocetBodu(), 5);
  ASSERT_EQ(PomocneBodyGl.PocetBodu(), 5);
  Integer x, y;
  // The ring starts with its closing side: (0,1), (0,0), (1,0)...
  platno.TransMonXy(1, 0, x, y);
  EXPECT_EQ(PomocneBodyXY[2], (tBod2{x, y}));
  EXPECT_TRUE(PomocneBodyXYZ[2].li);
  EXPECT_EQ(PomocneBodyXYZ[2].poradi, 1);
  EXPECT_EQ(PomocneBodyGl[3], TVector3d(1, 0, -1));
}
