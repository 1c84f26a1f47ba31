#include "canvas/Platno.h"
#include "core/Proudy.h"
#include "elements/KodyPrvku.h"
#include "elements/MeritkoVykresu.h"
#include "elements/Severka.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class SeverkaAMeritko : public tZaznamovyPohled {
protected:
  SeverkaAMeritko() { Canvas->VytvaretTexty = true; }
  QStringList Texty() const {
    QStringList t;
    for (const auto& z : Canvas->Texty) t << z.Text;
    return t;
  }
};

}  // namespace

TEST_F(SeverkaAMeritko, ScaleBarTicksAndLabelsFollowTheDivisionsAndTheLayoutScale) {
  struct {
    Boolean VRozvrzeni;
    Double Sirka, Dilek;
    Integer Ticku;
    QStringList Popisy;
    Double Rozestup;  // of the ticks along the bar
  } const pripady[] = {
      {false, 10, 1, 11, {"10", " m", "5", "0"}, 1},
      {true, 100, 10, 11, {"50", " m", "25", "0"}, 10},
      // Labels follow the division index: 5 and 10 m are divisions 1 and 2.
      {false, 12, 5, 3, {"10", " m", "0"}, 5},
      {false, 3, 0.001, 4, {"3", " m", "0"}, 1},
      // A coarse division never ticks past the bar's end.
      {false, 1000, 100, 11, {"1000", " m", "500", "0"}, 100},
  };
  tTestRozvrzeni rozvrzeni;
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Sirka);
    tMeritko m(nullptr);
    if (p.VRozvrzeni) m.SetRodic(&rozvrzeni);
    m.Sirka = p.Sirka;
    m.NejmensiDilek = p.Dilek;
    m.DvojitaCara = false;
    m.VybarvitPrvnich10 = false;
    Canvas->Useky.clear();
    Canvas->Texty.clear();
    m.Zobraz(Platno, 0, 0, 0);
    // The bar, then one tick per division.
    ASSERT_EQ(Canvas->Useky.size(), static_cast<size_t>(p.Ticku + 1));
    EXPECT_EQ(Canvas->Useky[0].x2, p.Sirka);
    EXPECT_NEAR(Canvas->Useky[2].x1 - Canvas->Useky[1].x1, p.Rozestup, 1e-9);
    EXPECT_EQ(Texty(), p.Popisy);
    m.SetRodic(nullptr);
  }
}

TEST_F(SeverkaAMeritko, ScaleBarFillsTheOddDivisionsAndSizesItsLabels) {
  tMeritko m(nullptr);
  m.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Polygony.size(), 5u);
  EXPECT_EQ(Canvas->Polygony[0].Body[0].x, 0);
  EXPECT_EQ(Canvas->Polygony[4].Body[1].x, 9);
  ASSERT_EQ(Canvas->Texty.size(), 4u);
  EXPECT_EQ(Canvas->Texty[0].Velikost, 0.8);
  EXPECT_NEAR(Canvas->Texty[2].Velikost, 0.6, 1e-12);
  EXPECT_EQ(Canvas->Texty[3].Velikost, 0.8);
}

TEST_F(SeverkaAMeritko, AnEndlessScaleBarDrawsABoundedNumberOfTicks) {
  tMeritko m(nullptr);
  m.Sirka = 1e9;
  m.Zobraz(Platno, 0, 0, 0);
  EXPECT_LE(Canvas->Useky.size(), static_cast<size_t>(MaxDilkuMeritka + 3));
  EXPECT_EQ(Canvas->Texty[0].Text, QStringLiteral("1000000000"));
}

TEST_F(SeverkaAMeritko, ScaleBarEndSnapsToWholeDivisionsAndOldLayoutsGetTheirScale) {
  tMeritko m(nullptr);
  m.ZmenBodCary(0, 0, {}, {7.4, 0.3, 0});
  EXPECT_EQ(m.Sirka, 7);
  m.ZmenBodCary(0, 0, {}, {-3, 0, 0});
  EXPECT_EQ(m.Sirka, 1);

  // Before 6195 a bar on a layout had no scale of its own.
  TMemoryStream s;
  ZapisZakladVeVerzi(s, 6194);
  s.WriteValue<double>(100);
  ZapisString(s, QStringLiteral("Arial"));
  s.WriteValue<double>(8);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<double>(10);
  s.WriteValue<uint8_t>(1);
  s.WriteValue<uint8_t>(0);
  s.SetPosition(0);
  tTestRozvrzeni rozvrzeni;
  tMeritko k(nullptr);
  k.SetRodic(&rozvrzeni);
  k.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_TRUE(k.DvojitaCara);
  EXPECT_FALSE(k.VybarvitPrvnich10);
  Boolean opravil = false, odstranil = false;
  k.Oprav(opravil, odstranil);
  EXPECT_TRUE(opravil);
  EXPECT_EQ(k.PouzitMeritko, 1000);
  k.SetRodic(nullptr);
}

TEST_F(SeverkaAMeritko, NorthArrowPointsNorthWhateverItsAngleAndATypeBeyondFiveDrawsItsLabelAlone) {
  tSeverka s(nullptr);
  s.Uhel = 1;
  s.Zobraz(Platno, 0, 0, 0);
  // Without a drawing north is up: the arrowhead's tip lies 2r = D above the centre.
  ASSERT_FALSE(Canvas->Useky.empty());
  EXPECT_NEAR(Canvas->Useky[0].x2, 0, 1e-12);
  EXPECT_NEAR(Canvas->Useky[0].y2, 3, 1e-12);

  Canvas->Useky.clear();
  s.Typ = 6;
  s.ZobrazitOznaceniSeveru = true;
  s.Zobraz(Platno, 0, 0, 0);
  EXPECT_TRUE(Canvas->Useky.empty());
  EXPECT_TRUE(Canvas->Polygony.empty());
  ASSERT_EQ(Canvas->Texty.size(), 1u);
  EXPECT_EQ(Canvas->Texty[0].Text, QStringLiteral("S"));

  tTestRozvrzeni rozvrzeni;
  s.SetRodic(&rozvrzeni);
  s.Changed(chNovy, 0, 0);
  EXPECT_EQ(s.Prumer, 30);
  s.SetRodic(nullptr);
}

// The element's envelope, by which views and print areas find what to draw, holds the
// north label of every kind of arrow: nothing of the "S" is cut off at its edge.
TEST_F(SeverkaAMeritko, NorthArrowEnvelopeHoldsItsLabel) {
  for (const Integer typ : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(typ);
    tSeverka s(nullptr);
    s.Typ = typ;
    s.Prumer = 4;
    s.ZobrazitOznaceniSeveru = true;
    s.PripravObalku();
    Canvas->Texty.clear();
    s.Zobraz(Platno, s.X, s.Y, 0);
    ASSERT_EQ(Canvas->Texty.size(), 1u);
    const auto& t = Canvas->Texty[0];
    // The text hangs from its top at y, centred on x.
    EXPECT_LE(t.y, s.Obalka.y2);
    EXPECT_GE(t.y - t.Velikost, s.Obalka.y1);
    EXPECT_LE(t.x + t.Velikost / 2, s.Obalka.x2);
    EXPECT_GE(t.x - t.Velikost / 2, s.Obalka.x1);
  }
}
