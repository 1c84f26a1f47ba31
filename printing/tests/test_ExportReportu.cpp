// A report with a Czech table saved in every format beside PDF and read back by the
// field's readers: openpyxl, python3-odf, pandoc and Python's csv give the same texts
// and cells, numbers staying numbers in the workbooks.
#include "core/Format.h"
#include "platform/ModalniBeh.h"
#include "printing/ExportReportu.h"
#include "printing/NahledReportu.h"
#include "printing/Report.h"
#include "printing/tests/CteniReportu.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

const std::vector<QStringList> RadkyTabulky{
    {QStringLiteral("Název"), QStringLiteral("Počet"), QStringLiteral("Cena")},
    {QStringLiteral("Javor mléč"), QStringLiteral("3"), QStringLiteral("1 234,50")},
    {QStringLiteral("Řez; \"zmlazovací\""), QStringLiteral("1"), QStringLiteral("80,00")},
};

void NaplnReport(tReport& r) {
  r.Nazev = QStringLiteral("Seznam rostlin");
  QTextCursor c(&r.Dokument);
  c.insertText(QStringLiteral("Seznam rostlin"));
  c.insertBlock();
  QTextTable* t = c.insertTable(static_cast<int>(RadkyTabulky.size()), 3);
  for (int i = 0; i < static_cast<int>(RadkyTabulky.size()); ++i)
    for (int s = 0; s < 3; ++s) t->cellAt(i, s).firstCursorPosition().insertText(RadkyTabulky[i][s]);
}

QJsonArray Ocekavane(bool aSNadpisem) {
  QJsonArray radky;
  if (aSNadpisem) radky.append(QJsonArray{QStringLiteral("Seznam rostlin")});
  for (const QStringList& r : RadkyTabulky) radky.append(QJsonArray::fromStringList(r));
  return radky;
}

}  // namespace

TEST(ExportReportu, NumbersReadAsTheyShowInTheReportsLanguageAndOnlyThey) {
  const TFormatSettings cesky = TFormatSettings::ZLokalu(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  const TFormatSettings anglicky = TFormatSettings::ZLokalu(QLocale(QLocale::English, QLocale::UnitedStates));
  const struct {
    const TFormatSettings& Jazyk;
    const char* Text;
    bool Cislo;
    double Hodnota;
  } pripady[] = {{cesky, "1 234,50", true, 1234.5}, {cesky, "-7", true, -7},      {cesky, "1\u00a0000", true, 1000},
                 {cesky, "12,5", true, 12.5},       {cesky, "1-3", false, 0},     {cesky, "12 ks", false, 0},
                 {cesky, "1,2,3", false, 0},        {cesky, "", false, 0},        {cesky, "1234 567", false, 0},
                 {cesky, "007", false, 0},          {cesky, "0,5", true, 0.5},    {cesky, "1.5", false, 0},
                 {anglicky, "1,128", true, 1128},   {anglicky, "1,185.25", true, 1185.25},
                 {anglicky, "12.5", true, 12.5},    {anglicky, "-1 234.5", true, -1234.5},
                 {anglicky, "1,5", false, 0},       {anglicky, "1,2345", false, 0}, {anglicky, "1.2.3", false, 0}};
  for (const auto& p : pripady) {
    double x = 0;
    EXPECT_EQ(tCislaBunekReportu(p.Jazyk).Precti(QString::fromUtf8(p.Text), x), p.Cislo) << p.Text;
    if (p.Cislo) EXPECT_DOUBLE_EQ(x, p.Hodnota) << p.Text;
  }
}

// The workbooks hold the numbers the report shows, written in the language it was made in.
TEST(ExportReportu, WorkbooksHoldTheNumbersOfTheReportsLanguage) {
  const TFormatSettings puvodni = FormatSettings();
  const QString slozka = DocasnaSlozkaTestu();
  for (const QLocale& jazyk : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
    FormatSettings() = TFormatSettings::ZLokalu(jazyk);
    tReport r;
    r.Sestav = [](tReport& aR) {
      QTextCursor c(&aR.Dokument);
      QTextTable* t = c.insertTable(1, 3);
      for (int s = 0; s < 3; ++s)
        t->cellAt(0, s).firstCursorPosition().insertText(Format(QStringLiteral("%n"), {std::array{1128.0, 1185.25, 3.5}[s]}));
    };
    // Made in one language, saved after the program's settings changed.
    r.Priprav();
    FormatSettings() = puvodni;
    for (const char* pripona : {"xlsx", "ods"}) {
      SCOPED_TRACE(jazyk.name().toStdString() + " " + pripona);
      const QString soubor = slozka + QStringLiteral("cisla.") + QLatin1String(pripona);
      UlozReport(r, soubor, pripona[0] == 'x' ? tFormatReportu::Xlsx : tFormatReportu::Ods);
      EXPECT_EQ(SpustPythonJson(CteniReportu, {QLatin1String(pripona), soubor})[QStringLiteral("cisla")].toArray(),
                (QJsonArray{1128, 1185.25, 3.5}));
    }
  }
}

TEST(ExportReportu, EveryFormatReadsBackWithTheSameTextsAndCells) {
  tReport r;
  NaplnReport(r);
  const QString slozka = DocasnaSlozkaTestu();
  ASSERT_EQ(RadkyReportu(r.Dokument).size(), 4u);
  for (const tPopisFormatuReportu& f : FormatyReportu()) {
    const QString soubor = slozka + QStringLiteral("rostliny") + QLatin1String(f.Pripona);
    SCOPED_TRACE(soubor.toStdString());
    UlozReport(r, soubor, f.Format);
    switch (f.Format) {
      case tFormatReportu::Xlsx:
      case tFormatReportu::Ods: {
        const QJsonObject v = SpustPythonJson(CteniReportu, {QLatin1String(f.Pripona).mid(1), soubor});
        QJsonArray radky = v[QStringLiteral("radky")].toArray();
        // The workbook's numbers come back as numbers: compare them apart from the texts.
        EXPECT_EQ(v[QStringLiteral("cisla")].toArray(), (QJsonArray{3, 1234.5, 1, 80}));
        if (f.Format == tFormatReportu::Ods)
          EXPECT_EQ(v[QStringLiteral("mimetype")].toString(), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
        ASSERT_EQ(radky.size(), 4);
        EXPECT_EQ(radky[0].toArray(), QJsonArray{QStringLiteral("Seznam rostlin")});
        for (int i = 0; i < 3; ++i) EXPECT_EQ(radky[i + 1].toArray()[0].toString(), RadkyTabulky[i][0]);
        break;
      }
      case tFormatReportu::Csv: {
        const QJsonObject v = SpustPythonJson(CteniReportu, {QStringLiteral("csv"), soubor});
        QJsonArray radky = Ocekavane(true);
        // Numbers without their grouping, so that a spreadsheet takes them for numbers.
        QJsonArray javor = radky[2].toArray();
        javor[2] = QStringLiteral("1234,50");
        radky[2] = javor;
        EXPECT_EQ(v[QStringLiteral("radky")].toArray(), radky);
        EXPECT_EQ(v[QStringLiteral("cisla")].toArray(), (QJsonArray{3, 1234.5, 1, 80}));
        EXPECT_TRUE(v[QStringLiteral("bom")].toBool());
        break;
      }
      default: {
        QStringList druhy;
        if (f.Format == tFormatReportu::Rtf) druhy = {QStringLiteral("rtf")};
        if (f.Format == tFormatReportu::Odt) druhy = {QStringLiteral("odt"), QStringLiteral("odt-odf")};
        if (f.Format == tFormatReportu::Html) druhy = {QStringLiteral("html")};
        if (f.Format == tFormatReportu::Text) druhy = {QStringLiteral("txt")};
        for (const QString& druh : druhy) {
          const QJsonObject v = SpustPythonJson(CteniReportu, {druh, soubor});
          const QString text = v[QStringLiteral("text")].toString();
          if (f.Format == tFormatReportu::Odt)
            EXPECT_EQ(v[QStringLiteral("mimetype")].toString(), QStringLiteral("application/vnd.oasis.opendocument.text"));
          for (const QStringList& radek : RadkyTabulky)
            for (const QString& b : radek) EXPECT_TRUE(text.contains(b)) << druh.toStdString() << ": " << b.toStdString() << "\n" << text.toStdString();
          EXPECT_TRUE(text.contains(QStringLiteral("Seznam rostlin")));
        }
      }
    }
  }
}

// "Exportovat..." in the preview: the format follows the chosen filter and its extension
// is added to a name typed without it.
TEST(ExportReportu, ThePreviewSavesInTheChosenFilterAddingItsExtension) {
  tReport r;
  r.Sestav = [](tReport& aR) { NaplnReport(aR); };
  const QString slozka = DocasnaSlozkaTestu();
  for (const char* pripona : {".ods", ".rtf"}) {
    SCOPED_TRACE(pripona);
    NaplanujModalniKrok([&](QDialog& d) {
      auto& nahled = dynamic_cast<TNahledReportuForm&>(d);
      NaplanujModalniKrok([&](QDialog& f) {
        auto& dialog = dynamic_cast<QFileDialog&>(f);
        const QStringList filtry = dialog.nameFilters();
        const auto i = std::find_if(filtry.begin(), filtry.end(),
                                    [&](const QString& aFiltr) { return aFiltr.contains(QLatin1String(pripona)); });
        ASSERT_NE(i, filtry.end());
        dialog.selectNameFilter(*i);
        dialog.selectFile(slozka + QStringLiteral("seznam"));
        UkonciModalne(f, mrOk);
      });
      nahled.aExport->trigger();
      nahled.aZavrit->trigger();
    });
    ZobrazReportVNahledu(r, true, 1);
    EXPECT_EQ(PocetModalnichKroku(), 0);
    EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("seznam") + QLatin1String(pripona)));
  }
  const QJsonObject ods = SpustPythonJson(CteniReportu, {QStringLiteral("ods"), slozka + QStringLiteral("seznam.ods")});
  EXPECT_EQ(ods[QStringLiteral("radky")].toArray().size(), 4);
  const QString rtf = SpustPythonJson(CteniReportu, {QStringLiteral("rtf"), slozka + QStringLiteral("seznam.rtf")})
                          [QStringLiteral("text")]
                              .toString();
  EXPECT_TRUE(rtf.contains(QStringLiteral("Řez; \"zmlazovací\"")));
}
