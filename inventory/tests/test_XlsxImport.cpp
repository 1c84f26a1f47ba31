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

#include <gtest/gtest.h>

namespace {

class XlsxImport : public CeskeNastaveni {};

void Zapis(const QString& aSoubor, const QByteArray& aData) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aData);
}

// An .ods of the given content.xml body, zipped by Python as LibreOffice zips it.
void VytvorOds(const QString& aSoubor, const QString& aTabulka) {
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
  ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
}

}  // namespace

TEST_F(XlsxImport, CellsOfTheFirstSheetAsTheUserSeesThem) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("bunky.xlsx");
  ASSERT_NO_FATAL_FAILURE(VytvorSesit(
      soubor, QJsonArray{QJsonArray{"Název", "Výška", "Pozn"}, QJsonArray{"Tilia cordata", 1.5, "=B2*2"},
                         QJsonArray{QJsonValue(), 14, true}, QJsonArray{}, QJsonArray{"  mezery ", QJsonValue(), 1e-7}}));
  tXlsxImport t(soubor);
  t.Pripoj();
  EXPECT_EQ(t.PocetRadku(), 5);
  EXPECT_EQ(t.PocetSloupcu(), 3);
  const struct {
    Integer Sloupec, Radek;
    const char* Text;
  } bunky[] = {{1, 1, "Název"},  {2, 2, "1,5"},  {3, 2, "=B2*2"}, {1, 3, ""},      {2, 3, "14"},
               {3, 3, "PRAVDA"}, {1, 4, ""},     {1, 5, "  mezery "}, {3, 5, "1E-7"}, {4, 1, ""},
               {0, 1, ""},       {1, 0, ""},     {1, 6, ""}};
  for (const auto& b : bunky) EXPECT_EQ(t.Bunka(b.Sloupec, b.Radek), QString::fromUtf8(b.Text)) << b.Sloupec << "," << b.Radek;
  QStringList radek;
  t.NactiHodnoty(2, 4, radek);
  EXPECT_EQ(radek, QStringList({"Tilia cordata", "1,5", "=B2*2", ""}));
  t.Odpoj();
  EXPECT_EQ(t.PocetRadku(), 0);
  EXPECT_TRUE(t.Bunka(1, 1).isEmpty());
}

TEST_F(XlsxImport, SharedTextsOfOurOwnWorkbooks) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("nase.xlsx");
  tXlsxExport e(soubor, 3, QStringLiteral("T.T"), {QStringLiteral("Kód"), QStringLiteral("Výška"), QString()});
  e.Pripoj();
  e.ZapisRadek({QStringLiteral("A1"), 2.5, QStringLiteral("Kód")});
  e.Odpoj();
  tXlsxImport t(soubor);
  t.Pripoj();
  QStringList radek;
  t.NactiHodnoty(2, 3, radek);
  EXPECT_EQ(radek, QStringList({"A1", "2,5", "Kód"}));
  EXPECT_EQ(t.Bunka(1, 1), QStringLiteral("Kód"));
}

TEST_F(XlsxImport, ADeeplyNestedTextIsReadWithoutRunningOffTheStack) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("hluboky.xlsx");
  ASSERT_NO_FATAL_FAILURE(VytvorSesit(soubor, QJsonArray{QJsonArray{"text"}}));
  QProcess p;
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
  QByteArray bezDat = data;
  // The sheet's part renamed inside the archive: the workbook points at nothing.
  bezDat.replace("xl/worksheets/sheet1.xml", "xl/worksheets/sheetX.xml");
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
    try {
      t.Pripoj();
      ADD_FAILURE() << p.Nazev << " was read";
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.Message.contains(soubor)) << e.what();
    }
    EXPECT_EQ(t.PocetRadku(), 0) << p.Nazev;
  }
  tXlsxImport chybi(slozka + QStringLiteral("neni.xlsx"));
  EXPECT_THROW(chybi.Pripoj(), EFOpenError);
}
