#include "widgets/NastaveniVrstvyForm.h"

#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"
#include "widgets/NastaveniCaryForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NastaveniVrstvy : public ::testing::Test {
protected:
  void SetUp() override {
    vrstva.Nazev = QStringLiteral("Stromy");
    vrstva.Zamcena = true;
    vrstva.CaraBgra.BarvaBgra = 0xFF112233u;
  }
  void TearDown() override { ZrusModalniKroky(); }

  TModalResult Spust(std::function<void(TVrstvaForm&)> aKrok) {
    TVrstvaForm f;
    f.Nastav(&vrstva);
    NaplanujModalniKrok([aKrok](QDialog& d) { aKrok(static_cast<TVrstvaForm&>(d)); });
    return f.ShowModal();
  }

  tVrstvaObj vrstva;
};

}  // namespace

TEST_F(NastaveniVrstvy, ShowsTheLayerAndOkStoresTrimmedNameAndFlags) {
  const TModalResult r = Spust([](TVrstvaForm& f) {
    EXPECT_EQ(f.eNazev->text(), QStringLiteral("Stromy"));
    EXPECT_TRUE(f.Zobrazit->isChecked());
    EXPECT_TRUE(f.Zamcena->isChecked());
    EXPECT_FALSE(f.Uspana->isChecked());
    EXPECT_EQ(f.eNazev->selectedText(), QStringLiteral("Stromy")) << "the name is focused and selected";
    f.eNazev->setText(QStringLiteral("  Keře  "));
    f.Zobrazit->click();
    f.Zamcena->click();
    f.Uspana->click();
    StiskniTlacitko(f, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_EQ(vrstva.Nazev, QStringLiteral("Keře"));
  EXPECT_FALSE(vrstva.Vis);
  EXPECT_FALSE(vrstva.Zamcena);
  EXPECT_TRUE(vrstva.Uspana);
}

TEST_F(NastaveniVrstvy, EmptyNameIsRefusedAndTheLayerKeepsItsValues) {
  for (const QString& nazev : {QString(), QStringLiteral("   ")}) {
    ZaznamDialogu().Vymaz();
    bool zustalOtevreny = false;
    const TModalResult r = Spust([&](TVrstvaForm& f) {
      f.eNazev->setText(nazev);
      f.Uspana->click();
      StiskniTlacitko(f, QStringLiteral("btnOk"));
      zustalOtevreny = f.isVisible() && f.ModalResult() == mrNone;
      EXPECT_EQ(f.focusWidget(), f.eNazev);
    });
    EXPECT_TRUE(zustalOtevreny) << nazev.toStdString();
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Název vrstvy musí být vyplněn.")});
    EXPECT_EQ(vrstva.Nazev, QStringLiteral("Stromy"));
    EXPECT_FALSE(vrstva.Uspana);
  }
}

TEST_F(NastaveniVrstvy, LineEditedInTheNestedDialogReachesTheLayerOnlyOnOk) {
  struct Pripad {
    const char* tlacitko;
    TModalResult vysledek;
    TAlphaColor barva;
  };
  for (const Pripad& p : {Pripad{"btnStorno", mrCancel, 0xFF112233u}, Pripad{"btnOk", mrOk, BarvaDleKategorie}}) {
    vrstva.CaraBgra.BarvaBgra = 0xFF112233u;
    bool bezDleVrstvy = false;
    const TModalResult r = Spust([&](TVrstvaForm& f) {
      NaplanujModalniKrok([&](QDialog& d) {
        auto& cara = static_cast<TNastaveniCaryForm&>(d);
        bezDleVrstvy = !cara.rbBarvaDleVrstvy->isEnabled() && !cara.eTypCaryMeritko->isEnabled();
        cara.rbBarvaDleKategorie->click();
        StiskniTlacitko(cara, QStringLiteral("btnOk"));
      });
      StiskniTlacitko(f, QStringLiteral("btnUpravitCaru"));
      EXPECT_EQ(f.TmpVrstva->CaraBgra.BarvaBgra, BarvaDleKategorie);
      EXPECT_EQ(vrstva.CaraBgra.BarvaBgra, 0xFF112233u) << "only the working copy changes";
      StiskniTlacitko(f, QString::fromLatin1(p.tlacitko));
    });
    EXPECT_TRUE(bezDleVrstvy) << "a layer's line cannot be by layer and has no scale";
    EXPECT_EQ(r, p.vysledek);
    EXPECT_EQ(vrstva.CaraBgra.BarvaBgra, p.barva) << p.tlacitko;
  }
}

TEST_F(NastaveniVrstvy, EscCancelsWithoutChanges) {
  const TModalResult r = Spust([](TVrstvaForm& f) {
    f.eNazev->setText(QStringLiteral("Jiná"));
    StiskniEsc(f);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_EQ(vrstva.Nazev, QStringLiteral("Stromy"));
}
