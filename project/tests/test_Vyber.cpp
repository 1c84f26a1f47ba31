#include "core/Konfigurace.h"
#include "elements/SrafovaniVPudorysu.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/Vyber.h"
#include "project/tests/PrekresleniTestu.h"
#include "resources/Vrstvy.h"

#include <gtest/gtest.h>

namespace {

class tZaznamHlavnihoOkna : public iHlavniOkno {
public:
  QStringList Zaznam;

  void UkazZmeneno(Boolean) override {}
  void UpravMenu() override { Zaznam << "menu"; }
  void UkazVrstvy() override { Zaznam << "vrstvy"; }
  void ObnovStatus(tProjekt*, tOkno*) override { Zaznam << "status"; }
  tProjekt* InfoPrj() const override { return nullptr; }
  Boolean VyberSouborProUlozeni(const QString&, const QString&, QString&) override { return false; }
  void PridejNaposledyOtevreny(const QString&) override {}
};

// A plant, or an element with a hatching.
class tVyberovyPrvek : public tTestovaciPrvek {
public:
  using tTestovaciPrvek::tTestovaciPrvek;
  std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
  tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
};

class Vyber : public ::testing::Test {
protected:
  Vyber() : Okno(Projekt, Kde, Projekt.VsechnyPrvky.get()) {
    NastavPlatnoTestu(Kde, Projekt);
    NastavHlavniOkno(&Hlavni);
    Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  }
  ~Vyber() override {
    NastavHlavniOkno(nullptr);
    Kde.UvolniUniCanvas();
  }

  tVyberovyPrvek* Pridej(SmallInt aVrstva = 0, Integer aRostlina = -1) {
    auto* p = new tVyberovyPrvek(nullptr);
    p->Vrstva = aVrstva;
    p->Rostlina = aRostlina;
    p->Vrcholy = {tVrchol{0, 0, 0}};
    Projekt.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(p));
    return p;
  }
  std::vector<tObjektTV*> Vybrane() const {
    std::vector<tObjektTV*> v;
    for (Integer i = 0; i < Projekt.Vyber->GetCount(); ++i) v.push_back(Projekt.Vyber->GetItem(i));
    return v;
  }
  void Vymaz() {
    Hlavni.Zaznam.clear();
    Okno.Pozadavky.clear();
  }

  tProjekt Projekt;
  tPlatno Kde;
  tTestOkno Okno;
  tZaznamHlavnihoOkna Hlavni;
};

}  // namespace

TEST_F(Vyber, SelectingTwiceDoesNothingAndTheMainWindowHearsOfCountChanges) {
  tObjektTV* a = Pridej();
  tObjektTV* b = Pridej();
  tObjektTV* c = Pridej();
  const struct {
    tObjektTV* Prvek;
    Boolean Vybrat;
    QStringList Hlavni;
  } kroky[] = {
      {a, true, {"status", "menu"}},     // 0 -> 1
      {a, true, {}},                     // already selected: not even a redraw
      {b, true, {"status", "menu"}},     // 1 -> 2
      {c, true, {"status", "vrstvy"}},   // 2 -> 3
      {c, false, {"status", "vrstvy"}},  // 3 -> 2
      {c, false, {}},                    // not selected
      {a, false, {"status", "menu"}},    // 2 -> 1
  };
  for (const auto& k : kroky) {
    Vymaz();
    Projekt.Select(k.Prvek, &Okno, k.Vybrat);
    EXPECT_EQ(Hlavni.Zaznam, k.Hlavni);
    EXPECT_EQ(Okno.Pozadavky, k.Hlavni.isEmpty() ? QStringList() : QStringList{"prekresli 11"});
    EXPECT_EQ(k.Prvek->Sel, k.Vybrat);
  }
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{b}));
}

TEST_F(Vyber, DeselectingTheElementWithTheActiveVertexClearsIt) {
  tObjektTV* a = Pridej();
  Projekt.Select(a, &Okno, true);
  a->AktivujBod(0, 0, &Projekt, true);
  ASSERT_EQ(Projekt.BodPrvek, a);
  Projekt.Select(a, &Okno, false);
  EXPECT_EQ(Projekt.BodPrvek, nullptr);
}

TEST_F(Vyber, DeselectWithoutAWindowClearsThePlanListAndAlwaysTheSelection) {
  tObjektTV* a = Pridej();
  tObjektTV* b = Pridej();
  auto* rozvrzeny = new tVyberovyPrvek(nullptr);
  Projekt.Rozvrzeni->Pridej(std::unique_ptr<tObjektTV>(rozvrzeny));
  Projekt.Select(a, nullptr, true);
  Projekt.Select(b, nullptr, true);
  Projekt.Select(rozvrzeny, nullptr, true);
  Projekt.VynutTypAkce(&Okno, aPresun);
  Vymaz();
  Projekt.Deselect(nullptr);
  EXPECT_FALSE(a->Sel);
  EXPECT_FALSE(b->Sel);
  EXPECT_TRUE(rozvrzeny->Sel);
  EXPECT_TRUE(Vybrane().empty());
  EXPECT_EQ(Projekt.VynutitTypAkce, aNic);
  // Once, 3 -> 1, when the plan elements have gone; the layout's element is dropped with
  // Vyber.
  EXPECT_EQ(Hlavni.Zaznam, (QStringList{"status", "menu"}));
}

TEST_F(Vyber, SelectionCommandsTakeVisibleUnlockedOrWorkingLayerElements) {
  Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  Projekt.Vrstvy->GetItem(2)->Zamcena = true;
  tObjektTV* viditelny = Pridej(0);
  tObjektTV* skryty = Pridej(1);
  tObjektTV* zamceny = Pridej(2);
  tObjektTV* jiz = Pridej(1);
  Projekt.Select(jiz, &Okno, true);
  Projekt.Select_Viditelne(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{jiz, viditelny}));

  // The working layer counts even when it is switched off; locked ones never do.
  Projekt.Deselect(&Okno);
  Projekt.PracovniVrstva = 1;
  Projekt.Select_PracovniVrstvu(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{skryty, jiz}));
  Projekt.Deselect(&Okno);
  Projekt.PracovniVrstva = 2;
  Projekt.Select_PracovniVrstvu(&Okno);
  EXPECT_TRUE(Vybrane().empty());
  EXPECT_FALSE(zamceny->Sel);
}

TEST_F(Vyber, SamePlantsAndSameHatching) {
  tVyberovyPrvek* lipa = Pridej(0, 7);
  tVyberovyPrvek* lipa2 = Pridej(0, 7);
  tVyberovyPrvek* dub = Pridej(0, 9);
  tVyberovyPrvek* lipaSkryta = Pridej(1, 7);
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  tVyberovyPrvek* plocha = Pridej();
  Projekt.Select(lipa, &Okno, true);
  Projekt.Select_StejneRostliny(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{lipa, lipa2}));
  EXPECT_FALSE(dub->Sel);
  EXPECT_FALSE(lipaSkryta->Sel);
  // Nothing selected has a plant: the selection ends empty.
  Projekt.Deselect(&Okno);
  Projekt.Select(plocha, &Okno, true);
  Projekt.Select_StejneRostliny(&Okno);
  EXPECT_TRUE(Vybrane().empty());

  // The first selected element decides; without a hatching nothing changes.
  lipa->Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
  lipa->Srafovani->NastavPlnouBarvu(0xFF00FF00u, 1);
  dub->Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
  dub->Srafovani->Assign(lipa->Srafovani.get());
  plocha->Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
  plocha->Srafovani->NastavPlnouBarvu(0xFFFF0000u, 1);
  Projekt.Select(lipa2, &Okno, true);
  Projekt.Select(plocha, &Okno, true);
  Projekt.Select_StejneSrafovane(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{lipa2, plocha}));
  Projekt.Deselect(&Okno);
  Projekt.Select(dub, &Okno, true);
  Projekt.Select_StejneSrafovane(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{lipa, dub}));
}

TEST_F(Vyber, ForcingAnActionTwiceForgetsIt) {
  Projekt.VynutTypAkce(&Okno, aBodPresun);
  EXPECT_EQ(Projekt.VynutitTypAkce, aBodPresun);
  Projekt.VynutTypAkce(&Okno, aBodNovy);
  EXPECT_EQ(Projekt.VynutitTypAkce, aBodNovy);
  Projekt.VynutTypAkce(&Okno, aBodNovy);
  EXPECT_EQ(Projekt.VynutitTypAkce, aNic);
  EXPECT_EQ(Hlavni.Zaznam, (QStringList{"menu", "menu", "menu"}));
}

namespace {

// A window form that is its own view state.
class tTestFormular : public tTestOkno, public iZobrazeniOkna {
public:
  using tTestOkno::tTestOkno;
  void VytvorJmenoOkna() override {}
  void Uvolni() override {}
};

}  // namespace

TEST_F(Vyber, OtherWindowsOfTheSameViewRedrawWhenConfigured) {
  tPlatno jinePlatno;
  tTestFormular stejny(Projekt, jinePlatno, Projekt.VsechnyPrvky.get(), toPudorys, 1);
  tTestFormular jiny(Projekt, jinePlatno, Projekt.VsechnyPrvky.get(), toPudorys, 2);
  tTestFormular totezPlatno(Projekt, Kde, Projekt.VsechnyPrvky.get(), toPudorys, 1);
  for (iZobrazeniOkna* o : {static_cast<iZobrazeniOkna*>(&stejny), static_cast<iZobrazeniOkna*>(&jiny),
                            static_cast<iZobrazeniOkna*>(&totezPlatno)})
    Projekt.PridejOkno(o);
  tObjektTV* a = Pridej();
  const uint8_t puvodni = Konfigurace().DalsiOkna2D;
  for (const uint8_t dalsi : {0, 2}) {
    Konfigurace().DalsiOkna2D = dalsi;
    Projekt.Select(a, &Okno, !a->Sel);
    EXPECT_EQ(stejny.Pozadavky.size(), dalsi == 2 ? 1 : 0);
    EXPECT_TRUE(jiny.Pozadavky.isEmpty());
    EXPECT_TRUE(totezPlatno.Pozadavky.isEmpty());
  }
  Konfigurace().DalsiOkna2D = puvodni;
  for (iZobrazeniOkna* o : {static_cast<iZobrazeniOkna*>(&stejny), static_cast<iZobrazeniOkna*>(&jiny),
                            static_cast<iZobrazeniOkna*>(&totezPlatno)})
    Projekt.OdeberOkno(o);
}

TEST(SeznamVyberu, MembershipFollowsEveryWayTheListChanges) {
  tVyber v(static_cast<tProjekt*>(nullptr));
  tTestovaciPrvek a, b, c;
  v.Add(&a, false);
  v.Add(&b, false);
  v.Insert(0, &c);
  EXPECT_TRUE(v.Obsahuje(&a) && v.Obsahuje(&b) && v.Obsahuje(&c));
  v.Remove(&a);
  v.Delete(0);
  EXPECT_FALSE(v.Obsahuje(&a));
  EXPECT_FALSE(v.Obsahuje(&c));
  EXPECT_TRUE(v.Obsahuje(&b));
  // Changes the list makes without it are noticed too.
  tPrvky jen_b(static_cast<tProjekt*>(nullptr));
  jen_b.Add(&b, false);
  v.Add(&a, false);
  v.RemoveItemsInList(&jen_b);
  EXPECT_FALSE(v.Obsahuje(&b));
  EXPECT_TRUE(v.Obsahuje(&a));
  v.Clear();
  EXPECT_FALSE(v.Obsahuje(&a));
}
