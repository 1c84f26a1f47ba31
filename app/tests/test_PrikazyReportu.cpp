// The list commands of a plan window: the list of irrigation elements (1121), the
// marking dialog (1120), whose OK marks the project changed, the plant list (1038) and
// the plant list saved as text (1037) and from its print preview as ODS and RTF.
#include "app/tests/HlavniOknoTestu.h"
#include "editors/ZavlahyOznaceniForm.h"
#include "elements/PopiskyZavlahy.h"
#include "platform/ModalniBeh.h"
#include "printing/LegendaZobrazForm.h"
#include "printing/NahledReportu.h"
#include "printing/ZavlahyRep.h"
#include "printing/tests/CteniReportu.h"
#include "printing/tests/ProjektSRostlinami.h"
#include "printing/tests/ProjektSeZavlahou.h"
#include "printing/tests/TabulkaTestu.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonArray>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs the list commands on a plan that holds a garden's irrigation, to which some tests add
// plants and a databank. Commands open modal dialogs, so the step that handles a dialog is planned
// before the command or the button that opens it. Where one dialog opens another, the steps are
// nested in the same way and the dialogs close from the innermost outwards. The tests then check
// the project, the rows read from the dialog or the saved files, and that no step is left over.
class PrikazyZavlah : public tHlavniOknoSPlanem {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(tHlavniOknoSPlanem::SetUp());
    VytvorZavlahuZahrady(*Plan->Projekt());
    Plan->Projekt()->SetZmeneno(false);
  }
};

}  // namespace

TEST_F(PrikazyZavlah, TheListShowsTheProjectsIrrigation) {
  ASSERT_TRUE(Plan->ZnaPrikaz(1121));
  // A count that no table can have, so a step that did not run is not taken for an empty list.
  int radku = -1;
  NaplanujModalniKrok([&](QDialog& d) {
    radku = dynamic_cast<TrZavlahyRep&>(d).grPostrikovace->rowCount();
    StiskniEsc(d);
  });
  Plan->ZpracujPrikaz(1121, 0);
  EXPECT_EQ(radku, 3);
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_FALSE(Plan->Projekt()->Zmeneno());
}

TEST_F(PrikazyZavlah, TheMarkingChangesTheProjectOnOkOnly) {
  ASSERT_TRUE(Plan->ZnaPrikaz(1120));
  tProjekt& p = *Plan->Projekt();
  // Shared by both runs, so that they differ in nothing but the way the dialog is closed.
  // setChecked gives the same state whatever the box showed before.
  const auto zaskrtni = [](QDialog& d) { dynamic_cast<TZavlahyOznaceniForm&>(d).ePostrikovacSekce->setChecked(true); };
  NaplanujModalniKrok([&](QDialog& d) {
    zaskrtni(d);
    StiskniEsc(d);
  });
  Plan->ZpracujPrikaz(1120, 0);
  EXPECT_FALSE(p.OznaceniZavlah->PostrikovacSekce);
  // Also the starting point of the second run: the mark found after OK can then come from that OK
  // alone.
  EXPECT_FALSE(p.Zmeneno());
  NaplanujModalniKrok([&](QDialog& d) {
    zaskrtni(d);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  Plan->ZpracujPrikaz(1120, 0);
  EXPECT_TRUE(p.OznaceniZavlah->PostrikovacSekce);
  EXPECT_TRUE(p.Zmeneno());
}

TEST_F(PrikazyZavlah, ThePlantListShowsTheLegendOfThePlanAsItIsNow) {
  // Held in a variable so that it lasts until the command has built the list.
  const tTestovaciDatabanka databanka(RostlinySeznamu());
  tProjekt& p = *Plan->Projekt();
  tProjektSRostlinami::PridejRostliny(p);
  p.SetZmeneno(false);
  ASSERT_TRUE(Plan->ZnaPrikaz(1038));
  QStringList radky;
  NaplanujModalniKrok([&](QDialog& d) {
    radky = RadkyTabulky(dynamic_cast<TLegendaZobrazForm&>(d).Grid);
    StiskniEsc(d);
  });
  Plan->ZpracujPrikaz(1038, 0);
  // Each string is one row with a bar after every cell. In these rows the last cell is the sum of
  // the two before it, an empty one counting as zero: 2 and 1 give 3 for the lime, nothing and 1
  // give 1 for the spruce.
  EXPECT_EQ(radky, (QStringList{"1|Picea abies\nsmrk ztepilý||1|1|", "2|Tilia cordata\nlípa srdčitá|2|1|3|",
                                "3|Corylus avellana\nlíska obecná|3||3|"}))
      << "numbered on the way, conifers first";
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_FALSE(p.Zmeneno());
}

TEST_F(PrikazyZavlah, ThePlantListIsSavedAsTextWhereTheUserChooses) {
  const tTestovaciDatabanka databanka(RostlinySeznamu());
  tProjekt& p = *Plan->Projekt();
  tProjektSRostlinami::PridejRostliny(p);
  p.SetZmeneno(false);
  // Given without an ending; the file is looked for with .txt below, so the ending has to be added
  // on the way.
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("rostliny");
  // A file left from an earlier run would satisfy the checks even if nothing were saved.
  QFile::remove(soubor + QStringLiteral(".txt"));
  ASSERT_TRUE(Plan->ZnaPrikaz(1037));
  NaplanujModalniKrok([&](QDialog& d) {
    dynamic_cast<QFileDialog&>(d).selectFile(soubor);
    UkonciModalne(d, mrOk);
  });
  Plan->ZpracujPrikaz(1037, 0);
  QFile f(soubor + QStringLiteral(".txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The tabs on both sides show that the name is a field of its own within the line.
  EXPECT_TRUE(f.readAll().contains("\tTilia cordata\t"));
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_FALSE(p.Zmeneno());
}

// The plant list's print preview opens at the top of its first page: the page's upper
// edge with the title is in view.
TEST_F(PrikazyZavlah, ThePlantListPreviewOpensAtTheTopOfThePage) {
  const tTestovaciDatabanka databanka(RostlinySeznamu());
  tProjektSRostlinami::PridejRostliny(*Plan->Projekt());
  NaplanujModalniKrok([&](QDialog& d) {
    // Planned from inside the list's step, because aTisk below opens the preview while the list is
    // still open. The trigger returns when the preview has closed, and Esc then closes the list.
    NaplanujModalniKrok([&](QDialog& n) {
      auto& nahled = dynamic_cast<TNahledReportuForm&>(n);
      // Lets the event loop lay out the pages and settle the scroll position before it is
      // measured.
      QTest::qWait(200);
      // The print preview widget does not offer its view, so it is found among the child objects.
      auto* pohled = nahled.Nahled->findChild<QGraphicsView*>();
      ASSERT_NE(pohled, nullptr);
      const QScrollBar& svisly = *pohled->verticalScrollBar();
      ASSERT_GT(svisly.maximum(), svisly.minimum()) << "the page fits the window; nothing to scroll";
      // The pages' outline in pixels of the visible area: a negative top means that the upper edge
      // has been scrolled out of sight.
      const QRect stranky = pohled->mapFromScene(pohled->scene()->itemsBoundingRect()).boundingRect();
      EXPECT_GE(stranky.top(), 0);
      // The edge has to lie in the top eighth, so within the first 100 pixels of a view 800 high.
      EXPECT_LT(stranky.top(), pohled->viewport()->height() / 8);
      nahled.aZavrit->trigger();
    });
    dynamic_cast<TLegendaZobrazForm&>(d).aTisk->trigger();
    StiskniEsc(d);
  });
  Plan->ZpracujPrikaz(1038, 0);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// The plant list's print preview saves it as a spreadsheet and as RTF, each read back by
// its own reader with the plants of the plan.
TEST_F(PrikazyZavlah, ThePlantListIsSavedAsOdsAndRtfFromItsPreview) {
  const tTestovaciDatabanka databanka(RostlinySeznamu());
  tProjektSRostlinami::PridejRostliny(*Plan->Projekt());
  const QString slozka = DocasnaSlozkaTestu();
  for (const char* pripona : {".ods", ".rtf"}) {
    SCOPED_TRACE(pripona);
    QFile::remove(slozka + QStringLiteral("seznam-rostlin") + QLatin1String(pripona));
    NaplanujModalniKrok([&](QDialog& d) {
      NaplanujModalniKrok([&](QDialog& n) {
        auto& nahled = dynamic_cast<TNahledReportuForm&>(n);
        // The third level: the file dialog opens from aExport while both the list and the preview
        // are open.
        NaplanujModalniKrok([&](QDialog& f) {
          auto& dialog = dynamic_cast<QFileDialog&>(f);
          // The file name has no ending, so the filter is what tells the two formats apart.
          for (const QString& filtr : dialog.nameFilters())
            if (filtr.contains(QLatin1String(pripona))) dialog.selectNameFilter(filtr);
          dialog.selectFile(slozka + QStringLiteral("seznam-rostlin"));
          UkonciModalne(f, mrOk);
        });
        nahled.aExport->trigger();
        nahled.aZavrit->trigger();
      });
      dynamic_cast<TLegendaZobrazForm&>(d).aTisk->trigger();
      StiskniEsc(d);
    });
    Plan->ZpracujPrikaz(1038, 0);
    EXPECT_EQ(PocetModalnichKroku(), 0);
  }
  // If the reader gives no rows, the array is empty and the check on the text below fails.
  const QJsonArray radky =
      SpustPythonJson(CteniReportu, {QStringLiteral("ods"), slozka + QStringLiteral("seznam-rostlin.ods")})
          [QStringLiteral("radky")].toArray();
  // The cells are put into one list, since the check is that the plant is there, not in which row
  // or column.
  QStringList bunky;
  for (const QJsonValue& r : radky)
    for (const QJsonValue& b : r.toArray()) bunky << b.toString();
  EXPECT_TRUE(bunky.join('|').contains(QStringLiteral("Tilia cordata"))) << bunky.join('|').toStdString();
  const QString rtf =
      SpustPythonJson(CteniReportu, {QStringLiteral("rtf"), slozka + QStringLiteral("seznam-rostlin.rtf")})
          [QStringLiteral("text")].toString();
  // A name with Czech letters, so the check also covers how the RTF writes characters outside
  // ASCII.
  EXPECT_TRUE(rtf.contains(QStringLiteral("lípa srdčitá"))) << rtf.toStdString();
}
