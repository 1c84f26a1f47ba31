/*
 * Plays the line style dialog as a user would and checks what ends up in the style it was given.
 * Nastav takes the target and three switches and fills a working style, CaraPracovni; OK writes to
 * the target, while Esc and a refused OK leave it alone. Colour, width and line type may each hold
 * a real value, a code for "by layer" or "by category", or a value that matches no choice. Most
 * tests go through Spust, which plans a step and then runs the dialog, so the checks inside the
 * step happen while the dialog is open.
 */
#include "widgets/NastaveniCaryForm.h"

#include "core/Format.h"
#include "resources/DruhyCar.h"
#include "testing/TestSupport.h"
#include "widgets/VyberBarvyForm.h"
#include "widgets/VyberCary.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a style in one expression, in the order colour, line type, scale, width. Colour and width
// may be codes as well as real values.
tCaraBgra Styl(TAlphaColor aBarva, int32_t aTyp, float aMeritko, uint8_t aTloustka) {
  tCaraBgra c;
  c.BarvaBgra = aBarva;
  c.TypCary = aTyp;
  c.TypCaryMeritko = aMeritko;
  c.Tloustka = aTloustka;
  return c;
}

// The radios of the three groups that are checked, as their object names.
QStringList Zaskrtnute(const TNastaveniCaryForm& f) {
  QStringList jmena;
  for (QRadioButton* p : f.findChildren<QRadioButton*>())
    if (p->isChecked()) jmena << p->objectName();
  // Sorted, because findChildren follows the order in which the widgets were created; expected
  // lists must be alphabetical too.
  jmena.sort();
  return jmena;
}

// The dialog picks line types from the program's catalogue: two coded ones here.
class NastaveniCary : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The catalogue is global and is loaded only when empty, so running the suite in a process
    // that has already filled it does not add to it.
    if (DruhyCarSeznam.Count() == 0) {
      // A line type takes two lines: its name after an asterisk with a description, and then the
      // pattern.
      const QStringList radky{QStringLiteral("*ČÁRKY,Čárkovaná"), QStringLiteral("A,0.5,-0.5"),
                              QStringLiteral("*TEČKY,Tečkovaná"), QStringLiteral("A,0,-0.25")};
      DruhyCarSeznam.NactiDefinice(&radky, QString(), 1, false);
    }
    // Old codes are removed first, so that 10 and 60 lead to the two types named here whatever was
    // assigned before.
    DruhyCarSeznam.OdstranCiselneKody();
    DruhyCarSeznam.PriradCiselnyKod(10, QStringLiteral("ČÁRKY"));
    DruhyCarSeznam.PriradCiselnyKod(60, QStringLiteral("TEČKY"));
  }
  void TearDown() override { ZrusModalniKroky(); }

  // Shows the dialog on the style with every option allowed, plays the step and answers
  // the modal result.
  TModalResult Spust(tCaraBgra& aCil, std::function<void(TNastaveniCaryForm&)> aKrok, bool aMeritko = true) {
    // The form lives only for this call. Whatever a test wants to know about its state has to be
    // read inside the step; afterwards only the target style and the result remain.
    TNastaveniCaryForm f;
    f.Nastav(&aCil, true, true, aMeritko);
    NaplanujModalniKrok([aKrok](QDialog& d) { aKrok(static_cast<TNastaveniCaryForm&>(d)); });
    return f.ShowModal();
  }
};

}  // namespace

TEST_F(NastaveniCary, LayerLineShowsCategoryChoicesAndNoScale) {
  tCaraBgra cil = Styl(BarvaDleKategorie, TypCaryDleKategorie, 1.0f, TloustkaDleKategorie);
  TNastaveniCaryForm f;
  // The switches allow "by layer", "by category" and the scale, in this order. Here the first and
  // the last are off.
  f.Nastav(&cil, false, true, false);

  EXPECT_EQ(Zaskrtnute(f), (QStringList{QStringLiteral("rbBarvaDleKategorie"), QStringLiteral("rbTloustkaDleKategorie"),
                                        QStringLiteral("rbTypDleKategorie")}));
  for (QRadioButton* p : {f.rbTloustkaDleVrstvy, f.rbBarvaDleVrstvy, f.rbTypDleVrstvy}) EXPECT_FALSE(p->isEnabled());
  for (QRadioButton* p : {f.rbTloustkaDleKategorie, f.rbBarvaDleKategorie, f.rbTypDleKategorie})
    EXPECT_TRUE(p->isEnabled());
  EXPECT_EQ(f.eTypCaryMeritko->currentText(), QStringLiteral("1"));
  EXPECT_FALSE(f.eTypCaryMeritko->isEnabled());
  // The dialog is never shown in this test, so isHidden is asked: isVisible would be false for
  // every widget.
  EXPECT_FALSE(f.lPoznamkaMeritko->isHidden());
  EXPECT_EQ(f.bCary->Barva(), 0xFF000000u) << "a colour code shows black";
  EXPECT_FALSE(f.pTloustky->isEnabled());
  EXPECT_EQ(f.tl100->currentIndex(), -1);
  EXPECT_EQ(f.frTypCary->DejHodnotu(), -1);
  // The row of a list is the width itself: 0 is the hairline and 12 the last one.
  EXPECT_EQ(f.tl100->count(), 13);
  EXPECT_EQ(f.tl100->itemText(0), QStringLiteral("vlasová"));
  EXPECT_TRUE(f.tl500->itemText(12).endsWith(QStringLiteral(" mm")));
}

TEST_F(NastaveniCary, StylesThatDifferShowNothingAndOkKeepsThem) {
  // None of these values fits a choice or a picker entry, so every group stays blank. OK writes
  // only what was chosen, and the style must come back identical.
  tCaraBgra cil = Styl(3, 3, 0, 252);
  const tCaraBgra puvodni = cil;
  TModalResult vysledek = Spust(cil, [](TNastaveniCaryForm& f) {
    EXPECT_TRUE(Zaskrtnute(f).isEmpty());
    EXPECT_EQ(f.eTypCaryMeritko->currentText(), QString());
    EXPECT_EQ(f.frTypCary->DejHodnotu(), -1);
    EXPECT_TRUE(f.lPoznamkaMeritko->isHidden());
    StiskniTlacitko(f, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(vysledek, mrOk);
  EXPECT_EQ(cil, puvodni);
}

TEST_F(NastaveniCary, OkReadsAndClampsTheScale) {
  // The scale is kept between 0.01 and 1000000: 0 and 0.001 are raised to 0.01 and 5000000 is
  // lowered. Spaces around the number are ignored, and an empty box keeps the former 1.5.
  const struct {
    const char* Text;
    float Meritko;
  } pripady[] = {{"0", 0.01f}, {"5000000", 1000000.0f}, {" 3 ", 3.0f}, {"0.001", 0.01f}, {"", 1.5f}};
  for (const auto& p : pripady) {
    tCaraBgra cil = Styl(0xFF112233u, 10, 1.5f, 4);
    // The cases are written with a point and turned to the separator of the current settings, so
    // the test does not depend on them.
    const QString text = QString::fromUtf8(p.Text).replace(u'.', FormatSettings().DecimalSeparator);
    EXPECT_EQ(Spust(cil,
                    [&](TNastaveniCaryForm& f) {
                      f.eTypCaryMeritko->setEditText(text);
                      StiskniTlacitko(f, QStringLiteral("btnOk"));
                    }),
              mrOk);
    EXPECT_EQ(cil.TypCaryMeritko, p.Meritko) << p.Text;
    EXPECT_EQ(cil.Tloustka, 4);
    EXPECT_EQ(cil.TypCary, 10);
  }
}

TEST_F(NastaveniCary, ScaleThatIsNoNumberIsReportedAndTheDialogStays) {
  tCaraBgra cil = Styl(0xFF112233u, 10, 1.5f, 4);
  const tCaraBgra puvodni = cil;
  bool zustalOtevreny = false;
  EXPECT_EQ(Spust(cil,
                  [&](TNastaveniCaryForm& f) {
                    f.eTypCaryMeritko->setEditText(QStringLiteral("dva"));
                    // A valid change is made along with the bad scale, to show that a refused OK
                    // writes none of the fields.
                    f.rbTloustkaDleVrstvy->click();
                    StiskniTlacitko(f, QStringLiteral("btnOk"));
                    // Noted inside the step, since the form no longer exists when Spust returns.
                    zustalOtevreny = f.isVisible() && f.ModalResult() == mrNone;
                    StiskniEsc(f);
                  }),
            mrCancel);
  EXPECT_TRUE(zustalOtevreny);
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_EQ(cil, puvodni);
}

TEST_F(NastaveniCary, EscCancelsEveryChange) {
  tCaraBgra cil = Styl(BarvaDleVrstvy, TypCaryDleVrstvy, 2.0f, TloustkaDleVrstvy);
  const tCaraBgra puvodni = cil;
  EXPECT_EQ(Spust(cil,
                  [](TNastaveniCaryForm& f) {
                    // Every part of the style is changed, so a field written too early would show
                    // up in the comparison.
                    f.rbTloustkaVlastni->click();
                    f.rbBarvaVlastni->click();
                    f.frTypCary->Nastav(60);
                    f.eTypCaryMeritko->setEditText(QStringLiteral("7"));
                    StiskniEsc(f);
                  }),
            mrCancel);
  EXPECT_EQ(cil, puvodni);
}

TEST_F(NastaveniCary, OwnWidthFromACodeStartsAtHairlineAndListsFollowEachOther) {
  tCaraBgra cil = Styl(BarvaDleKategorie, 0, 1.0f, TloustkaDleKategorie);
  EXPECT_EQ(Spust(cil,
                  [](TNastaveniCaryForm& f) {
                    f.rbTloustkaVlastni->click();
                    // The width was a code, which cannot be shown in the lists, so the own width
                    // starts at 0.
                    EXPECT_EQ(f.CaraPracovni.Tloustka, 0);
                    EXPECT_TRUE(f.pTloustky->isEnabled());
                    EXPECT_EQ(f.tl200->currentText(), QStringLiteral("vlasová"));
                    // One list is changed and the other three must move to the same row.
                    f.tl50->setCurrentIndex(7);
                    for (QComboBox* s : {f.tl100, f.tl200, f.tl500}) EXPECT_EQ(s->currentIndex(), 7);
                    // Back to a code and again own: an own width is kept.
                    f.rbTloustkaVlastni->click();
                    EXPECT_EQ(f.CaraPracovni.Tloustka, 7);
                    // The code replaces the own width 7, so the lists have no row to show. The
                    // next click on own starts from the code again, before row 12 is chosen.
                    f.rbTloustkaDleKategorie->click();
                    EXPECT_FALSE(f.pTloustky->isEnabled());
                    EXPECT_EQ(f.tl100->currentIndex(), -1);
                    f.rbTloustkaVlastni->click();
                    f.tl500->setCurrentIndex(12);
                    StiskniTlacitko(f, QStringLiteral("btnOk"));
                  }),
            mrOk);
  EXPECT_EQ(cil.Tloustka, 12);
}

TEST_F(NastaveniCary, ObnovitRestoresTheStyleOfSetUp) {
  // The first style has real values, the second has only values without a choice. Restoring has to
  // bring back even the blank state.
  for (tCaraBgra cil : {Styl(0xFF204060u, 10, 0.5f, 3), Styl(3, 3, 0, 252)}) {
    const tCaraBgra puvodni = cil;
    QStringList predtim;
    EXPECT_EQ(Spust(cil,
                    [&](TNastaveniCaryForm& f) {
                      predtim = Zaskrtnute(f);
                      const QString meritko = f.eTypCaryMeritko->currentText();
                      f.rbTloustkaDleVrstvy->click();
                      f.rbBarvaDleKategorie->click();
                      f.frTypCary->Nastav(60);
                      f.eTypCaryMeritko->setEditText(QStringLiteral("7"));
                      f.btnObnovit->click();
                      EXPECT_EQ(f.CaraPracovni, puvodni);
                      EXPECT_EQ(Zaskrtnute(f), predtim);
                      EXPECT_EQ(f.eTypCaryMeritko->currentText(), meritko);
                      // The picker shows code 10 for the first style and nothing for the second,
                      // whose type 3 is not in it.
                      EXPECT_EQ(f.frTypCary->DejHodnotu(), puvodni.TypCary == 10 ? 10 : -1);
                      StiskniTlacitko(f, QStringLiteral("btnOk"));
                    }),
              mrOk);
    // OK after restoring must write the style as it was at the start.
    EXPECT_EQ(cil, puvodni);
  }
}

TEST_F(NastaveniCary, LineTypeChoicesAndTheLastChosenCode) {
  tCaraBgra cil = Styl(BarvaDleVrstvy, TypCaryDleVrstvy, 1.0f, 0);
  // The last chosen code is static and outlives a dialog, so it is cleared of what earlier tests
  // chose.
  TNastaveniCaryForm::PosledniTypCary = 0;
  EXPECT_EQ(Spust(cil,
                  [](TNastaveniCaryForm& f) {
                    EXPECT_EQ(Zaskrtnute(f).filter(QStringLiteral("rbTyp")), QStringList{QStringLiteral("rbTypDleVrstvy")});
                    // A choice in the picker also moves the radio to own; choosing "by category"
                    // then empties the picker.
                    f.frTypCary->Nastav(60);
                    EXPECT_EQ(f.CaraPracovni.TypCary, 60);
                    EXPECT_TRUE(f.rbTypVlastni->isChecked());
                    f.rbTypDleKategorie->click();
                    EXPECT_EQ(f.frTypCary->DejHodnotu(), -1);
                    StiskniTlacitko(f, QStringLiteral("btnOk"));
                  }),
            mrOk);
  EXPECT_EQ(cil.TypCary, TypCaryDleKategorie);
  // The code is remembered although the dialog ended with "by category". The next dialog, whose
  // picker starts empty, takes 60 from here.
  EXPECT_EQ(TNastaveniCaryForm::PosledniTypCary, 60);

  // Another dialog: "Vlastní" with nothing in the picker takes the last chosen code.
  EXPECT_EQ(Spust(cil,
                  [](TNastaveniCaryForm& f) {
                    f.rbTypVlastni->click();
                    EXPECT_EQ(f.frTypCary->DejHodnotu(), 60);
                    StiskniTlacitko(f, QStringLiteral("btnOk"));
                  }),
            mrOk);
  EXPECT_EQ(cil.TypCary, 60);
}

TEST_F(NastaveniCary, ColourPanelOpensThePickerAndMakesTheColourOwn) {
  tCaraBgra cil = Styl(BarvaDleVrstvy, 0, 1.0f, 0);
  // The second step plays the colour picker opened from the panel.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TNastaveniCaryForm&>(d);
    NaplanujModalniKrok([](QDialog& v) {
      auto& vyber = static_cast<TVyberBarvyForm&>(v);
      // Boxes 3 to 5 are red, green and blue; 255, 0, 0 gives the opaque red 0xFFFF0000 checked
      // below.
      vyber.EdityHsvRgb[3]->setValue(255);
      vyber.EdityHsvRgb[4]->setValue(0);
      vyber.EdityHsvRgb[5]->setValue(0);
      StiskniTlacitko(v, QStringLiteral("btnOk"));
    });
    QTest::mouseClick(f.bCary, Qt::LeftButton);
    EXPECT_TRUE(f.rbBarvaVlastni->isChecked());
    EXPECT_EQ(f.bCary->Barva(), 0xFFFF0000u);
    StiskniTlacitko(f, QStringLiteral("btnOk"));
  });
  TNastaveniCaryForm f;
  f.Nastav(&cil, true, true, true);
  // Both dialogs run inside this call, and the target gets the colour only through the OK of the
  // outer one.
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(cil.BarvaBgra, 0xFFFF0000u);
}
