#include "widgets/OvladaciPrvky.h"

#include <QApplication>
#include <QButtonGroup>
#include <QTimer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

#include "core/CislaZEditu.h"
#include "core/tests/CeskeNastaveni.h"
#include "widgets/VzorBezPaneluOkForm.h"

namespace {

using OvladaciPrvky = CeskeNastaveni;

TEST_F(OvladaciPrvky, SliderFactorsOnAPowerScale) {
  QSlider posuvnik(Qt::Horizontal);
  posuvnik.setRange(0, 100);
  const struct {
    int Pozice;
    double Faktor;
  } pripady[] = {{0, 0.1}, {50, 1}, {100, 10}, {75, std::sqrt(10.0)}};
  for (const auto& p : pripady) {
    posuvnik.setValue(p.Pozice);
    EXPECT_NEAR(FaktorZPosuvniku(&posuvnik, 10), p.Faktor, 1e-12) << p.Pozice;
  }
  EXPECT_EQ(FaktorZPosuvniku(&posuvnik, 0), 1);
  EXPECT_EQ(FaktorZPosuvniku(nullptr, 10), 1);

  // Around another centre, and back.
  posuvnik.setValue(100);
  EXPECT_NEAR(FaktorZPosuvnikuKolem(&posuvnik, 20, 10), 10, 1e-12);
  posuvnik.setValue(20);
  EXPECT_NEAR(FaktorZPosuvnikuKolem(&posuvnik, 20, 10), 1, 1e-12);
  NastavPosuvnikZFaktoru(&posuvnik, 1, 50, 10);
  EXPECT_EQ(posuvnik.value(), 50);
  NastavPosuvnikZFaktoru(&posuvnik, 10, 20, 10);
  EXPECT_EQ(posuvnik.value(), 100);
  NastavPosuvnikZFaktoru(&posuvnik, 0, 20, 10);
  EXPECT_EQ(posuvnik.value(), 100);
}

TEST_F(OvladaciPrvky, SliderAndEditFollowEachOtherWithoutEcho) {
  QSlider posuvnik(Qt::Horizontal);
  posuvnik.setRange(0, 100);
  QLineEdit edit;
  bool programove = false;
  int ozvena = 0;
  QObject::connect(&posuvnik, &QSlider::valueChanged, [&] { ozvena += programove ? 0 : 1; });
  edit.setText(QStringLiteral("2*20,4"));
  NastavPosuvnikZEditu(programove, &posuvnik, &edit);
  EXPECT_EQ(posuvnik.value(), 41);
  EXPECT_EQ(ozvena, 0);
  EXPECT_FALSE(programove);
  edit.setText(QStringLiteral("2*"));
  NastavPosuvnikZEditu(programove, &posuvnik, &edit);
  EXPECT_EQ(posuvnik.value(), 41);
  posuvnik.setValue(7);
  NastavEditZPosuvniku(programove, &edit, &posuvnik);
  EXPECT_EQ(edit.text(), QStringLiteral("7"));

  SkryjPosuvnik(&posuvnik);
  EXPECT_TRUE(JePosuvnikSkryty(&posuvnik));
  ZobrazPosuvnik(&posuvnik, 30);
  EXPECT_FALSE(JePosuvnikSkryty(&posuvnik));
  EXPECT_EQ(posuvnik.value(), 30);
}

TEST_F(OvladaciPrvky, MixedValuesShowNothingAndGreyBoxesKeepTheMask) {
  QLineEdit edit;
  ZobrazDesetinneCisloVice(&edit, 1.0, 1.0 + 1e-15);
  EXPECT_EQ(edit.text(), QStringLiteral("1"));
  ZobrazDesetinneCisloVice(&edit, 1.0, 1.001);
  EXPECT_EQ(edit.text(), QString());
  ZobrazTextVice(&edit, QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_EQ(edit.text(), QString());

  QCheckBox box;
  NastavCheckBoxVice(&box, true, false);
  EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
  // Shown grey, but the user may not pick grey: clicks go on to checked and back.
  {
    QCheckBox klikany;
    NastavCheckBoxVice(&klikany, false, true);
    klikany.click();
    EXPECT_EQ(klikany.checkState(), Qt::Checked);
    klikany.click();
    klikany.click();
    EXPECT_EQ(klikany.checkState(), Qt::Checked);
  }
  uint32_t maska = 0x5;
  PrevezmiCheckBoxDoMasky(maska, &box, 0x4, false);
  EXPECT_EQ(maska, 0x5u);
  NastavCheckBoxViceInverzne(&box, true, true, false, true);
  EXPECT_EQ(box.checkState(), Qt::Unchecked);
  PrevezmiCheckBoxDoMasky(maska, &box, 0x4, true);
  EXPECT_EQ(maska, 0x5u);
  PrevezmiCheckBoxDoMasky(maska, &box, 0x4, false);
  EXPECT_EQ(maska, 0x1u);

  // Bit 2 set in some elements only.
  NastavCheckBoxViceBity(&box, 0x4, 0x1, 0x5, true, false);
  EXPECT_EQ(DejTriStav(&box), 0);
  EXPECT_TRUE(box.isTristate());
  NastavCheckBoxViceBity(&box, 0x4, 0x4, 0x4, false, false);
  EXPECT_EQ(DejTriStav(&box), 2);
  for (uint8_t kod : {1, 2, 0, 7}) {
    NastavTriStav(&box, kod);
    EXPECT_EQ(DejTriStav(&box), kod == 1 || kod == 2 ? kod : 0) << int(kod);
  }

  QWidget okno;
  auto* ne = new QRadioButton(&okno);
  auto* ano = new QRadioButton(&okno);
  NastavRadioButtonyVice(ne, ano, true, true);
  EXPECT_TRUE(ano->isChecked());
  NastavRadioButtonyVice(ne, ano, true, false);
  EXPECT_FALSE(ne->isChecked());
  EXPECT_FALSE(ano->isChecked());
}

TEST_F(OvladaciPrvky, ReadOnlyEditsAndTimerRestart) {
  QWidget okno;
  auto* edit = new QLineEdit(&okno);
  auto* box = new QCheckBox(&okno);
  NastavEdityJenProCteni({edit, box, nullptr}, true);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->palette().color(QPalette::Base), okno.palette().color(okno.backgroundRole()));
  NastavEdityJenProCteni({edit}, false);
  EXPECT_FALSE(edit->isReadOnly());
  EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

  QTimer casovac;
  casovac.setInterval(10000);
  RestartujCasovac(&casovac);
  EXPECT_TRUE(casovac.isActive());
  RestartujCasovac(nullptr);
}

// A dialog over several elements: the box is empty when the heights differ, and OK
// writes the height back only when the user typed one.
struct tPrvek {
  double Vyska;
};

class tVyskaForm : public TVzorBezPaneluOkForm {
public:
  explicit tVyskaForm(std::vector<tPrvek>& aPrvky) : fPrvky(aPrvky) {
    eVyska = new QLineEdit(pHlavni);
    (new QVBoxLayout(pHlavni))->addWidget(eVyska);
    double min = fPrvky[0].Vyska, max = min;
    for (const tPrvek& p : fPrvky) {
      min = std::min(min, p.Vyska);
      max = std::max(max, p.Vyska);
    }
    ZobrazDesetinneCisloVice(eVyska, min, max);
    fPuvodni = eVyska->text();
  }
  void aOkExecute() override {
    if (eVyska->text() != fPuvodni) {
      const double vyska = DesetinneCisloZEditu(eVyska);
      for (tPrvek& p : fPrvky) p.Vyska = vyska;
    }
    TVzorBezPaneluOkForm::aOkExecute();
  }
  QLineEdit* eVyska;

private:
  std::vector<tPrvek>& fPrvky;
  QString fPuvodni;
};

TEST_F(OvladaciPrvky, SeveralElementsKeepTheirValuesUnlessTheUserTypesOne) {
  std::vector<tPrvek> prvky = {{1}, {1}, {1.2}};
  {
    tVyskaForm f(prvky);
    EXPECT_EQ(f.eVyska->text(), QString());
    NaplanujModalniKrok([&](QDialog&) { QTest::mouseClick(f.btnOk, Qt::LeftButton); });
    EXPECT_EQ(f.ShowModal(), mrOk);
  }
  EXPECT_EQ(prvky[0].Vyska, 1);
  EXPECT_EQ(prvky[2].Vyska, 1.2);
  {
    tVyskaForm f(prvky);
    NaplanujModalniKrok([&](QDialog&) {
      QTest::keyClicks(f.eVyska, QStringLiteral("1,5"));
      QTest::keyClick(f.eVyska, Qt::Key_Escape);
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
  }
  EXPECT_EQ(prvky[2].Vyska, 1.2);
  {
    tVyskaForm f(prvky);
    NaplanujModalniKrok([&](QDialog&) {
      QTest::keyClicks(f.eVyska, QStringLiteral("3*0,5"));
      QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
  }
  for (const tPrvek& p : prvky) EXPECT_EQ(p.Vyska, 1.5);
}

}  // namespace
