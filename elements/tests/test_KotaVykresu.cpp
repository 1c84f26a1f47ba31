/*
 * Exercises a dimension element through its public fields: the text it composes, the value each
 * kind measures, what a typed-in value does to its points, how it draws and how it settles after a
 * point is dragged. The elements are built with a null parent, and drawing is read back from the
 * calls recorded in the fixture's Canvas. BodyKoty[1] and [2] are the measured points and
 * BodyKoty[0] places the label, all relative to X, Y and Uhel. A fresh element already measures 4,
 * from x = -2 to 2, and several cases rely on that.
 */
#include "canvas/Platno.h"
#include "elements/KodyPrvku.h"
#include "core/Uhly.h"
#include "elements/KotaVykresu.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamovePlatno.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

class KotaVykresu : public tZaznamovyPohled {
protected:
  tCeskeCislo Cesky;
};

}  // namespace

TEST_F(KotaVykresu, TextDropsTrailingZerosAndTheSeparatorUnlessAsked) {
  // The unit changes the scale before the decimals are cut: 2.5 in unit 4 becomes 2500, and the
  // one decimal asked for is a zero, so it goes together with its comma.
  struct {
    SmallInt Druh, Mist, Jednotka;
    Boolean Nuly, UvadetJednotku;
    Double Delka;
    const char* Text;
  } const pripady[] = {
      {dkSikma, 2, 0, false, false, 4, "4"},
      {dkSikma, 2, 0, false, false, 3.5, "3,5"},
      {dkSikma, 2, 0, true, false, 3.5, "3,50"},
      {dkSikma, 0, 0, false, false, 100, "100"},
      {dkSikma, 2, 0, false, false, 1234.5, "1_234,5"},
      {dkSikma, 1, 4, false, true, 2.5, "2_500 mm"},
      {dkSikma, 2, 5, false, true, 0.125, "12,5 %"},
      // A damaged count of decimals formats as it can.
      {dkSikma, -7, 0, false, false, 3.25, "3"},
      {dkSouradniceXY, 2, 0, false, false, 4, "1,5; -2"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Text);
    tKotaVykresu k(nullptr);
    k.Druh = p.Druh;
    k.PocetDesetinnychMist = p.Mist;
    k.Jednotka = p.Jednotka;
    k.PonechatKoncoveNuly = p.Nuly;
    k.UvadetJednotku = p.UvadetJednotku;
    k.BodyKoty[1] = {-p.Delka / 2, 0};
    k.BodyKoty[2] = {p.Delka / 2, 0};
    // The coordinate kind ignores the length set above. Point 1 is replaced, and the text is its
    // plan position: 1 + 0.5 and -1 - 1.
    if (p.Druh == dkSouradniceXY) {
      k.X = 1;
      k.Y = -1;
      k.BodyKoty[1] = {0.5, -1};
    }
    // The underscore stands for the thousands separator, so the table does not depend on which
    // character the settings hold.
    EXPECT_EQ(k.DejTextKoty(), QString::fromUtf8(p.Text).replace(u'_', FormatSettings().ThousandSeparator));
  }
  tKotaVykresu k(nullptr);
  k.PredponaTextu = QStringLiteral("L=");
  k.PriponaTextu = QStringLiteral(" ↔");
  EXPECT_EQ(k.DejTextKoty(), QStringLiteral("L=4 ↔"));
}

TEST_F(KotaVykresu, KindsMeasureInTheElementsOwnFrame) {
  tKotaVykresu k(nullptr);
  k.Uhel = 0.7;
  // The points are 3 apart across and 4 up, hence 5 on the slant. Turning the element by 0.7 must
  // not change these values.
  k.BodyKoty[1] = {-1, -2};
  k.BodyKoty[2] = {2, 2};
  const struct {
    SmallInt Druh;
    Double Hodnota;
  } pripady[] = {{dkSikma, 5}, {dkVodorovna, 3}, {dkSvisla, 4}, {dkJednoducha, 5}, {dkVyskaRelativni, 0}, {11, 0}};
  for (const auto& p : pripady) {
    k.Druh = p.Druh;
    EXPECT_DOUBLE_EQ(k.HodnotaKoty(0, false), p.Hodnota) << p.Druh;
  }
  // A coordinate belongs to the plan, not to the element's frame, so here the rotation does count.
  k.Druh = dkSouradniceX;
  EXPECT_NEAR(k.HodnotaKoty(0, false), std::cos(0.7) * -1 - std::sin(0.7) * -2, 1e-12);
}

TEST_F(KotaVykresu, SettingAValueResizesLengthsAboutTheirMiddleAndMovesCoordinates) {
  tKotaVykresu k(nullptr);
  k.NastavKotuNaHodnotu(8);
  EXPECT_DOUBLE_EQ(k.BodyKoty[1].xx, -4);
  EXPECT_DOUBLE_EQ(k.BodyKoty[2].xx, 4);
  EXPECT_EQ(k.DejTextKoty(), QStringLiteral("8"));

  // A slanted 4 m dimension shown in centimetres.
  k.BodyKoty[1] = {0, 0};
  k.BodyKoty[2] = {2.4, 3.2};
  k.Jednotka = 3;
  // The length grows from 4 to 5 about the middle (1.2, 1.6), giving ends (-0.3, -0.4) and (2.7,
  // 3.6). The two x values therefore still add up to 2.4.
  k.NastavKotuNaHodnotu(500);
  EXPECT_NEAR(k.HodnotaKoty(0, false), 5, 1e-12);
  EXPECT_NEAR(k.BodyKoty[1].xx + k.BodyKoty[2].xx, 2.4, 1e-12);

  tKotaVykresu v(nullptr);
  v.Druh = dkVyskaRelativni;
  // This kind takes no typed value, so the points stay at their defaults.
  v.NastavKotuNaHodnotu(8);
  EXPECT_EQ(v.BodyKoty[1].xx, -2);

  // The labelled point moves to x = 2.5 m and keeps its y and its label's offset.
  tKotaVykresu x(nullptr);
  x.Druh = dkSouradniceX;
  x.Jednotka = 4;
  x.Y = 7;
  x.BodyKoty[0] = {1, 1};
  x.BodyKoty[1] = {0.5, -2};
  // The origin moves onto the labelled point: Y becomes 7 - 2 = 5, point 1 becomes zero, and the
  // label keeps its offset (1, 1) - (0.5, -2) = (0.5, 3).
  x.NastavKotuNaHodnotu(2500);
  EXPECT_DOUBLE_EQ(x.X, 2.5);
  EXPECT_DOUBLE_EQ(x.Y, 5);
  EXPECT_EQ(x.BodyKoty[1], (tBod{0, 0}));
  EXPECT_EQ(x.BodyKoty[0], (tBod{0.5, 3}));
}

TEST_F(KotaVykresu, DrawsAboveItsLineAndTurnsTheTextOverOnlyGoingDown) {
  tKotaVykresu k(nullptr);
  k.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Texty.size(), 1u);
  EXPECT_EQ(Canvas->Texty[0].Text, QStringLiteral("4"));
  EXPECT_NEAR(Canvas->Texty[0].y, 1.1, 1e-12);
  EXPECT_EQ(Canvas->Texty[0].AlignY, 1);
  // Two extension lines, then the dimension line at y = 1 between the arrows.
  const auto& cara = Canvas->Useky.back();
  EXPECT_DOUBLE_EQ(cara.y1, 1);
  EXPECT_DOUBLE_EQ(cara.y2, 1);

  // Exactly π/2 still reads upright, while 2.5 points to the left and 3π/2 points down, so both
  // get an extra half turn.
  const struct {
    Double Uhel;
    Boolean Obraceny;
  } smery[] = {{3 * std::numbers::pi / 2, true}, {std::numbers::pi / 2, false}, {0.3, false}, {2.5, true}};
  for (const auto& s : smery) {
    tKotaVykresu d(nullptr);
    d.Druh = dkJednoducha;
    d.BodyKoty[1] = {0, 0};
    d.BodyKoty[2] = {std::cos(s.Uhel), std::sin(s.Uhel)};
    Canvas->Texty.clear();
    d.Zobraz(Platno, 0, 0, 0);
    // Both sides are normalized so that a full turn of difference, as between 5π/2 and π/2, does
    // not count.
    const Double ocekavany = NormalizujUhelRad(s.Uhel + (s.Obraceny ? std::numbers::pi : 0));
    EXPECT_NEAR(NormalizujUhelRad(Canvas->Texty[0].Uhel), ocekavany, 1e-9) << s.Uhel;
  }
}

TEST_F(KotaVykresu, APointDragKeepsEverythingInPlace) {
  tKotaVykresu k(nullptr);
  k.X = 10;
  k.Uhel = std::numbers::pi / 2;
  k.ZmenBodCary(0, 2, {}, {4, 0, 0});
  // Plan positions are taken before ZmenilBod, which rewrites both the points and the origin.
  const tBod b1 = k.DejAbsSouradnice(k.BodyKoty[1]), b2 = k.DejAbsSouradnice(k.BodyKoty[2]);
  // The origin goes back to the middle of the points: -2 and 4 become -3 and 3. That shift of 1
  // along the element's own x axis, turned by 90°, raises Y from 0 to 1 and leaves X alone.
  EXPECT_FALSE(k.ZmenilBod(nullptr, 0, 2));
  EXPECT_NEAR(k.BodyKoty[1].xx, -3, 1e-12);
  EXPECT_NEAR(k.X, 10, 1e-12);
  EXPECT_NEAR(k.Y, 1, 1e-12);
  const tBod n1 = k.DejAbsSouradnice(k.BodyKoty[1]), n2 = k.DejAbsSouradnice(k.BodyKoty[2]);
  EXPECT_NEAR(n1.xx, b1.xx, 1e-12);
  EXPECT_NEAR(n2.yy, b2.yy, 1e-12);
}
