// The inventory catalogues, the grade pickers and the interventions of a tree.
#include "elements/RostlinaObjSeznamy.h"
#include "inventory/KatalogyInventarizace.h"
#include "inventory/frKodInventarizace.h"
#include "inventory/frZasahy.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(KatalogyInventarizace, ZkratkyASeznamy) {
  EXPECT_EQ(DejNalehavostZasahu_Zkratka(1), QStringLiteral("0"));
  EXPECT_EQ(DejNalehavostZasahu_Zkratka(4), QStringLiteral("3"));
  EXPECT_TRUE(DejNalehavostZasahu_Zkratka(5).isEmpty());
  EXPECT_TRUE(DejNalehavostZasahu_Zkratka(0).isEmpty());
  EXPECT_EQ(DejZkratkuKatalogu(kiPerspektivaStromu, 3), QStringLiteral("c"));
  const QStringList s = DejSeznamKatalogu(kiFyziologickeStari, true);
  ASSERT_EQ(s.size(), 6);
  EXPECT_EQ(s[0], QStringLiteral("-"));
  EXPECT_EQ(s[1], QStringLiteral("1 - mladý jedinec ve stádiu aklimatizace"));

  QString zkratka, nazev, poznamka;
  PodrobnostiOZasahu(45, zkratka, nazev, poznamka);
  EXPECT_EQ(zkratka, QStringLiteral("O-RA"));
  EXPECT_EQ(nazev, QStringLiteral("Řez ovocných dřevin zdravotní – asanační"));
  EXPECT_TRUE(poznamka.isEmpty());
  PodrobnostiOZasahu(6, zkratka, nazev, poznamka);
  EXPECT_EQ(poznamka, QStringLiteral("Povinné uvedení záměru řezu"));
  for (int kod : {16, 0, -1}) {
    PodrobnostiOZasahu(kod, zkratka, nazev, poznamka);
    EXPECT_TRUE(zkratka.isEmpty() && nazev.isEmpty() && poznamka.isEmpty()) << kod;
  }
}

TEST(KatalogyInventarizace, StromZasahuVeSkupinach) {
  QTreeWidget strom;
  PripravZasahyTreeView(&strom);
  ASSERT_EQ(strom.topLevelItemCount(), 6);
  const int pocty[] = {15, 9, 8, 14, 7, 7};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(strom.topLevelItem(i)->childCount(), pocty[i]) << i;
    EXPECT_FALSE(strom.topLevelItem(i)->data(0, Qt::UserRole).isValid());
  }
  EXPECT_EQ(strom.topLevelItem(2)->text(0), QStringLiteral("Kácení stromů"));
  EXPECT_EQ(strom.topLevelItem(1)->child(4)->data(0, Qt::UserRole).toInt(), 45);
}

TEST(KatalogyInventarizace, VyberStupne) {
  TfrKodInventarizace f(kiFyziologickeStari, QStringLiteral("Fyziologické stáří:"),
                        QStringLiteral("eFyziologickeStari"));
  EXPECT_EQ(f.AktHodnota(), -1);
  f.Nastav(6);
  EXPECT_EQ(f.AktHodnota(), -1) << "beyond five grades and the dash";
  f.Nastav(0);
  EXPECT_EQ(f.eSeznam->currentText(), QStringLiteral("-"));
  EXPECT_TRUE(f.JeVyplneno());
  f.Nastav(3);
  QTest::keyClick(f.eSeznam, Qt::Key_Delete);
  EXPECT_EQ(f.AktHodnota(), -1);
  EXPECT_FALSE(f.JeVyplneno());
}

namespace {

class Zasahy : public ::testing::Test {
 protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }
};

QTreeWidgetItem* Polozka(QTreeWidget* aStrom, int aKod) {
  for (QTreeWidgetItemIterator it(aStrom); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() == aKod) return *it;
  return nullptr;
}

}  // namespace

TEST_F(Zasahy, PridatUpravitOdstranit) {
  TfrZasahyFrame f;
  tRostlinaInventarizaceZasahy prazdne;
  f.Nastav(&prazdne);
  EXPECT_EQ(f.grZasahy->rowCount(), 1) << "an empty row";
  EXPECT_FALSE(f.aUpravit->isEnabled());
  EXPECT_FALSE(f.aOdstranit->isEnabled());

  // A group cannot be confirmed; an intervention without urgency keeps 255.
  Boolean skupinaOk = true;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& det = dynamic_cast<TInventarizaceZasahDetForm&>(d);
    det.tvZasahy->setCurrentItem(det.tvZasahy->topLevelItem(0));
    skupinaOk = det.btnOk->isEnabled();
    det.aOkExecute();
    // Chosen with the mouse, as a user does.
    QTreeWidgetItem* zasah = Polozka(det.tvZasahy, 45);
    det.tvZasahy->scrollToItem(zasah);
    QTest::mouseClick(det.tvZasahy->viewport(), Qt::LeftButton, {}, det.tvZasahy->visualItemRect(zasah).center());
    EXPECT_EQ(det.tvZasahy->currentItem(), zasah);
    EXPECT_TRUE(det.btnOk->isEnabled()) << "an intervention clicked";
    det.ePoznamkaKZasahu->setText(QStringLiteral("jabloň u plotu"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.aPridatExecute();
  EXPECT_FALSE(skupinaOk);
  ASSERT_EQ(f.ZasahyPracovni->Count(), 1);
  EXPECT_EQ(f.ZasahyPracovni->GetItem(0)->ZasahKod, 45);
  EXPECT_EQ(f.ZasahyPracovni->GetItem(0)->NalehavostZasahuKod, 255);
  EXPECT_EQ(f.grZasahy->item(0, 0)->text(), QStringLiteral("O-RA"));
  EXPECT_TRUE(f.grZasahy->item(0, 1)->text().isEmpty());
  EXPECT_TRUE(f.aUpravit->isEnabled());

  Integer nalehavost = 0;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& det = dynamic_cast<TInventarizaceZasahDetForm&>(d);
    nalehavost = det.frNalehavostZasahu->AktHodnota();
    EXPECT_EQ(det.ePoznamka->text(), QString()) << "O-RA has no note";
    det.tvZasahy->setCurrentItem(Polozka(det.tvZasahy, 81));
    EXPECT_FALSE(det.ePoznamka->text().isEmpty());
    det.frNalehavostZasahu->Nastav(1);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.grZasahy->setCurrentCell(0, 0);
  f.aUpravitExecute();
  EXPECT_EQ(nalehavost, -1) << "255 shows no urgency";
  EXPECT_EQ(f.ZasahyPracovni->GetItem(0)->ZasahKod, 81);
  EXPECT_EQ(f.grZasahy->item(0, 1)->text(), QStringLiteral("0"));

  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  f.aUpravitExecute();
  EXPECT_EQ(f.ZasahyPracovni->GetItem(0)->ZasahKod, 81) << "Storno changes nothing";

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
  f.grZasahy->setCurrentCell(0, 0);
  f.aOdstranitExecute();
  EXPECT_EQ(f.ZasahyPracovni->Count(), 1);
  f.aOdstranitExecute();
  EXPECT_EQ(f.ZasahyPracovni->Count(), 0);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 2);

  tRostlinaInventarizaceZasahy cil;
  f.DejData(&cil);
  EXPECT_EQ(cil.Count(), 0);
  EXPECT_EQ(prazdne.Count(), 0) << "the source was never touched";
}

// The grid's popup menu adds, edits and removes as the buttons do.
TEST_F(Zasahy, NabidkaSeznamu) {
  TfrZasahyFrame f;
  const auto akce = [&](const char* aJmeno) {
    for (QAction* a : f.grZasahy->actions())
      if (a->objectName() == QLatin1String(aJmeno)) return a;
    return static_cast<QAction*>(nullptr);
  };
  ASSERT_EQ(f.grZasahy->contextMenuPolicy(), Qt::ActionsContextMenu);
  ASSERT_TRUE(akce("aPridat") && akce("aUpravit") && akce("aOdstranit"));
  EXPECT_EQ(akce("aUpravit")->text(), QStringLiteral("Upravit..."));
  EXPECT_FALSE(akce("aUpravit")->isEnabled());
  EXPECT_FALSE(akce("aOdstranit")->isEnabled());

  NaplanujModalniKrok([](QDialog& d) {
    auto& det = dynamic_cast<TInventarizaceZasahDetForm&>(d);
    det.tvZasahy->setCurrentItem(Polozka(det.tvZasahy, 3));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  akce("aPridat")->trigger();
  ASSERT_EQ(f.ZasahyPracovni->Count(), 1);
  EXPECT_EQ(f.ZasahyPracovni->GetItem(0)->ZasahKod, 3);
  EXPECT_TRUE(akce("aUpravit")->isEnabled());

  NaplanujModalniKrok([](QDialog& d) {
    auto& det = dynamic_cast<TInventarizaceZasahDetForm&>(d);
    det.tvZasahy->setCurrentItem(Polozka(det.tvZasahy, 4));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.grZasahy->setCurrentCell(0, 0);
  akce("aUpravit")->trigger();
  EXPECT_EQ(f.ZasahyPracovni->GetItem(0)->ZasahKod, 4);

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.grZasahy->setCurrentCell(0, 0);
  akce("aOdstranit")->trigger();
  EXPECT_EQ(f.ZasahyPracovni->Count(), 0);
  EXPECT_FALSE(akce("aOdstranit")->isEnabled());
}

TEST_F(Zasahy, NeznamyKodNicNevybere) {
  TInventarizaceZasahDetForm d;
  d.Nastav(16, 2, QStringLiteral("x"));
  EXPECT_EQ(d.tvZasahy->currentItem(), nullptr);
  EXPECT_FALSE(d.btnOk->isEnabled());
  d.Nastav(45, 2, QString());
  ASSERT_TRUE(d.tvZasahy->currentItem());
  EXPECT_EQ(d.frNalehavostZasahu->AktHodnota(), 2);
  EXPECT_TRUE(d.btnOk->isEnabled());
}
