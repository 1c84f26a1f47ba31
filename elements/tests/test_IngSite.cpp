/*
 * Checks how a tIngSite draws itself, how it tests a protective zone and how it reads its record.
 * The first two tests use the recording canvas from the fixture's base class, whose Useky collects
 * the drawn segments and has to be cleared before each drawing. The last one works on memory
 * streams alone, so it is a plain TEST under its own suite name: GoogleTest refuses TEST and
 * TEST_F in one suite.
 */
#include "elements/IngSite.h"
#include "elements/KodyPrvku.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

class IngSite : public tZaznamovyPohled {};

}  // namespace

TEST_F(IngSite, ANewLineIsFivePiecesWithTheSymbolOnTheThird) {
  // 3 m with pieces of 0.7: five equal pieces of 0.6. Underground every other piece is
  // drawn; overground all of them. Piece 3 of a water main carries the arrowhead.
  const struct {
    Boolean Nadzemni;
    std::vector<std::pair<Double, Double>> Kusy;
  } pripady[] = {{false, {{-1.5, -0.9}, {-0.3, 0.3}, {0.9, 1.5}}},
                 {true, {{-1.5, -0.9}, {-0.9, -0.3}, {-0.3, 0.3}, {0.3, 0.9}, {0.9, 1.5}}}};
  for (const auto& c : pripady) {
    tIngSite s(nullptr);
    s.Nadzemni = c.Nadzemni;
    Canvas->Useky.clear();
    s.Zobraz(Platno, 0, 0, 0);
    std::vector<std::pair<Double, Double>> kusy;
    Integer sipka = 0;
    for (const auto& u : Canvas->Useky) {
      // The element lies along x = 0, so a segment that leaves this axis is a stroke of the
      // arrowhead. Ends are rounded to a tenth because the table is compared exactly.
      if (u.x1 == 0 && u.x2 == 0)
        kusy.emplace_back(std::round(u.y1 * 10) / 10, std::round(u.y2 * 10) / 10);
      else
        ++sipka;
    }
    EXPECT_EQ(kusy, c.Kusy) << c.Nadzemni;
    ASSERT_EQ(sipka, 2);
    // The head's strokes meet at the end of piece 3.
    EXPECT_NEAR(Canvas->Useky[2].x2, 0, 1e-12);
    EXPECT_NEAR(Canvas->Useky[2].y2, 0.3, 1e-12);
  }
}

TEST_F(IngSite, TheZoneIsMeasuredToTheLineAndItsEnds) {
  tIngSite s(nullptr);
  s.Typ = 3;  // a gas main: 1 m by default
  // The line runs from y = −1.5 to 1.5. Exactly 1 m away still counts as inside; past the end, 2.4
  // is 0.9 m off and 2.6 is 1.1 m off.
  const struct {
    Double x, y;
    Boolean Uvnitr;
  } body[] = {{1.2, 0, false}, {0.9, 0, true}, {1.0, 0, true}, {-1.0, 1.0, true}, {0, 2.4, true}, {0, 2.6, false}};
  for (const auto& b : body) EXPECT_EQ(s.PorusujeOchrannePasmo(nullptr, b.x, b.y), b.Uvnitr) << b.x << " " << b.y;
  EXPECT_TRUE(s.PorusujeOchrannePasmo(nullptr, tArrayOfDoublePoint{{-20, 0}, {20, 0}})) << "crossing";
  s.StdOchrPasmo = false;
  s.OchrPasmo = 0;
  EXPECT_TRUE(s.PorusujeOchrannePasmo(nullptr, tArrayOfDoublePoint{{-20, 0}, {20, 0}})) << "crossing, whatever the width";
  EXPECT_FALSE(s.PorusujeOchrannePasmo(nullptr, tArrayOfDoublePoint{{-20, 5}, {20, 5}}));
  s.StdOchrPasmo = true;
  s.Changed(chMazani, 0, 0);
  EXPECT_FALSE(s.PorusujeOchrannePasmo(nullptr, 0, 0)) << "being deleted";
  EXPECT_FALSE(s.PorusujeOchrannePasmo(nullptr, tArrayOfDoublePoint{{-20, 0}, {20, 0}}));
}

TEST(IngSiteZaznam, OlderFilesKeepTheScaleAndCutRecordsAreRefused) {
  tIngSite s(nullptr);
  s.Typ = 6;
  s.Nadzemni = true;
  s.OchrPasmo = 2.5;
  s.MeritkoCar = 3;
  TMemoryStream m;
  s.Put(m);
  const std::vector<uint8_t> data = m.Data();
  // Before 6072 the record ends before the scale.
  TMemoryStream stary;
  // The record is written by hand, field by field, so the order and width of each value matter. It
  // stops at the zone's 2.5, and the scale then has to come out as 1.
  ZapisZakladVeVerzi(stary, 6071);
  stary.WriteValue<SmallInt>(1);
  stary.WriteValue<Integer>(2);
  stary.WriteValue<Integer>(0xF001);
  stary.WriteValue<Double>(0);
  stary.WriteValue<Double>(0);
  for (const Double y : {-1.5, 1.5}) {
    stary.WriteValue<Double>(0);
    stary.WriteValue<Double>(y);
    stary.WriteValue<Byte>(0);
  }
  for (const Byte b : {Byte{6}, Byte{1}, Byte{1}}) stary.WriteValue<Byte>(b);
  stary.WriteValue<Double>(2.5);
  stary.SetPosition(0);
  tIngSite n(nullptr);
  n.Get(stary);
  EXPECT_EQ(stary.Zbyva(), 0);
  EXPECT_EQ(n.MeritkoCar, 1);
  EXPECT_EQ(n.OchrPasmo, 2.5);
  EXPECT_TRUE(n.Nadzemni);
  // Each proper prefix of the current record has to throw, down to the empty one.
  for (size_t delka = 0; delka < data.size(); ++delka) {
    TMemoryStream kratky(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(delka)));
    tIngSite k(nullptr);
    EXPECT_THROW(k.Get(kratky), EReadError) << delka;
  }
  tWhoAmi info;
  EXPECT_EQ(s.WhoAmI(&info, nullptr), kpIngSite);
  EXPECT_EQ(info.KKat, 31);
}
