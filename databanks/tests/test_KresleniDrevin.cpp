/*
 * Checks the drawing of plant data by painting into small images in memory and comparing single
 * pixels with palette colours. The images are one pixel larger than the range drawn, so 101 pixels
 * hold the coordinates 0 to 100. Palette shades, growth curve ages and the defaults of a new
 * record are tested as plain values.
 */
#include "databanks/KresleniDrevin.h"

#include "core/Barvy.h"
#include "core/Datumy.h"
#include "core/Konfigurace.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

tDrevina DrevinaSVekem(SmallInt aVek) {
  tDrevina d = PrazdnaDrevina();
  d.Cha.Vek = aVek;
  return d;
}

// A new QImage has undefined content, so it is filled first. In Format_RGB32 pixel() gives alpha
// 0xFF, which agrees with qRgb().
QImage BilyObraz(int w, int h) {
  QImage obraz(w, h, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  return obraz;
}

// StandardniPaleta keeps red in the lowest byte, the reverse of QRgb, so the channels are taken
// out one by one: 0x0000FF becomes red.
QRgb Paleta(Byte aIndex) { return QColor(StandardniPaleta[aIndex] & 0xFF, (StandardniPaleta[aIndex] >> 8) & 0xFF,
                                         (StandardniPaleta[aIndex] >> 16) & 0xFF).rgb(); }

int PocetPixeluBarvy(const QImage& aObraz, QRgb aBarva) {
  int n = 0;
  for (int y = 0; y < aObraz.height(); ++y)
    for (int x = 0; x < aObraz.width(); ++x) n += aObraz.pixel(x, y) == aBarva;
  return n;
}

// At this size a shape value from 0 to 100 vertically is also the pixel row.
QImage KresliKorunu(const tTvar& aTvar, Byte aKmen = 4) {
  QImage obraz = BilyObraz(101, 101);
  QPainter p(&obraz);
  KresliObrysKoruny(aTvar, 0, 0, 100, 100, 2, aKmen, p);
  return obraz;
}

}  // namespace

// In the colour cube each channel rises one level, which adds 36 + 6 + 1 = 43 to the index: 16
// becomes 59, 52 becomes 95. A channel at the top stays there, so 230 gives 231. Greys rise by 3
// and stop at 247.
TEST(KresleniDrevin, LighterPaletteShades) {
  struct {
    Byte Index, Svetlejsi;
  } const pripady[] = {
      {0, 238},  {2, 77},    {15, 15},   {16, 59},   {17, 60},   {52, 95},  {231, 231}, {230, 231},
      {232, 235}, {244, 247}, {245, 247}, {247, 247}, {250, 247}, {255, 247},
  };
  for (const auto& p : pripady) EXPECT_EQ(SvetlejsiBarvaPalety(p.Index), p.Svetlejsi) << int(p.Index);
}

// Indexes 0 and 255 give 0, which is fully transparent; white is 247.
TEST(KresleniDrevin, PaletteColours) {
  EXPECT_EQ(DejBarvuPalety(0), 0u);
  EXPECT_EQ(DejBarvuPalety(255), 0u);
  EXPECT_EQ(DejBarvuPalety(247), 0xFFFFFFFFu);
  EXPECT_EQ(DejBarvuPalety(2), StandardniPaletaBgra[2]);
  EXPECT_EQ(DejBarvuPalety(2) >> 24, 0xFFu);
}

// The first five ages rise by a round step, the other five divide the rest evenly and are cut to
// whole years. For 31 the step is 5, up to 25, and the remaining 6 years add 1.2 each: 26.2, 27.4,
// 28.6 and 29.8 become 26, 27, 28 and 29. Ages up to 10 give 1 to 10.
TEST(KresleniDrevin, GrowthCurveAges) {
  struct {
    SmallInt Vek;
    tVekyRustoveKrivky Veky;
  } const pripady[] = {
      {25, {2, 4, 6, 8, 10, 13, 16, 19, 22, 25}},
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {-4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {12, {2, 4, 6, 8, 10, 10, 10, 11, 11, 12}},
      {31, {5, 10, 15, 20, 25, 26, 27, 28, 29, 31}},
      {80, {5, 10, 15, 20, 25, 36, 47, 58, 69, 80}},
      {200, {10, 20, 30, 40, 50, 80, 110, 140, 170, 200}},
  };
  for (const auto& p : pripady) EXPECT_EQ(DejVekyRustoveKrivky(DrevinaSVekem(p.Vek)), p.Veky) << p.Vek;
}

TEST(KresleniDrevin, NewRecordDefaults) {
  // The configuration is shared, so the user number is put back before the checks; the record
  // keeps the 7.
  const uint16_t puvodniUzivatel = Konfigurace().usernr;
  Konfigurace().usernr = 7;
  const tDrevina d = VychoziDrevina(tpDrevina);
  const tDrevina t = VychoziDrevina(tpTrvalka);
  Konfigurace().usernr = puvodniUzivatel;

  EXPECT_EQ(d.Zadal, 7);
  EXPECT_EQ(d.ZadalDne, DnesniDatum());
  EXPECT_EQ(DejZakladniTyp(d), 0);
  EXPECT_EQ(d.Cha.Sortiment, 2);
  EXPECT_EQ(d.Cha.Typ, 1);
  EXPECT_EQ(d.Cha.Plnost, 50);
  EXPECT_EQ(d.Cha.Koruna.Pocet, 2);
  EXPECT_EQ(d.Cha.Koruna0.y[1], 70);
  // The curve is full from the seventh point on, which the graph test below relies on.
  const Byte krivka[10] = {21, 41, 60, 76, 88, 97, 100, 100, 100, 100};
  EXPECT_TRUE(std::equal(std::begin(krivka), std::end(krivka), d.Cha.Rust));

  EXPECT_EQ(t.TypPolozky, tpTrvalka);
  EXPECT_EQ(DejZakladniTyp(t), 10);
  EXPECT_EQ(int(t.TrvCha.VyskaOd), 20);
  EXPECT_EQ(int(t.TrvCha.VyskaDo), 40);
  EXPECT_EQ(int(t.TrvCha.KsMOd), 7);
  EXPECT_EQ(int(t.TrvCha.KsMDo), 9);
  EXPECT_EQ(int(t.TrvCha.BarvaOlisteni), 2);
  EXPECT_EQ(int(t.TrvCha.KvetyBarvy[0]), 14);
  EXPECT_EQ(int(t.TrvNepouzito[0]), 0);
}

TEST(KresleniDrevin, CrownSideViewWithTrunk) {
  // Default crown in 0..100: outline out to x 75 and 25 at mid-crown, trunk lines at
  // 50 ± 1 from y 70 down.
  const QImage obraz = KresliKorunu(VychoziTvarKoruny());
  // The white points lie outside the outline (88, 35), between the trunk lines (50, 90) and above
  // the trunk's start (49, 50).
  const QRgb koruna = Paleta(2), kmen = Paleta(4);
  EXPECT_EQ(obraz.pixel(75, 35), koruna);
  EXPECT_EQ(obraz.pixel(25, 35), koruna);
  EXPECT_EQ(obraz.pixel(50, 0), koruna);
  EXPECT_EQ(obraz.pixel(88, 35), qRgb(255, 255, 255));
  EXPECT_EQ(obraz.pixel(49, 90), kmen);
  EXPECT_EQ(obraz.pixel(51, 90), kmen);
  EXPECT_EQ(obraz.pixel(50, 90), qRgb(255, 255, 255));
  EXPECT_EQ(obraz.pixel(49, 50), qRgb(255, 255, 255));

  // Without a trunk colour, or with the crown reaching the bottom, no trunk.
  EXPECT_EQ(PocetPixeluBarvy(KresliKorunu(VychoziTvarKoruny(), BezBarvyPalety), kmen), 0);
  tTvar azDolu = VychoziTvarKoruny();
  azDolu.y[1] = 100;
  EXPECT_EQ(PocetPixeluBarvy(KresliKorunu(azDolu), kmen), 0);
}

TEST(KresleniDrevin, OnePointCrownAndDamagedCounts) {
  // One point: each half leaves the axis, turns at the point's height and comes back.
  tTvar jeden{};
  jeden.Pocet = 1;
  jeden.x[0] = 100;
  jeden.y[0] = 50;
  const QImage obraz = KresliKorunu(jeden, BezBarvyPalety);
  const QRgb koruna = Paleta(2);
  EXPECT_EQ(obraz.pixel(70, 50), koruna);
  EXPECT_EQ(obraz.pixel(30, 50), koruna);
  // The outline goes out and back along one row; a slanted line would cross column 70 at another
  // height.
  for (int y = 0; y < 101; ++y) {
    if (y != 50) EXPECT_EQ(obraz.pixel(70, y), qRgb(255, 255, 255)) << y;
  }

  // No points draw nothing; more than five count as five.
  tTvar prazdny{};
  EXPECT_EQ(PocetPixeluBarvy(KresliKorunu(prazdny), qRgb(255, 255, 255)), 101 * 101);
  tTvar pet = VychoziTvarKoruny();
  pet.Pocet = 5;
  for (int i = 0; i < 5; ++i) {
    pet.x[i] = static_cast<Byte>(20 * i + 10);
    pet.y[i] = static_cast<Byte>(15 * i);
  }
  // The copy differs only in its count, so equal images mean that no further points were used.
  tTvar mnoho = pet;
  mnoho.Pocet = 200;
  EXPECT_EQ(KresliKorunu(mnoho), KresliKorunu(pet));
}

// Each month takes 10 of the 121 pixels, with separators at x 10, 20 and so on. So x 105 is in the
// eleventh month, whose colour is 20 + 10 = 30.
TEST(KresleniDrevin, MonthStrips) {
  QImage obraz = BilyObraz(121, 10);
  Byte barvy[12];
  for (int i = 0; i < 12; ++i) barvy[i] = static_cast<Byte>(20 + i);
  barvy[11] = BezBarvyPalety;
  {
    QPainter p(&obraz);
    KresliBarvyMesicu(p, obraz.rect(), barvy);
  }
  EXPECT_EQ(obraz.pixel(0, 5), Paleta(20));
  EXPECT_EQ(obraz.pixel(5, 5), Paleta(20));
  EXPECT_EQ(obraz.pixel(10, 5), qRgb(255, 255, 255));  // separator
  EXPECT_EQ(obraz.pixel(11, 5), Paleta(21));
  EXPECT_EQ(obraz.pixel(105, 5), Paleta(30));
  EXPECT_EQ(obraz.pixel(115, 5), qRgb(255, 255, 255));  // 255 is white here

  QImage cisla = BilyObraz(241, 20);
  {
    QPainter p(&cisla);
    KresliCislaMesicu(p, cisla.rect());
  }
  // Glyph shapes depend on the font, so it is enough that something was drawn without filling the
  // strip.
  EXPECT_GT(PocetPixeluBarvy(cisla, qRgb(255, 255, 255)), 0);
  EXPECT_LT(PocetPixeluBarvy(cisla, qRgb(255, 255, 255)), 241 * 20);
}

TEST(KresleniDrevin, GrowthCurveGraph) {
  Byte krivka[10];
  VychoziRustovaKrivka(krivka);
  const tVekyRustoveKrivky veky = DejVekyRustoveKrivky(DrevinaSVekem(25));
  // The rows below the rectangle are left for the age labels. At age 25 the seventh point is 16
  // years, x = 200 × 16 / 25 = 128, so x 170 lies on the flat part.
  const QRect obdelnik(0, 0, 201, 101);

  QImage obraz = BilyObraz(201, 120);
  {
    QPainter p(&obraz);
    KresliRustovouKrivku(krivka, p, obdelnik, 2, 0, 0, veky);
  }
  EXPECT_EQ(obraz.pixel(0, 50), Paleta(0));    // left axis
  EXPECT_EQ(obraz.pixel(100, 100), Paleta(0));  // bottom axis
  EXPECT_EQ(obraz.pixel(200, 50), Paleta(0));  // right edge
  EXPECT_EQ(obraz.pixel(3, 90), Paleta(0));    // height tick at 10 %
  // Full height from age 16 on: the curve runs along the top edge to the right.
  EXPECT_EQ(obraz.pixel(170, 0), Paleta(2));
  // The age labels sit under the axis.
  bool text = false;
  for (int y = 102; y < 120; ++y) text = text || obraz.pixel(200 - 3, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(text);

  QImage prazdny = BilyObraz(201, 120);
  {
    QPainter p(&prazdny);
    KresliRustovouKrivku(krivka, p, obdelnik, BezBarvyPalety, BezBarvyPalety, 0, veky);
    // With all ages 0 there is no span of years to scale by, and the call must still draw nothing.
    KresliRustovouKrivku(krivka, p, obdelnik, BezBarvyPalety, BezBarvyPalety, 0, tVekyRustoveKrivky{});
  }
  EXPECT_EQ(PocetPixeluBarvy(prazdny, qRgb(255, 255, 255)), 201 * 120);
}
