/*
 * Checks the selection of a plan: how elements enter and leave it, which windows are told, and the
 * commands that select by layer, plant or hatching. The first fixture uses light test elements,
 * with a main window and a plan window that write down the calls they get, so a step can be judged
 * by its log. The later tests use a plan of real elements; after each step they compare the
 * figures the selection keeps about its elements with a fresh count. Changes to an element reach
 * those figures through a confirmed operation.
 */
#include "core/Konfigurace.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "project/Operace.h"
#include "project/tests/ProjektTestu.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/Vyber.h"
#include "project/tests/PrekresleniTestu.h"
#include "resources/Vrstvy.h"
#include "testing/SmisenyPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

// Logs the menu, layer and status calls in the order they come. The other calls do nothing or
// return an empty answer.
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
  // Owned by the element; null means it has no hatching.
  std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
  tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
};

class Vyber : public ::testing::Test {
protected:
  // The window is built from the project and the drawing surface, so these two must be declared
  // before it below. The main window is registered globally and points at a member of this
  // fixture. The added layer gives the tests a layer 1.
  Vyber() : Okno(Projekt, Kde, Projekt.VsechnyPrvky.get()) {
    NastavPlatnoTestu(Kde, Projekt);
    NastavHlavniOkno(&Hlavni);
    Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  }
  ~Vyber() override {
    // The global pointer is cleared while the member it points at still exists, or later code
    // could call a destroyed main window.
    NastavHlavniOkno(nullptr);
    Kde.UvolniUniCanvas();
  }

  // The project's list takes ownership; the returned pointer is for looking at the element while
  // the list holds it. A plant of -1 means none.
  tVyberovyPrvek* Pridej(SmallInt aVrstva = 0, Integer aRostlina = -1) {
    auto* p = new tVyberovyPrvek(nullptr);
    p->Vrstva = aVrstva;
    p->Rostlina = aRostlina;
    p->Vrcholy = {tVrchol{0, 0, 0}};
    Projekt.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(p));
    return p;
  }
  // Gives the elements in the order the selection holds them, so comparisons check the order as
  // well as the membership.
  std::vector<tObjektTV*> Vybrane() const {
    std::vector<tObjektTV*> v;
    for (Integer i = 0; i < Projekt.Vyber->GetCount(); ++i) v.push_back(Projekt.Vyber->GetItem(i));
    return v;
  }
  // Empties both logs, so that the next check sees the calls of one step.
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
  // Each real change refreshes the status. In these rows the menu follows when the count before or
  // after is 0 or 1, and the layers when both are 2 or more. A step that changes nothing must
  // leave both logs empty.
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
  // Makes sure there was an active vertex to clear; otherwise the last check would pass without
  // proving anything.
  ASSERT_EQ(Projekt.BodPrvek, a);
  Projekt.Select(a, &Okno, false);
  EXPECT_EQ(Projekt.BodPrvek, nullptr);
}

TEST_F(Vyber, DeselectWithoutAWindowClearsThePlanListAndAlwaysTheSelection) {
  tObjektTV* a = Pridej();
  tObjektTV* b = Pridej();
  // This element lies in the layout's list, not the plan's. Deselecting without a window resets
  // the flags of the plan's elements, so this one keeps its flag although the selection itself
  // ends empty. The flag and the membership can therefore differ.
  auto* rozvrzeny = new tVyberovyPrvek(nullptr);
  Projekt.Rozvrzeni->Pridej(std::unique_ptr<tObjektTV>(rozvrzeny));
  Projekt.Select(a, nullptr, true);
  Projekt.Select(b, nullptr, true);
  Projekt.Select(rozvrzeny, nullptr, true);
  Projekt.VynutTypAkce(&Okno, aPresun);
  // Selecting and forcing the action also write to the log, so it is emptied just before the call
  // under test.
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
  // Layer 0 stays visible, layer 1 is switched off and layer 2 is locked.
  Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  Projekt.Vrstvy->GetItem(2)->Zamcena = true;
  tObjektTV* viditelny = Pridej(0);
  tObjektTV* skryty = Pridej(1);
  tObjektTV* zamceny = Pridej(2);
  tObjektTV* jiz = Pridej(1);
  // Selected beforehand although its layer is hidden. The command for visible elements adds to the
  // selection, so this one stays, ahead of the element added.
  Projekt.Select(jiz, &Okno, true);
  Projekt.Select_Viditelne(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{jiz, viditelny}));

  // The working layer counts even when it is switched off; locked ones never do.
  Projekt.Deselect(&Okno);
  Projekt.PracovniVrstva = 1;
  Projekt.Select_PracovniVrstvu(&Okno);
  // Both elements of the hidden working layer are taken, in the order of the plan.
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
  // Plant 7 is looked for: the second element has it, the third has plant 9, and the fourth has 7
  // but lies on a hidden layer.
  Projekt.Select_StejneRostliny(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{lipa, lipa2}));
  EXPECT_FALSE(dub->Sel);
  EXPECT_FALSE(lipaSkryta->Sel);
  // Nothing selected has a plant: the selection ends empty.
  Projekt.Deselect(&Okno);
  Projekt.Select(plocha, &Okno, true);
  // The result replaces the old selection instead of adding to it, so even the element that was
  // selected drops out.
  Projekt.Select_StejneRostliny(&Okno);
  EXPECT_TRUE(Vybrane().empty());

  // The first selected element decides; without a hatching nothing changes.
  lipa->Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
  lipa->Srafovani->NastavPlnouBarvu(0xFF00FF00u, 1);
  dub->Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
  // A separate object with equal contents, so the later match shows that hatchings are compared by
  // value and not by address.
  dub->Srafovani->Assign(lipa->Srafovani.get());
  plocha->Srafovani = std::make_unique<tSrafovaniVPudoryseObj>();
  plocha->Srafovani->NastavPlnouBarvu(0xFFFF0000u, 1);
  // The first selected element has no hatching and the second has one. Since the first decides,
  // the selection stays as it is.
  Projekt.Select(lipa2, &Okno, true);
  Projekt.Select(plocha, &Okno, true);
  Projekt.Select_StejneSrafovane(&Okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{lipa2, plocha}));
  Projekt.Deselect(&Okno);
  Projekt.Select(dub, &Okno, true);
  Projekt.Select_StejneSrafovane(&Okno);
  // The selection started from the later element, but the result is in plan order.
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{lipa, dub}));
}

// Asking for the action already in force switches it off, while a different one replaces it. The
// menu is refreshed each time, three calls in all.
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
  // Of the three windows one shows the same view on another surface, one has a different last
  // argument, and one shares the surface of the acting window. The first alone may be asked to
  // redraw, and just under setting 2.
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
    // Toggles the element, because selecting it again in the second turn would change nothing and
    // ask for no redraw.
    Projekt.Select(a, &Okno, !a->Sel);
    EXPECT_EQ(stejny.Pozadavky.size(), dalsi == 2 ? 1 : 0);
    EXPECT_TRUE(jiny.Pozadavky.isEmpty());
    EXPECT_TRUE(totezPlatno.Pozadavky.isEmpty());
  }
  // The setting is global and the windows are locals that die before the project of the fixture,
  // so both are undone here.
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
  // Goes in front, giving the order c, a, b. Once a is removed, index 0 is still c, so the Delete
  // below takes c and leaves b.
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

namespace {

// A plan of a plant, a circle and a curve of real elements in a plan window, on two
// layers, for what the selection keeps of its elements.
struct tPlanKVyberu : tPlanSOknem {
  tPlanKVyberu() {
    // All three elements go on layer 1. That leaves layer 2 as a target for moving them and layer
    // 0 to be removed from below them.
    Pr.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    Pr.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    Rostlina = Pridej(std::make_unique<tRostlina>(&Pr), 1);
    auto kruznice = std::make_unique<tKresleniKruznice>(&Pr);
    kruznice->Polomer = 2;
    Kruznice = static_cast<tKresleniKruznice*>(Pridej(std::move(kruznice), 1));
    auto krivka = std::make_unique<tKresleniKrivka>(&Pr);
    const tVrchol ctverec[] = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}};
    // The strokes a curve may already have go first, so that its area is that of the square alone,
    // 3 * 3 = 9.
    krivka->OdstranCary();
    krivka->VytvorCaru(4, ctverec, tcUzavrena);
    Krivka = Pridej(std::move(krivka), 1);
  }
  tObjektTV* Pridej(std::unique_ptr<tObjektTV> aPrvek, SmallInt aVrstva) {
    aPrvek->Vrstva = aVrstva;
    Boolean ok = false;
    return Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(aPrvek), true, ok);
  }
  // What the selection keeps agrees with a count over its elements.
  void Over(const char* aKrok) const {
    // Adds the name of the step to each failure message below, since the same checks run after
    // many steps.
    SCOPED_TRACE(aKrok);
    const tVyber& v = *Pr.Vyber;
    std::set<Word> druhy;
    Integer rostliny = 0, srafovane = 0;
    Double plocha = 0;
    for (tObjektTV* p : v.DejPrvky()) {
      druhy.insert(p->WhoAmI(nullptr, nullptr));
      tRostlinaObj* r = nullptr;
      Integer pocet = 0;
      p->DejRostlinu(r, pocet);
      rostliny += r != nullptr;
      srafovane += p->DejSrafovani() != nullptr;
      // Absolute value, so an outline running the other way round still adds to the sum instead of
      // reducing it.
      plocha += std::fabs(p->SpocitejPlochu());
    }
    EXPECT_EQ(v.PocetDruhu(), static_cast<Integer>(druhy.size()));
    EXPECT_EQ(v.PocetSDatyRostliny(), rostliny);
    EXPECT_EQ(v.PocetSeSrafovanim(), srafovane);
    EXPECT_EQ(Pr.MaVyberPopiskyRostlin(), rostliny > 0);
    EXPECT_EQ(Pr.MaVyberSrafovani(), srafovane > 0);
    EXPECT_DOUBLE_EQ(v.DejCelkovouPlochu(), plocha);
    // The qualified call runs the base class's version on the same list, as the reference for the
    // selection's own answer.
    EXPECT_EQ(v.DejCisloSpolecneVrstvy(), v.tPrvky::DejCisloSpolecneVrstvy());
  }
  tObjektTV* Rostlina;
  tKresleniKruznice* Kruznice;
  tObjektTV* Krivka;
};

}  // namespace

// Selecting everything of a large plan: its elements work their areas out on several
// threads, the sum is the one taken in order and follows a change of shape.
TEST(VyberUdrzuje, TheAreaOfALargeSelectionFollowsItsElements) {
  tPlanKVyberu t;
  for (int i = 0; i < 30000; ++i) {
    // The size argument runs from 0.1 to 0.1 + 96 * 0.013 = 1.348 and repeats every 97 elements,
    // so the areas vary and the order of adding can matter to the last digits.
    tPrvekPudorysu* p = PrvekSmisenehoPlanu(&t.Pr, i, 0.1 + (i % 97) * 0.013);
    // Spreads the elements over a grid 300 wide and 100 high; the last one, 29999, lands at (299,
    // 99).
    p->X = i % 300;
    p->Y = i / 300;
    t.Pridej(std::unique_ptr<tObjektTV>(p), 0);
  }
  t.Pr.Select_Viditelne(&t.Okno);
  t.Over("all selected");
  {
    tOperace operace(t.Pr, &t.Okno);
    // The operation is told of the element before the radius changes and confirmed after. The
    // total must then contain the new area, not the one worked out for radius 2.
    operace.Meni(t.Kruznice);
    t.Kruznice->Polomer = 7;
    operace.Potvrd();
  }
  t.Over("a circle grown");
}

TEST(VyberUdrzuje, KindsPlantsHatchingAreaAndLayerFollowEveryStep) {
  tPlanKVyberu t;
  // An empty selection has to agree with the count too, with zero in every sum.
  t.Over("nothing selected");
  for (tObjektTV* p : std::initializer_list<tObjektTV*>{t.Rostlina, t.Kruznice, t.Krivka}) t.Pr.Select(p, &t.Okno, true);
  t.Over("all three");
  // The circle of radius 2 gives 4 * pi and the square gives 9; the plant adds nothing.
  ASSERT_DOUBLE_EQ(t.Pr.Vyber->DejCelkovouPlochu(), 4 * std::numbers::pi + 9);

  // A command changes an element without telling it; its confirmed operation tells.
  {
    tOperace operace(t.Pr, &t.Okno);
    operace.Meni(t.Kruznice);
    t.Kruznice->Polomer = 1;
    operace.Potvrd();
  }
  t.Over("a radius changed");
  t.Pr.PresunVyberDoVrstvy(&t.Okno, 2, false);
  t.Over("moved to another layer");
  ASSERT_EQ(t.Pr.Vyber->DejCisloSpolecneVrstvy(), 2);
  // Removing a layer below renumbers the layers of the elements.
  t.Pr.OdstranVrstvu(0, -1);
  t.Over("a layer below removed");
  EXPECT_EQ(t.Pr.Vyber->DejCisloSpolecneVrstvy(), 1);

  // Leaves the plant and the curve selected, so the deletion below takes these two and the circle
  // is the one element left in the plan.
  t.Pr.Select(t.Kruznice, &t.Okno, false);
  t.Over("the circle deselected");
  t.Pr.ZrusPrvky(&t.Okno, *t.Pr.Vyber);
  t.Over("the selected deleted");
  ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), 1);
  t.Pr.Undo(t.Okno);
  t.Over("the deletion undone");
  // Undo brings back the two deleted elements and also their place in the selection.
  ASSERT_EQ(t.Pr.Vyber->GetCount(), 2);
  t.Pr.Redo(t.Okno);
  t.Over("and redone");
  // Brings the two back once more, so that the command below finds all three elements, each of a
  // different kind.
  t.Pr.Undo(t.Okno);
  t.Pr.Select_Viditelne(&t.Okno);
  t.Over("everything selected");
  EXPECT_EQ(t.Pr.Vyber->PocetDruhu(), 3);
  t.Pr.Deselect(&t.Okno);
  t.Over("nothing again");
}
