#include "platform/Vyjimky.h"
#include "printing/InfoOStrance.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupStranky.h"

#include <gtest/gtest.h>

TEST(InfoOStrance, PrinterPixelsGiveMarginsRoundedOutwardsAndPrintableSizeInwards) {
  tInfoOStrance s;
  s.DpiX = s.DpiY = 600;
  s.xOffsetPx = s.yOffsetPx = 100;
  s.PotisknutelnaSirkaPx = 4760;
  s.StrSirkaPx = 4960;
  s.PotisknutelnaVyskaPx = 6816;
  s.StrVyskaPx = 7016;
  s.OdvodMilimetry();
  EXPECT_EQ(s.OkrajLevyMmPresne, 42333);
  EXPECT_EQ(s.OkrajLevyMm, 43000);
  EXPECT_NEAR(s.PotisknutelnaSirkaMmPresne, 201.5067, 1e-4);
  EXPECT_EQ(s.PotisknutelnaSirkaMm, 2015000);
  EXPECT_EQ(s.StrSirkaMmPresne, 2099733);
  EXPECT_EQ(s.StrSirkaMm, 2100000);
  EXPECT_EQ(s.OkrajPravyMmPresne, 42333);
  EXPECT_EQ(s.OkrajPravyMm, 42000);

  // No resolution: zero millimetres rather than a division by zero.
  tInfoOStrance nic;
  nic.StrSirkaPx = 4960;
  nic.OdvodMilimetry();
  EXPECT_EQ(nic.StrSirkaMm, 0);
  EXPECT_EQ(nic.OkrajLevyMm, 0);
}

TEST(InfoOStrance, ExportSheetIsAllPrintableWithTheOffsetAsMargin) {
  tInfoOStrance s;
  s.PripravInfoOStranceProExport(220, 270, 10, 10, 600);
  EXPECT_EQ(s.StrSirkaPx, 5197);  // 5196.85 and a bit more counts whole
  EXPECT_EQ(s.PotisknutelnaSirkaPx, s.StrSirkaPx);
  EXPECT_EQ(s.xOffsetPx, 236);
  EXPECT_EQ(s.PocetX, 1);
  EXPECT_EQ(s.PouzitRozliseni, 600);
  EXPECT_EQ(s.PouzitOkrajL1Mm, 0);
}

TEST(InfoOStrance, RenderResolutionIsClampedAndDefaultsTo600) {
  const std::pair<Integer, Integer> pripady[] = {{0, 600}, {-3, 600}, {5, 10}, {300, 300}, {20000, 10000}};
  for (const auto& [zadano, pouzito] : pripady) EXPECT_EQ(RozliseniVystupu(zadano), pouzito) << zadano;
}

TEST(InfoOStrance, PaperFormats) {
  struct {
    Double w, h;
    Integer index;
    const char* text;
    Boolean naSirku;
  } pripady[] = {{210, 297, 4, "A4", false}, {297, 210, 4, "A4", true},  {300, 200, 3, "A3", true},
                 {1000, 1300, -1, "", false}, {1300, 1000, -1, "", true}, {220, 200, 4, "A4", true},
                 {900, 1300, -1, "", false}};
  for (const auto& p : pripady) {
    QString text;
    Boolean naSirku = !p.naSirku;
    EXPECT_EQ(DejFormatPapiru(MmNaDelku(p.w), MmNaDelku(p.h), text, naSirku), p.index) << p.w << "x" << p.h;
    EXPECT_EQ(text, QString::fromLatin1(p.text));
    EXPECT_EQ(naSirku, p.naSirku) << p.w << "x" << p.h;
  }
}

TEST(SeznamStranek, RangesOpenEndsAndLimit) {
  struct {
    const char* text;
    std::vector<Integer> stranky;
  } pripady[] = {{"1-3, 6", {1, 2, 3, 6}}, {"-3", {1, 2, 3}},   {"3-", {3}},
                 {"5-2", {5}},             {"2-4-6", {2, 3, 4, 5, 6}}, {"12-99", {12, 13, 14, 15, 16, 17, 18, 19, 20}},
                 {"", {}},                 {"7;9", {7, 9}}};
  for (const auto& p : pripady) {
    tSeznamStranek s;
    s.NastavStranky(QString::fromUtf8(p.text), 20);
    for (Integer n = 1; n <= 20; ++n)
      EXPECT_EQ(s.Obsahuje(n), std::count(p.stranky.begin(), p.stranky.end(), n) > 0) << p.text << " page " << n;
  }
}

TEST(SeznamStranek, NumbersApartByBlanksOrOtherCharactersAreRefused) {
  tSeznamStranek s;
  try {
    s.NastavStranky(QStringLiteral("1 2"), 20);
    FAIL() << "1 2 must not read as 12";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Zadaný rozsah stránek obsahuje neplatný znak (' ')."));
  }
  EXPECT_FALSE(s.Obsahuje(12));
  try {
    s.NastavStranky(QStringLiteral("abc"), 20);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Zadaný rozsah stránek obsahuje neplatný znak ('a')."));
  }
  EXPECT_THROW(s.NastavStranky(QStringLiteral("99999999999"), 20), Exception);
}

namespace {

// An A4 portrait printer with 4.2 mm unprintable margins.
tInfoOStrance TiskarnaA4(Double aOkraj) {
  tInfoOStrance s;
  s.StrSirkaMm = s.StrSirkaMmPresne = MmNaDelku(210);
  s.StrVyskaMm = s.StrVyskaMmPresne = MmNaDelku(297);
  s.OkrajLevyMm = s.OkrajPravyMm = s.OkrajHorniMm = s.OkrajDolniMm = MmNaDelku(aOkraj);
  s.PotisknutelnaSirkaMm = MmNaDelku(210 - 2 * aOkraj);
  s.PotisknutelnaVyskaMm = MmNaDelku(297 - 2 * aOkraj);
  s.DpiX = s.DpiY = 600;
  return s;
}

}  // namespace

TEST(StrankyRozvrzeni, SheetsAcrossFollowTheRestAndAnExactRestNeedsNoExtraSheet) {
  tRozvrzeniTisku rt(nullptr);
  rt.MinLevy = rt.MinPravy = rt.MinHorni = rt.MinDolni = MmNaDelku(10);
  rt.PresahX = rt.PresahY = 0;
  rt.Vyska = MmNaDelku(250);
  const std::pair<Double, Integer> pripady[] = {{190, 1}, {391.6, 2}, {400, 3}, {593.2, 3}, {593.3, 4}};
  for (const auto& [sirka, pocet] : pripady) {
    rt.Sirka = MmNaDelku(sirka);
    tInfoOStrance s = TiskarnaA4(4.2);
    SpocitejStrankyRozvrzeni(s, rt);
    EXPECT_EQ(s.PocetX, pocet) << sirka;
    EXPECT_EQ(s.PocetY, 1);
    EXPECT_EQ(s.PouzitOkrajL1Mm, MmNaDelku(10));
    EXPECT_EQ(s.PouzitOkrajL3Mm, MmNaDelku(4.2));
  }
  // An overlap that eats a whole middle sheet cannot be cut.
  rt.Sirka = MmNaDelku(1000);
  rt.PresahX = MmNaDelku(202);
  tInfoOStrance s = TiskarnaA4(4.2);
  SpocitejStrankyRozvrzeni(s, rt);
  EXPECT_EQ(s.PocetX, 0);
}
