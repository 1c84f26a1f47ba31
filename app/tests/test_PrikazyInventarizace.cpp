// The tree inventory commands of a plan window: "Inventarizace..." (1108) shows the
// project's inventory table, and "Import inventarizačních seznamů..." (1107) imports a
// workbook of trees into the plan, an .xlsx or an old .xls.
#include "app/tests/HlavniOknoTestu.h"
#include "inventory/ImportInventarizaceForm.h"
#include "inventory/InventarizaceZobrazForm.h"
#include "inventory/RadkyInventarizace.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Runs the inventory commands of the main window's plan against a plan with one tree and a test
// databank. The table test reads a value and leaves the project unmarked. The import test goes
// through a cancelled import, then an .xlsx and an .xls, and counts the elements that each adds.
class PrikazyInventarizace : public tHlavniOknoSPlanem {
protected:
  void SetUp() override {
    // Without the check a failure in the base would not stop this SetUp, and the next line would
    // use a plan that may not be there.
    ASSERT_NO_FATAL_FAILURE(tHlavniOknoSPlanem::SetUp());
    PridejStrom(*Plan->Projekt(), 0, QStringLiteral("1"));
    // Adding the tree is preparation; the mark is cleared so that the tests see what the commands
    // do.
    Plan->Projekt()->SetZmeneno(false);
  }

  // A member, so it is built before SetUp adds the tree and lasts until after TearDown.
  tTestovaciDatabanka Databanka{StromyInventarizace()};
};

}  // namespace

TEST_F(PrikazyInventarizace, TheInventoryWindowShowsThePlansTrees) {
  ASSERT_TRUE(Plan->ZnaPrikaz(1108));
  QString lat;
  NaplanujModalniKrok([&](QDialog& d) {
    lat = dynamic_cast<TInventarizaceZobrazForm&>(d).Radky->DejHodnotu(0, 1);
    StiskniEsc(d);
  });
  Plan->ZpracujPrikaz(1108, 0);
  EXPECT_EQ(lat, QStringLiteral("Tilia cordata"));
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_FALSE(Plan->Projekt()->Zmeneno());
}

TEST_F(PrikazyInventarizace, AnImportMarksTheExtendedFunctionsAndRedrawsACancelledOneNothing) {
  ASSERT_TRUE(Plan->ZnaPrikaz(1107));
  tProjekt& pr = *Plan->Projekt();
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("prikaz.xlsx");
  // The first row holds the headings, so this workbook brings in one element, not two.
  ASSERT_NO_FATAL_FAILURE(VytvorSesit(soubor, {QJsonArray{"Název", "Kolmice", "Staničení"},
                                               QJsonArray{"Acer campestre", 3, 4}}));
  Plan->ZpracujPrikaz(1107, 0);
  EXPECT_FALSE(pr.PouzityRozsireneFunkce) << "closed by the default step's Esc";
  // The counts below are relative to this one, which already includes the tree from SetUp.
  const Integer prvku = pr.VsechnyPrvky->GetCount();
  // The workbook opened, its rows imported and the dialog closed.
  const auto importuj = [&](const QString& aSoubor) {
    NaplanujModalniKrok([&](QDialog& d) {
      auto& o = dynamic_cast<TImportInventarizaceForm&>(d);
      o.eSoubor->setText(aSoubor);
      // The rows can be imported once the workbook is open, so the order of the three clicks is
      // fixed. btnStorno then closes the dialog without taking the import back, as the count
      // afterwards shows.
      o.btnOtevrit->click();
      StiskniTlacitko(d, QStringLiteral("btnImportovat"));
      StiskniTlacitko(d, QStringLiteral("btnStorno"));
    });
    Plan->ZpracujPrikaz(1107, 0);
  };
  importuj(soubor);
  EXPECT_TRUE(pr.PouzityRozsireneFunkce);
  EXPECT_EQ(pr.VsechnyPrvky->GetCount(), prvku + 1);
  EXPECT_TRUE(pr.Zmeneno());

  // An old .xls workbook goes the same way.
  const QString xls = DocasnaSlozkaTestu() + QStringLiteral("prikaz.xls");
  ASSERT_NO_FATAL_FAILURE(VytvorSesitXls(xls, {QJsonArray{"Název", "Kolmice", "Staničení"},
                                               QJsonArray{"Tilia cordata", 6, 8}}));
  importuj(xls);
  // One element from each workbook: the second import adds to the first and does not replace it.
  EXPECT_EQ(pr.VsechnyPrvky->GetCount(), prvku + 2);
}
