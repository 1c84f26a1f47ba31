// The manager of terrain models, driven as a user would.
#include "editors/TerenCfgForm.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/SpravaTerenu.h"
#include "terrain3d/Teren.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the dialogs that add, copy and remove a project's terrain models and compares the model
// list with the plan's active index afterwards. What the user would press in a modal dialog is
// scheduled before the call that opens it, because that call returns only once the dialog has
// closed. The dialog log is shared between tests, so it is emptied before each one, and steps left
// unused are dropped after it.
class SpravceTerenu : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }

  tProjekt Pr;
  std::vector<Integer> Otevrene;
};

TEST_F(SpravceTerenu, NovyModelAKopie) {
  TTerenCfgForm f;
  f.NASTAV(&Pr, [this](Integer i) { Otevrene.push_back(i); });
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("eNazev"))->text(), QStringLiteral("Modelace terénu"));
    d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("250"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.aPridatExecute();
  ASSERT_EQ(Pr.Teren->GetCount(), 1);
  EXPECT_EQ(Pr.Vykres->NadmorskaVyskaNuly, 250);
  EXPECT_EQ(Pr.Vykres->AktTerenIndex, 0);
  // The callback passed to NASTAV receives the index of the new model, here 0 as the list was
  // empty.
  EXPECT_EQ(Otevrene, std::vector<Integer>{0});

  static_cast<tTeren*>(Pr.Teren->GetItem(0))->Nazev = QStringLiteral("Stav");
  // A copy becomes the active model only with "Nastavit tento model terénu jako aktivní" ticked.
  for (const bool aktivni : {false, true}) {
    TTerenCfgForm g;
    g.NASTAV(&Pr, {});
    // The selected row is the source of the copy; with nothing selected in an empty list, the
    // first part got the default name instead. Models stay in the project between rounds, so the
    // unticked copy makes two with index 0 still active, and the ticked one makes three with index
    // 2 active.
    g.eSeznam->setCurrentRow(0);
    NaplanujModalniKrok([aktivni](QDialog& d) {
      EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("eNazev"))->text(), QStringLiteral("Stav - kopie"));
      auto* zaskrtnuto = d.findChild<QCheckBox*>(QStringLiteral("eNastavitAktivni"));
      EXPECT_TRUE(zaskrtnuto->isChecked());
      zaskrtnuto->setChecked(aktivni);
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    g.aPridatExecute();
    ASSERT_EQ(Pr.Teren->GetCount(), aktivni ? 3 : 2);
    EXPECT_EQ(static_cast<tTeren*>(Pr.Teren->GetItem(Pr.Teren->GetCount() - 1))->Nazev, QStringLiteral("Stav - kopie"));
    EXPECT_EQ(Pr.Vykres->AktTerenIndex, aktivni ? 2 : 0);
  }
}

TEST_F(SpravceTerenu, NulovaNadmorskaVyskaJeOdmitnuta) {
  TTerenNovyForm n;
  // The name is filled in and the height left alone, so the one message expected is about the
  // height.
  n.vyb_Nazev = QStringLiteral("x");
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  EXPECT_EQ(SpustModalne(n), mrCancel);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\".")});
}

TEST_F(SpravceTerenu, OdstraneniPredAktivnimNechavaStejnyModel) {
  for (const char* n : {"A", "B", "C"}) PridejTeren(Pr, nullptr, QString::fromLatin1(n));
  Pr.Vykres->AktTerenIndex = 2;
  TTerenCfgForm f;
  f.NASTAV(&Pr, {});
  f.eSeznam->setCurrentRow(0);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ano});
  f.aOdstranitExecute();
  ASSERT_EQ(Pr.Teren->GetCount(), 2);
  EXPECT_EQ(f.eSeznam->item(1)->checkState(), Qt::Checked);
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aZavrit")); });
  SpustModalne(f);
  // Removing A moves C from index 2 to 1, so the stored index has to follow it. Looking the model
  // up by name shows that the index still means C after the manager has closed.
  EXPECT_EQ(static_cast<tTeren*>(Pr.Teren->GetItem(Pr.Vykres->AktTerenIndex))->Nazev, QStringLiteral("C"));
}

}  // namespace
