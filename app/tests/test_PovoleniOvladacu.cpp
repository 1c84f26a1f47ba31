/*
 * Checks which actions the main window enables or shows as view windows of different kinds become
 * active. The fixture registers an action for every name in the rule table, and Okno() builds a
 * project with a second layer and selected lines, then activates a receiving window over it. That
 * activation sets the controls, so the tests read them straight afterwards and release the window
 * with Uvolni() before making the next one.
 */
#include "app/MainForm.h"
#include "app/PovoleniOvladacu.h"
#include "app/tests/EditorPrvkuTestu.h"
#include "app/tests/PrijemcePrikazuTestu.h"
#include "elements/JednoduchePrvky.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>

#include <memory>

namespace {

// Every action any rule names, registered the way the actions' module does.
class PovoleniOvladacuTest : public ::testing::Test {
protected:
  void SetUp() override {
    Hlavni = std::make_unique<TMainForm>();
    for (const tPravidloPovoleni& pravidlo : PravidlaPovoleni())
      for (const char* jmeno : pravidlo.Akce) Registruj(jmeno);
    // These two are registered apart from the table; the tests check their visibility, not whether
    // they are enabled.
    for (const char* jmeno : {"a3DOn", "a3DOff"}) Registruj(jmeno);
  }
  void TearDown() override { Hlavni.reset(); }

  void Registruj(const char* aJmeno) {
    // A name that several rules share, or that the main window already has, keeps its first
    // action, so the lookup by name stays unambiguous.
    if (Hlavni->Akce(QLatin1String(aJmeno))) return;
    auto* a = new QAction(Hlavni.get());
    a->setObjectName(QLatin1String(aJmeno));
    a->setCheckable(true);
    Hlavni->PridejAkci(a);
  }
  bool Povoleno(const char* aJmeno) const { return Hlavni->Akce(QLatin1String(aJmeno))->isEnabled(); }

  // A project with a window of the kind and n selected lines on layer 1.
  tPrijimaciOkno* Okno(tTypOkna aTyp, int aVybrano) {
    tProjekt* p = &Hlavni->PridejProjekt(std::make_unique<tProjekt>());
    // The project already has layer 0, so the added one gets index 1, the layer on which the lines
    // are placed.
    p->Vrstvy->Add(std::make_unique<tVrstvaObj>());
    p->Vrstvy->GetItem(1)->Nazev = QStringLiteral("Stromy");
    for (int i = 0; i < aVybrano; ++i) {
      auto* u = new tKresleniUsecka(p);
      u->Vrstva = 1;
      Boolean ok = false;
      // The project takes the line over here; the plain pointer stays in use just to put it into
      // the selection.
      p->PridejPrvek(*p->VsechnyPrvky, std::unique_ptr<tObjektTV>(u), true, ok);
      p->Vyber->Add(u, false);
    }
    auto* o = new tPrijimaciOkno(*p, aTyp);
    // Activation comes last because the controls are set from the layers and the selection present
    // at that moment.
    Hlavni->AktivujOkno(o);
    return o;
  }

  std::unique_ptr<TMainForm> Hlavni;
};

TEST_F(PovoleniOvladacuTest, WithoutAViewWindowOnlyTheKindFreeRulesHold) {
  Hlavni->NastavOvladaciPrvky(nullptr);
  for (const char* jmeno : {"aUlozit", "aZavrit", "aUndo", "aVlozit", "aBarvaCara", "aNahled", "aZarovnatDoleva"})
    EXPECT_FALSE(Povoleno(jmeno)) << jmeno;
  // Without a window the kind counts as a plan.
  EXPECT_TRUE(Povoleno("aCislovaniRostlinPanel"));
  EXPECT_TRUE(Hlavni->Akce(QStringLiteral("a3DOn"))->isVisible());
  EXPECT_FALSE(Hlavni->Akce(QStringLiteral("a3DOff"))->isVisible());
  EXPECT_FALSE(Hlavni->eVrstvy->isEnabled());
  EXPECT_EQ(Hlavni->eVrstvy->count(), 0);
}

TEST_F(PovoleniOvladacuTest, RulesByWindowKindAndSelection) {
  // Every kind has a properties dialog here.
  tTestTovarnaEditoru editory;
  // Each case gives the window kind, the number of selected lines and the actions expected on and
  // off. The three layout cases differ just in the selection: one line enables aZarovnatPrvek, but
  // aligning to a side, such as aZarovnatDoleva, needs two.
  const struct {
    tTypOkna Typ;
    int Vybrano;
    std::vector<const char*> Zapnuto, Vypnuto;
  } pripady[] = {
      {toRozvrzeniTisku, 0, {"aNahled", "aExportPdf", "aUndo"}, {"aZarovnatPrvek", "aZarovnatDoleva", "aPodkladyProRozpocet"}},
      {toRozvrzeniTisku, 1, {"aZarovnatPrvek", "aKopirovat"}, {"aZarovnatDoleva"}},
      {toRozvrzeniTisku,
       2,
       {"aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu",
        "aZarovnatSvisleNaStred"},
       {"aRucneZadatCislo"}},
      {toPerspektiva, 0, {"aObsluhaPersp", "aExportObrazku"}, {"aZobrazeniZvetsit", "aUndo", "aCislovaniRostlinPanel"}},
      {toTeren, 0, {"aImportJtsk", "aExportTerenu"}, {"aExportObrazku", "aNahled"}},
      {toAxonometrie, 1, {"aBarvaCara", "aUpravitVlastnosti"}, {"aKopirovat", "aOdstranit"}},
      {toPudorys, 1, {"aPodkladyProRozpocet", "aRucneZadatCislo", "aOdstranit"}, {"aZarovnatPrvek", "aObsluhaPersp"}},
  };
  for (const auto& pripad : pripady) {
    tPrijimaciOkno* o = Okno(pripad.Typ, pripad.Vybrano);
    for (const char* jmeno : pripad.Zapnuto) EXPECT_TRUE(Povoleno(jmeno)) << jmeno << " kind " << int(pripad.Typ);
    for (const char* jmeno : pripad.Vypnuto) EXPECT_FALSE(Povoleno(jmeno)) << jmeno << " kind " << int(pripad.Typ);
    const bool trojrozmerne = pripad.Typ == toAxonometrie || pripad.Typ == toPerspektiva;
    EXPECT_EQ(Hlavni->Akce(QStringLiteral("a3DOff"))->isVisible(), trojrozmerne);
    o->Uvolni();
  }
}

TEST_F(PovoleniOvladacuTest, LayerBoxListsTheLayersAndShowsTheSelectionsLayer) {
  tPrijimaciOkno* o = Okno(toPudorys, 0);
  ASSERT_EQ(Hlavni->eVrstvy->count(), 2);
  EXPECT_TRUE(Hlavni->eVrstvy->isEnabled());
  // Working layer 0 without a selection.
  EXPECT_EQ(Hlavni->eVrstvy->currentData().toInt(), 0);
  // The entry is found by the layer number stored with it, so the check does not depend on the
  // order in the box.
  const int i = Hlavni->eVrstvy->findData(1);
  // The literal is split because a hexadecimal escape takes in all hex digits that follow; written
  // in one piece, the last escape would swallow the two letters F.
  EXPECT_EQ(Hlavni->eVrstvy->itemText(i), QStringLiteral("Stromy\x01\x01\x02\x02") + QStringLiteral("FF"));
  o->Uvolni();
  o = Okno(toPudorys, 2);
  // Both selected lines lie on layer 1, so the box shows that layer instead of the working layer
  // 0.
  EXPECT_EQ(Hlavni->eVrstvy->currentData().toInt(), 1);
  o->Uvolni();
}

// Whatever the rules allow, an action stays disabled when the active window has nothing
// to run for its command, so nothing offered ends silently with nothing done.
TEST_F(PovoleniOvladacuTest, WhatTheWindowCannotRunStaysDisabled) {
  class tZnaJenZvetseni : public tPrijimaciOkno {
  public:
    using tPrijimaciOkno::tPrijimaciOkno;
    // The window claims a single command, so of the view actions tested here just the one for 1003
    // may be enabled, although the rules for a plan allow more.
    Boolean ZnaPrikaz(Integer aCislo) const override { return aCislo == 1003; }
  };
  tProjekt* p = &Hlavni->PridejProjekt(std::make_unique<tProjekt>());
  auto* o = new tZnaJenZvetseni(*p, toPudorys);
  Hlavni->AktivujOkno(o);
  EXPECT_TRUE(Povoleno("aZobrazeniZvetsit"));
  for (const char* jmeno : {"aZobrazeniZmensit", "aUndo", "aVodiciCaryX", "aObsluhaZvetseni"})
    EXPECT_FALSE(Povoleno(jmeno)) << jmeno;
  // The main window's own actions and those of windows not made yet.
  EXPECT_TRUE(Povoleno("aNovyProjekt"));
  EXPECT_TRUE(Povoleno("aZavrit"));
  EXPECT_FALSE(Povoleno("aNajitPodleId"));
  o->Uvolni();

  // Properties need a dialog for the selected kind; no dialog is installed here.
  tPrijimaciOkno* vybrano = Okno(toPudorys, 1);
  EXPECT_FALSE(Povoleno("aUpravitVlastnosti"));
  {
    tTestTovarnaEditoru editory;
    // Installing the dialogs changes neither the window nor the selection, so the rules have to be
    // applied again by hand.
    Hlavni->UpravMenu();
    EXPECT_TRUE(Povoleno("aUpravitVlastnosti"));
  }
  vybrano->Uvolni();
}

}  // namespace
