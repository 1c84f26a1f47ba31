/*
 * Builds paths, footbridges, steps and rocks of known size and compares the computed parts with
 * numbers worked out by hand. The walkways hand their parts one by one to a callback, and small
 * helpers gather these into vectors that the tests can index. Where shapes depend on chance,
 * RandSeed is set first and checked afterwards, because the elements must leave the shared random
 * sequence as they found it.
 */
#include "canvas/Platno.h"
#include "core/Nahoda.h"
#include "elements/Cesta.h"
#include "elements/Kamen.h"
#include "elements/Mustek.h"
#include "elements/Schody.h"
#include "elements/tests/ZaznamovePlatno.h"

#include <gtest/gtest.h>

#include <cmath>

// What the walkway elements compute from their lines: stepping stones, footbridge
// planks and posts, steps and landings, and the rock's body.
namespace {

// Travels through RozdelNaSlapaky as an untyped pointer. Cesta is only borrowed, so the path must
// live for as long as stones are being collected. Stredy and Tvary run in parallel: the same index
// means the same stone.
struct tSlapaky {
  const tCesta* Cesta;
  Integer Pocitadlo = 0;
  std::vector<tBod> Stredy;
  std::vector<std::vector<tBod>> Tvary;
};

void SberSlapak(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& d = *static_cast<tSlapaky*>(Data);
  tBod b[MaxBoduSlapaku];
  Double sx, sy;
  Integer n;
  // PripravSlapak fills the fixed buffer and sets n; only the first n points are valid, so just
  // those are copied.
  d.Cesta->PripravSlapak(x1, y1, x2, y2, true, b, sx, sy, n, d.Pocitadlo);
  d.Stredy.push_back({sx, sy});
  d.Tvary.emplace_back(b, b + n);
}

tSlapaky Slapaky(const tCesta& c) {
  tSlapaky d{&c, 0, {}, {}};
  c.RozdelNaSlapaky(nullptr, c.X, c.Y, 0, 0.0001, SberSlapak, &d);
  return d;
}

std::unique_ptr<tCesta> Slapakova(Double aDelka, Byte aTyp) {
  auto c = std::make_unique<tCesta>(nullptr);
  c->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {0, aDelka, 0}};
  c->Typ = aTyp;
  return c;
}

TEST(StavbyCest, StonesFitWholePitchesAndZigZagFromTheRight) {
  // The pitch is 0.65, so 0.64 is too short for one stone. A path of 1.4 takes two, centred at
  // 0.325 and 0.325 + 0.65 = 0.975; the remaining 0.1 stays empty and does not stretch the pitch.
  EXPECT_EQ(Slapakova(0.64, tcSlapakyObdelnikove)->DejPocetSlapaku(), 0);
  const auto c = Slapakova(1.4, tcSlapakyObdelnikove);
  EXPECT_EQ(c->DejPocetSlapaku(), 2);
  const tSlapaky d = Slapaky(*c);
  ASSERT_EQ(d.Stredy.size(), 2u);
  // Walking up the y axis, right is +x.
  EXPECT_NEAR(d.Stredy[0].xx, 0.075, 1e-12);
  EXPECT_NEAR(d.Stredy[0].yy, 0.325, 1e-12);
  EXPECT_NEAR(d.Stredy[1].xx, -0.075, 1e-12);
  EXPECT_NEAR(d.Stredy[1].yy, 0.975, 1e-12);
  // The long side follows the path: 0.5 along y, 0.5 across; make it narrower to see.
  c->SlapSirka = 0.3;
  const tSlapaky u = Slapaky(*c);
  ASSERT_EQ(u.Tvary[0].size(), 4u);
  EXPECT_NEAR(std::abs(u.Tvary[0][0].xx - u.Tvary[0][1].xx), 0.3, 1e-12);
  EXPECT_NEAR(std::abs(u.Tvary[0][1].yy - u.Tvary[0][2].yy), 0.5, 1e-12);
  tWhoAmi info;
  c->WhoAmI(&info, nullptr);
  EXPECT_EQ(info.Info1, QStringLiteral("Počet šlapáků: 2"));
  EXPECT_EQ(Slapaky(*Slapakova(1.4, tcSlapakyKulate)).Tvary[0].size(), 45u);
}

TEST(StavbyCest, IrregularStonesKeepTheirShapeAndLeaveTheRandomSequenceAlone) {
  auto c = Slapakova(3, tcSlapakyNepravidelne);
  // Notes what Random gives straight after seeding, then seeds again. If shaping the stones used
  // up or reseeded the shared sequence, the draw after them would differ.
  RandSeed = 4242;
  const Integer ocekavane = Random(1000);
  RandSeed = 4242;
  const tSlapaky a = Slapaky(*c);
  const tSlapaky b = Slapaky(*c);
  EXPECT_EQ(Random(1000), ocekavane);
  // 3 / 0.65 = 4.6, so four whole pitches fit.
  ASSERT_EQ(a.Tvary.size(), 4u);
  for (size_t i = 0; i < a.Tvary.size(); ++i) {
    EXPECT_GE(a.Tvary[i].size(), 5u);
    EXPECT_LE(a.Tvary[i].size(), 10u);
    EXPECT_EQ(a.Tvary[i], b.Tvary[i]);
  }
  // Moved, the stones take other shapes; moved back, the same again.
  const auto tvar = [](const tSlapaky& d) {
    // Points are taken relative to the stone's centre, so that shapes are compared and not places.
    std::vector<tBod> v;
    for (const tBod& b : d.Tvary[0]) v.push_back({b.xx - d.Stredy[0].xx, b.yy - d.Stredy[0].yy});
    return v;
  };
  c->X = 0.3;
  EXPECT_NE(tvar(Slapaky(*c)), tvar(a));
  c->X = 0;
  EXPECT_EQ(Slapaky(*c).Tvary, a.Tvary);

  // Drawn in the plan the same way twice.
  tPlatno platno;
  auto zaznam = std::make_unique<tZaznamovePlatno>(&platno);
  // The canvas passes to platno below; the reference stays usable for as long as platno owns it.
  tZaznamovePlatno& z = *zaznam;
  platno.NastavUniCanvas(std::move(zaznam));
  platno.LimX1 = platno.LimY1 = -100;
  platno.LimX2 = platno.LimY2 = 100;
  c->Zobraz(platno, 0, 0, 0);
  const size_t poprve = z.Useky.size();
  EXPECT_GT(poprve, 20u);
  c->Zobraz(platno, 0, 0, 0);
  // The recorder keeps adding to one list, so the second drawing starts at index poprve and line i
  // pairs with poprve + i.
  ASSERT_EQ(z.Useky.size(), 2 * poprve);
  for (size_t i = 0; i < poprve; ++i) EXPECT_EQ(z.Useky[i].x1, z.Useky[poprve + i].x1);
}

struct tDilyLavky {
  std::vector<tDilLavky> Prkna, Sloupky;
};

// Asks for planks and posts in one pass and sorts them by Cast; whatever is not a plank goes to
// Sloupky. The parts are copied, so they can be read after the pass ends.
tDilyLavky Dily(const tMustek& m, Boolean v3D) {
  tDilyLavky d;
  m.ProjdiDily(
      nullptr,
      [&](tPlatno*, const tDilLavky& dil) { (dil.Cast == csPrkna ? d.Prkna : d.Sloupky).push_back(dil); },
      csPrkna | csSloupky, v3D);
  return d;
}

// The bridge lies along the x axis, so differences in xx are lengths along it.
std::unique_ptr<tMustek> Mustek(Double aDelka) {
  auto m = std::make_unique<tMustek>(nullptr);
  m->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {aDelka, 0, 0}};
  return m;
}

TEST(StavbyCest, AFootbridgeIsCutIntoPlanksWithPostsSpreadBetweenItsEnds) {
  auto m = Mustek(3.1);
  const tDilyLavky d = Dily(*m, false);
  // Planks are 0.2 wide: 15 whole ones cover 3.0 and a sixteenth takes the last 0.1.
  ASSERT_EQ(d.Prkna.size(), 16u);
  EXPECT_NEAR(d.Prkna[15].StredK.xx - d.Prkna[15].StredZ.xx, 0.1, 1e-9);
  EXPECT_TRUE(d.Prkna[0].PrvniDil);
  EXPECT_TRUE(d.Prkna[15].PosledniDil);
  // An entry in Sloupky need not carry a post; the Sloupek flag tells. The posts found stand
  // evenly, seven parts apart.
  std::vector<size_t> sloupky;
  for (size_t i = 0; i < d.Sloupky.size(); ++i)
    if (d.Sloupky[i].Sloupek) sloupky.push_back(i);
  EXPECT_EQ(sloupky, (std::vector<size_t>{1, 8, 15}));
  // Without a gap the planks touch; with one each is shorter than its chord by the gap
  // fitted to the line.
  EXPECT_NEAR(d.Prkna[3].VnitrniLevyK.xx - d.Prkna[3].VnitrniLevyZ.xx, 0.2, 1e-9);
  m->SirkaMezery = 0.05;
  const tDilyLavky s = Dily(*m, false);
  // The pitch is now 0.2 + 0.05 = 0.25, and 3.1 / 0.25 = 12.4 gives 13 planks, the last one cut
  // short.
  ASSERT_EQ(s.Prkna.size(), 13u);
  const tDilLavky& p = s.Prkna[3];
  EXPECT_NEAR(p.Mezera, 0.05, 0.002);
  EXPECT_NEAR(p.VnitrniLevyK.xx - p.VnitrniLevyZ.xx, 0.25 - p.Mezera, 1e-9);
  // The side boards run on.
  EXPECT_NEAR(p.VnejsiLevyK.xx - p.VnejsiLevyZ.xx, 0.25, 1e-9);
}

TEST(StavbyCest, ARailSpacingFarTooFineForTheBridgePutsAPostOnEveryPlank) {
  auto m = Mustek(3.1);
  // 3.1 / 1e-300 is about 3e300, far beyond what an Integer holds, so the number of posts has to
  // be bounded by the planks and not taken from the division.
  m->RoztecZabradli = 1e-300;
  const tDilyLavky d = Dily(*m, false);
  ASSERT_EQ(d.Prkna.size(), 16u);
  size_t sloupku = 0;
  for (const tDilLavky& dil : d.Sloupky) sloupku += dil.Sloupek ? 1 : 0;
  EXPECT_EQ(sloupku, 15u);
}

TEST(StavbyCest, ASaggingFootbridgeStaysAboveGroundWithoutATerrain) {
  auto m = Mustek(4);
  m->VyskaOblouku = -0.5;
  const tDilLavky v2D = Dily(*m, false).Prkna[0];
  EXPECT_NEAR(DejVyskuLavky(v2D, 2, 0), -0.5, 1e-9);
  // In 3D the height is held at 0, while the 2D parts above keep the raw sag of -0.5. The first
  // plank serves for x = 2 as well, because the height is worked out over the whole span.
  const tDilLavky v3D = Dily(*m, true).Prkna[0];
  EXPECT_EQ(DejVyskuLavky(v3D, 2, 0), 0);
  // An arch rises by its height at mid-span and starts at the raised start.
  m->VyskaOblouku = 0.3;
  m->NadZemiZacatek = 0.2;
  const tDilLavky o = Dily(*m, true).Prkna[0];
  // The base line falls evenly from 0.2 at the start to 0 at the end, so it adds 0.1 at mid-span
  // to the arch of 0.3.
  EXPECT_NEAR(DejVyskuLavky(o, 2, 0), 0.3 + 0.1, 1e-9);
  EXPECT_NEAR(DejVyskuLavky(o, 0, 0), 0.2, 1e-9);
  EXPECT_NEAR(DejVyskuLavky(o, 4, 0), 0, 1e-9);
}

std::unique_ptr<tSchody> Schody(Double aDelka) {
  auto s = std::make_unique<tSchody>(nullptr);
  s->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {aDelka, 0, 0}};
  return s;
}

TEST(StavbyCest, StepsFollowFromTheLengthTheRiseAndTheStride) {
  struct {
    Double Delka, NadZemiKonec;
    Integer n;
    // Length and rise are shared out evenly: 3 / 7 = 0.4286 and 0.85 / 7 = 0.1214. The stride s
    // follows from the fit, here 2 * 0.1214 + 0.4286 = 0.6714, and is 0.6 for the level case. A
    // length of 0.2 is too short for one step.
    Double Vyska, Stupnice;
  } const pripady[] = {{3, 0, 5, 0, 0.6}, {3, 0.85, 7, 0.1214, 0.4286}, {0.2, 0, 0, 0, 0}};
  for (const auto& p : pripady) {
    auto s = Schody(p.Delka);
    s->NadZemiKonec = p.NadZemiKonec;
    tDilSchodu info;
    // With no callback and no parts asked for, the call only fills info. It answers false when
    // there is no step to build, and info is then not read.
    const Boolean stavi = s->ProjdiDily(nullptr, nullptr, 0, false, 0, 0, 0, &info);
    EXPECT_EQ(stavi, p.n > 0) << p.Delka;
    if (!stavi) continue;
    EXPECT_EQ(info.n, p.n);
    EXPECT_NEAR(info.AbsR, p.Vyska, 1e-4);
    EXPECT_NEAR(info.t, p.Stupnice, 1e-4);
    EXPECT_NEAR(2 * info.AbsR + info.t, info.s, 1e-12);
  }
  tWhoAmi w;
  Schody(0.2)->WhoAmI(&w, nullptr);
  EXPECT_TRUE(w.Info2.contains(QStringLiteral("počet stupňů: 0"))) << w.Info2.toStdString();
}

TEST(StavbyCest, LandingsComeAfterEveryFourthOfTwelveSteps) {
  // Room for 14 strides of 0.63 is split into 12 steps and 2 landings. The landings are parts 4
  // and 9; the last group of four ends the stairs and gets none.
  auto s = Schody(14 * 0.63);
  s->PodestaPo = 4;
  std::vector<Boolean> podesty;
  tDilSchodu info;
  s->ProjdiDily(
      nullptr, [&](tPlatno*, const tDilSchodu& d) { podesty.push_back(d.Podesta); }, csPrkna, false, 0, 0, 0, &info);
  EXPECT_EQ(info.n, 12);
  EXPECT_EQ(info.m, 2);
  const std::vector<Boolean> ocekavane{false, false, false, false, true,  false, false,
                                       false, false, true,  false, false, false, false};
  EXPECT_EQ(podesty, ocekavane);
}

TEST(StavbyCest, TheSameSeedGrowsTheSameRockAndLeavesTheRandomSequenceAlone) {
  tKamen a(nullptr), b(nullptr);
  a.RndSeed = b.RndSeed = 31337;
  RandSeed = 99;
  a.VytvorTeleso(600, true);
  EXPECT_EQ(RandSeed, 99);
  b.VytvorTeleso(600, true);
  EXPECT_EQ(a.VyskyPocetX, 129);
  EXPECT_EQ(a.pVysky, b.pVysky);
  EXPECT_EQ(a.pHloubky, b.pHloubky);
  // A body at all: the middle stands above the rim.
  const size_t stred = 64 * 129 + 64;
  EXPECT_GT(a.pVysky[stred], a.pVysky[0]);
  b.RndSeed = 31338;
  // b already has a body, so its stored values are dropped before it is built from the new seed.
  b.VymazPredpocitaneHodnoty();
  b.VytvorTeleso(600, true);
  EXPECT_NE(a.pVysky, b.pVysky);
  // Without a terrain nothing reaches below the base.
  for (const SmallInt h : a.pHloubky) EXPECT_LE(h, a.MaxDolni);
}

TEST(StavbyCest, TheRockGridFollowsItsSizeOnTheScreen) {
  const struct {
    // N is a power of two plus one in each case (2, 4, 16, 128), which gives the grid a middle
    // point.
    Integer Pixelu, N;
  } pripady[] = {{11, 3}, {16, 5}, {40, 17}, {600, 129}};
  for (const auto& p : pripady) {
    tKamen k(nullptr);
    Integer n = 0;
    Boolean nove = false;
    // PripravVysky is called directly here, so the steps before it are made by hand, in this
    // order.
    k.PripravObalku2();
    k.PripravMeze();
    k.PripravVysky(p.Pixelu, n, nove);
    EXPECT_EQ(n, p.N) << p.Pixelu;
    EXPECT_TRUE(nove);
  }
  // A 3 × 3 grid grows nothing: only the middle cell rises (then the rim closes it).
  tKamen k(nullptr);
  k.VytvorTeleso(11, true);
  EXPECT_EQ(k.VyskyPocetX, 3);
}

}  // namespace
