// "Inventarizace" driven as a user would: the project's choices shown, the order and the
// new plantings changing the rows and remembered by the project as a change to save,
// copy and export, and an empty plan with one blank row and nothing to copy.
#include "core/tests/CeskeNastaveni.h"
#include "inventory/InventarizaceZobrazForm.h"
#include "inventory/RadkyInventarizace.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {

class InventarizaceZobrazForm : public CeskeNastaveni {
protected:
  void SetUp() override {
    CeskeNastaveni::SetUp();
    ZrusModalniKroky();
    PridejStrom(Pr, 0, QStringLiteral("10"));
    PridejStrom(Pr, 1, QStringLiteral("2"));
    PridejStrom(Pr, 2, QStringLiteral("3"))->r->Par |= rpNovaVysadba;
    Pr.SetZmeneno(false);
  }
  void TearDown() override {
    ZrusModalniKroky();
    CeskeNastaveni::TearDown();
  }

  static QStringList Kody(const TInventarizaceZobrazForm& o) {
    QStringList k;
    const QAbstractItemModel* m = o.Grid->model();
    for (int r = 0; r < m->rowCount(); ++r) k << m->index(r, 0).data().toString();
    return k;
  }

  tTestovaciDatabanka Databanka{StromyInventarizace()};
  tProjekt Pr;
};

}  // namespace

TEST_F(InventarizaceZobrazForm, OrderAndNewPlantingsRebuildTheRowsAndStayWithTheProject) {
  Pr.InventarizaceNastaveni->Razeni = 5;  // beyond the list: the last order
  TInventarizaceZobrazForm o;
  o.Nastav(&Pr);
  NaplanujModalniKrok([&](QDialog&) {
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Inventarizace"));
    EXPECT_EQ(o.eRazeni->currentText(), QStringLiteral("podle kódu"));
    EXPECT_EQ(Kody(o), QStringList({"2", "10"}));
    EXPECT_EQ(o.Grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vědecký název"));
    EXPECT_GE(o.Grid->columnWidth(1), o.Grid->fontMetrics().horizontalAdvance(QStringLiteral("Tilia cordata")));
    o.eRazeni->setCurrentIndex(0);
    EXPECT_EQ(Kody(o), QStringList({"2", "10"})) << "Acer before Tilia";
    o.eVcetneNoveVysadby->click();
    EXPECT_EQ(Kody(o), QStringList({"2", "3", "10"}));
    o.eRazeni->setCurrentIndex(1);
    EXPECT_EQ(Kody(o), QStringList({"2", "3", "10"}));
    o.eVcetneNoveVysadby->click();
    EXPECT_EQ(Kody(o), QStringList({"2", "10"}));
    StiskniEsc(o);
  });
  EXPECT_EQ(SpustModalne(o), mrCancel);
  EXPECT_EQ(Pr.InventarizaceNastaveni->Razeni, 1);
  EXPECT_FALSE(Pr.InventarizaceNastaveni->VcetneNoveVysadby);
}

// The file keeps both choices: changing either is a change closing asks about; looking
// at the table is none.
TEST_F(InventarizaceZobrazForm, AChangedChoiceIsAChangeOfTheProject) {
  const struct {
    const char* Co;
    std::function<void(TInventarizaceZobrazForm&)> Krok;
    Boolean Zmeneno;
  } pripady[] = {
      {"only looked at", [](TInventarizaceZobrazForm&) {}, false},
      {"order by code", [](TInventarizaceZobrazForm& o) { o.eRazeni->setCurrentIndex(1); }, true},
      {"with new plantings", [](TInventarizaceZobrazForm& o) { o.eVcetneNoveVysadby->click(); }, true},
  };
  for (const auto& p : pripady) {
    Pr.InventarizaceNastaveni->Razeni = 0;
    Pr.InventarizaceNastaveni->VcetneNoveVysadby = false;
    Pr.SetZmeneno(false);
    TInventarizaceZobrazForm o;
    o.Nastav(&Pr);
    NaplanujModalniKrok([&](QDialog&) {
      p.Krok(o);
      StiskniEsc(o);
    });
    SpustModalne(o);
    EXPECT_EQ(Pr.Zmeneno(), p.Zmeneno) << p.Co;
  }
}

TEST_F(InventarizaceZobrazForm, CopiesAndExportsTheTableShown) {
  TInventarizaceZobrazForm o;
  o.Nastav(&Pr);
  o.findChild<QPushButton*>(QStringLiteral("btnKopirovat"))->click();
  EXPECT_EQ(QApplication::clipboard()->text(), o.Radky->DejText(true));
  EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 3);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("okno.xlsx");
  o.aExcelExecute(soubor);
  EXPECT_EQ(PrectiXlsx(soubor)[QStringLiteral("rows")].toArray().size(), 3);
}

TEST_F(InventarizaceZobrazForm, AnEmptyPlanShowsOneBlankRowAndOffersNothing) {
  tProjekt prazdny;
  TInventarizaceZobrazForm o;
  o.Nastav(&prazdny);
  EXPECT_EQ(o.Grid->model()->rowCount(), 1);
  EXPECT_TRUE(o.Grid->model()->index(0, 0).data().toString().isEmpty());
  EXPECT_FALSE(o.aKopirovat->isEnabled());
  EXPECT_FALSE(o.aExcel->isEnabled());
  EXPECT_FALSE(o.findChild<QPushButton*>(QStringLiteral("btnExcel"))->isEnabled());
  EXPECT_TRUE(o.aZavrit->isEnabled());
}
