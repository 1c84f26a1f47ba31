/*
 * Checks the modal base form through a small descendant: which result each way of closing gives,
 * how a descendant can refuse OK, and what Enter does. ShowModal blocks until the form closes, so
 * each test first schedules a step that acts on the open form, then calls ShowModal and compares
 * its result.
 */
#include "widgets/VzorBezPaneluOkForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A descendant that refuses OK while its edit is empty, as real dialogs check values.
class tPokusnyForm : public TVzorBezPaneluOkForm {
public:
  // The edits are created in the order in which Enter is expected to visit them, since Qt's
  // default tab order follows creation.
  tPokusnyForm() {
    auto* rozvrzeni = new QVBoxLayout(pHlavni);
    ePrvni = new QLineEdit(pHlavni);
    eDruhy = new QLineEdit(pHlavni);
    rozvrzeni->addWidget(ePrvni);
    rozvrzeni->addWidget(eDruhy);
  }
  void aOkExecute() override {
    // Returning without the base call leaves the modal result at mrNone, so the form stays open.
    if (ePrvni->text().isEmpty()) return;
    TVzorBezPaneluOkForm::aOkExecute();
  }
  QLineEdit* ePrvni;
  QLineEdit* eDruhy;
};

struct tZavreni {
  const char* Popis;
  std::function<void(tPokusnyForm&)> Akce;
  TModalResult Ocekavany;
};

TEST(VzorBezPaneluOkForm, ButtonsEscAndCloseGiveTheProgramsResults) {
  const tZavreni pripady[] = {
      {"OK", [](tPokusnyForm& f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); }, mrOk},
      {"Storno", [](tPokusnyForm& f) { QTest::mouseClick(f.btnStorno, Qt::LeftButton); }, mrCancel},
      {"Esc", [](tPokusnyForm& f) { QTest::keyClick(f.ePrvni, Qt::Key_Escape); }, mrCancel},
      {"window closed", [](tPokusnyForm& f) { f.close(); }, mrCancel},
  };
  for (const auto& p : pripady) {
    tPokusnyForm f;
    NaplanujModalniKrok([&](QDialog&) {
      // Without a text the descendant would refuse OK, and the "OK" case would never close the
      // form.
      f.ePrvni->setText(QStringLiteral("x"));
      f.ePrvni->setFocus();
      p.Akce(f);
    });
    EXPECT_EQ(f.ShowModal(), p.Ocekavany) << p.Popis;
    EXPECT_EQ(f.ModalResult(), p.Ocekavany) << p.Popis;
  }
}

TEST(VzorBezPaneluOkForm, DescendantCanKeepTheDialogOpenOnOk) {
  tPokusnyForm f;
  bool zustalOtevreny = false;
  NaplanujModalniKrok([&](QDialog&) {
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    // Read between the two clicks, while the modal loop still runs; after ShowModal returns the
    // form is closed and the result is mrOk.
    zustalOtevreny = f.isVisible() && f.ModalResult() == mrNone;
    f.ePrvni->setText(QStringLiteral("x"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_TRUE(zustalOtevreny);
}

// Enter moves on to the next control; it neither closes the form nor presses OK.
TEST(VzorBezPaneluOkForm, EnterMovesToTheNextControl) {
  tPokusnyForm f;
  QWidget* poPrvnim = nullptr;
  bool otevrenyPoEnteru = false;
  NaplanujModalniKrok([&](QDialog&) {
    f.ePrvni->setText(QStringLiteral("x"));
    f.ePrvni->setFocus();
    QTest::keyClick(f.ePrvni, Qt::Key_Return);
    poPrvnim = f.focusWidget();
    otevrenyPoEnteru = f.isVisible();
    // Enter sent to the OK button itself does press it, which ends the modal loop with mrOk.
    QTest::keyClick(f.btnOk, Qt::Key_Return);
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(poPrvnim, f.eDruhy);
  EXPECT_TRUE(otevrenyPoEnteru);
}

}  // namespace
