// The list of irrigation elements: its three tables by scope and by section, the flow
// bars, and the printed report in both languages.
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "databanks/ZavlahySouhrny.h"
#include "platform/ModalniBeh.h"
#include "printing/NahledReportu.h"
#include "printing/Report.h"
#include "printing/ZavlahyReport.h"
#include "printing/ZavlahyRep.h"
#include "testing/NastrojePdf.h"
#include "printing/tests/TabulkaTestu.h"
#include "printing/tests/ProjektSeZavlahou.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The rows from column 2 on, after the row number and the colour.
QStringList Radky(const QTableWidget* t) { return RadkyTabulky(t, 2); }

// Whether some pixel of the table's picture has the colour.
bool MaBarvu(QTableWidget* t, QRgb aBarva) {
  // The cast is unchecked, so the table must belong to a TrZavlahyRep window.
  auto* okno = static_cast<TrZavlahyRep*>(t->window());
  okno->show();
  // The table's direct parent must be the tab page itself. Its page is brought to the front so
  // that the table is shown when its picture is taken.
  okno->pcStranky->setCurrentWidget(t->parentWidget());
  const QImage obraz = t->grab().toImage().convertToFormat(QImage::Format_RGB32);
  okno->hide();
  // The mask drops the alpha byte, so a colour written as 0xFF0000 and one made by qRgb, which
  // sets alpha to 255, compare alike. The scan stops at the first match.
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if ((obraz.pixel(x, y) & 0xFFFFFF) == (aBarva & 0xFFFFFF)) return true;
  return false;
}

// With the Czech number format, as the designers read the lists.
class ZavlahyRep : public testing::Test {
protected:
  void SetUp() override {
    FormatSettings() = TFormatSettings::ZLokalu(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    VytvorZavlahuZahrady(Projekt);
  }
  void TearDown() override { FormatSettings() = fPuvodni; }
  tProjekt Projekt;

private:
  TFormatSettings fPuvodni = FormatSettings();
};

}  // namespace

TEST_F(ZavlahyRep, TablesSumUpBySectionOrAllTogether) {
  TrZavlahyRep okno;
  okno.Nastav(&Projekt);
  // Grouped by section, then by kind: two sprinklers of 120,00 make 240,00. The one in Záhon has
  // no flow to show, so its last two cells stay empty.
  EXPECT_EQ(Radky(okno.grPostrikovace), (QStringList{"Trávník|2|Aqua|R-4|120,00|240,00", "Trávník|1|Aqua|R-4|150,00|150,00",
                                                      "Záhon|1|Beta|R-4||"}));
  EXPECT_EQ(Radky(okno.grPotrubi), (QStringList{"Trávník|0,75|3,0", "Záhon|0,5|3,0"}));
  EXPECT_EQ(Radky(okno.grSekce), (QStringList{"Trávník|0,750|3|1|3,0", "Záhon|1,000|1||3,0"}));
  EXPECT_EQ(okno.grPostrikovace->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(okno.grSekce->item(1, 0)->text(), QStringLiteral("2"));
  // Only the coloured section shows its colour, and the flows their bars.
  EXPECT_TRUE(MaBarvu(okno.grSekce, 0xFF0000));
  EXPECT_TRUE(MaBarvu(okno.grSekce, qRgb(0x8D, 0xD9, 0xFF)));

  okno.ePodleSekci->click();
  // Without sections the first column is empty and the section table shrinks to one row of sums:
  // 0,750 + 1,000 = 1,750, 3 + 1 = 4 sprinklers and 3,0 + 3,0 = 6,0 of pipe. The pipes now run by
  // diameter, with 0,5 first.
  EXPECT_EQ(Radky(okno.grPostrikovace),
            (QStringList{"|2|Aqua|R-4|120,00|240,00", "|1|Aqua|R-4|150,00|150,00", "|1|Beta|R-4||"}));
  EXPECT_EQ(Radky(okno.grPotrubi), (QStringList{"|0,5|3,0", "|0,75|3,0"}));
  EXPECT_EQ(Radky(okno.grSekce), (QStringList{"|1,750|4|1|6,0"}));
  // A merged row belongs to no single section, so it carries no section colour.
  EXPECT_FALSE(MaBarvu(okno.grSekce, 0xFF0000));
}

TEST_F(ZavlahyRep, ScopeOfVisibleOrWorkingLayerElements) {
  // Everything but the first sprinkler goes to a hidden layer.
  while (Projekt.Vrstvy->Count() < 2) Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  // Starts at 1, so element 0 stays where it was; the expected row below needs that element to be
  // a sprinkler.
  for (Integer i = 1; i < Projekt.VsechnyPrvky->GetCount(); ++i) Projekt.VsechnyPrvky->GetItem(i)->Vrstva = 1;
  TrZavlahyRep okno;
  okno.Nastav(&Projekt);
  // Counted before any scope is chosen: the elements on the hidden layer are included.
  EXPECT_EQ(okno.grPostrikovace->rowCount(), 3);
  // Both scopes must give the same row, since the one element left visible also lies on the
  // working layer.
  for (QRadioButton* r : {okno.ePrvkyViditelne, okno.ePrvkyPracovniVrstva}) {
    r->click();
    EXPECT_EQ(Radky(okno.grPostrikovace), (QStringList{"Trávník|1|Aqua|R-4|120,00|120,00"})) << r->objectName().toStdString();
    EXPECT_EQ(okno.grPotrubi->rowCount(), 0);
  }
  okno.ePrvkyVsechny->click();
  EXPECT_EQ(okno.grPotrubi->rowCount(), 2);
}

TEST_F(ZavlahyRep, WithoutFlowsNoBarsAndTheLastPageIsShownFirst) {
  for (Integer i = 0; i < Projekt.VsechnyPrvky->GetCount(); ++i)
    if (auto* s = dynamic_cast<tZavlahaPostrikovac*>(Projekt.VsechnyPrvky->GetItem(i))) s->Prutok = 0;
  {
    TrZavlahyRep okno;
    okno.Nastav(&Projekt);
    // With every flow at zero the fourth column equals the number of sprinklers, 3 of 3 and 1 of
    // 1, while the pipe lengths do not change.
    EXPECT_EQ(Radky(okno.grSekce), (QStringList{"Trávník|0,000|3|3|3,0", "Záhon|0,000|1|1|3,0"}));
    EXPECT_FALSE(MaBarvu(okno.grSekce, qRgb(0x8D, 0xD9, 0xFF)));
    // The first window is destroyed at the end of this block, so the page the next one opens on
    // must have been kept outside it.
    okno.pcStranky->setCurrentIndex(2);
  }
  TrZavlahyRep okno;
  EXPECT_EQ(okno.pcStranky->currentIndex(), 2);
  // Puts the remembered page back to the first, so that windows in later tests do not open on the
  // third.
  okno.pcStranky->setCurrentIndex(0);
}

TEST_F(ZavlahyRep, ReportListsThePartsWithTheirSumsInCzechOrSlovak) {
  tZavlahySouhrnPostrikovacu postrikovace;
  tZavlahySouhrnVsechPotrubi potrubi;
  tZavlahySouhrnVsechSekci sekce;
  // The summaries are built once and both languages print from them, so the numbers expected below
  // are the same in each pass.
  Projekt.VsechnyPrvky->SestavSouhrnZavlah(postrikovace, potrubi, sekce, 0);
  const int16_t jazyk = Konfigurace().JazykSestavy;
  for (const int16_t j : {int16_t(0), int16_t(1)}) {
    Konfigurace().JazykSestavy = j;
    tReport r;
    PripravReportZavlah(r, postrikovace, potrubi, sekce, *Projekt.OznaceniZavlah);
    r.Priprav();
    // The language number is part of the name, so the second pass does not overwrite the first
    // PDF.
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zavlahy%1.pdf").arg(j);
    r.UlozPdf(soubor);
    const QString text =
        Spust(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")}).simplified();
    const bool sk = j == 1;
    EXPECT_TRUE(text.contains(sk ? QStringLiteral("Zoznam prvkov závlah") : QStringLiteral("Seznam prvků závlah")));
    EXPECT_TRUE(text.contains(sk ? QStringLiteral("Postrekovače") : QStringLiteral("Postřikovače")));
    EXPECT_TRUE(text.contains(sk ? QStringLiteral("Priemer potrubia (\")") : QStringLiteral("Průměr potrubí [\"]")));
    // The section part keeps its Czech headings.
    EXPECT_TRUE(text.contains(QStringLiteral("Počet postřikovačů")));
    // Sprinklers: 4 of them for 390; pipes: 6 m; sections: 1.75 m³/h.
    EXPECT_TRUE(text.contains(sk ? QStringLiteral("4 Celkom: 390,00") : QStringLiteral("4 Celkem: 390,00")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("6,0 ") + (sk ? QStringLiteral("Celkom:") : QStringLiteral("Celkem:"))));
    // The section part is not translated, so "Celkem:" is expected in the Slovak report too. The 4
    // counts sprinklers and 6,0 is the pipe length.
    EXPECT_TRUE(text.contains(QStringLiteral("1,750 Celkem: 4 6,0")));
    EXPECT_TRUE(text.contains(QStringLiteral("Strana 1 z 1")));
  }
  // The language is global and this fixture does not restore it, so the test does. The checks
  // above are EXPECT, so a failed one does not skip this line.
  Konfigurace().JazykSestavy = jazyk;
}

TEST_F(ZavlahyRep, PrintButtonOpensThePreviewOfTheReport) {
  TrZavlahyRep okno;
  okno.Nastav(&Projekt);
  QString titulek;
  // Must be queued before the click, which does not return until the preview closes.
  NaplanujModalniKrok([&](QDialog& d) {
    titulek = d.windowTitle();
    StiskniEsc(d);
  });
  const QList<QPushButton*> tisky = okno.findChildren<QPushButton*>();
  // The button is found by its caption, whose & marks the keyboard shortcut.
  const auto tisk = std::find_if(tisky.begin(), tisky.end(), [](QPushButton* b) { return b->text() == QStringLiteral("&Tisk"); });
  // Dereferencing the end iterator would be undefined, so the test stops here if there is no such
  // button.
  ASSERT_NE(tisk, tisky.end());
  (*tisk)->click();
  EXPECT_EQ(titulek, QStringLiteral("Seznam prvků závlah"));
  // No step left waiting proves that a dialog did open and the step ran in it.
  EXPECT_EQ(PocetModalnichKroku(), 0);
}
