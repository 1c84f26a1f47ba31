// "Označení závlah" driven as a user would: the labels and font taken over on OK only,
// a bad font size keeping the dialog open and the project untouched, and the section
// colours assigned, replaced regardless of letter case and removed.
#include "editors/ZavlahyOznaceniForm.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/PopiskyZavlahy.h"
#include "platform/ModalniBeh.h"
#include "printing/tests/ProjektSeZavlahou.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class OznaceniZavlah : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    VytvorZavlahuZahrady(Projekt);
    Dialog.Nastav(&Projekt);
  }
  void TearDown() override { ZrusModalniKroky(); }

  QStringList Prirazene() const {
    QStringList r;
    for (int i = 0; i < Dialog.grPrirazene->rowCount(); ++i) r << Dialog.grPrirazene->item(i, 2)->text();
    return r;
  }
  QStringList Neprirazene() const {
    QStringList r;
    for (int i = 0; i < Dialog.grNeprirazene->count(); ++i) r << Dialog.grNeprirazene->item(i)->text();
    return r;
  }
  // The next detail dialog gets the name (nullptr: as it is) and closes by OK.
  static void NaplanujDetail(const char* aNazev, TAlphaColor aBarva, bool* aOkPovoleno = nullptr) {
    NaplanujModalniKrok([=](QDialog& d) {
      auto& detail = dynamic_cast<TZavlahyOznaceniDetForm&>(d);
      if (aNazev) detail.eSekce->setText(QString::fromUtf8(aNazev));
      detail.eBarva->NastavBarvaBgra(aBarva);
      detail.UpravOk();
      if (aOkPovoleno) *aOkPovoleno = detail.btnOk->isEnabled();
      detail.btnOk->click();
    });
  }

  tProjekt Projekt;
  TZavlahyOznaceniForm Dialog;
};

}  // namespace

TEST_F(OznaceniZavlah, LoadsTheSettingsAndTakesThemOverOnOkOnly) {
  const tOznaceniZavlah& o = *Projekt.OznaceniZavlah;
  EXPECT_EQ(Dialog.ePostrikovacModel->isChecked(), o.PostrikovacModel);
  EXPECT_EQ(Dialog.ePotrubiDelka->isChecked(), o.PotrubiDelka);
  // In the user's notation, as the box reads it back.
  EXPECT_EQ(Dialog.eVelikostPisma->text(), QStringLiteral("0,7"));
  EXPECT_EQ(Dialog.ePismo->currentText(), QStringLiteral("Arial"));
  EXPECT_EQ(Prirazene(), QStringList{QStringLiteral("Trávník")});
  EXPECT_EQ(Neprirazene(), QStringList{QStringLiteral("Záhon")});

  Dialog.ePostrikovacSekce->setChecked(true);
  Dialog.ePotrubiDelka->setChecked(false);
  Dialog.eZobrazitBarvySekci->setChecked(false);
  Dialog.eVelikostPisma->setText(QStringLiteral("abc"));
  Dialog.btnOk->click();
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
  EXPECT_EQ(Dialog.ModalResult(), mrNone);
  EXPECT_FALSE(o.PostrikovacSekce) << "nothing taken over before every value is read";
  EXPECT_TRUE(o.PotrubiDelka);

  for (const auto& [text, velikost] : {std::pair{"0", 0.01}, std::pair{"1.5", 1.5}}) {
    Dialog.eVelikostPisma->setText(QString::fromLatin1(text));
    Dialog.btnOk->click();
    EXPECT_DOUBLE_EQ(o.VelikostPisma, velikost);
  }
  EXPECT_EQ(Dialog.ModalResult(), mrOk);
  EXPECT_TRUE(o.PostrikovacSekce);
  EXPECT_FALSE(o.PotrubiDelka);
  EXPECT_FALSE(o.ZobrazitBarvySekci);
  EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Trávník")), 0xFFFF0000u);
}

TEST_F(OznaceniZavlah, SectionColoursAreAssignedReplacedAndRemoved) {
  // "Přiřadit" is for a chosen uncoloured section; it starts from the sprinklers' line colour.
  EXPECT_FALSE(Dialog.bPriradit->isEnabled());
  Dialog.grNeprirazene->setCurrentRow(0);
  ASSERT_TRUE(Dialog.bPriradit->isEnabled());
  TAlphaColor vychozi = 0;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& detail = dynamic_cast<TZavlahyOznaceniDetForm&>(d);
    EXPECT_EQ(detail.eSekce->text(), QStringLiteral("Záhon"));
    vychozi = detail.eBarva->BarvaBgra();
    detail.btnOk->click();
  });
  Dialog.bPriradit->click();
  EXPECT_EQ(vychozi, Projekt.DejCaryKategorii().DejBarvuBgra(64));
  EXPECT_EQ(Prirazene(), (QStringList{"Trávník", "Záhon"}));
  EXPECT_TRUE(Neprirazene().isEmpty());
  EXPECT_FALSE(Dialog.bPriradit->isEnabled());

  // A name differing only in letter case replaces that row; the name is trimmed.
  NaplanujDetail("  trávník ", 0xFF00FF00u);
  Dialog.aPridat->trigger();
  EXPECT_EQ(Prirazene(), (QStringList{"trávník", "Záhon"}));
  EXPECT_EQ(Dialog.SekceSBarvou->DejBarvuSekceBgra(QStringLiteral("Trávník")), 0xFF00FF00u);

  // Editing renames the selected row; Cancel of the detail changes nothing.
  Dialog.grPrirazene->setCurrentCell(1, 2);
  NaplanujDetail("Okraj", 0xFF0000FFu);
  Dialog.aUpravit->trigger();
  EXPECT_EQ(Prirazene(), (QStringList{"Okraj", "trávník"}));
  EXPECT_EQ(Neprirazene(), QStringList{QStringLiteral("Záhon")}) << "the old name is in use again";
  Dialog.grPrirazene->setCurrentCell(0, 2);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  Dialog.aUpravit->trigger();
  EXPECT_EQ(Prirazene(), (QStringList{"Okraj", "trávník"}));

  // Removing asks first; a section still in use comes back to the uncoloured list.
  Dialog.grPrirazene->setCurrentCell(1, 2);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
  Dialog.aOdstranit->trigger();
  EXPECT_EQ(Prirazene().size(), 2);
  Dialog.aOdstranit->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty().last(), QStringLiteral("Opravdu chcete odstranit přiřazení barvy pro sekci \"trávník\"?"));
  EXPECT_EQ(Prirazene(), QStringList{QStringLiteral("Okraj")});
  EXPECT_EQ(Neprirazene(), (QStringList{"Trávník", "Záhon"}));

  Dialog.btnOk->click();
  const auto& barvy = Projekt.OznaceniZavlah->BarvySekci;
  ASSERT_EQ(barvy.size(), 1u);
  EXPECT_EQ(barvy[0]->Sekce, QStringLiteral("Okraj"));
  EXPECT_EQ(barvy[0]->BarvaBgra, 0xFF0000FFu);
}

TEST_F(OznaceniZavlah, DetailNeedsANameAndAColour) {
  tOznaceniZavlahBarvaSekce sekce;
  sekce.BarvaBgra = 0xFF123456u;
  TZavlahyOznaceniDetForm detail;
  detail.Nastav(&sekce);
  EXPECT_FALSE(detail.btnOk->isEnabled()) << "no name";
  detail.eSekce->setText(QStringLiteral("   "));
  EXPECT_FALSE(detail.btnOk->isEnabled());
  detail.eSekce->setText(QStringLiteral(" Okraj "));
  EXPECT_TRUE(detail.btnOk->isEnabled());
  detail.eBarva->NastavBarvaBgra(0);
  EXPECT_FALSE(detail.btnOk->isEnabled()) << "no colour";
  detail.eBarva->NastavBarvaBgra(0xFF654321u);
  detail.btnStorno->click();
  EXPECT_TRUE(sekce.Sekce.isEmpty()) << "Storno stores nothing";
  detail.btnOk->click();
  EXPECT_EQ(sekce.Sekce, QStringLiteral("Okraj"));
  EXPECT_EQ(sekce.BarvaBgra, 0xFF654321u);
}
