// The shadows dialog: the day's times by place, date and summer time, the strip that
// sets the time when clicked, the limits of what is read, and OK and the animation.
#include "editors/StinyForm.h"
#include "elements/Vykres.h"
#include "project/Projekt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class StinyForm : public ::testing::Test {
protected:
  void SetUp() override {
    P.Stiny.ZSirka = {50, 0};
    P.Stiny.ZDelka = {15, 0};
    P.Stiny.Cas = {12, 0};
    P.Vykres->AktDen = 21;
    P.Vykres->AktMesic = 6;
    P.AnimaceStinuAktivni = true;
    F.Nastav(P);
  }
  tProjekt P;
  TStinyForm F;
};

}  // namespace

// At 50° N on midsummer day there is no astronomical night; sunrise is about 3:48 of
// true solar time and the sunset mirrors it round noon.
TEST_F(StinyForm, CasyDneNaSlunovrat) {
  EXPECT_FALSE(P.AnimaceStinuAktivni) << "opening stops the animation";
  F.eCasovySystem->button(0)->click();
  F.eLetniCas->button(1)->click();
  ASSERT_TRUE(F.Spocitano);
  EXPECT_EQ(F.eCasy[0]->text(), QString());
  EXPECT_EQ(F.eCasy[7]->text(), QString());
  EXPECT_EQ(F.eCasy[3]->text(), QStringLiteral("03:48"));
  EXPECT_EQ(F.eCasy[4]->text(), QStringLiteral("20:11"));
  EXPECT_TRUE(F.eAkt->isChecked()) << "a change turns shadows on";
  // Far north in midsummer the sun does not set: no sunrise or sunset.
  F.eZSirkaSt->setText(QStringLiteral("70"));
  EXPECT_EQ(F.eCasy[3]->text(), QString());
  EXPECT_EQ(F.eCasy[4]->text(), QString());
  // A position that is no number empties the times while it is typed.
  F.eZSirkaSt->setText(QStringLiteral("5x"));
  EXPECT_FALSE(F.Spocitano);
  EXPECT_EQ(F.eCasy[1]->text(), QString());
}

// Central European time with automatic summer time: July's times an hour later than
// the sun's, January's not.
TEST_F(StinyForm, LetniCasJenOdDubnaDoRijna) {
  F.eCasovySystem->button(2)->click();
  F.eLetniCas->button(0)->click();
  F.eMesic->setValue(7);
  F.eDen->setValue(1);
  EXPECT_NEAR(F.kor, (4 + 60) / 60.0, 1e-9);
  F.eMesic->setValue(1);
  EXPECT_NEAR(F.kor, 3 / 60.0, 1e-9);
}

TEST_F(StinyForm, KliknutiDoPasuNastaviCas) {
  F.GrafX1 = 10, F.GrafX2 = 10 + 960, F.GrafY1 = 2, F.GrafY2 = 40;
  // 13:07.5 is 525 pixels in; the right button rounds to the even quarter.
  F.NahledUvolnen(Qt::RightButton, 10 + 525, 20);
  EXPECT_EQ(F.eHodiny->value(), 13);
  EXPECT_EQ(F.eMinuty->value(), 0);
  F.NahledUvolnen(Qt::LeftButton, 10 + 525, 20);
  EXPECT_EQ(F.eMinuty->value(), 7);
  F.NahledUvolnen(Qt::LeftButton, 10 + 960, 20);
  EXPECT_EQ(F.eHodiny->value(), 0);
  EXPECT_EQ(F.eMinuty->value(), 0);
  F.NahledUvolnen(Qt::LeftButton, 5, 20);
  EXPECT_EQ(F.eHodiny->value(), 0) << "outside the strip nothing changes";
}

// OK stores the limited animation and the date clamped to the month.
TEST_F(StinyForm, OkUloziSMezemi) {
  F.eAnimaceKrok->setText(QStringLiteral("200"));
  F.eAnimaceCekani->setText(QStringLiteral("90"));
  F.eDen->setValue(31);
  F.eMesic->setValue(4);
  F.eHodiny->setValue(9);
  F.btnOk->click();
  EXPECT_EQ(static_cast<SmallInt>(P.Stiny.AnimaceKrok), 120);
  EXPECT_EQ(P.Stiny.AnimaceCekani, 60);
  EXPECT_EQ(F.eAnimaceKrok->text(), QStringLiteral("120"));
  EXPECT_EQ(P.Vykres->AktDen, 30);
  EXPECT_EQ(P.Vykres->AktMesic, 4);
  EXPECT_EQ(Word(P.Stiny.Cas.Hodiny), 9);
  EXPECT_TRUE(P.Stiny.Akt);
  EXPECT_FALSE(P.AnimaceStinuAktivni);
  EXPECT_EQ(F.ModalResult(), mrOk);

  F.eAnimaceKrok->setText(QStringLiteral("-200"));
  F.eAkt->setChecked(false);
  F.btnAnimace->click();
  EXPECT_EQ(static_cast<SmallInt>(P.Stiny.AnimaceKrok), -120);
  EXPECT_TRUE(P.Stiny.Akt);
  EXPECT_TRUE(P.AnimaceStinuAktivni);
}

// A project placed by GPS takes its position from there and locks the boxes.
TEST(StinyFormGps, PolohaZGps) {
  tProjekt p;
  p.Vykres->GpsPoziceSirka = 49.5;
  p.Vykres->GpsPoziceDelka = 16.25;
  TStinyForm f;
  f.Nastav(p);
  EXPECT_EQ(f.eZSirkaSt->text(), QStringLiteral("49"));
  EXPECT_EQ(f.eZSirkaMi->text(), QStringLiteral("30"));
  EXPECT_EQ(f.eZDelkaMi->text(), QStringLiteral("15"));
  EXPECT_FALSE(f.eZSirkaSt->isEnabled());
  EXPECT_FALSE(f.ePolohaJizVyplnena->isHidden());
}
