/*
 * Checks a caption block divided into columns and rows: how drags change its size and boundaries,
 * how its cells get names, formats and stored forms, and when captions are drawn. Boundaries are
 * percentages of the block. Drawing is observed through a recording canvas.
 */
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "elements/KodyPrvku.h"
#include "elements/PopisovePole.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(PopisovePole, CornerAndBoundaryDragsKeepTheirRanges) {
  tPopisovePole p(nullptr);
  // Both values lie under the lower limits, so the block stops at 5 by 1.
  p.ZmenBodCary(0, 0, {}, {3, -0.5, 0});
  EXPECT_EQ(p.Sirka, 5);
  EXPECT_EQ(p.Vyska, 1);

  // Boundaries start at sixths of 100. Moving boundary 2 to 48 leaves only 2 before the next one
  // at 50, so the later ones spread evenly: (100 - 48) / 4 = 13 gives 61, 74 and 87.
  const struct {
    Integer Hranice;
    Double Kam;
    std::array<Double, 5> Sloupce;
  } pripady[] = {
      {2, 20, {100.0 / 6, 20, 50, 400.0 / 6, 500.0 / 6}},
      {2, 48, {100.0 / 6, 48, 61, 74, 87}},
      {1, 2, {100.0 / 6, 200.0 / 6, 50, 400.0 / 6, 500.0 / 6}},  // below 3 · 1: nothing
  };
  for (const auto& c : pripady) {
    tPopisovePole q(nullptr);
    q.Natoceni = 2;
    // A turned block takes the point in its own frame.
    q.ZmenBodCary(1, c.Hranice - 1, {}, {-c.Kam * q.Sirka / 100, q.Vyska, 0});
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(q.PoziceSloupcu[i + 1], c.Sloupce[i], 1e-9) << c.Kam << " " << i;
  }
}

TEST(PopisovePole, BoundaryChecksPushLinesApart) {
  tPopisovePole p(nullptr);
  p.PoziceSloupcu = {0, 1, 2, 50, 49, 120};
  p.ZkontrolujPoziceSloupcu();
  // A boundary needs at least 3 after the one before it: 1 becomes 3, 2 becomes 6 and 49 becomes
  // 53. The last may not pass 100 - 3 = 97.
  EXPECT_EQ(p.PoziceSloupcu, (std::array<Double, 6>{0, 3, 6, 50, 53, 97}));
  p.PoziceRadku[0][1] = 80;
  p.ZkontrolujPoziceRadku();
  // Eight more rows of at least 4 must fit after this boundary, so 80 drops to 100 - 8 · 4 = 68.
  EXPECT_EQ(p.PoziceRadku[0][1], 68);
  EXPECT_EQ(p.PoziceRadku[0][8], 96);
}

TEST(PopisovePole, CellsCarryTheirNamesFormatsAndOlderForms) {
  EXPECT_EQ(DejNazevBunky(18), QString());
  EXPECT_EQ(DejNazevBunky(16), QStringLiteral("Měřítko"));
  // The language is shared configuration, so it has to be put back for later tests.
  const int16_t jazyk = Konfigurace().JazykSestavy;
  Konfigurace().JazykSestavy = 1;
  EXPECT_EQ(DejNazevBunky(16), QStringLiteral("Mierka"));
  Konfigurace().JazykSestavy = jazyk;

  tBunkaPopPoleNova0 b;
  b.AlignX = 3;
  b.AlignY = 2;
  EXPECT_EQ(b.ObrazekAlignX(), 0);
  EXPECT_EQ(b.ObrazekAlignY(), 1);

  tBunkyPopPoleObj bunky;
  bunky.Bunka(6, 1).Text = QStringLiteral("vlastní");
  bunky.NastavVychoziParametry(3, false);
  EXPECT_EQ(bunky.Bunka(6, 1).Text, QStringLiteral("vlastní"));
  EXPECT_EQ(bunky.Bunka(6, 1).AlignX, 1);
  EXPECT_EQ(bunky.Bunka(6, 2).AlignX, 0);
  EXPECT_EQ(bunky.Bunka(17, 2).Velikost, 162);
  EXPECT_TRUE(bunky.Bunka(17, 2).Tucne);

  // A count of 5 fills cells 0 to 4 only.
  tBunkyPopPoleObj zdroj;
  for (Integer i = 0; i < PocetBunekPopPole; ++i) zdroj.Bunka(i, 2).Text = QString::number(i);
  TMemoryStream s;
  zdroj.Put(s);
  std::vector<uint8_t> data = s.Data();
  // Patches the low byte of the leading count; the data of the further cells still follows but
  // must not be taken.
  data[0] = 5;
  TMemoryStream pet(data);
  tBunkyPopPoleObj cil;
  cil.Get(pet);
  EXPECT_EQ(cil.Bunka(4, 2).Text, QStringLiteral("4"));
  EXPECT_EQ(cil.Bunka(5, 2).Text, QString());

  // 6086 has the alignment but not the percent flag.
  tBunkaPopPoleNova0 z;
  z.Text = QStringLiteral("x");
  z.VelikostVProcentech = true;
  z.AlignX = 2;
  TMemoryStream m;
  z.Put(m);
  std::vector<uint8_t> bez = m.Data();
  // The flag sits at offset 14 only while the text is one character long.
  bez.erase(bez.begin() + 4 + 2 + 8);
  TMemoryStream stary(bez);
  stary.NastavVerziSouboru(6086);
  tBunkaPopPoleNova0 k;
  k.Get(stary);
  EXPECT_EQ(stary.Zbyva(), 0);
  EXPECT_FALSE(k.VelikostVProcentech);
  EXPECT_EQ(k.AlignX, 2);
}

TEST(PopisovePole, ABlockOnThePlanTakesPlanSizesAndSkipsUnreadableTexts) {
  tPopisovePole p(nullptr);
  p.Changed(chNovy, 0, 0);
  EXPECT_EQ(p.Sirka, 20);
  EXPECT_EQ(p.StdVelikost, 0.35);
  tTestRozvrzeni rozvrzeni;
  tPopisovePole r(nullptr);
  r.SetRodic(&rozvrzeni);
  r.Changed(chNovy, 0, 0);
  EXPECT_EQ(r.Sirka, 200);
  r.SetRodic(nullptr);

  // At one pixel per unit the 0.35 captions are too small to lay out; at 100 they show.
  tPlatno platno;
  auto c = std::make_unique<tZaznamovePlatno>(&platno);
  // Taken before the move, since platno then owns the canvas; the pointer is valid only while
  // platno keeps it.
  tZaznamovePlatno* canvas = c.get();
  platno.NastavUniCanvas(std::move(c));
  p.Zobraz(platno, 0, 0, 0);
  EXPECT_TRUE(canvas->Texty.empty());
  platno.fKX = 100;
  platno.fKY = -100;
  p.Zobraz(platno, 0, 0, 0);
  // Type 0 shows every caption but those of fields 9 and 10.
  EXPECT_EQ(canvas->Texty.size(), 16u);
}
