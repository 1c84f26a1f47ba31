// The workbook reader: cells of the first sheet of an .xlsx made by openpyxl and of an
// .ods as LibreOffice writes it, shown as the user's spreadsheet shows them; damaged and
// foreign files refused with a message naming the file, leaving the reader empty.
#include "core/tests/CeskeNastaveni.h"
#include "core/XlsxExport.h"
#include "inventory/XlsxImport.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The expected texts below, such as "1,5", "PRAVDA" and "17.05.2024", are Czech forms, so the
// tests run on the fixture for Czech settings.
class XlsxImport : public CeskeNastaveni {};

// Returns void because ASSERT_TRUE needs it; a fatal failure leaves only this helper, so the
// caller wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well. The QFile closes on return,
// which puts the data on disk before a reader opens the file.
void Zapis(const QString& aSoubor, const QByteArray& aData) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aData);
}

// An .ods of the given content.xml body, zipped by Python as LibreOffice zips it.
void VytvorOds(const QString& aSoubor, const QString& aTabulka) {
  // aTabulka goes into the document unescaped as the second argument, so it must be well-formed
  // XML using only the prefixes office, table and text declared here. The script is decoded as
  // Latin-1 and so keeps to ASCII; Czech text comes in through the argument.
  static const char* skript = R"(
import sys, zipfile
obsah = ('<?xml version="1.0" encoding="UTF-8"?><office:document-content '
  'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
  'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
  'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>'
  + sys.argv[2] + '</office:spreadsheet></office:body></office:document-content>')
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet")
    z.writestr("content.xml", obsah)
)";
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(skript), aSoubor, aTabulka});
  // On a timeout or a non-zero exit code the message carries what Python wrote to its error
  // output, such as a missing module.
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
}

}  // namespace

// Covers the numbering of cells, the text form of each kind of value and the reset by Odpoj. The
// fourth row is empty but counts, because the fifth has content: PocetRadku is 5.
TEST_F(XlsxImport, CellsOfTheFirstSheetAsTheUserSeesThem) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("bunky.xlsx");
  ASSERT_NO_FATAL_FAILURE(VytvorSesit(
      soubor, QJsonArray{QJsonArray{"Název", "Výška", "Pozn"}, QJsonArray{"Tilia cordata", 1.5, "=B2*2"},
                         QJsonArray{QJsonValue(), 14, true}, QJsonArray{}, QJsonArray{"  mezery ", QJsonValue(), 1e-7}}));
  tXlsxImport t(soubor);
  t.Pripoj();
  EXPECT_EQ(t.PocetRadku(), 5);
  EXPECT_EQ(t.PocetSloupcu(), 3);
  // Rows and columns count from 1. The last entries lie outside the 3 × 5 sheet (column 0, row 0,
  // column 4, row 6) and must give an empty text, not an exception. The spaces around "mezery"
  // must survive, and a formula shows as its text, not as its result.
  const struct {
    Integer Sloupec, Radek;
    const char* Text;
  } bunky[] = {{1, 1, "Název"},  {2, 2, "1,5"},  {3, 2, "=B2*2"}, {1, 3, ""},      {2, 3, "14"},
               {3, 3, "PRAVDA"}, {1, 4, ""},     {1, 5, "  mezery "}, {3, 5, "1E-7"}, {4, 1, ""},
               {0, 1, ""},       {1, 0, ""},     {1, 6, ""}};
  for (const auto& b : bunky) EXPECT_EQ(t.Bunka(b.Sloupec, b.Radek), QString::fromUtf8(b.Text)) << b.Sloupec << "," << b.Radek;
  QStringList radek;
  // The row comes first here, while Bunka takes the column first. Four values are asked of a
  // three-column sheet, so the list must be padded with an empty text to the requested length.
  t.NactiHodnoty(2, 4, radek);
  EXPECT_EQ(radek, QStringList({"Tilia cordata", "1,5", "=B2*2", ""}));
  t.Odpoj();
  EXPECT_EQ(t.PocetRadku(), 0);
  EXPECT_TRUE(t.Bunka(1, 1).isEmpty());
}

// A round trip through the program's own exporter. "Kód" stands both in the heading of column 1
// and in the data of column 3, so both cells must resolve to the same text.
TEST_F(XlsxImport, SharedTextsOfOurOwnWorkbooks) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("nase.xlsx");
  tXlsxExport e(soubor, 3, QStringLiteral("T.T"), {QStringLiteral("Kód"), QStringLiteral("Výška"), QString()});
  e.Pripoj();
  e.ZapisRadek({QStringLiteral("A1"), 2.5, QStringLiteral("Kód")});
  // The export has to be closed before the reader opens the same file.
  e.Odpoj();
  tXlsxImport t(soubor);
  t.Pripoj();
  QStringList radek;
  // The headings take row 1, so the first exported record is row 2.
  t.NactiHodnoty(2, 3, radek);
  EXPECT_EQ(radek, QStringList({"A1", "2,5", "Kód"}));
  EXPECT_EQ(t.Bunka(1, 1), QStringLiteral("Kód"));
}

// A reader that recursed once per nested element would need 300,000 stack frames for this one
// cell.
TEST_F(XlsxImport, ADeeplyNestedTextIsReadWithoutRunningOffTheStack) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("hluboky.xlsx");
  ASSERT_NO_FATAL_FAILURE(VytvorSesit(soubor, QJsonArray{QJsonArray{"text"}}));
  QProcess p;
  // Rewrites the archive with the text wrapped in 300,000 nested elements and copies the other
  // parts as they are. Should the searched markup not occur in the sheet, nothing would be
  // replaced, the cell would still read "text" and the expectation of "dole" would fail, so the
  // test cannot pass without the nesting.
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
casti = {n: z.read(n) for n in z.namelist()}
z.close()
hloubka = 300000
list = "xl/worksheets/sheet1.xml"
casti[list] = casti[list].replace(b"<is><t>text</t></is>", b"<is>" + b"<r>" * hloubka + b"<t>dole</t>" + b"</r>" * hloubka + b"</is>")
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for n, d in casti.items():
        z.writestr(n, d)
)"), soubor});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
  tXlsxImport t(soubor);
  t.Pripoj();
  EXPECT_EQ(t.Bunka(1, 1), QStringLiteral("dole"));
}

// Repetition counts decide the positions. In row 1 one cell, two repeated empty ones and the
// number put 2.25 in column 4; the heading row and a row repeated twice make three rows. The
// 1,048,000 empty rows must not count, two paragraphs of a cell are joined by a line break, and
// the second table is ignored.
TEST_F(XlsxImport, AnOpenDocumentSheetWithRepeatedCells) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("bunky.ods");
  ASSERT_NO_FATAL_FAILURE(VytvorOds(
      soubor, QStringLiteral(
                  "<table:table table:name='A'><table:table-header-rows><table:table-row>"
                  "<table:table-cell office:value-type='string'><text:p>Kód</text:p></table:table-cell>"
                  "<table:table-cell table:number-columns-repeated='2'/>"
                  "<table:table-cell office:value-type='float' office:value='2.25'><text:p>2,25</text:p></table:table-cell>"
                  "</table:table-row></table:table-header-rows>"
                  "<table:table-row table:number-rows-repeated='2'><table:table-cell office:value-type='string'>"
                  "<text:p>a</text:p><text:p>b</text:p></table:table-cell></table:table-row>"
                  "<table:table-row table:number-rows-repeated='1048000'/></table:table>"
                  "<table:table table:name='B'><table:table-row><table:table-cell office:value-type='string'>"
                  "<text:p>jiný list</text:p></table:table-cell></table:table-row></table:table>")));
  tXlsxImport t(soubor);
  t.Pripoj();
  EXPECT_EQ(t.PocetRadku(), 3) << "trailing empty rows are no rows";
  EXPECT_EQ(t.PocetSloupcu(), 4);
  EXPECT_EQ(t.Bunka(1, 1), QStringLiteral("Kód"));
  EXPECT_EQ(t.Bunka(4, 1), QStringLiteral("2,25"));
  EXPECT_EQ(t.Bunka(1, 2), QStringLiteral("a\nb"));
  EXPECT_EQ(t.Bunka(1, 3), QStringLiteral("a\nb"));
}

TEST_F(XlsxImport, DamagedAndForeignFilesAreRefusedWithTheirName) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString dobry = slozka + QStringLiteral("dobry.xlsx");
  ASSERT_NO_FATAL_FAILURE(VytvorSesit(dobry, QJsonArray{QJsonArray{"a", 1}}));
  QFile f(dobry);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray data = f.readAll();
  // The new name is as long as the old one, so the offsets stored in the archive stay valid;
  // replace changes it both in the entry's own header and in the central directory.
  QByteArray bezDat = data;
  // The sheet's part renamed inside the archive: the workbook points at nothing.
  bezDat.replace("xl/worksheets/sheet1.xml", "xl/worksheets/sheetX.xml");
  // Each case breaks at a different stage: plain text is no archive, half an archive has lost the
  // central directory that a zip keeps at its end, and an empty file offers nothing to recognise.
  const struct {
    const char* Nazev;
    QByteArray Obsah;
  } pripady[] = {
      {"text.xlsx", "Kód;Název\n1;Tilia\n"},
      {"pulka.xlsx", data.left(data.size() / 2)},
      {"stary.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')},
      {"bezlistu.xlsx", bezDat},
      {"prazdny.xlsx", QByteArray()},
  };
  for (const auto& p : pripady) {
    const QString soubor = slozka + QString::fromLatin1(p.Nazev);
    ASSERT_NO_FATAL_FAILURE(Zapis(soubor, p.Obsah));
    tXlsxImport t(soubor);
    // ADD_FAILURE does not end the test, so the remaining cases still run. An exception of a type
    // other than EReadError is not caught here and fails the test.
    try {
      t.Pripoj();
      ADD_FAILURE() << p.Nazev << " was read";
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.Message.contains(soubor)) << e.what();
    }
    // A refused file must leave no rows behind from a partial read.
    EXPECT_EQ(t.PocetRadku(), 0) << p.Nazev;
  }
  // A missing file is told apart from an unreadable one: EFOpenError instead of EReadError.
  tXlsxImport chybi(slozka + QStringLiteral("neni.xlsx"));
  EXPECT_THROW(chybi.Pripoj(), EFOpenError);
}

// Dates and times show as the user's spreadsheet shows them under Czech settings, from
// an .xlsx (day numbers with a date style, of either day system) and an .ods alike.
TEST_F(XlsxImport, DatesAndTimesInTheUsersFormsFromEitherFormat) {
  const QString slozka = DocasnaSlozkaTestu();
  // The first row leaves the choice of number format to openpyxl; the second sets raw day numbers
  // with explicit formats, so that only the format tells a date from a plain number. The second
  // workbook stores the same date in the 1904 day system.
  static const char* skript = R"(
import sys, datetime, openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904
wb = openpyxl.Workbook()
ws = wb.active
ws.append([datetime.date(2024, 5, 17), datetime.datetime(2024, 5, 17, 14, 30), datetime.time(8, 5), 2.5])
for bunka, hodnota, format in (("A2", 45429, "dd/mm/yy;@"), ("B2", 45429.5, "yyyy-mm-dd hh:mm"),
                               ("C2", 0.25, "[h]:mm"), ("D2", 1.5, '0.00 "dny"'), ("E2", 45429, '"Rok" 0'),
                               ("F2", 59, "d.m.yyyy"), ("G2", 61, "d.m.yyyy")):
    ws[bunka] = hodnota
    ws[bunka].number_format = format
wb.save(sys.argv[1])
wb = openpyxl.Workbook()
wb.epoch = CALENDAR_MAC_1904
wb.active.append([datetime.date(2024, 5, 17)])
wb.save(sys.argv[2])
)";
  const QString xlsx = slozka + QStringLiteral("datumy.xlsx"), mac = slozka + QStringLiteral("datumy1904.xlsx");
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(skript), xlsx, mac});
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
  const QString ods = slozka + QStringLiteral("datumy.ods");
  // The displayed paragraphs differ on purpose from the typed values ("x", "08:05:00 AM", "2.50"),
  // so the test passes only if the reader formats the value attributes itself.
  ASSERT_NO_FATAL_FAILURE(VytvorOds(
      ods, QStringLiteral(
               "<table:table table:name='A'><table:table-row>"
               "<table:table-cell office:value-type='date' office:date-value='2024-05-17'><text:p>17/05/24</text:p></table:table-cell>"
               "<table:table-cell office:value-type='date' office:date-value='2024-05-17T14:30:00'><text:p>x</text:p></table:table-cell>"
               "<table:table-cell office:value-type='time' office:time-value='PT08H05M00S'><text:p>08:05:00 AM</text:p></table:table-cell>"
               "<table:table-cell office:value-type='float' office:value='2.5'><text:p>2.50</text:p></table:table-cell>"
               "</table:table-row></table:table>")));
  const QStringList prvniRadek{QStringLiteral("17.05.2024"), QStringLiteral("17.05.2024 14:30"), QStringLiteral("8:05"),
                               QStringLiteral("2,5")};
  // One expected list serves both formats, so a date must look the same whichever file it came
  // from.
  for (const QString& soubor : {xlsx, ods}) {
    SCOPED_TRACE(soubor.toStdString());
    tXlsxImport t(soubor);
    t.Pripoj();
    QStringList radek;
    t.NactiHodnoty(1, 4, radek);
    EXPECT_EQ(radek, prvniRadek);
  }
  tXlsxImport t(xlsx);
  t.Pripoj();
  QStringList radek;
  // The fraction is the part of a day: 45429.5 is noon on 17 May 2024, and 0.25 under [h]:mm is
  // 6:00.
  t.NactiHodnoty(2, 7, radek);
  // A quoted "d" or "Rok" names no date; day 59 is 28 February 1900, day 61 the 1 March
  // after the leap day that the 1900 system counts.
  EXPECT_EQ(radek, (QStringList{QStringLiteral("17.05.2024"), QStringLiteral("17.05.2024 12:00"), QStringLiteral("6:00"),
                                QStringLiteral("1,5"), QStringLiteral("45429"), QStringLiteral("28.02.1900"),
                                QStringLiteral("01.03.1900")}));
  // Day numbers of the 1904 system are 1462 lower for the same date, so reading this one by the
  // 1900 system would give a date about four years too early.
  tXlsxImport t1904(mac);
  t1904.Pripoj();
  EXPECT_EQ(t1904.Bunka(1, 1), QStringLiteral("17.05.2024"));
}

// A zip bomb: a sheet of a few hundred kilobytes that inflates to far more than any
// table of trees is refused before it is inflated, and so is a workbook whose parts
// (shared texts, styles, sheet) are too large together.
TEST_F(XlsxImport, PartsTooLargeOnceInflatedAreRefusedBeforehand) {
  const QString slozka = DocasnaSlozkaTestu();
  // The second argument pads the sheet and the third pads both the shared texts and the styles.
  // Spaces compress extremely well, which keeps the file small.
  static const char* skript = R"(
import sys, zipfile
vypln = lambda n: ' ' * n
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=1) as z:
    z.writestr("xl/workbook.xml", '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
               '<sheets><sheet name="A" sheetId="1"/></sheets></workbook>')
    z.writestr("xl/sharedStrings.xml", '<sst>' + vypln(int(sys.argv[3])) + '</sst>')
    z.writestr("xl/styles.xml", '<styleSheet>' + vypln(int(sys.argv[3])) + '</styleSheet>')
    z.writestr("xl/worksheets/sheet1.xml", '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
               '<sheetData><row><c t="inlineStr"><is><t>x</t></is></c></row>' + vypln(int(sys.argv[2]))
               + '</sheetData></worksheet>')
)";
  // The first case puts 80 MiB in the sheet alone. The second puts 45 MiB in each of three parts,
  // 135 MiB together, to exercise the limit on their sum.
  const struct {
    const char* Nazev;
    int List, Texty;
  } pripady[] = {{"bomba.xlsx", 80 << 20, 0}, {"dohromady.xlsx", 45 << 20, 45 << 20}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Nazev);
    const QString soubor = slozka + QLatin1String(c.Nazev);
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(skript), soubor,
                                                 QString::number(c.List), QString::number(c.Texty)});
    ASSERT_TRUE(p.waitForFinished(120000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    // Shows that the refusal cannot come from the size of the file on disk, which stays under 1
    // MiB.
    EXPECT_LT(QFileInfo(soubor).size(), 1 << 20);
    tXlsxImport t(soubor);
    try {
      t.Pripoj();
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      // The wording matters: a damaged workbook raises the same exception type, and only this text
      // shows that the size was the reason.
      EXPECT_TRUE(e.Message.contains(QStringLiteral("příliš velká"))) << e.what();
    }
    EXPECT_EQ(t.PocetRadku(), 0);
  }
}
