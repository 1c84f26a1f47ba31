// "Sadovnické hodnoty" driven as a user would: the grade preselected, the second switch
// following the first, the grade styles edited on a working copy that only OK hands to
// the project, and the factory styles.
#include "inventory/SadHodnotyForm.h"

#include "elements/ParametryPohleduCary.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"
#include "widgets/NastaveniCaryForm.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class SadHodnotyForm : public ::testing::Test {
protected:
  void SetUp() override { ZrusModalniKroky(); }
  void TearDown() override { ZrusModalniKroky(); }
  // The line dialog of the next edit gets the colour and width and closes by OK.
  static void NaplanujCaru(TAlphaColor aBarva, uint8_t aTloustka) {
    NaplanujModalniKrok([=](QDialog& d) {
      auto& f = dynamic_cast<TNastaveniCaryForm&>(d);
      f.CaraPracovni.BarvaBgra = aBarva;
      f.CaraPracovni.Tloustka = aTloustka;
      f.aOkExecute();
    });
  }

  tProjekt Pr;
};

}  // namespace

TEST_F(SadHodnotyForm, GradeRowsAndPreselection) {
  const struct {
    Integer Vychozi;
    int Radek;
  } pripady[] = {{4, 4}, {0, 0}, {9, 9}, {-1, -1}, {10, -1}};
  for (const auto& p : pripady) {
    TSadHodnotyForm d;
    d.Nastav(&Pr, p.Vychozi);
    EXPECT_EQ(d.VybranyStupen(), p.Radek) << p.Vychozi;
  }
  TSadHodnotyForm d;
  d.Nastav(&Pr, 4);
  EXPECT_EQ(d.Grid->rowCount(), 10);
  EXPECT_EQ(d.Grid->item(4, 0)->text(), QStringLiteral("3,5"));
  EXPECT_EQ(d.Grid->item(0, 0)->text(), QStringLiteral("- ? -"));
  EXPECT_EQ(d.Grid->horizontalHeaderItem(2)->text(), QStringLiteral("1:100"));
  EXPECT_FALSE(d.Grid->item(4, 2)->text().isEmpty());
}

// The second switch is disabled without the first but keeps its state, and OK stores both.
TEST_F(SadHodnotyForm, SwitchesStoredOnOk) {
  Pr.SadHodnotyObj->ZobrazitIProNezadanyStupen = true;
  TSadHodnotyForm d;
  d.Nastav(&Pr, -1);
  EXPECT_FALSE(d.eZobrazitIProNezadanyStupen->isEnabled());
  EXPECT_TRUE(d.eZobrazitIProNezadanyStupen->isChecked());
  d.eZobrazit->click();
  EXPECT_TRUE(d.eZobrazitIProNezadanyStupen->isEnabled());
  d.eZobrazitIProNezadanyStupen->click();
  d.eZobrazit->click();
  EXPECT_FALSE(d.eZobrazitIProNezadanyStupen->isEnabled());
  EXPECT_FALSE(d.eZobrazitIProNezadanyStupen->isChecked());
  d.eZobrazit->click();
  d.btnOk->click();
  EXPECT_EQ(d.ModalResult(), mrOk);
  EXPECT_TRUE(Pr.SadHodnotyObj->Zobrazit);
  EXPECT_FALSE(Pr.SadHodnotyObj->ZobrazitIProNezadanyStupen);
}

// Edited styles reach the project on OK only; Storno leaves every style as it was; the
// factory styles come back without touching the switches.
TEST_F(SadHodnotyForm, StylesEditedOnAWorkingCopy) {
  const tSadHodnotyObj puvodni = *Pr.SadHodnotyObj;
  for (const bool ok : {false, true}) {
    TSadHodnotyForm d;
    d.Nastav(&Pr, 2);
    NaplanujCaru(0xFF102030u, 7);
    d.aUpravit->trigger();
    EXPECT_EQ(d.PracovniHodnoty->BarvyCary[2].BarvaBgra, 0xFF102030u);
    EXPECT_EQ(Pr.SadHodnotyObj->BarvyCary[2].BarvaBgra, puvodni.BarvyCary[2].BarvaBgra);
    (ok ? d.btnOk : d.btnStorno)->click();
    EXPECT_EQ(Pr.SadHodnotyObj->BarvyCary[2].BarvaBgra, ok ? 0xFF102030u : puvodni.BarvyCary[2].BarvaBgra) << ok;
    EXPECT_EQ(Pr.SadHodnotyObj->BarvyCary[2].Tloustka, ok ? 7 : puvodni.BarvyCary[2].Tloustka) << ok;
  }

  TSadHodnotyForm d;
  d.Nastav(&Pr, -1);
  d.eZobrazit->click();
  d.aTovarniNastaveni->trigger();
  EXPECT_EQ(d.PracovniHodnoty->BarvyCary[2].BarvaBgra, puvodni.BarvyCary[2].BarvaBgra);
  EXPECT_TRUE(d.eZobrazit->isChecked());
  NaplanujModalniKrok([](QDialog&) { FAIL() << "no grade selected, no line dialog"; });
  d.aUpravit->trigger();
  EXPECT_EQ(PocetModalnichKroku(), 1);
  ZrusModalniKroky();
  d.btnOk->click();
  EXPECT_TRUE(Pr.SadHodnotyObj->Zobrazit);
  EXPECT_EQ(Pr.SadHodnotyObj->BarvyCary[2].Tloustka, puvodni.BarvyCary[2].Tloustka);
}
