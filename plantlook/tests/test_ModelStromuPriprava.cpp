// The growth of tree individuals: the same inputs give the same tree bit for bit, on
// one thread or eight, without touching the program's random sequence; growth ends by
// itself, at the step cap, or when the caller interrupts it.
#include "plantlook/ModelStromuPriprava.h"

#include "core/Nahoda.h"
#include "plantlook/ModelStromuDefinice.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

// The second list runs down from the top of the tree: the crown begins at 3 and ends at 72, which
// leaves 28 hundredths of clear stem.
const tTvar Kulovita = {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};

// A quick definition: few attractors, long steps.
void Rychla(tModelStromuDefinice& d) {
  d.SetAtraktoryPocet(150);
  d.SetPrirustek(0.03F);
  d.NastavHodnotu(QStringLiteral("OdumreniMin"), 0.04);
  d.NastavHodnotu(QStringLiteral("OdumreniMax"), 0.05);
}

// The stream holds the nodes and sizes but no diameters, so comparing bytes compares the grown
// shape exactly.
std::vector<uint8_t> Bajty(const tModelStromuJedinec& j) {
  TMemoryStream s;
  j.Put(s);
  return {s.Memory(), s.Memory() + s.Size()};
}

// Each call has its own individual and generator and only reads the definition, which lets several
// threads share one.
std::vector<uint8_t> Vyrust(const tModelStromuDefinice& d, Integer aSeminko, const tTvar& aTvar = Kulovita) {
  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  g.PripravCelyModel(d, j, aTvar, 8, 10, aSeminko);
  return Bajty(j);
}

}  // namespace

TEST(ModelStromuPriprava, TheSameInputsGiveTheSameTreeOnOneAndEightThreads) {
  tModelStromuDefinice d;
  Rychla(d);
  d.NastavHodnotu(QStringLiteral("NahodnaChybaRustu"), 0.3);
  d.NastavHodnotu(QStringLiteral("KmenyPocet"), 2);
  // A known value, so that a single draw from the program's generator during growth would show.
  RandSeed = 12345;
  std::vector<std::vector<uint8_t>> postupne;
  for (Integer s = 0; s < 8; ++s) postupne.push_back(Vyrust(d, s));
  EXPECT_EQ(RandSeed, 12345) << "the program's sequence is left alone";
  EXPECT_NE(postupne[0], postupne[1]) << "another seed, another tree";
  // Sized before the threads start: each writes its own element, and the outer vector must not
  // move meanwhile.
  std::vector<std::vector<uint8_t>> soubezne(8);
  {
    // The jthreads join when this block ends, so the comparison after it sees finished results.
    std::vector<std::jthread> vlakna;
    // The seed is captured by value, because the loop changes s while the threads run.
    for (Integer s = 0; s < 8; ++s) vlakna.emplace_back([&, s] { soubezne[size_t(s)] = Vyrust(d, s); });
  }
  EXPECT_EQ(soubezne, postupne);
  EXPECT_EQ(RandSeed, 12345);
}

TEST(ModelStromuPriprava, GrowthFillsTheCrownAndEndsByItself) {
  tModelStromuDefinice d;
  Rychla(d);
  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  std::vector<Single> postup;
  g.PripravCelyModel(d, j, Kulovita, 8, 10, 7, [&](Single p) { postup.push_back(p); });
  EXPECT_TRUE(g.Ukoncil);
  EXPECT_FALSE(g.ByloPreruseno);
  EXPECT_GT(g.GenerovaniPoradi, 10);
  // Progress is reported once for each step, never falls and ends at 100.
  EXPECT_EQ(Integer(postup.size()), g.GenerovaniPoradi);
  EXPECT_TRUE(std::is_sorted(postup.begin(), postup.end()));
  EXPECT_FLOAT_EQ(postup.back(), 100);
  EXPECT_GT(g.PuvodniPocetUzlu, 50u);
  EXPECT_LT(g.OptimalizovanyPocetUzlu, g.PuvodniPocetUzlu) << "straight runs thinned out";
  EXPECT_EQ(Integer(g.OptimalizovanyPocetUzlu), j.DejCelkovyPocetUzlu());
  // The tree stands in its crown: 10 high and 8 wide, in units of the larger.
  Single vyska = 0, polomer = 0;
  const auto projdi = [&](auto& self, const tModelStromuUzel& u) -> void {
    vyska = std::max(vyska, u.PoziceZ);
    polomer = std::max(polomer, std::hypot(u.PoziceX, u.PoziceY));
    // Sizes grow strictly from parent to child. Cutting the tree at a size limit therefore cannot
    // keep a node whose parent is gone.
    EXPECT_GE(u.Velikost, 0);
    EXPECT_LT(u.Velikost, 100);
    for (const auto& p : u.Potomci.Uzly) {
      EXPECT_GT(p->Velikost, u.Velikost);
      self(self, *p);
    }
  };
  projdi(projdi, *j.Koren.DejUzel(0));
  EXPECT_GT(vyska, 0.7F);
  EXPECT_LE(vyska, 1.05F);
  EXPECT_GT(polomer, 0.2F);
  // The crown's half width is 4 / 10 = 0.4; the remaining 0.05 is tolerance, as with the height
  // above.
  EXPECT_LE(polomer, 0.45F);
  EXPECT_FLOAT_EQ(j.AktualniDelitelVelikosti, 10);
  EXPECT_EQ(j.PomerStran(), 80);
}

TEST(ModelStromuPriprava, WithoutAReachableAttractorTheTreeIsItsBaseNode) {
  tModelStromuDefinice d;
  Rychla(d);
  // With both reaches at 0.05 and no share of attractors to wake, nothing draws the base node,
  // which stands below the crown. The first step finds no growth and ends it.
  d.NastavHodnotu(QStringLiteral("DosahMin"), 0.05);
  d.NastavHodnotu(QStringLiteral("DosahMax"), 0.05);
  d.NastavHodnotu(QStringLiteral("AtraktoryProbuzeniPodil"), 0);
  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  g.PripravCelyModel(d, j, Kulovita, 8, 10, 3);
  EXPECT_TRUE(g.Ukoncil);
  EXPECT_EQ(g.GenerovaniPoradi, 1);
  EXPECT_EQ(j.DejCelkovyPocetUzlu(), 1);
  EXPECT_EQ(j.Koren.DejUzel(0)->PoziceZ, 0);
}

TEST(ModelStromuPriprava, GrowthStopsAtTheStepCapUnfinished) {
  tModelStromuDefinice d;
  d.SetAtraktoryPocet(10);
  d.NastavHodnotu(QStringLiteral("AtraktoryProbuzeniPodil"), 0);
  // Steps far shorter than any setter allows: the crown is thousands of steps away.
  d.fPrirustek = 0.00005F;
  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  g.PripravCelyModel(d, j, Kulovita, 8, 10, 3);
  EXPECT_EQ(g.GenerovaniPoradi, tModelStromuPripravaJedince::NejvicKroku);
  EXPECT_FALSE(g.Ukoncil);
  // Attractors are still active, so it was the cap that stopped the growth and not a lack of work.
  EXPECT_GT(g.PocetAktivnich, 0);
}

TEST(ModelStromuPriprava, SeveralTrunksStandOnASmallCircle) {
  tModelStromuDefinice d;
  Rychla(d);
  d.NastavHodnotu(QStringLiteral("KmenyPocet"), 3);
  d.NastavHodnotu(QStringLiteral("KmenyVariabilita"), 1);
  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  // Interrupted before the first step: only the base nodes, smoothed toward the origin.
  g.PripravCelyModel(d, j, Kulovita, 8, 10, 9, {}, [](Boolean& aPreruseno) { return aPreruseno = true; });
  EXPECT_TRUE(g.ByloPreruseno);
  EXPECT_EQ(g.GenerovaniPoradi, 0);
  ASSERT_EQ(j.Koren.Pocet(), 3);
  for (const auto& k : j.Koren.Uzly) {
    EXPECT_EQ(k->PocetPotomku(), 0);
    EXPECT_GT(std::hypot(k->PoziceX, k->PoziceY), 0);
    // The step is 0.03, so the bound is about 0.057. The nodes also lie at most one step below the
    // ground, never above it.
    EXPECT_LE(std::hypot(k->PoziceX, k->PoziceY), 1.1F * 0.03F * std::sqrt(3.0F));
    EXPECT_LE(k->PoziceZ, 0);
    EXPECT_GE(k->PoziceZ, -0.03F);
  }
  EXPECT_FLOAT_EQ(g.DejPostupVProcentech(), 0);
}

TEST(ModelStromuPriprava, TheCrownBandsFollowTheOutline) {
  tModelStromuDefinice d;
  Rychla(d);
  d.NastavHodnotu(QStringLiteral("KorunaNepravidelnost"), 0);
  tModelStromuJedinec j;
  tModelStromuPripravaJedince g;
  // The interruption comes before the first step, so only the preparation runs, and that already
  // builds the bands.
  g.PripravCelyModel(d, j, Kulovita, 8, 10, 1, {}, [](Boolean& p) { return p = true; });
  ASSERT_EQ(g.KorunaY.size(), 26u);
  EXPECT_TRUE(std::is_sorted(g.KorunaY.begin(), g.KorunaY.end()));
  EXPECT_FLOAT_EQ(g.KorunaY.back(), 1);
  // Heights are turned to run upwards and scaled so that the crown's top is 1: the lowest band is
  // at (100 - 72) / (100 - 3), about 0.289.
  EXPECT_NEAR(g.KorunaY.front(), 0.0F + (100 - 72) / 97.0F, 1e-6);
  Single nejsirsi = 0;
  for (const auto& radek : g.KorunaX) {
    for (Single r : radek) EXPECT_EQ(r, radek[0]) << "a regular crown is round";
    nejsirsi = std::max(nejsirsi, radek[0]);
  }
  // Half of 8 / 10 is the most a band may reach; the lower bound shows that the outline's widest
  // part was really sampled.
  EXPECT_LE(nejsirsi, 0.4F);
  EXPECT_GT(nejsirsi, 0.3F);
  // The running sums must end exactly at the total.
  EXPECT_EQ(g.PravdepodobnostiSkalovane.back(), g.PravdepodobnostiSkala);
  // An irregular crown differs round the axis.
  d.NastavHodnotu(QStringLiteral("KorunaNepravidelnost"), 0.3);
  g.PripravCelyModel(d, j, Kulovita, 8, 10, 1, {}, [](Boolean& p) { return p = true; });
  // Two directions in a middle band; without irregularity these were equal.
  EXPECT_NE(g.KorunaX[12][0], g.KorunaX[12][5]);
  // Outlines that give no crown are refused.
  for (const tTvar& t : {tTvar{0, {}, {}}, tTvar{2, {0, 0}, {10, 50}}, tTvar{2, {50, 50}, {100, 100}}})
    EXPECT_THROW(g.PripravCelyModel(d, j, t, 8, 10, 1), Exception);
}
