/*
 * Reads text records laid out as several file versions wrote them, then drags, measures and draws
 * a text through its public methods. The old records are built by hand in a memory stream, since
 * the layout changes with the version number. The drawing test looks at what the recording canvas
 * of the fixture collected. Points handed to the drag method are in the text's own turned frame,
 * while X and Y are on the plan.
 */
#include "canvas/Platno.h"
#include "core/Proudy.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/KodyPrvku.h"
#include "elements/VolnyText.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A text record as version aVerze wrote it: wrap mode 2, a non-zero leader mark byte
// and, where the version has one, a non-zero background byte.
void ZapisStaryText(TMemoryStream& s, int32_t aVerze) {
  ZapisZakladVeVerzi(s, aVerze);
  s.WriteValue<double>(20);
  s.WriteValue<double>(5);
  ZapisString(s, QStringLiteral("Řádek"));
  ZapisString(s, QStringLiteral("Arial"));
  s.WriteValue<double>(1);
  // Two bytes in either form, but with other meanings: 2 and 9 in the older one, 1 and 0 from 6076
  // on. Both have to come back as Zalomit true and Oriznout false.
  if (aVerze >= 6076) {
    s.WriteValue<uint8_t>(1);
    s.WriteValue<uint8_t>(0);
  } else {
    s.WriteValue<uint8_t>(2);
    s.WriteValue<uint8_t>(9);
  }
  for (int i = 0; i < 5; ++i) s.WriteValue<uint8_t>(0);
  s.WriteValue<uint8_t>(1);                     // ZarovnaniX
  if (aVerze >= 6075) s.WriteValue<uint8_t>(2);  // ZarovnaniY
  s.WriteValue<uint8_t>(1);                     // Ramecek
  s.WriteValue<uint8_t>(0);
  s.WriteValue<int16_t>(10);
  s.WriteValue<uint8_t>(1);  // Vynaseci
  // Before 5234 the byte only says that there is a mark, and 1 reads as the medium open arrow;
  // from 5234 on it holds the kind of mark itself.
  s.WriteValue<uint8_t>(aVerze >= 5234 ? skTeckaPlna : 1);
  for (int i = 0; i < 4; ++i) s.WriteValue<double>(i);
  s.WriteValue<int32_t>(120);
  s.WriteValue<double>(0.7);
  // Four bytes of colour from 6014 on, one byte from 5235 to 6013, which reads as opaque white
  // when set, and nothing at all before that, which reads as 0.
  if (aVerze >= 6014)
    s.WriteValue<uint32_t>(0x40102030u);
  else if (aVerze >= 5235)
    s.WriteValue<uint8_t>(1);
  s.SetPosition(0);
}

class VolnyText : public tZaznamovyPohled {};

}  // namespace

TEST_F(VolnyText, OlderFilesCarryTheMarkTheBackgroundAndTheWrapModeInTheirOwnForms) {
  // The versions stand on both sides of the layout changes, such as 6013 and 6014 for the
  // background, so a limit off by one shows up.
  struct {
    int32_t Verze;
    tSipkaKoty Znacka;
    TAlphaColor Pozadi;
    Boolean Zalomit;
    Byte ZarovnaniY;
  } const pripady[] = {
      {5233, skSipkaStredniOtevrena, 0, true, 0},
      {5234, skTeckaPlna, 0, true, 0},
      {5235, skTeckaPlna, 0xFFFFFFFFu, true, 0},
      {6013, skTeckaPlna, 0xFFFFFFFFu, true, 0},
      {6014, skTeckaPlna, 0x40102030u, true, 0},
      {6075, skTeckaPlna, 0x40102030u, true, 2},
      {6076, skTeckaPlna, 0x40102030u, true, 2},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Verze);
    TMemoryStream s;
    ZapisStaryText(s, p.Verze);
    tVolnyText t(nullptr);
    t.Get(s);
    // A field read in the wrong width leaves bytes over or shifts those behind it, which is also
    // why the line spacing near the end is compared.
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(t.ZnackaNaKonciCary, p.Znacka);
    EXPECT_EQ(t.PozadiBarvaBgra, p.Pozadi);
    EXPECT_EQ(t.Zalomit, p.Zalomit);
    EXPECT_FALSE(t.Oriznout);
    EXPECT_EQ(t.ZarovnaniY, p.ZarovnaniY);
    EXPECT_EQ(t.Text, QStringLiteral("Řádek"));
    EXPECT_EQ(t.Radkovani, 120);
  }
}

TEST_F(VolnyText, CornersResizeTheFrameAndTheLeaderEndStaysOnThePlan) {
  tVolnyText t(nullptr);
  // A 3-4-5 triangle: cosine 0.8 and sine 0.6, so 3 along the text moves the origin by 2.4 and 1.8
  // on the plan, and the width goes from 20 to 17.
  t.Uhel = std::atan2(3, 4);
  // Corner 0 dragged 3 along the text: narrower by 3, the origin 3 further along.
  t.ZmenBodCary(0, 0, {}, {3, 0, 0});
  EXPECT_DOUBLE_EQ(t.MaxSirka, 17);
  EXPECT_DOUBLE_EQ(t.MaxVyska, 5);
  EXPECT_NEAR(t.X, 2.4, 1e-12);
  EXPECT_NEAR(t.Y, 1.8, 1e-12);
  // The corner opposite the origin sets both sizes straight from its position; y is negative
  // because the frame hangs below the origin.
  t.ZmenBodCary(0, 2, {}, {40, -30, 0});
  EXPECT_DOUBLE_EQ(t.MaxSirka, 40);
  EXPECT_DOUBLE_EQ(t.MaxVyska, 30);
  // Past the opposite edge: no width, never a negative one.
  t.ZmenBodCary(0, 0, {}, {50, 0, 0});
  EXPECT_EQ(t.MaxSirka, 0);

  tVolnyText v(nullptr);
  v.Vynaseci = true;
  v.Uhel = 0.5;
  // The leader is stored relative to the text, so its ends are compared in plan coordinates, taken
  // before and after the drag moves the origin.
  const tBod konec = v.DejAbsSouradnice(v.SipkaX2, v.SipkaY2), zacatek = v.DejAbsSouradnice(v.SipkaX1, v.SipkaY1);
  v.ZmenBodCary(0, 3, {}, {2, -6, 0});
  const tBod novyKonec = v.DejAbsSouradnice(v.SipkaX2, v.SipkaY2), novyZacatek = v.DejAbsSouradnice(v.SipkaX1, v.SipkaY1);
  EXPECT_NEAR(novyKonec.xx, konec.xx, 1e-12);
  EXPECT_NEAR(novyKonec.yy, konec.yy, 1e-12);
  EXPECT_GT(std::hypot(novyZacatek.xx - zacatek.xx, novyZacatek.yy - zacatek.yy), 1);
}

TEST_F(VolnyText, LeaderHandlesMoveAlsoWithoutTheLeaderAndCtrlMakesItLevel) {
  tVolnyText t(nullptr);
  ASSERT_EQ(t.DejPocetBodu(1), 2);
  // With Ctrl, the start takes the height of the dragged end, here 4, which makes the leader
  // level.
  t.ZmenBodCary(1, 1, Qt::ControlModifier, {-5, 4, 0});
  EXPECT_EQ(t.SipkaX2, -5);
  EXPECT_EQ(t.SipkaY1, 4);
  // Off, the leader is neither hit nor in the envelope.
  EXPECT_GT(t.HowFar(-5, 4), 1);
  // The envelope is computed on request; with the leader counted in, it would reach left to -5.
  t.PripravObalku();
  EXPECT_GE(t.Obalka.x1, -1e-12);
  t.Vynaseci = true;
  EXPECT_NEAR(t.HowFar(-5, 4), 0, 1e-12);
}

TEST_F(VolnyText, DescribesItselfOnOneLineAndTakesPaperSizesOnALayout) {
  tVolnyText t(nullptr);
  t.Text = QStringLiteral("a\r\nb");
  tWhoAmi info;
  EXPECT_EQ(t.WhoAmI(&info, nullptr), kpVolnyText);
  // The carriage return and the line feed each turn into a space, hence two between the letters.
  EXPECT_EQ(info.Info1, QStringLiteral("Text: a  b"));

  tTestRozvrzeni rozvrzeni;
  t.SetRodic(&rozvrzeni);
  t.Changed(chNovy, 0, 0);
  EXPECT_EQ(t.Velikost, 10);
  EXPECT_EQ(t.MaxSirka, 200);
  EXPECT_EQ(t.VelikostZnacky, 5);
  EXPECT_EQ(t.SipkaX2, -20);
  // The layout is declared after the text and destroyed before it, so the text must let go of it
  // first.
  t.SetRodic(nullptr);
}

TEST_F(VolnyText, AWideGapLeavesNoNegativeBoxAndTheLeaderDrawsWithoutALayout) {
  tVolnyText t(nullptr);
  // The gap is 100 % of the size 10 on both sides: 15 - 20 is below zero, as is 5 - 20 for the
  // height, and both are held at 0.
  t.OdsazeniRameckuProcent = 100;
  t.Velikost = 10;
  t.MaxSirka = 15;
  t.Vynaseci = true;
  t.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Texty.size(), 1u);
  EXPECT_EQ(Canvas->Texty[0].Text, QStringLiteral("Text"));
  EXPECT_EQ(Canvas->Texty[0].Sirka, 0);
  EXPECT_EQ(Canvas->Texty[0].Vyska, 0);
  ASSERT_EQ(Canvas->Useky.size(), 1u);
  EXPECT_EQ(Canvas->Useky[0].x2, -2);
  EXPECT_FALSE(t.HraniceTextuPripravena);
  EXPECT_EQ(t.DejPocetCar(), 2);
}
