#include "platform/ModalniBeh.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Vyjimky.h"

namespace {

// A plain dialog with an edit and a button that closes it with a chosen result.
struct tPokusnyDialog {
  std::unique_ptr<QDialog> Dialog = std::make_unique<QDialog>();
  QLineEdit* Edit;
  QPushButton* Ano;

  tPokusnyDialog() {
    auto* rozvrzeni = new QVBoxLayout(Dialog.get());
    Edit = new QLineEdit(Dialog.get());
    Ano = new QPushButton(QStringLiteral("Ano"), Dialog.get());
    Ano->setObjectName(QStringLiteral("btnAno"));
    rozvrzeni->addWidget(Edit);
    rozvrzeni->addWidget(Ano);
    QObject::connect(Ano, &QPushButton::clicked, Dialog.get(), [this] { UkonciModalne(*Dialog, mrYes); });
  }
};

class ModalniBeh : public ::testing::Test {
protected:
  void TearDown() override {
    EXPECT_EQ(PocetModalnichKroku(), 0) << "a scripted step was never used";
    ZrusModalniKroky();
  }
};

TEST_F(ModalniBeh, ScriptedStepSeesTheShownDialogAndItsResultIsReturned) {
  tPokusnyDialog d;
  bool videlOtevreny = false;
  NaplanujModalniKrok([&](QDialog& aDialog) {
    videlOtevreny = aDialog.isVisible() && &aDialog == d.Dialog.get();
    d.Edit->setText(QStringLiteral("zadáno"));
    StiskniTlacitko(aDialog, QStringLiteral("btnAno"));
  });
  EXPECT_EQ(SpustModalne(*d.Dialog), mrYes);
  EXPECT_TRUE(videlOtevreny);
  EXPECT_FALSE(d.Dialog->isVisible());
  EXPECT_EQ(d.Edit->text(), QStringLiteral("zadáno"));
}

// Every way of closing without a result of the program's own is a cancel, never Qt's 0.
TEST_F(ModalniBeh, EscRejectAndAStepThatLeavesTheDialogOpenAllCancel) {
  const std::vector<std::function<void(QDialog&)>> kroky = {
      [](QDialog& aDialog) { StiskniEsc(aDialog); },
      [](QDialog& aDialog) { aDialog.reject(); },
      [](QDialog& aDialog) { aDialog.close(); },
      [](QDialog&) {},
  };
  for (size_t i = 0; i < kroky.size(); ++i) {
    tPokusnyDialog d;
    d.Edit->setFocus();
    NaplanujModalniKrok(kroky[i]);
    EXPECT_EQ(SpustModalne(*d.Dialog), mrCancel) << "step " << i;
    EXPECT_FALSE(d.Dialog->isVisible()) << "step " << i;
  }
}

TEST_F(ModalniBeh, NestedDialogsTakeTheStepsInTheOrderTheyAreShown) {
  tPokusnyDialog vnejsi, vnitrni;
  TModalResult vnitrniVysledek = mrNone;
  NaplanujModalniKrok([&](QDialog& aDialog) {
    ASSERT_EQ(&aDialog, vnejsi.Dialog.get());
    vnitrniVysledek = SpustModalne(*vnitrni.Dialog);
    UkonciModalne(aDialog, mrOk);
  });
  NaplanujModalniKrok([&](QDialog& aDialog) {
    ASSERT_EQ(&aDialog, vnitrni.Dialog.get());
    UkonciModalne(aDialog, mrRetry);
  });
  EXPECT_EQ(SpustModalne(*vnejsi.Dialog), mrOk);
  EXPECT_EQ(vnitrniVysledek, mrRetry);
}

// A failure inside the step must reach the caller, and the dialog must not stay open.
TEST_F(ModalniBeh, FailureInAStepClosesTheDialogAndReachesTheCaller) {
  tPokusnyDialog d;
  NaplanujModalniKrok([](QDialog& aDialog) { StiskniTlacitko(aDialog, QStringLiteral("btnNeni")); });
  EXPECT_THROW(SpustModalne(*d.Dialog), Exception);
  EXPECT_FALSE(d.Dialog->isVisible());
}

}  // namespace

namespace {

// The test environment closes unplanned dialogs as Esc; a planned step still wins.
TEST_F(ModalniBeh, UnplannedDialogTakesTheDefaultStep) {
  tPokusnyDialog d;
  EXPECT_EQ(SpustModalne(*d.Dialog), mrCancel);
  NaplanujModalniKrok([](QDialog& aDialog) { UkonciModalne(aDialog, mrOk); });
  EXPECT_EQ(SpustModalne(*d.Dialog), mrOk);
}

}  // namespace
