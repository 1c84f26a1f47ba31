// How the constructions lay themselves out: fence posts and fields, corner posts,
// stakes, plain-fence fields, wall tops, and the rules of the furniture's symbols.
#include "constructions/Deleni.h"
#include "constructions/Hriste.h"
#include "constructions/Mobiliar.h"
#include "constructions/ObloukProRostliny.h"
#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/TrelazHranice.h"
#include "constructions/ZahradniDoplnky.h"
#include "core/OmezenePocty.h"
#include "elements/KodyPrvku.h"
#include "elements/tests/AnotaceTestu.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/VyskaTerenu.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Checks the numbers behind the drawings, mostly without painting: layouts are taken as lists of
// posts, fields, stakes or panels and compared with values worked out by hand. The fence on a base
// wall hands its parts to callbacks, which gather them here; the other elements return theirs
// directly. Tests that need a shape first replace the element's line, and a stored stake count is
// read only after Changed has been called. The symbol test alone draws, on a recording canvas
// whose straight segments are counted.
struct tRozlozeni {
  std::vector<tPodezdeny_Sloupek> Sloupky;
  std::vector<Double> Pole;  // field lengths on the axis
};

// The canvas may be null because neither callback touches it. Posts are copied, and a field's
// length is the distance between its axis ends o1 and o2, so the width of the posts is not in it.
tRozlozeni Rozloz(tPodezdenyPlot& p) {
  tRozlozeni r;
  p.ZobrazUseky(
      nullptr, false, [&](tPlatno*, Boolean, tPodezdeny_Sloupek& s) { r.Sloupky.push_back(s); },
      [&](tPlatno*, Boolean, tPodezdeny_Sloupek&, tPodezdeny_Sloupek&, tPodezdeny_zidka& z) {
        r.Pole.push_back(std::hypot(z.o2.xx - z.o1.xx, z.o2.yy - z.o1.yy));
      },
      false);
  return r;
}

void NastavCaru(tLomenice& p, std::vector<tVrchol> v) {
  // Has to come before the removal, since the type is taken from side 0 of the old line.
  const Integer typ = p.DejTypCary(0);
  p.OdstranCary();
  p.VytvorCaru(static_cast<Integer>(v.size()), v.data(), typ);
}

// A plane terrain z = x/10 on the square ±10 around the origin.
class tSikmyTeren : public TObject, public iVyskaTerenu {
public:
  // The edge itself still belongs to the terrain: x = 10 is no error, 10.5 is. A height is
  // returned even outside, so the caller has to look at Chyba.
  Double ZjistiVysku(Double x, Double y, Integer&, Boolean& Chyba) const override {
    Chyba = std::fabs(x) > 10 || std::fabs(y) > 10;
    return x / 10;
  }
  // The height at the edge x = −10.
  Double DejMinZ() const override { return -1; }
};

}  // namespace

// For 10 m the end posts leave 9.6 m. Four fields need three posts of 0.2 between them, which
// leaves 9.0 m: evenly 4 × 2.25, or else two full fields of 2.5 with the remaining 4.0 m halved
// between the last two.
TEST(RozmisteniKonstrukci, FenceOnABaseWallPutsPostsAndFieldsAlongItsRuns) {
  struct {
    Double Delka;
    Boolean Rovnomerne;
    std::vector<Double> Pole;
  } const pripady[] = {
      // 3 m: end posts reaching 0.2 inwards, 2.6 m free, no intermediate post.
      {3.0, true, {2.6}},
      {10.0, true, {2.25, 2.25, 2.25, 2.25}},
      {10.0, false, {2.5, 2.5, 2.0, 2.0}},
      {3.25, true, {2.85}},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Delka);
    tPodezdenyPlot p(nullptr);
    p.Rovnomerne = c.Rovnomerne;
    NastavCaru(p, {{0, 0, 0}, {c.Delka, 0, 0}});
    const tRozlozeni r = Rozloz(p);
    // Stops the test on a wrong count, as the loop below indexes the fields by the expected ones.
    // An open line has one post more than fields.
    ASSERT_EQ(r.Pole.size(), c.Pole.size());
    EXPECT_EQ(r.Sloupky.size(), c.Pole.size() + 1);
    for (size_t i = 0; i < c.Pole.size(); ++i) EXPECT_NEAR(r.Pole[i], c.Pole[i], 1e-9) << i;
  }
}

// Type 0 is a nearly straight passage, 1 a turn under a right angle, 2 a left turn and 3 a right
// turn of a right angle or more. At 89.5° the left turn already counts as right-angled, while the
// right one stays type 1.
TEST(RozmisteniKonstrukci, CornerPostsFollowTheTurnWithTheToleranceOnTheLeftOnly) {
  struct {
    Double Stupne;  // positive to the left
    Byte Typ;
  } const pripady[] = {{90, 2}, {89.5, 2}, {-90, 3}, {-89.5, 1}, {30, 1}, {-30, 1}, {0.3, 0}, {150, 2}, {-150, 3}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Stupne);
    tPodezdenyPlot p(nullptr);
    const Double u = c.Stupne * std::numbers::pi / 180;
    NastavCaru(p, {{0, 0, 0}, {5, 0, 0}, {5 + 5 * std::cos(u), 5 * std::sin(u), 0}});
    const tRozlozeni r = Rozloz(p);
    ASSERT_GE(r.Sloupky.size(), 3u);
    // Found by its place near the vertex (5, 0), so the order in which posts are delivered does
    // not matter here.
    const auto roh = std::find_if(r.Sloupky.begin(), r.Sloupky.end(), [](const tPodezdeny_Sloupek& s) {
      return std::hypot(s.St.xx - 5, s.St.yy) < 0.2;
    });
    ASSERT_NE(roh, r.Sloupky.end());
    EXPECT_EQ(roh->typ, c.Typ);
    EXPECT_TRUE(roh->ex);
  }
  // A right angle either way gives the square of the post's width about the vertex.
  for (const Double smer : {1.0, -1.0}) {
    tPodezdenyPlot p(nullptr);
    NastavCaru(p, {{0, 0, 0}, {5, 0, 0}, {5, 5 * smer, 0}});
    // A copy, because the layout it comes from is a temporary that ends with this statement.
    const tPodezdeny_Sloupek roh = Rozloz(p).Sloupky[1];
    for (const tBod& k : roh.K) {
      EXPECT_NEAR(std::fabs(k.xx - 5), 0.1, 1e-9);
      EXPECT_NEAR(std::fabs(k.yy), 0.1, 1e-9);
    }
  }
}

// With zero post width the post callback can be null. Each 6 m run gives three fields, so fields 0
// to 2 lie on the first run and 3 to 5 on the second.
TEST(RozmisteniKonstrukci, WithoutPostsFieldsStillSplitLongRunsAndMeetInMitres) {
  tPodezdenyPlot p(nullptr);
  p.SirkaSloupku = 0;
  NastavCaru(p, {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}});
  std::vector<tPodezdeny_zidka> pole;
  p.ZobrazUseky(nullptr, false, nullptr,
                [&](tPlatno*, Boolean, tPodezdeny_Sloupek&, tPodezdeny_Sloupek&, tPodezdeny_zidka& z) { pole.push_back(z); },
                false);
  // 6 m: 6 / 3 and 6 / 2 miss 2.5 by as much, and then the larger count wins.
  ASSERT_EQ(pole.size(), 6u);
  EXPECT_NEAR(pole[1].o2.xx - pole[1].o1.xx, 2, 1e-9);
  // The field ending at the corner and the next one share the mitre's points.
  EXPECT_NEAR(pole[2].r2.xx, pole[3].r1.xx, 1e-9);
  EXPECT_NEAR(pole[2].r3.yy, pole[3].r4.yy, 1e-9);
  // The fields are 0.2 thick, so on the inner side of the left turn at (6, 0) the mitre point is
  // 0.1 back and 0.1 up.
  EXPECT_NEAR(pole[2].r2.xx, 5.9, 1e-9);
  EXPECT_NEAR(pole[2].r2.yy, 0.1, 1e-9);
}

TEST(RozmisteniKonstrukci, PalisadeStakesStandOneDiameterApartAndTheirHeightsRunLinearly) {
  tPalisada p(nullptr);
  NastavCaru(p, {{0, 0, 0}, {1, 0, 0}});
  // Pocet is recomputed here from the new line: 1 / 0.1 gaps and one stake more, 11.
  p.Changed(chVlastnosti, 0, 0);
  EXPECT_EQ(p.Pocet, 11);
  const std::vector<tBod> kuly = p.Kuly(nullptr, 0, 0, 0);
  ASSERT_EQ(kuly.size(), 11u);
  EXPECT_NEAR(kuly[3].xx, 0.3, 1e-9);
  // Across a corner the next stake is one diameter away in a straight line.
  NastavCaru(p, {{0, 0, 0}, {0.25, 0, 0}, {0.25, 1, 0}});
  // Stakes stand at 0, 0.1 and 0.2; the next is on the second side at x = 0.25, y = √(0.1² −
  // 0.05²) ≈ 0.087. Measured along the line it would be at y = 0.05, only 0.07 from its neighbour,
  // and the stakes would overlap.
  const std::vector<tBod> rohove = p.Kuly(nullptr, 0, 0, 0);
  ASSERT_GE(rohove.size(), 4u);
  EXPECT_NEAR(std::hypot(rohove[3].xx - rohove[2].xx, rohove[3].yy - rohove[2].yy), 0.1, 1e-9);
  EXPECT_NEAR(rohove[3].xx, 0.25, 1e-9);
  // Shorter than a diameter: one stake.
  NastavCaru(p, {{0, 0, 0}, {0.05, 0, 0}});
  p.Changed(chVlastnosti, 0, 0);
  EXPECT_EQ(p.Pocet, 1);
  EXPECT_EQ(p.Kuly(nullptr, 0, 0, 0).size(), 1u);

  p.Vyska1 = 1.2, p.Vyska2 = 0.6, p.Pocet = 4;
  // The first stake has Vyska1 and the last Vyska2, so the 0.6 m difference is spread over Pocet −
  // 1 = 3 steps.
  for (Integer k = 0; k < 4; ++k) EXPECT_NEAR(p.VyskaKulu(k), 1.2 - 0.2 * k, 1e-12) << k;
  // A zero diameter cannot divide the length and gives a single stake.
  p.Prumer = 0;
  p.Changed(chVlastnosti, 0, 0);
  EXPECT_EQ(p.Pocet, 1);
}

// The length over 2.5 is rounded, with at least one field: 6.3 gives 2.52, so three; 0.4 gives
// 0.16, still one. The tie 6.25 / 2.5 = 2.5 goes to two fields, unlike the fence on a base wall,
// where a tie takes the larger count.
TEST(RozmisteniKonstrukci, PlainFenceRunsAreDividedIntoTheNearestNumberOfEqualFields) {
  struct {
    Double Delka;
    size_t Poli;
    Double Sirka;
  } const pripady[] = {{6.3, 3, 2.1}, {6.25, 2, 3.125}, {1, 1, 1}, {0.4, 1, 0.4}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Delka);
    const std::vector<tPoleRuseku> pole = RozdelUseky({{0, 0}, {c.Delka, 0}}, 2.5);
    ASSERT_EQ(pole.size(), c.Poli);
    for (const tPoleRuseku& p : pole) EXPECT_NEAR(p.E.xx - p.S.xx, c.Sirka, 1e-12);
  }
}

// A diameter or field width read from a damaged file can be any tiny number: the
// counts stay bounded instead of hanging or overflowing.
TEST(RozmisteniKonstrukci, AFarTooFineSpacingGivesABoundedNumberOfStakesFieldsAndPosts) {
  tPalisada p(nullptr);
  NastavCaru(p, {{0, 0, 0}, {10, 0, 0}});
  p.Prumer = 1e-300;
  p.Changed(chVlastnosti, 0, 0);
  // The quotient, about 1e301, fits no integer, so the number of gaps is capped and one stake
  // added. The list from Kuly ends at the cap itself, one shorter than Pocet.
  EXPECT_EQ(p.Pocet, NejvicOpakovani + 1);
  EXPECT_EQ(p.Kuly(nullptr, 0, 0, 0).size(), size_t(NejvicOpakovani));

  EXPECT_EQ(RozdelUseky({{0, 0}, {10, 0}}, 1e-300).size(), size_t(NejvicOpakovani));

  tPodezdenyPlot plot(nullptr);
  plot.Rovnomerne = true;
  plot.SirkaPole = 1e-300;
  NastavCaru(plot, {{0, 0, 0}, {10, 0, 0}});
  const tRozlozeni r = Rozloz(plot);
  // Only the range is checked: the run is still divided, but not beyond the cap plus one.
  EXPECT_GT(r.Pole.size(), 1u);
  EXPECT_LE(r.Pole.size(), size_t(NejvicOpakovani) + 1);
}

TEST(RozmisteniKonstrukci, LowWallTopRisesWithTheDistanceAndWideInsetsShrinkTo99Percent) {
  tZidka z(nullptr);
  NastavCaru(z, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  z.VyskaNaKonci = 1.5;
  const auto kusy = z.Kusy(false);
  ASSERT_EQ(kusy.size(), 2u);
  EXPECT_DOUBLE_EQ(kusy[0].VyskaA, 1.0);
  // The top rises from 1.0 to 1.5 over 3 + 1 = 4 m, so the corner after 3 m is at 1 + 0.5 · 3/4.
  EXPECT_DOUBLE_EQ(kusy[0].VyskaB, 1.375);
  EXPECT_DOUBLE_EQ(kusy[1].VyskaB, 1.5);
  // With a terrain the tops are Base and BaseNaKonci.
  z.Base = 0.5, z.BaseNaKonci = 0.5;
  for (const auto& k : z.Kusy(true)) {
    EXPECT_EQ(k.VyskaA, 0.5);
    EXPECT_EQ(k.VyskaB, 0.5);
  }

  Double dL = 0, dR = 0;
  z.Odsazeni(dL, dR);
  EXPECT_NEAR(dL, 0, 1e-12);
  // At 45° and height 1 each side would go in by 1 m, far more than the 0.2 m width. Both are
  // scaled down together to 0.99 · 0.2 = 0.198, half of it each, so the top keeps some width.
  z.SklonL = z.SklonP = 45;
  z.Odsazeni(dL, dR);
  EXPECT_NEAR(dL, 0.099, 1e-12);
  EXPECT_NEAR(dL + dR, 0.99 * z.Sirka, 1e-12);
  // An inset of 0.176 on one side and none on the other is under 0.198, so nothing is scaled.
  z.SklonL = 80, z.SklonP = 90;
  z.Odsazeni(dL, dR);
  EXPECT_NEAR(dL, 1 / std::tan(80 * std::numbers::pi / 180), 1e-12);
}

TEST(RozmisteniKonstrukci, NewBoundaryIsAFiveMetreSquareNamedPozemek) {
  tCeskeCislo cesky;
  tHranice h(nullptr);
  tWhoAmi info;
  // The call returns the kind and also fills in the texts, so it comes before they are read.
  EXPECT_EQ(h.WhoAmI(&info, nullptr), kpHranice);
  EXPECT_EQ(info.Info1, QStringLiteral("Pozemek"));
  EXPECT_EQ(info.Info2, QStringLiteral("plocha 25,00 m², obvod 20,00 m"));
}

TEST(RozmisteniKonstrukci, FurnitureRules) {
  tLampa l(nullptr);
  l.Vyska = 1.9;
  EXPECT_EQ(KuzeleLampy(l).size(), 2u) << "a lamp lower than 2 m has no foot";
  l.Vyska = 2;
  EXPECT_EQ(KuzeleLampy(l).size(), 3u);
  l.Spodek = false;
  EXPECT_EQ(KuzeleLampy(l).size(), 2u);

  tObloukProRostliny o(nullptr);
  EXPECT_NEAR(o.Oblouk().A, 0.6 * std::numbers::pi, 1e-12);
  EXPECT_EQ(o.Pricky().Pocet, 14);
  // Fourteen rungs have 13 gaps over the two straight parts, 3.2 m together, and the arc.
  EXPECT_NEAR(o.Pricky().Rozestup, (3.2 + 0.6 * std::numbers::pi) / 13, 1e-12);
  EXPECT_NEAR(o.Pricky().Rozestup, 0.391, 0.001);

  tSlunecnik s(nullptr);
  s.PocetStran = 2;
  // Two sides make no polygon, so none is drawn; large counts stop at 100.
  EXPECT_EQ(s.StranKresleni(), 0);
  s.PocetStran = 250;
  EXPECT_EQ(s.StranKresleni(), 100);
  s.SklonStrechy = 89;
  // The slope is held at 85°, as the tangent grows without limit towards 90°: over 1.5 m it gives
  // about 17 m. A negative slope counts as flat.
  EXPECT_NEAR(s.Prevyseni(), std::tan(85 * std::numbers::pi / 180) * 1.5, 1e-9);
  s.SklonStrechy = -5;
  EXPECT_EQ(s.Prevyseni(), 0);

  tPraporek f(nullptr);
  // The dragged point sets width and direction together: 5 mm from the pole snaps to no flag, and
  // 500 m is cut to 100.
  f.ZmenBodCary(0, 0, {}, {0.005, 0, 0});
  EXPECT_EQ(f.SirkaPraporku, 0);
  f.ZmenBodCary(0, 0, {}, {0, 500, 0});
  EXPECT_EQ(f.SirkaPraporku, 100);
  EXPECT_NEAR(f.u1, std::numbers::pi / 2, 1e-12);
  f.Uhel = 2 * std::numbers::pi - 0.1;
  // Finishing the drag moves the direction u1 into Uhel and clears it. The sum 2π − 0.1 + π/2 is
  // brought back under a full turn.
  f.ZmenilBod(nullptr, 0, 0);
  EXPECT_NEAR(f.Uhel, std::numbers::pi / 2 - 0.1, 1e-12);
  EXPECT_EQ(f.u1, 0);
}

TEST(RozmisteniKonstrukci, ClimbingFrameStandsAtItsLowestCornerAndHidesOffTheTerrain) {
  tSikmyTeren teren;
  tPlatno kde;
  kde.AktTeren = &teren;
  tProlezacka k(nullptr);
  k.X = 2;
  EXPECT_TRUE(k.UrciVysku(kde));
  // The frame reaches 1.5 m from its centre along x, so its lowest corner is at x = 0.5, height
  // 0.05. Turned by a quarter it reaches 0.75 m, and the corner is at 1.25.
  EXPECT_NEAR(k.Tr.Vyska, (2 - 1.5) / 10, 1e-12);
  k.Uhel = std::numbers::pi / 2;
  EXPECT_TRUE(k.UrciVysku(kde));
  EXPECT_NEAR(k.Tr.Vyska, (2 - 0.75) / 10, 1e-12);
  // Turned, the far corners are at 9.75, inside the terrain; unturned they would be at 10.5, and
  // one missing height is enough for false.
  k.X = 9;
  EXPECT_TRUE(k.UrciVysku(kde)) << "turned, it still fits";
  k.Uhel = 0;
  EXPECT_FALSE(k.UrciVysku(kde));
}

// Adds nothing to its base, which supplies the canvas and the recorder; it gives the tests their
// own group name.
class SymbolyKonstrukci : public tZaznamovyPohled {};

TEST_F(SymbolyKonstrukci, PlanSymbolsDrawTheirRuleOfLines) {
  // Car counts straight segments only, so circles add nothing. A parasol of 250 sides is held at
  // 100 and gives 100 edges and 100 ribs.
  struct {
    const char* Nazev;
    std::function<std::unique_ptr<tObjektTV>()> Prvek;
    size_t Car;
  } const pripady[] = {
      // A round carousel: two circles and six spokes.
      {"kolotoc 0", [] { auto k = std::make_unique<tKolotoc>(nullptr); k->PocetStran = 0; return k; }, 6},
      {"kolotoc 2", [] { auto k = std::make_unique<tKolotoc>(nullptr); k->PocetStran = 2; return k; }, 6},
      {"kolotoc 5", [] { auto k = std::make_unique<tKolotoc>(nullptr); k->PocetStran = 5; return k; }, 5 + 5 + 5},
      // Two diagonals and three rings, however many lines.
      {"susak", [] { auto s = std::make_unique<tSusak>(nullptr); s->PocetDratu = 20; return s; }, 2 + 12},
      {"slunecnik 2", [] { auto s = std::make_unique<tSlunecnik>(nullptr); s->PocetStran = 2; return s; }, 0},
      {"slunecnik 250", [] { auto s = std::make_unique<tSlunecnik>(nullptr); s->PocetStran = 250; return s; }, 200},
      {"prolezacka", [] { return std::make_unique<tProlezacka>(nullptr); }, 4 + 1 + 6},
      {"uzka prolezacka", [] { auto k = std::make_unique<tProlezacka>(nullptr); k->Sirka = 0.4; return k; }, 5},
      {"lavicka", [] { return std::make_unique<tLavicka>(nullptr); }, 4 + 1},
      {"plot", [] { return std::make_unique<tPlot>(nullptr); }, 1 + 2},
      {"praporek u tyce", [] { auto f = std::make_unique<tPraporek>(nullptr); f->SirkaPraporku = 0; return f; }, 0},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Nazev);
    // The recorder is shared by all the cases, so segments of the previous one have to go first.
    Canvas->Useky.clear();
    auto p = c.Prvek();
    p->Zobraz(Platno, 0, 0, 0);
    EXPECT_EQ(Canvas->Useky.size(), c.Car);
  }
}

TEST(RozmisteniKonstrukci, TrellisOfThreeVerticesHasThreePostsAndPanelsShorterByTheirInsets) {
  tTrelaz t(nullptr);
  NastavCaru(t, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  tPlatno kde;
  const tTrelaz::tCastiGl c = t.CastiGl(kde);
  ASSERT_EQ(c.Sloupky.size(), 3u);
  EXPECT_EQ(c.Sloupky[1].xx, 3);
  EXPECT_EQ(c.Sloupky[2].yy, 4);
  ASSERT_EQ(c.Panely.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& [P, R] = c.Panely[i];
    // Both panels lose the same 0.062 m whatever their length: 3 gives 2.938 and 4 gives 3.938.
    EXPECT_NEAR(std::hypot(R.xx - P.xx, R.yy - P.yy), (i == 0 ? 3 : 4) - 0.062, 1e-12);
  }
}
