/*
 * Reads, writes and draws small drawings to check their text styles, standard records and draw
 * order. Input is built from code and value pairs by DxfText and loaded by NactiDxf, or a fresh
 * tDxf gets its records from CreateStandardValues. Saved output is split at CRLF, so a code or
 * value is matched as a whole list item, and the draw order is seen through the recording canvas
 * of tKresbaDxf.
 */
#include "DxfTestu.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfTabulky.h"
#include "platform/Proud.h"

#include <gtest/gtest.h>

TEST(DxfTabulky, TextStylesReadAndWriteTheirFontFlags) {
  auto d = NactiDxf(DxfText({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "STYLE", "0", "STYLE", "2", "Standard",
                             "0", "STYLE", "2", "standard", "1000", "Arial", "1071", "50331648", "0", "ENDTAB", "0",
                             "ENDSEC", "0", "EOF"}));
  // The two records differ only in the case of their name, so they end as one style that carries
  // the later spelling.
  ASSERT_EQ(d->Styles.Count(), 1);
  const tDxfStyle* s = d->Styles.GetStyle(QStringLiteral("STANDARD"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Name, QStringLiteral("standard"));
  EXPECT_TRUE(s->Bold && s->Italic);
  EXPECT_EQ(s->FontName_Pouzit(), QStringLiteral("Arial"));

  d->Header.SetDxfVersion(Dxf2000);
  TMemoryStream z;
  d->SaveToStream(z, Dxf2000);
  const QStringList r = QString::fromLatin1(z.DejByteArray()).split("\r\n");
  const qsizetype i = r.indexOf("1071");
  // indexOf gives -1 for a missing code, so this must stop the test before r[i + 1] is read.
  ASSERT_GT(i, 0);
  EXPECT_EQ(r[i + 1], QStringLiteral("50331648"));
  EXPECT_EQ(r.indexOf("40", r.indexOf("STYLE")), -1) << "no height 0";
}

TEST(DxfTabulky, NewDrawingsHaveTheStandardRecordsAndEveryTable) {
  tDxf d;
  d.CreateStandardValues();
  tDxfStyle* standard = d.Styles.GetStyleByParameters(QStringLiteral("Arial"), false, false, true);
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->Name, QStringLiteral("Standard"));
  // With the last argument false a missing style gives null; the same search with true creates it.
  EXPECT_EQ(d.Styles.GetStyleByParameters(QStringLiteral("Arial"), true, false, false), nullptr);
  EXPECT_EQ(d.Styles.GetStyleByParameters(QStringLiteral("Arial"), true, false, true)->Name, QStringLiteral("Style_2"));
  EXPECT_NE(d.LTypes.GetLType(QStringLiteral("continuous")), nullptr);
  d.Header.SetDxfVersion(Dxf2018);
  TMemoryStream s;
  d.SaveToStream(s, Dxf2018);
  const QStringList r = QString::fromLatin1(s.DejByteArray()).split("\r\n");
  // Whole items are counted, so TABLES does not add to the nine.
  EXPECT_EQ(r.count("TABLE"), 9);
  EXPECT_EQ(r.count("DICTIONARY"), 2);
  EXPECT_TRUE(r.contains("ACAD_GROUP"));
}

TEST(DxfTabulky, TheSortTableSetsTheDrawOrderInThePlan) {
  tKresbaDxf k;
  const QByteArray data = DxfText({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "5", "2A", "10", "1", "0", "LINE", "5",
                                   "2B", "10", "2", "0", "LINE", "5", "2C", "10", "3", "0", "ENDSEC", "0", "SECTION",
                                   "2", "OBJECTS", "0", "SORTENTSTABLE", "5", "99", "331", "2A", "5", "2D", "0",
                                   "ENDSEC", "0", "EOF"});
  auto d = NactiDxf(data);
  EXPECT_EQ(d->SortEntsTable.Count(), 1);
  // A handle that the table does not list sorts as itself.
  EXPECT_EQ(d->SortEntsTable.GetSortHandle(0x2B), 0x2Bu);
  Boolean prerusil = false;
  d->Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
  const auto& u = k.Zaznam->Useky;
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(u[0].x1, 2);
  EXPECT_EQ(u[1].x1, 3);
  EXPECT_EQ(u[2].x1, 1);
  // The file order stays for everything else.
  EXPECT_EQ(dynamic_cast<const tDxfLine*>(d->Entities.GetItem(0))->St.x, 1);
}
