// The dialogs of the garden constructions, driven as a user would: limits applied on
// OK, refused entries that change nothing, and the wall materials a new wall leaves
// to the next one.
#include "constructions/Hriste.h"
#include "constructions/Ohrady.h"
#include "constructions/Mobiliar.h"
#include "constructions/ZahradniDoplnky.h"
#include "editors/TovarnaEditoru.h"
#include "editors/oMobiliar.h"
#include "editors/oOhrady.h"
#include "editors/oZahradniDoplnky.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/KodyPrvku.h"
#include "elements/tests/AnotaceTestu.h"
#include "resources/Material.h"
#include "widgets/MaterialVyberForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Each test puts elements into the shared selection Vyber, opens a form on it, types into boxes by
// their object names and confirms with OK. It then compares the element's fields and the recorded
// messages with what was expected. The form edits everything in Vyber, so a test that moves on to
// another element clears the selection first. Many tables run row after row on one element, so a
// row can depend on the value the row before it stored.
class DialogyKonstrukci : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  // The boxes are typed with decimal commas.
  tCeskeCislo Cesky;

  // Adds to the selection and does not replace it: two calls leave two elements selected, which is
  // how the bench test gets its mixed values.
  template <class T>
  T* Pridej() { return PridejDoVyberu(new T(Projekt)); }
};

}  // namespace

TEST_F(DialogyKonstrukci, EveryConstructionHasItsDialogWithItsCaption) {
  for (const Word kod : {kpHranice, kpPalisada, kpPlot, kpZidka, kpTrelaz, kpPodezdenyPlot, kpKos, kpLampa, kpLavicka, kpHoupacka,
                         kpKolotoc, kpProlezacka, kpSusak, kpSlunecnik, kpPraporek, kpObloukProRostliny, kpIngSite,
                         kpZavlahaPostrikovac, kpZavlahaPotrubi, kpZavlahaSpojka}) {
    SCOPED_TRACE(kod);
    std::unique_ptr<iEditorPrvku> e = TovarnaVsechEditoru().VytvorEditor(kod);
    // The factory returns the editor interface, so the cast crosses over to the dialog side. A
    // code with no editor, or with one that is not a dialog, gives null and stops the test here.
    auto* d = dynamic_cast<QDialog*>(e.get());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf16(NajdiKodPrvku(static_cast<SmallInt>(kod))->TitulekEditoru));
  }
}

TEST_F(DialogyKonstrukci, WallSlopesOutside5To135AreRefusedAndChangeNothing) {
  tZidka* z = Pridej<tZidka>();
  struct {
    // All rows edit the same wall, so their order matters. The refused rows still find the initial
    // 90, and the empty text expects 135 because the row before it stored that.
    const char* Text;
    Boolean Prijato;
    Double Sklon;
  } const pripady[] = {{"4", false, 90}, {"136", false, 90}, {"5", true, 5}, {"135", true, 135}, {"", true, 135}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Text);
    ZaznamDialogu().Vymaz();
    TZidkaForm f;
    // The width is valid in every row. When the slope is refused, a width still at 0.2 shows that
    // nothing was written, not even the good entries.
    const TModalResult v = NastavAPotvrd(f, {{"eSklonL", QString::fromLatin1(p.Text)}, {"eSirka", QStringLiteral("0,3")}});
    EXPECT_EQ(v == mrOk, p.Prijato);
    EXPECT_EQ(z->SklonL, p.Sklon);
    EXPECT_EQ(z->Sirka, p.Prijato ? 0.3 : 0.2);
    EXPECT_EQ(ZaznamDialogu().Texty(),
              p.Prijato ? QStringList{} : QStringList{QStringLiteral("Úhel musí být v rozmezí 5 až 135 stupňů.")});
    // Puts the width back so that the next row can again tell a written 0.3 from an untouched 0.2.
    z->Sirka = 0.2;
  }
}

TEST_F(DialogyKonstrukci, ANewWallLeavesItsMaterialsToTheNextNewWall) {
  tZidka* stara = Pridej<tZidka>();
  {
    TZidkaForm f;
    // The last argument tells the form whether the element is new. With false the materials go to
    // the wall alone; with true, as below, they also become the project's defaults.
    f.Nastav(&Vyber, &Okno, false);
    f.MaterialZidky->SetTextInt(9);
    f.MatZidky->Nastav(f.MaterialZidky);
    EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  }
  EXPECT_EQ(stara->MaterialZidky->TextInt, 9);
  EXPECT_NE(Projekt->Zidka_MaterialZidky->TextInt, 9) << "editing an existing wall keeps the defaults";

  // Without this the second dialog would edit the old wall together with the new one.
  Vyber.Clear();
  tZidka* nova = Pridej<tZidka>();
  {
    TZidkaForm f;
    f.Nastav(&Vyber, &Okno, true);
    // Differs from the 9 used above, so a value left over from the first wall cannot pass for this
    // one.
    f.MaterialZidky->SetTextInt(11);
    f.MatZidky->Nastav(f.MaterialZidky);
    f.MaterialVrsku->SetBarva(5, 0, 0);
    f.MatVrsku->Nastav(f.MaterialVrsku);
    EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  }
  EXPECT_EQ(nova->MaterialZidky->TextInt, 11);
  // A wall built from the project takes over its default materials in the constructor, so no
  // dialog is needed to see what was left behind.
  const tZidka dalsi(Projekt);
  EXPECT_EQ(dalsi.MaterialZidky->Typ, tmTextInt);
  EXPECT_EQ(dalsi.MaterialZidky->TextInt, 11);
  EXPECT_FALSE(dalsi.MaterialVrsku->JeOdlisny(nova->MaterialVrsku.get()));
}

TEST_F(DialogyKonstrukci, LimitsApplyToWhatIsFilledIn) {
  tPlot* plot = Pridej<tPlot>();
  struct {
    const char* Prumer;
    // Out-of-range numbers are moved to the nearest limit and OK still succeeds, unlike the wall
    // slope. 1,5 is stored as 1 and -0,2 as 0; the empty box keeps the 0.08 of the row before.
    Double Ulozeno;
  } const sloupky[] = {{"1,5", 1}, {"-0,2", 0}, {"0,08", 0.08}, {"", 0.08}};
  for (const auto& p : sloupky) {
    TPlotForm f;
    EXPECT_EQ(NastavAPotvrd(f, {{"ePrumerSloupku", QString::fromLatin1(p.Prumer)}}), mrOk);
    EXPECT_EQ(plot->PrumerSloupku, p.Ulozeno) << p.Prumer;
  }

  Vyber.Clear();
  tSlunecnik* s = Pridej<tSlunecnik>();
  struct {
    const char* Jmeno;
    const char* Text;
    // A reader for the field under test, so that whole-number and decimal fields fit one table. It
    // is called after OK and therefore sees the stored value.
    std::function<Double()> Pole;
    Double Ulozeno;
  } const slunecnik[] = {
      {"ePocetStran", "2", [s] { return Double(s->PocetStran); }, 3},
      {"ePocetStran", "12", [s] { return Double(s->PocetStran); }, 12},
      {"eSklonStrechy", "90", [s] { return s->SklonStrechy; }, 85},
      {"eSklonStrechy", "-5", [s] { return s->SklonStrechy; }, 0},
      {"ePrumer", "0,05", [s] { return s->Prumer; }, 0.1},
      {"eVyskaVolanu", "-1", [s] { return s->VyskaVolanu; }, 0},
  };
  for (const auto& p : slunecnik) {
    SCOPED_TRACE(p.Text);
    TSlunecnikForm f;
    EXPECT_EQ(NastavAPotvrd(f, {{p.Jmeno, QString::fromLatin1(p.Text)}}), mrOk);
    EXPECT_EQ(p.Pole(), p.Ulozeno);
  }
}

TEST_F(DialogyKonstrukci, CarouselSidesAreWholeNumbersLimitedToRoundOr3To100) {
  tKolotoc* k = Pridej<tKolotoc>();
  struct {
    const char* Text;
    // Zero stands for round. Anything below 3 becomes 0, and 250 becomes 100. The closing 7 gives
    // the refused entry below a value that must survive.
    SmallInt Ulozeno;
  } const pripady[] = {{"1", 0}, {"2", 0}, {"-5", 0}, {"250", 100}, {"3", 3}, {"0", 0}, {"7", 7}};
  for (const auto& p : pripady) {
    TKolotocForm f;
    EXPECT_EQ(NastavAPotvrd(f, {{"ePocetStran", QString::fromLatin1(p.Text)}}), mrOk);
    EXPECT_EQ(k->PocetStran, p.Ulozeno) << p.Text;
  }
  TKolotocForm f;
  // A fraction is refused, not rounded. The valid diameter of 4 typed with it is dropped too, so
  // the carousel keeps 3.
  EXPECT_EQ(NastavAPotvrd(f, {{"ePocetStran", QStringLiteral("6,5")}, {"ePrumer", QStringLiteral("4")}}), mrCancel);
  // The log has not been cleared since the start of the test, so a single message also shows that
  // the limits applied above were silent.
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (celé číslo) je chybně zadána.")});
  EXPECT_EQ(k->PocetStran, 7);
  EXPECT_EQ(k->Prumer, 3);

  TKolotocForm g;
  g.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(g,
                  [&](QDialog& d) {
                    // The box accepts a fraction: 1/4 is stored as 0.25, and the box text is
                    // rewritten to 0,25.
                    Edit(d, "eVyska")->setText(QStringLiteral("1/4"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(k->vyska, 0.25);
  EXPECT_EQ(g.eVyska->text(), QStringLiteral("0,25"));
}

// Two benches edited at once: what differs shows empty or greyed and stays as it was
// unless the user fills it in; what both share is shown and kept.
TEST_F(DialogyKonstrukci, SeveralBenchesKeepWhatDiffersUnlessItIsFilledIn) {
  tLavicka* a = Pridej<tLavicka>();
  tLavicka* b = Pridej<tLavicka>();
  // Length and backrest differ while the width is shared, giving one mixed text box, one mixed
  // check box and one common value.
  a->Delka = 1.5, b->Delka = 2;
  a->Sirka = b->Sirka = 0.5;
  a->Operatko = true, b->Operatko = false;
  {
    TLavickaForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_TRUE(Edit(f, "eDelka")->text().isEmpty());
    EXPECT_EQ(Edit(f, "eSirka")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(f.eOperatko->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("[2]")));
  }
  {
    TLavickaForm f;
    EXPECT_EQ(NastavAPotvrd(f, {}), mrOk);
    EXPECT_EQ(a->Delka, 1.5);
    EXPECT_EQ(b->Delka, 2);
    EXPECT_TRUE(a->Operatko);
    EXPECT_FALSE(b->Operatko);
  }
  {
    TLavickaForm f;
    // Only the filled-in length is written to both benches. The backrest was left greyed and stays
    // different.
    EXPECT_EQ(NastavAPotvrd(f, {{"eDelka", QStringLiteral("1,8")}}), mrOk);
    EXPECT_EQ(a->Delka, 1.8);
    EXPECT_EQ(b->Delka, 1.8);
    EXPECT_EQ(a->Sirka, 0.5);
    EXPECT_TRUE(a->Operatko);
    EXPECT_FALSE(b->Operatko);
  }
}

// Three waste bins opened with the properties command: what differs stays as each bin
// has it unless the user fills it in, and a round shape leaves no length to type.
TEST_F(DialogyKonstrukci, WasteBinsOpenFromThePropertiesCommandAndKeepWhatDiffers) {
  const tTestHlavniOkno hlavni;
  // The properties command creates its editor itself, so the factory has to be set before EDIT is
  // called. It is reset to null once both edits are done.
  NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
  tKos* kose[] = {Pridej<tKos>(), Pridej<tKos>(), Pridej<tKos>()};
  kose[0]->Vyska = kose[1]->Vyska = 1, kose[2]->Vyska = 1.2;
  kose[0]->Kulaty = false;
  kose[1]->Material->SetTextInt(9);
  // Pridej fills only the test's own Vyber. The command is not given that, so the bins are also
  // selected in the project.
  for (tKos* k : kose) Projekt->Select(k, &Okno, true);
  const auto upravit = [&](std::function<void(QDialog&)> aKrok) {
    // The step is scheduled before EDIT because EDIT does not return until the modal dialog
    // closes.
    NaplanujModalniKrok([aKrok](QDialog& d) {
      ASSERT_TRUE(dynamic_cast<TKosForm*>(&d));
      aKrok(d);
    });
    Projekt->EDIT(&Okno);
  };
  upravit([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Odpadkový koš [3]"));
    EXPECT_TRUE(Edit(d, "eVyska")->text().isEmpty());
    EXPECT_EQ(Edit(d, "eSirka")->text(), QStringLiteral("0,4"));
    // With mixed shapes neither radio button is checked, and the length stays open for typing
    // because not every bin is round.
    for (const char* tvar : {"eKulaty0", "eKulaty1"})
      EXPECT_FALSE(d.findChild<QRadioButton*>(QString::fromLatin1(tvar))->isChecked()) << tvar;
    EXPECT_TRUE(Edit(d, "eDelka")->isEnabled());
    KlikniOk(d);
  });
  EXPECT_EQ(kose[0]->Vyska, 1);
  EXPECT_EQ(kose[2]->Vyska, 1.2);
  EXPECT_FALSE(kose[0]->Kulaty);
  EXPECT_TRUE(kose[1]->Kulaty);
  EXPECT_EQ(kose[1]->Material->TextInt, 9);
  EXPECT_NE(kose[0]->Material->TextInt, 9);
  upravit([](QDialog& d) {
    Edit(d, "eVyska")->setText(QStringLiteral("0,8"));
    // Choosing round must disable the length at once, while the dialog is still open.
    d.findChild<QRadioButton*>(QStringLiteral("eKulaty1"))->click();
    EXPECT_FALSE(Edit(d, "eDelka")->isEnabled());
    KlikniOk(d);
  });
  NastavTovarnuEditoruPrvku(nullptr);
  for (tKos* k : kose) {
    EXPECT_EQ(k->Vyska, 0.8);
    EXPECT_TRUE(k->Kulaty);
  }
  // The material was not touched in either pass, so this bin keeps its own although height and
  // shape are now common.
  EXPECT_EQ(kose[1]->Material->TextInt, 9);
  // Both scheduled steps were used up. A step left over would mean its dialog never opened and the
  // checks inside it never ran.
  EXPECT_EQ(PocetModalnichKroku(), 0);
}
