#include "app/MainForm.h"
#include "app/PovoleniOvladacu.h"
#include "app/tests/OknaTestu.h"
#include "elements/JednoduchePrvky.h"
#include "project/Prvky.h"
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
    for (const char* jmeno : {"a3DOn", "a3DOff"}) Registruj(jmeno);
  }
  void TearDown() override { Hlavni.reset(); }

  void Registruj(const char* aJmeno) {
    if (Hlavni->Akce(QLatin1String(aJmeno))) return;
    auto* a = new QAction(Hlavni.get());
    a->setObjectName(QLatin1String(aJmeno));
    a->setCheckable(true);
    Hlavni->PridejAkci(a);
  }
  bool Povoleno(const char* aJmeno) const { return Hlavni->Akce(QLatin1String(aJmeno))->isEnabled(); }

  // A project with a window of the kind and n selected lines on layer 1.
  tTestOknoZobrazeni* Okno(tTypOkna aTyp, int aVybrano) {
    auto* p = new tProjekt();
    p->Vrstvy->Add(std::make_unique<tVrstvaObj>());
    p->Vrstvy->GetItem(1)->Nazev = QStringLiteral("Stromy");
    for (int i = 0; i < aVybrano; ++i) {
      auto* u = new tKresleniUsecka(p);
      u->Vrstva = 1;
      Boolean ok = false;
      p->PridejPrvek(*p->VsechnyPrvky, u, true, ok);
      p->Vyber->Add(u, false);
    }
    auto* o = new tTestOknoZobrazeni(*p, aTyp);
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
    tTestOknoZobrazeni* o = Okno(pripad.Typ, pripad.Vybrano);
    for (const char* jmeno : pripad.Zapnuto) EXPECT_TRUE(Povoleno(jmeno)) << jmeno << " kind " << int(pripad.Typ);
    for (const char* jmeno : pripad.Vypnuto) EXPECT_FALSE(Povoleno(jmeno)) << jmeno << " kind " << int(pripad.Typ);
    const bool trojrozmerne = pripad.Typ == toAxonometrie || pripad.Typ == toPerspektiva;
    EXPECT_EQ(Hlavni->Akce(QStringLiteral("a3DOff"))->isVisible(), trojrozmerne);
    o->Uvolni();
  }
}

TEST_F(PovoleniOvladacuTest, LayerBoxListsTheLayersAndShowsTheSelectionsLayer) {
  tTestOknoZobrazeni* o = Okno(toPudorys, 0);
  ASSERT_EQ(Hlavni->eVrstvy->count(), 2);
  EXPECT_TRUE(Hlavni->eVrstvy->isEnabled());
  // Working layer 0 without a selection.
  EXPECT_EQ(Hlavni->eVrstvy->currentData().toInt(), 0);
  const int i = Hlavni->eVrstvy->findData(1);
  EXPECT_EQ(Hlavni->eVrstvy->itemText(i), QStringLiteral("Stromy\x01\x01\x02\x02") + QStringLiteral("FF"));
  o->Uvolni();
  o = Okno(toPudorys, 2);
  EXPECT_EQ(Hlavni->eVrstvy->currentData().toInt(), 1);
  o->Uvolni();
}

}  // namespace
