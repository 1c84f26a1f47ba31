// The layer manager, the line dialog, the garden value grades, the plant numbering and
// the project notes reached from the commands.
#include "app/PosilaniPrikazu.h"
#include "app/PrikazyProjektu.h"
#include "app/tests/PudorysTestu.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/CislovaniRostlinForm.h"
#include "elements/JednoduchePrvky.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/Skupina.h"
#include "elements/Vykres.h"
#include "inventory/SadHodnotyForm.h"
#include "platform/ModalniBeh.h"
#include "widgets/InfoProjektuForm.h"
#include "widgets/NastaveniCaryForm.h"
#include "widgets/SpravceVrstevForm.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Drives commands of a plan view and checks what their dialogs change in the project. SetUp puts
// two circles that differ in colour, and a second layer, into the project of T but selects
// nothing, so a test that needs a selection calls VyberVse. A test plans a step for the coming
// modal dialog first and sends the command afterwards, because the command runs the dialog before
// it returns. The step fills the dialog in and closes it, and the checks on the project follow.
// TearDown drops the steps that were not used.
class PrikazyDialogu : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    for (int i = 0; i < 2; ++i) {
      auto* k = T.Pridej(new tKresleniKruznice(&T.Pr()), 2 * i, 0);
      k->CaraBgra.BarvaBgra = i == 0 ? 0xFFFF0000u : 0xFF00FF00u;
      k->CaraBgra.Tloustka = 1;
      Kruznice.push_back(k);
    }
    auto vrstva = std::make_unique<tVrstvaObj>();
    vrstva->Nazev = QStringLiteral("Zeleň");
    // The index the new layer got, used later both to pick its row in the dialog and to compare
    // with the layer of the circles.
    Druha = T.Pr().Vrstvy->Add(std::move(vrstva));
  }
  void TearDown() override { ZrusModalniKroky(); }
  void VyberVse() {
    for (tKresleniKruznice* k : Kruznice) T.Pr().Select(k, T.Okno, true);
  }

  tPudorysTestu T;
  std::vector<tKresleniKruznice*> Kruznice;
  int32_t Druha = -1;
};

}  // namespace

TEST_F(PrikazyDialogu, BezVyberuZpravaMistoDialogu) {
  for (const Integer prikaz : {1018, 1039}) {
    // Cleared on each pass, since the whole list of messages is compared: a message left from 1018
    // would make the check of 1039 fail.
    ZaznamDialogu().Vymaz();
    PosliPrikazOknu(T.Okno, prikaz);
    EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Nejsou vybrané žádné prvky.")}) << prikaz;
  }
}

// Two colours merge to "not set"; OK applies the width only, each keeps its colour, as
// one undo step; cancelling leaves no step.
TEST_F(PrikazyDialogu, CaraVybranychPrvkuJednimKrokemZpet) {
  VyberVse();
  // Taken after the selection, so the differences below come from the command alone.
  const Integer pred = T.PocetUndo();
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  PosliPrikazOknu(T.Okno, 1018);
  EXPECT_EQ(T.PocetUndo(), pred);

  NaplanujModalniKrok([](QDialog& d) {
    auto* f = dynamic_cast<TNastaveniCaryForm*>(&d);
    // A failed ASSERT in a step leaves the step, not the test; the checks after the command still
    // run.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CaraPracovni.BarvaBgra, BarvaNevim);
    // The colour stays at BarvaNevim, which is what lets red and green survive the OK while both
    // widths go from 1 to 5.
    f->CaraPracovni.Tloustka = 5;
    f->aOkExecute();
  });
  PosliPrikazOknu(T.Okno, 1018);
  EXPECT_EQ(T.PocetUndo(), pred + 1);
  EXPECT_TRUE(T.Pr().Zmeneno());
  EXPECT_EQ(Kruznice[0]->CaraBgra.Tloustka, 5);
  EXPECT_EQ(Kruznice[1]->CaraBgra.Tloustka, 5);
  EXPECT_EQ(Kruznice[0]->CaraBgra.BarvaBgra, 0xFFFF0000u);
  EXPECT_EQ(Kruznice[1]->CaraBgra.BarvaBgra, 0xFF00FF00u);
}

TEST_F(PrikazyDialogu, VrstvaVybranychPrvkuZeSpravceVrstev) {
  VyberVse();
  NaplanujModalniKrok([this](QDialog& d) {
    auto* f = dynamic_cast<TVrstvyForm*>(&d);
    ASSERT_NE(f, nullptr);
    // The same form serves 1039 and 1001. Vybira is true here, where a layer is chosen for the
    // selection, and false when 1001 opens it as the plain manager.
    EXPECT_TRUE(f->Vybira);
    EXPECT_EQ(f->VybraneCislo(), 0) << "preset with the common layer";
    f->VyberRadekVrstvy(Druha);
    f->aOkExecute();
  });
  PosliPrikazOknu(T.Okno, 1039);
  EXPECT_EQ(Kruznice[0]->Vrstva, Druha);
  EXPECT_EQ(Kruznice[1]->Vrstva, Druha);
  EXPECT_TRUE(T.Pr().Zmeneno());
}

TEST_F(PrikazyDialogu, SpravceVrstevProjektu) {
  NaplanujModalniKrok([](QDialog& d) {
    auto* f = dynamic_cast<TVrstvyForm*>(&d);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Vybira);
    EXPECT_TRUE(f->SmiMenit);
    f->aOkExecute();
  });
  PosliPrikazOknu(T.Okno, 1001);
  EXPECT_TRUE(T.Pr().Zmeneno());
}

// The grade row first shown is the last selected plant's; any other last element shows
// none. Only OK changes the project.
TEST_F(PrikazyDialogu, SadovnickeHodnotyPodlePoslednihoVybraneho) {
  auto* rostlina = T.Pridej(new tRostlina(&T.Pr()), 5, 5);
  rostlina->r->SadHodnota = 4;
  auto* skupina = T.Pridej(new tSkupina(&T.Pr()), 8, 5);
  skupina->r->SadHodnota = 9;
  const struct {
    std::vector<tObjektTV*> Vyber;
    // A group counts as a plant here: selected after the plant of grade 4, the group of grade 9
    // gives row 9. With the circle last the plant before it is not looked for, and the row is -1,
    // as with no selection.
    Integer Radek;
  } pripady[] = {
      {{Kruznice[0], rostlina}, 4}, {{rostlina, skupina}, 9}, {{rostlina, Kruznice[0]}, -1}, {{}, -1}};
  for (const auto& p : pripady) {
    // Select adds to what is selected, so the elements of the previous case have to go first.
    T.Pr().Deselect(T.Okno);
    for (tObjektTV* v : p.Vyber) T.Pr().Select(v, T.Okno, true);
    // Reset after the selection is made, so that a mark found below was set by the cancelled
    // dialog.
    T.Pr().SetZmeneno(false);
    // No case expects -2, so a step that did not run shows up as a failure.
    Integer radek = -2;
    NaplanujModalniKrok([&](QDialog& d) {
      radek = dynamic_cast<TSadHodnotyForm&>(d).VybranyStupen();
      StiskniEsc(d);
    });
    PosliPrikazOknu(T.Okno, 1019);
    EXPECT_EQ(radek, p.Radek);
    EXPECT_FALSE(T.Pr().Zmeneno());
  }
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TSadHodnotyForm&>(d);
    // The click toggles the box. It ends up ticked because the cancelled dialogs before left
    // Zobrazit off.
    f.eZobrazit->click();
    f.btnOk->click();
  });
  PosliPrikazOknu(T.Okno, 1019);
  EXPECT_TRUE(T.Pr().SadHodnotyObj->Zobrazit);
  EXPECT_TRUE(T.Pr().Zmeneno());
}

TEST_F(PrikazyDialogu, CislovaniRostlinJenPoOk) {
  T.Pr().SetZmeneno(false);
  // The order matters: Esc has to leave the setting off and the project unmarked, since the click
  // of the second pass toggles from that state and the mark is not cleared in between.
  for (const bool ok : {false, true}) {
    NaplanujModalniKrok([ok](QDialog& d) {
      auto& f = dynamic_cast<TCislovaniRostlinForm&>(d);
      f.ePovolitZobrazeni->click();
      ok ? f.btnOk->click() : StiskniEsc(d);
    });
    PosliPrikazOknu(T.Okno, 1028);
    EXPECT_EQ(T.Pr().Cislovani->PovolitZobrazeni, ok);
    EXPECT_EQ(T.Pr().Zmeneno(), ok);
  }
}

// The notes open after loading only when the project asks for it and has some text.
TEST(PrikazyProjektu, NotesShownOnOpeningOnlyWhenWantedAndWritten) {
  const struct {
    bool Zobrazit;
    const char* Poznamky;
    // True when the dialog is expected. Text made of white space counts as none, and a written
    // note is not enough when the project does not ask for it.
    bool Ukazano;
  } pripady[] = {{true, "Zalévat ráno.", true}, {true, " \n\t ", false}, {false, "Zalévat ráno.", false}, {true, "", false}};
  for (const auto& p : pripady) {
    tProjekt pr;
    pr.Vykres->PoznamkyZobrazitPoOtevreni = p.Zobrazit;
    pr.Vykres->Poznamky = QString::fromUtf8(p.Poznamky);
    bool ukazano = false;
    // A default step rather than a planned one, because three of the four cases open no dialog and
    // would leave a planned step waiting for the next case.
    NastavVychoziModalniKrok([&](QDialog& d) {
      auto* f = dynamic_cast<TPoznamkyKProjektuForm*>(&d);
      ukazano = f != nullptr;
      if (f) EXPECT_EQ(f->ePoznamky->toPlainText(), pr.Vykres->Poznamky);
    });
    ZkusZobrazitPoznamky(pr);
    // The step above refers to pr and ukazano of this pass, so it is replaced before they go out
    // of scope.
    NastavVychoziModalniKrok([](QDialog&) {});
    EXPECT_EQ(ukazano, p.Ukazano) << p.Zobrazit << " " << p.Poznamky;
  }
}
