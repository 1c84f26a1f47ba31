/*
 * Exercises a measuring line that starts at X, Y, ends at the relative KonecX, KonecY and carries
 * points given by their offset from it and their distance along it. Drawing is read back from the
 * recording Canvas, where the line's own two texts come first and the texts of the points follow.
 * The other tests cover conversion between plan and line coordinates, editing through vertex
 * indices and reading streams of two versions.
 */
#include "canvas/Platno.h"
#include "core/Proudy.h"
#include "elements/KodyPrvku.h"
#include "elements/MerickaPrimka.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

class MerickaPrimka : public tZaznamovyPohled {
protected:
  tCeskeCislo Cesky;
};

}  // namespace

TEST_F(MerickaPrimka, ANewLineRunsThreeMetresNorthWithItsLengthBesideTheEnd) {
  tMerickaPrimka m(nullptr);
  m.Zobraz(Platno, 0, 0, 0);
  ASSERT_FALSE(Canvas->Useky.empty());
  EXPECT_EQ(Canvas->Useky[0].y2, 3);
  ASSERT_EQ(Canvas->Texty.size(), 2u);
  EXPECT_EQ(Canvas->Texty[1].Text, QStringLiteral("3,00"));
  // Beside the end, on the line's right (+x) and towards its end.
  EXPECT_NEAR(Canvas->Texty[1].x, 0.4, 1e-12);
  EXPECT_NEAR(Canvas->Texty[1].y, 3.9, 1e-12);

  // The number of decimals is limited when drawn: 12 prints nine and -1 prints none.
  const struct {
    SmallInt Mist;
    const char* Text;
  } mista[] = {{12, "3,000000000"}, {-1, "3"}, {0, "3"}};
  for (const auto& p : mista) {
    m.PocetDesetinnychMist = p.Mist;
    Canvas->Texty.clear();
    m.Zobraz(Platno, 0, 0, 0);
    EXPECT_EQ(Canvas->Texty[1].Text, QString::fromUtf8(p.Text));
  }
}

TEST_F(MerickaPrimka, TextsRunAcrossTheLineAndUpsideDownOnALineOfNoLength) {
  const struct {
    Double KonecX, KonecY, Uhel;
  } pripady[] = {{0, 3, 0}, {3, 0, -std::numbers::pi / 2}, {0, -3, std::numbers::pi}, {0, 0, std::numbers::pi}};
  for (const auto& p : pripady) {
    tMerickaPrimka m(nullptr);
    m.KonecX = p.KonecX;
    m.KonecY = p.KonecY;
    m.PridejOrtoBod(-1.5, 0, QString());
    Canvas->Texty.clear();
    m.Zobraz(Platno, 0, 0, 0);
    ASSERT_EQ(Canvas->Texty.size(), 4u);
    // The angle is compared without normalizing, so -π instead of π would fail although the
    // direction is the same.
    for (const auto& t : Canvas->Texty) EXPECT_NEAR(t.Uhel, p.Uhel, 1e-12) << p.KonecX << " " << p.KonecY;
  }
}

TEST_F(MerickaPrimka, PointsLieByOffsetAndStationAndLabelOnTheOtherSide) {
  tMerickaPrimka m(nullptr);
  m.X = 10;
  m.Y = 20;
  Double x = -1.5, y = 2;
  // Both conversions overwrite their arguments, so the second one starts from the first one's
  // result and has to undo it. The line runs north, so the offset -1.5 goes to the left and the
  // station 2 goes up.
  m.Lokalni2Absolutni(x, y);
  EXPECT_DOUBLE_EQ(x, 8.5);
  EXPECT_DOUBLE_EQ(y, 22);
  m.Absolutni2Lokalni(x, y);
  EXPECT_DOUBLE_EQ(x, -1.5);
  EXPECT_DOUBLE_EQ(y, 2);

  m.PridejOrtoBod(-1.5, 2, QString());
  m.Zobraz(Platno, m.X, m.Y, 0);
  ASSERT_EQ(Canvas->Texty.size(), 4u);
  EXPECT_EQ(Canvas->Texty[2].Text, QStringLiteral("1,50"));
  EXPECT_EQ(Canvas->Texty[3].Text, QStringLiteral("2,00"));
  // The point lies to the left of the line, so its station is written on the right, beyond x = 10.
  EXPECT_GT(Canvas->Texty[3].x, 10);
  EXPECT_EQ(Canvas->Texty[3].AlignX, 0);

  // Too short for its label: one perpendicular and "offset @ station".
  m.Body[0].X = 0.1;
  Canvas->Texty.clear();
  m.Zobraz(Platno, m.X, m.Y, 0);
  EXPECT_EQ(Canvas->Texty.back().Text, QStringLiteral("0,10 @ 2,00"));

  tMerickaPrimka nula(nullptr);
  // Without a length there is no direction to measure along, and at the origin the values come
  // back unchanged.
  nula.KonecY = 0;
  Double u = 1, v = 2;
  nula.Lokalni2Absolutni(u, v);
  EXPECT_EQ(u, 1);
  EXPECT_EQ(v, 2);
}

TEST_F(MerickaPrimka, VertexEditingKeepsTheOtherPartsInPlaceAndSortsNewPoints) {
  tMerickaPrimka m(nullptr);
  m.PridejOrtoBod(1, 1, QString());
  m.PridejOrtoBod(1, 2.5, QString());
  const tBod bod = m.DejAbsBodCary(1, 1);
  // The start moves to (1, 1) and the end stays at (0, 3) in the plan, so the relative end becomes
  // (-1, 2). The points keep their offset and station, which is why their plan positions change.
  m.ZmenBodCary(0, 0, {}, {1, 1, 0});
  EXPECT_EQ(m.X, 1);
  EXPECT_EQ(m.KonecX, -1);
  EXPECT_EQ(m.KonecY, 2);
  EXPECT_EQ(m.Body[1].Y, 2.5);
  EXPECT_NE(m.DejAbsBodCary(1, 1).xx, bod.xx);

  SmallInt cara = 0;
  Integer index = 0;
  m.PridejBod(m.X - 0.5, m.Y + 1.5, cara, index);
  EXPECT_EQ(cara, 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(m.Body.size(), 3u);
  m.OdstranBod(1, 2, cara, index);
  EXPECT_EQ(cara, -1);
  EXPECT_EQ(m.Body.size(), 2u);
  // The search allows a tiny relative difference in position, but the text has to match.
  EXPECT_EQ(m.NajdiOrtoBod(m.Body[1].X, m.Body[1].Y * (1 + 1e-13), QString()), 1);
  EXPECT_EQ(m.NajdiOrtoBod(m.Body[1].X, m.Body[1].Y, QStringLiteral("x")), -1);
}

TEST_F(MerickaPrimka, OlderFilesKeepTwoDecimalsAndADamagedCountIsRefused) {
  for (const int32_t verze : {6012, 6013}) {
    TMemoryStream s;
    ZapisZakladVeVerzi(s, verze);
    s.WriteValue<double>(0);
    s.WriteValue<double>(5);
    ZapisString(s, QStringLiteral("A"));
    s.WriteValue<uint8_t>(0);
    ZapisString(s, QStringLiteral("Arial"));
    s.WriteValue<double>(0.5);
    s.WriteValue<uint8_t>(0);
    s.WriteValue<uint8_t>(0);
    // The count of decimals is in the stream only from 6013 on. Writing it for 6012 would shift
    // the fields that follow.
    if (verze > 6012) s.WriteValue<int16_t>(4);
    s.WriteValue<int32_t>(0);
    s.SetPosition(0);
    tMerickaPrimka m(nullptr);
    m.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(m.PocetDesetinnychMist, verze > 6012 ? 4 : 2);
  }

  tMerickaPrimka m(nullptr);
  m.PridejOrtoBod(1, 1, QString());
  TMemoryStream s;
  m.Put(s);
  std::vector<uint8_t> b = s.Data();
  // The count in front of the one 20-byte point claims a billion.
  b[b.size() - 20 - 4 + 3] = 0x40;
  TMemoryStream poskozeny(b);
  tMerickaPrimka k(nullptr);
  EXPECT_THROW(k.Get(poskozeny), EReadError);
}
