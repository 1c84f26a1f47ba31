#include "widgets/SmazaniVrstvyForm.h"

#include "project/Projekt.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A project whose layers are named A, B, C ... after the first one.
void PridejVrstvy(tProjekt& pr, int aPocet) {
  pr.Vrstvy->GetItem(0)->Nazev = QStringLiteral("A");
  for (int i = 1; i < aPocet; ++i) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QString(QChar('A' + i));
    pr.Vrstvy->Add(std::move(v));
  }
}

QStringList Polozky(const QComboBox* c) {
  QStringList p;
  for (int i = 0; i < c->count(); ++i) p << c->itemText(i);
  return p;
}

class SmazaniVrstvy : public ::testing::Test {
protected:
  void TearDown() override { ZrusModalniKroky(); }
};

}  // namespace

TEST_F(SmazaniVrstvy, OffersTheOtherLayersAndMovesToTheChosenNumber) {
  tProjekt pr;
  PridejVrstvy(pr, 4);
  TVrstvyAkcePriMazaniForm f;
  f.Nastav(&pr, 2);
  EXPECT_EQ(Polozky(f.eVrstvy), (QStringList{QStringLiteral("1 - A"), QStringLiteral("2 - B"), QStringLiteral("4 - D")}));
  EXPECT_EQ(f.eOdstranovana->text(), QStringLiteral("C"));
  EXPECT_TRUE(f.ePresunout->isChecked());
  EXPECT_EQ(f.eVrstvy->currentIndex(), 0);

  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVrstvyAkcePriMazaniForm&>(d);
    f.eOdstranit->click();
    // Choosing a layer means moving there.
    f.eVrstvy->setCurrentIndex(2);
    emit f.eVrstvy->activated(2);
    EXPECT_TRUE(f.ePresunout->isChecked());
    StiskniTlacitko(f, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_TRUE(f.Nahradit);
  EXPECT_EQ(f.NahraditCim, 3);
}

TEST_F(SmazaniVrstvy, DeleteChoiceAndTheLoneLayer) {
  tProjekt pr;
  PridejVrstvy(pr, 2);
  TVrstvyAkcePriMazaniForm f;
  f.Nastav(&pr, 1);
  EXPECT_EQ(Polozky(f.eVrstvy), QStringList{QStringLiteral("1 - A")});
  EXPECT_TRUE(f.ePresunout->isChecked());
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVrstvyAkcePriMazaniForm&>(d);
    f.eOdstranit->click();
    StiskniTlacitko(f, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_FALSE(f.Nahradit);

  // With nothing to move to, only deleting is left.
  tProjekt jedna;
  TVrstvyAkcePriMazaniForm g;
  g.Nastav(&jedna, 0);
  EXPECT_EQ(g.eVrstvy->count(), 0);
  EXPECT_TRUE(g.eOdstranit->isChecked());
}

TEST_F(SmazaniVrstvy, EscCancels) {
  tProjekt pr;
  PridejVrstvy(pr, 3);
  TVrstvyAkcePriMazaniForm f;
  f.Nastav(&pr, 1);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_EQ(f.ShowModal(), mrCancel);
}
