// The dialogs of the section line and of the layout's section, driven as a user would.
#include "editors/TovarnaEditoru.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/oPrurezTerenem.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/KodyPrvku.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/PrurezTerenemVTisku.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// The tests select section lines or layout items, open the matching form from the factory and
// confirm it, then check the stored fields and the first recorded message. One form serves a whole
// test and is filled again from Vyber for each new selection. The fixture owns that form through
// fEditor, and the tests work with a plain pointer to it.
class PrurezTerenemForm : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  // The new line also joins the selection, so a caller that wants to edit something else must
  // clear Vyber afterwards.
  tPrurezTerenem* Cara(const char* aOznaceni) {
    auto* p = new tPrurezTerenem(Projekt);
    p->Oznaceni = QString::fromLatin1(aOznaceni);
    return PridejDoVyberu(p);
  }
  template <class F>
  F* Editor(SmallInt aKod) {
    // The member keeps the editor alive after the return. A second call replaces it and leaves the
    // earlier pointer dangling. The result is null when the editor is not an F.
    fEditor = TovarnaVsechEditoru().VytvorEditor(aKod);
    return dynamic_cast<F*>(fEditor.get());
  }
  std::unique_ptr<iEditorPrvku> fEditor;
};

TEST_F(PrurezTerenemForm, OznaceniCarPrurezu) {
  tPrurezTerenem* a = Cara("A");
  tPrurezTerenem* b = Cara("B");
  auto* f = Editor<TPrurezTerenemForm>(kpPrurezTerenem);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Průřez terénem"));
  // Two labels: the box is empty and, left so, keeps both.
  EXPECT_EQ(NastavAPotvrd(*f, {}), mrOk);
  EXPECT_EQ(f->eOznaceni->text(), QString());
  EXPECT_EQ(a->Oznaceni, QStringLiteral("A"));
  EXPECT_EQ(b->Oznaceni, QStringLiteral("B"));
  EXPECT_EQ(NastavAPotvrd(*f, {{"eOznaceni", QStringLiteral("C")}}), mrOk);
  EXPECT_EQ(a->Oznaceni, QStringLiteral("C"));
  EXPECT_EQ(b->Oznaceni, QStringLiteral("C"));
  // One line cleared stores an empty label.
  Vyber.Clear();
  // With a single line selected, an empty box is a real value. With A and B selected above, the
  // same empty box meant that the labels differ and are kept.
  Vyber.Add(a, false);
  EXPECT_EQ(NastavAPotvrd(*f, {{"eOznaceni", QString()}, {"eVelikostPisma", QStringLiteral("2,5")}}), mrOk);
  EXPECT_EQ(a->Oznaceni, QString());
  EXPECT_EQ(a->VelikostPisma, 2.5);
  // A bad number writes nothing.
  EXPECT_NE(NastavAPotvrd(*f, {{"eOznaceni", QStringLiteral("D")}, {"eVelikostPisma", QStringLiteral("x")}}), mrOk);
  // D was a valid label, but the bad font size typed with it stopped the whole write.
  EXPECT_EQ(a->Oznaceni, QString());
  EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
}

TEST_F(PrurezTerenemForm, PolozkaVRozvrzeni) {
  tDesetinnaCarka carka;
  auto* f = Editor<TPrurezTerenemVTiskuForm>(kpPrurezTerenemVTisku);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->eMeritkoDelka->count(), 22);
  auto* novy = PridejDoVyberu(new tPrurezTerenemVTisku(Projekt));
  // No section line in the project: a new item cannot be confirmed.
  EXPECT_NE(NastavAPotvrd(*f, {}, true), mrOk);
  EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Průřez terénem musí být vybrán."));
  Vyber.Clear();
  tPrurezTerenem* a = Cara("A");
  // Cara has just selected the line itself. The form is for the layout item, so only that goes
  // back into the selection.
  Vyber.Clear();
  Vyber.Add(novy, false);
  // Filling the form again makes it list the section line added since the first attempt.
  f->Nastav(&Vyber, &Okno, true);
  ASSERT_EQ(f->ePrurezTerenem->count(), 1);
  EXPECT_EQ(f->ePrurezTerenem->itemText(0), QStringLiteral("A"));
  // The factor buttons need a typed length scale.
  struct tPripad {
    const char* Delka;
    Integer Nasobek;
    const char* Vyska;
  };
  // The height scale is the length scale divided by the factor: 500 / 5 gives 100, and 250 / 3
  // gives 83.33, shown as 83,3.
  for (const tPripad& p : {tPripad{"500", 5, "100"}, tPripad{"250", 3, "83,3"}}) {
    // Switches the manual choice off first; otherwise the second row would find it still on from
    // the first and prove nothing.
    VyberVolbu(f->ePevneMeritkoDelka, 0);
    f->eMeritkoDelka->setEditText(QString::fromLatin1(p.Delka));
    EXPECT_EQ(f->ePevneMeritkoDelka->checkedId(), 1) << "typing the scale makes it manual";
    const QString jmeno = QStringLiteral("aVMeritko%1").arg(p.Nasobek);
    // Inside the loop this name hides the section line a, which is used again further down.
    QAction* a = f->findChild<QAction*>(jmeno);
    ASSERT_TRUE(a && a->isEnabled()) << p.Delka;
    a->trigger();
    EXPECT_EQ(f->eMeritkoVyska->currentText(), QString::fromLatin1(p.Vyska));
    EXPECT_EQ(f->ePevneMeritkoVyska->checkedId(), 1);
  }
  // With no length there is nothing to divide, so all the factor buttons go grey. The height scale
  // already set stays.
  f->eMeritkoDelka->setEditText(QString());
  for (QAction* a : f->aVMeritko) EXPECT_FALSE(a->isEnabled());
  EXPECT_EQ(Spust(*f,
                  [&](QDialog& d) {
                    f->ePrurezTerenem->setCurrentIndex(0);
                    f->eSirka->setText(QStringLiteral("120"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(novy->CisloPrurezuTerenem, a->IdPrvku());
  EXPECT_EQ(novy->PrurezTerenem, a);
  EXPECT_EQ(novy->Sirka, 120);
  // The stored scale is the rounded number shown in the box, not 250 / 3.
  EXPECT_EQ(novy->Parametry.MeritkoVyska, 83.3);

  // Two items aligned apart: no alignment on, each kept; a bad number writes nothing.
  auto* druha = PridejDoVyberu(new tPrurezTerenemVTisku(Projekt));
  novy->Parametry.NadpisZarovnani = 0;
  druha->Parametry.NadpisZarovnani = 2;
  Vyber.Clear();
  Vyber.Add(novy, false);
  Vyber.Add(druha, false);
  EXPECT_EQ(NastavAPotvrd(*f, {{"eVyska", QStringLiteral("60")}}), mrOk);
  // Left and right alignment are mixed here, so no button is checked, and OK then leaves each
  // item's alignment alone.
  EXPECT_FALSE(f->aNadpisZarovnaniVlevo->isChecked() || f->aNadpisZarovnaniNaStred->isChecked() ||
               f->aNadpisZarovnaniVpravo->isChecked());
  EXPECT_EQ(novy->Parametry.NadpisZarovnani, 0);
  EXPECT_EQ(druha->Parametry.NadpisZarovnani, 2);
  EXPECT_EQ(druha->Vyska, 60);
  EXPECT_EQ(druha->CisloPrurezuTerenem, -1) << "no line chosen keeps each item's own";
  // Texty().value(0) reads the oldest message, which would still be the one about the missing
  // section line.
  ZaznamDialogu().Vymaz();
  // The height of 70 is valid, but the bad entry beside it keeps it from being written, so the
  // item stays at 60.
  EXPECT_NE(NastavAPotvrd(*f, {{"eVyska", QStringLiteral("70")}, {"ePrechodKryti", QStringLiteral("?")}}), mrOk);
  EXPECT_EQ(druha->Vyska, 60);
  EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
}

}  // namespace
