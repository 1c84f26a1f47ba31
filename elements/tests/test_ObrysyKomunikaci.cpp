#include "elements/KodyPrvku.h"
#include "elements/tests/CestyTestu.h"
#include "elements/tests/SeznamPrvkuTestu.h"

#include <gtest/gtest.h>

#include <cmath>

// The outlines that joined ends give: the junction's fillets, the area's cut outline,
// the way's extensions, and what they measure.
namespace {

void OcekavejBod(const tVrchol& v, Double x, Double y) {
  EXPECT_NEAR(v.xx, x, 1e-9);
  EXPECT_NEAR(v.yy, y, 1e-9);
}

TEST(ObrysyKomunikaci, PerpendicularPathsGiveTwoCornerFillets) {
  tTestSeznam s;
  auto& a = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, -1, 0));
  auto& b = s.Pridej(PrimaKomunikace<tCesta>(0, -5, 0, -1));
  auto& kri = s.Pridej(KrizovatkaV(0, 0));
  kri.Changed(chPresun, 0, 0);
  ASSERT_EQ(a.kr[1], kri.IdPrvku());
  ASSERT_EQ(b.kr[1], kri.IdPrvku());
  ASSERT_EQ(kri.DejPocetCar(), 2);
  for (SmallInt i = 0; i < 2; ++i) ASSERT_EQ(kri.DejPocetBodu(i), 3) << i;
  // The side lines cross beyond both ends: the inner fillet at (−0.5, −0.5), the outer
  // at (0.5, 0.5).
  std::vector<tBod> rohy{{kri.DejBodCary(0, 1).v.xx, kri.DejBodCary(0, 1).v.yy},
                         {kri.DejBodCary(1, 1).v.xx, kri.DejBodCary(1, 1).v.yy}};
  std::sort(rohy.begin(), rohy.end(), [](const tBod& p, const tBod& q) { return p.xx < q.xx; });
  EXPECT_NEAR(rohy[0].xx, -0.5, 1e-9);
  EXPECT_NEAR(rohy[0].yy, -0.5, 1e-9);
  EXPECT_NEAR(rohy[1].xx, 0.5, 1e-9);
  EXPECT_NEAR(rohy[1].yy, 0.5, 1e-9);
  EXPECT_EQ(kri.DejBodCary(0, 0).kat, 2);
  EXPECT_GT(kri.SpocitejPlochu(), 0);
}

TEST(ObrysyKomunikaci, FacingPathsGiveFourVerticesAFifthOfTheGapBeyondTheEnds) {
  tTestSeznam s;
  s.Pridej(PrimaKomunikace<tCesta>(-5, 0, -1, 0));
  s.Pridej(PrimaKomunikace<tCesta>(5, 0, 1, 0));
  auto& kri = s.Pridej(KrizovatkaV(0, 0));
  kri.Changed(chPresun, 0, 0);
  ASSERT_EQ(kri.Cesty.size(), 2u);
  ASSERT_EQ(kri.DejPocetCar(), 2);
  for (SmallInt i = 0; i < 2; ++i) {
    ASSERT_EQ(kri.DejPocetBodu(i), 4);
    const tVrchol a = kri.DejBodCary(i, 0).v, b = kri.DejBodCary(i, 1).v, c = kri.DejBodCary(i, 2).v,
                  d = kri.DejBodCary(i, 3).v;
    // The gap between the ends is 2, so the inner points lie 0.4 beyond them.
    EXPECT_NEAR(std::abs(a.xx), 1, 1e-9);
    EXPECT_NEAR(std::abs(b.xx), 0.6, 1e-9);
    EXPECT_NEAR(std::abs(c.xx), 0.6, 1e-9);
    EXPECT_NEAR(std::abs(d.xx), 1, 1e-9);
    EXPECT_NEAR(std::abs(a.yy), 0.5, 1e-9);
    EXPECT_EQ(a.yy, d.yy);
    EXPECT_EQ(a.zp, 1);
  }
}

TEST(ObrysyKomunikaci, AJunctionWithoutPathsHasNoAreaAndOnePathGivesACutAcrossItsEnd) {
  tTestSeznam s;
  auto& kri = s.Pridej(KrizovatkaV(3, 4));
  kri.Changed(chPresun, 0, 0);
  EXPECT_EQ(kri.DejPocetCar(), 0);
  EXPECT_EQ(kri.SpocitejPlochu(), 0);
  EXPECT_EQ(kri.HowFar(0, 0), 25);

  s.Pridej(PrimaKomunikace<tCesta>(-5, 4, 2, 4));
  kri.Changed(chPresun, 0, 0);
  ASSERT_EQ(kri.DejPocetCar(), 1);
  ASSERT_EQ(kri.DejPocetBodu(0), 2);
  OcekavejBod(kri.DejBodCary(0, 0).v, -1, 0.5);
  OcekavejBod(kri.DejBodCary(0, 1).v, -1, -0.5);
  // The nearer of the cut and the centre.
  EXPECT_NEAR(kri.HowFar(3, 4), 0, 1e-12);
  EXPECT_NEAR(kri.HowFar(1.5, 4), 0.25, 1e-12);
}

TEST(ObrysyKomunikaci, OneJoinedWayGivesOneDerivedLineRoundTheOutline) {
  tTestSeznam s;
  auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, -2, 0));
  auto& plocha = s.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(-1.5, -1.5, 1.5, 1.5));
  cesta.Changed(chPresunBodu, 0, 0);
  ASSERT_EQ(cesta.kr[1], plocha.IdPrvku());
  ASSERT_EQ(plocha.DejPocetCar(), 2);
  ASSERT_EQ(plocha.DejPocetBodu(1), 6);
  OcekavejBod(plocha.DejBodCary(1, 0).v, -1.5, 0.5);
  OcekavejBod(plocha.DejBodCary(1, 5).v, -1.5, -0.5);
  EXPECT_EQ(plocha.DejBodCary(1, 2).kat, 2);
  // The mouth counts as a straight edge: the area is still the square's.
  EXPECT_NEAR(plocha.SpocitejPlochu(), 9, 1e-9);

  // The path's edges run on to the cut points, so its area grows by the half metre.
  tProdlouzeniKomunikace p;
  cesta.DEJPRODLOUZENI(p, kpZpevnenaPlocha);
  EXPECT_TRUE(p[1].Prodlouzeno && p[3].Prodlouzeno);
  EXPECT_FALSE(p[0].Prodlouzeno || p[2].Prodlouzeno);
  EXPECT_NEAR(p[1].x2, -1.5, 1e-9);
  EXPECT_NEAR(p[1].y2, 0.5, 1e-9);
  EXPECT_NEAR(cesta.SpocitejPlochu(), 3.5, 1e-9);
}

TEST(ObrysyKomunikaci, TwoMouthsOnOneEdgeTakeNoVertexBetweenThem) {
  tTestSeznam s;
  s.Pridej(PrimaKomunikace<tCesta>(-5, -0.8, -2, -0.8, 0.5));
  s.Pridej(PrimaKomunikace<tCesta>(-5, 0.8, -2, 0.8, 0.5));
  auto& plocha = s.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(-1.5, -1.5, 1.5, 1.5));
  plocha.Changed(chVlastnosti, 0, 0);
  ASSERT_EQ(plocha.Cesty.size(), 2u);
  ASSERT_EQ(plocha.DejPocetCar(), 3);
  // From the lower path's left edge straight to the upper path's right edge.
  ASSERT_EQ(plocha.DejPocetBodu(1), 2);
  OcekavejBod(plocha.DejBodCary(1, 0).v, -1.5, -0.55);
  OcekavejBod(plocha.DejBodCary(1, 1).v, -1.5, 0.55);
  EXPECT_EQ(plocha.DejPocetBodu(2), 6);
  EXPECT_NEAR(plocha.SpocitejPlochu(), 9, 1e-9);
}

TEST(ObrysyKomunikaci, RotatedAreaKeepsTheExtensionsOnItsCutPoints) {
  tTestSeznam s;
  auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, -2, 0));
  auto& plocha = s.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(-1.5, -1.5, 1.5, 1.5));
  plocha.Uhel = 0.1;
  plocha.Changed(chRotace, 0, 0);
  ASSERT_EQ(cesta.kr[1], plocha.IdPrvku());
  tProdlouzeniKomunikace p;
  cesta.DEJPRODLOUZENI(p, kpZpevnenaPlocha);
  ASSERT_TRUE(p[1].Prodlouzeno);
  // The cut point lies on the turned left edge and on the path's left side.
  EXPECT_NEAR(p[1].y2, 0.5, 1e-9);
  const Double c = std::cos(0.1), sn = std::sin(0.1);
  const Double lx = p[1].x2 * c + p[1].y2 * sn;
  EXPECT_NEAR(lx, -1.5, 1e-9);
}

TEST(ObrysyKomunikaci, MulchAndWidthSwitching) {
  tZpevnenaPlocha p(nullptr);
  p.Mulcovani = true;
  p.MulcovaniNazevMaterialu = QStringLiteral("kůra");
  QString nazev;
  Double plocha = -1, objem = -1;
  p.DejVlastnostiMulce(nazev, plocha, objem);
  EXPECT_EQ(objem, 0);
  p.Vyska = 0.1;
  p.DejVlastnostiMulce(nazev, plocha, objem);
  EXPECT_EQ(nazev, QStringLiteral("kůra"));
  EXPECT_DOUBLE_EQ(plocha, 9);
  EXPECT_DOUBLE_EQ(objem, 0.1 * 9);

  // Two edge lines and back keep the width to the centimetre and the centre line.
  auto k = PrimaKomunikace<tCesta>(0, -1.5, 0, 1.5, 1.237);
  k->ZMENASTRAN(true);
  ASSERT_EQ(k->DejPocetCar(), 2);
  EXPECT_NEAR(k->DejBodCary(0, 0).v.xx, 0.6185, 1e-12);  // line 0 is the right edge
  EXPECT_NEAR(k->DejBodCary(1, 0).v.xx, -0.6185, 1e-12);
  k->ZMENASTRAN(false);
  EXPECT_EQ(k->DejPocetCar(), 1);
  EXPECT_DOUBLE_EQ(k->Sirka, 1.24);
  OcekavejBod(k->DejBodCary(0, 0).v, 0, -1.5);
  OcekavejBod(k->DejBodCary(0, 1).v, 0, 1.5);
}

}  // namespace
