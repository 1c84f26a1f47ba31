// Workbooks for the spreadsheet program, read back by openpyxl: the header and its look,
// texts kept as text, numbers as numbers, empty cells, the column widths; the old file
// kept when writing fails; without a file name the desktop gets the workbook.
#include "core/tests/ZaznamSpousteni.h"
#include "core/XlsxExport.h"
#include "platform/Vyjimky.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Writes three rows after Pripoj but leaves out Odpoj, so each test decides whether the export is
// finished or abandoned. With the header the finished sheet has four rows.
void Zapis(tXlsxExport& e) {
  e.Pripoj();
  e.ZapisRadek({QStringLiteral("Rostlina"), 12.5, QStringLiteral("0123")});
  e.ZapisRadek({QStringLiteral("Lavička s dlouhým názvem pro šířku sloupce"), std::monostate{}, 7.0, 99.0});
  e.ZapisRadek({QStringLiteral("Cesta")});
}

}  // namespace

TEST(XlsxExport, TheSheetHoldsTheHeaderTextsNumbersAndEmptyCells) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("seznam.xlsx");
  tXlsxExport e(soubor, 3, QStringLiteral("t.t"), {QStringLiteral("Prvek"), QStringLiteral("Plocha"), QStringLiteral("Kód")});
  Zapis(e);
  // Odpoj finishes the workbook and returns its path, so the file can be read back only after this
  // call.
  EXPECT_EQ(e.Odpoj(), soubor);
  const QJsonObject x = PrectiXlsx(soubor);
  const QJsonArray radky = x[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 4);
  // Each cell comes back as a pair, its kind at index 0 ("n" or "s") and its value at index 1. Row
  // 0 is the header, so the first row written is row 1.
  const auto bunka = [&](int r, int s) { return radky[r].toArray()[s].toArray(); };
  EXPECT_EQ(bunka(0, 2)[1].toString(), QStringLiteral("Kód"));
  EXPECT_EQ(bunka(1, 1), (QJsonArray{QStringLiteral("n"), 12.5}));
  EXPECT_EQ(bunka(1, 2), (QJsonArray{QStringLiteral("s"), QStringLiteral("0123")})) << "a text column keeps its zeros";
  // The std::monostate in the second row becomes an empty cell, not a zero or an empty text.
  EXPECT_TRUE(bunka(2, 1)[1].isNull());
  EXPECT_EQ(bunka(2, 2)[1].toDouble(), 7) << "a fourth cell beyond the columns is dropped";
  EXPECT_EQ(radky[2].toArray().size(), 3);
  EXPECT_EQ(bunka(3, 0)[1].toString(), QStringLiteral("Cesta"));
  EXPECT_EQ(x[QStringLiteral("fill")].toString(), QStringLiteral("FFFFFF00"));
  EXPECT_EQ(x[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
  EXPECT_EQ(x[QStringLiteral("titles")].toString(), QStringLiteral("$1:$1"));
  EXPECT_EQ(x[QStringLiteral("format")].toString(), QStringLiteral("@"));
  // The widths follow the columns: the first holds the long bench name, the second only short
  // contents.
  const QJsonArray sirky = x[QStringLiteral("widths")].toArray();
  EXPECT_GT(sirky[0].toDouble(), 40) << "fitted to the long name";
  EXPECT_LT(sirky[1].toDouble(), 10);
}

// A workbook is a file like any other the user saves: readable by others as the umask
// allows, not private like the scratch file it was written as. A name of two lines breaks
// where the spreadsheet breaks lines, in a cell that wraps.
TEST(XlsxExport, TheWorkbookHasTheUsualModeAndBreaksLinesInWrappingCells) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("radky.xlsx");
  // The umask belongs to the whole process, so it is fixed here to make the expected mode certain
  // and put back after the export. A usual file mode of 0666 without the bits of 022 gives 0644.
  const mode_t maska = ::umask(022);
  {
    tXlsxExport e(soubor, 2, QStringLiteral("T."), {QStringLiteral("Název")});
    e.Pripoj();
    // Both a Unicode line separator and a CR LF pair must end up as a single line feed. "Buk" has
    // no break, so its cell must not wrap.
    e.ZapisRadek({QStringLiteral("Tilia cordata") + QChar::LineSeparator + QStringLiteral("lípa srdčitá"), 2.0});
    e.ZapisRadek({QStringLiteral("Acer\r\njavor")});
    e.ZapisRadek({QStringLiteral("Buk")});
    e.Odpoj();
  }
  ::umask(maska);
  struct stat udaje {};
  // The mode is read by stat itself, which takes the name in the file system's encoding. The
  // assertion stops the test if there is no file, as udaje would then hold no real mode.
  ASSERT_EQ(::stat(QFile::encodeName(soubor).constData(), &udaje), 0);
  EXPECT_EQ(udaje.st_mode & 07777, 0644u);
  // The script reads rows 2 to 4 of the first column, since row 1 holds the header.
  const QJsonObject x = SpustPythonJson(R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({"cells": [[ws.cell(r, 1).value, bool(ws.cell(r, 1).alignment.wrap_text)] for r in (2, 3, 4)]}))
)", {soubor});
  EXPECT_EQ(x[QStringLiteral("cells")].toArray(),
            (QJsonArray{QJsonArray{QStringLiteral("Tilia cordata\nlípa srdčitá"), true},
                        QJsonArray{QStringLiteral("Acer\njavor"), true}, QJsonArray{QStringLiteral("Buk"), false}}));
}

TEST(XlsxExport, AFailedWriteKeepsTheOldFileAndAnUnfinishedExportWritesNothing) {
  const QString slozka = DocasnaSlozkaTestu();
  {
    // The folder "neni" is never created, so the failure must already come from Pripoj, before a
    // row is written.
    tXlsxExport e(slozka + QStringLiteral("neni/seznam.xlsx"), 1, QStringLiteral("T"), {});
    EXPECT_THROW(e.Pripoj(), EWriteError);
  }
  const QString soubor = slozka + QStringLiteral("stary.xlsx");
  {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("puvodni");
  }
  {
    // The export goes out of scope without Odpoj. Its destructor must drop the rows written so far
    // and leave the file at the target path as it was.
    tXlsxExport e(soubor, 1, QStringLiteral("T"), {});
    Zapis(e);
  }
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("puvodni"));
  // The listing covers the whole test folder, so it would also show a file left by the failed
  // Pripoj above.
  EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("stary.xlsx")}) << "no scratch file left";
}

TEST(XlsxExport, WithoutAFileNameTheDesktopOpensTheWorkbook) {
  // The recorder has to exist before the export is finished, because Odpoj is what asks the
  // desktop to open the workbook.
  tZaznamSpousteniVeHre zaznam;
  tXlsxExport e({}, 2, QStringLiteral("TN"), {QStringLiteral("A"), QStringLiteral("B")});
  Zapis(e);
  const QString soubor = e.Odpoj();
  EXPECT_EQ(zaznam.Otevrene, QStringList{QUrl::fromLocalFile(soubor).toString()});
  EXPECT_EQ(PrectiXlsx(soubor)[QStringLiteral("rows")].toArray().size(), 4);
  // The test gave no path, so the workbook is removed by the name that Odpoj returned.
  QFile::remove(soubor);
}
