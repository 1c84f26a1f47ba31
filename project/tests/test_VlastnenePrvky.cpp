#include "project/VlastnenePrvky.h"

#include "elements/tests/TestovaciPrvek.h"
#include "project/Projekt.h"
#include "project/Vyber.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Notes which elements have gone, so that a test sees each freed exactly once.
class tSledovanyPrvek : public tTestovaciPrvek {
public:
  tSledovanyPrvek(std::multiset<Integer>& aUvolnene, Integer aId) : fUvolnene(aUvolnene) { SetIdPrvku(aId); }
  ~tSledovanyPrvek() override { fUvolnene.insert(IdPrvku()); }

private:
  std::multiset<Integer>& fUvolnene;
};

struct Seznamy {
  std::multiset<Integer> Uvolnene;
  std::unique_ptr<tObjektTV> Novy(Integer aId) { return std::make_unique<tSledovanyPrvek>(Uvolnene, aId); }
};
}  // namespace

TEST(VlastnenePrvky, KazdyPrvekUvolniPraveJednou) {
  Seznamy t;
  {
    tPrvkyOptimalizovane plan(static_cast<tProjekt*>(nullptr));
    for (Integer id = 1; id <= 6; ++id) plan.Pridej(t.Novy(id));
    EXPECT_EQ(plan.GetItem(0)->Rodic(), &plan);

    // Given up: the list forgets it, the caller frees it.
    std::unique_ptr<tObjektTV> vyjmuty = plan.Vyjmi(plan.NajdiPrvek(2));
    ASSERT_TRUE(vyjmuty);
    EXPECT_EQ(plan.NajdiPrvek(2), nullptr);
    EXPECT_TRUE(t.Uvolnene.empty());
    vyjmuty.reset();
    EXPECT_EQ(t.Uvolnene, (std::multiset<Integer>{2}));

    // A selection only refers; removing its elements from the plan frees them once.
    tVyber vyber(&plan);
    vyber.Add(plan.NajdiPrvek(3), false);
    vyber.Add(plan.NajdiPrvek(5), false);
    plan.OdstranVsechny(vyber);
    EXPECT_EQ(t.Uvolnene, (std::multiset<Integer>{2, 3, 5}));
    EXPECT_EQ(plan.GetCount(), 3);
    EXPECT_EQ(plan.NajdiPrvek(5), nullptr);

    // Replaced in place: the old one goes, the new one takes its place and its id.
    tObjektTV* novy = plan.Nahrad(0, t.Novy(1));
    EXPECT_EQ(plan.GetItem(0), novy);
    EXPECT_EQ(plan.NajdiPrvek(1), novy);
    EXPECT_EQ(t.Uvolnene, (std::multiset<Integer>{1, 2, 3, 5}));

    // Handed over whole, in order, to another owner.
    tVlastnenePrvky jiny(&plan);
    plan.PredejVse(jiny);
    EXPECT_EQ(plan.GetCount(), 0);
    ASSERT_EQ(jiny.GetCount(), 3);
    EXPECT_EQ(jiny.GetItem(2)->IdPrvku(), 6);
    EXPECT_EQ(jiny.GetItem(2)->Rodic(), &jiny);
    EXPECT_EQ(t.Uvolnene.size(), 4u);
  }
  // What the lists still held went with them.
  EXPECT_EQ(t.Uvolnene, (std::multiset<Integer>{1, 1, 2, 3, 4, 5, 6}));
}

TEST(VlastnenePrvky, ProjektUvolniSvePrvkyAOdstranenePrvkyVyberu) {
  Seznamy t;
  {
    tProjekt pr;
    Boolean ok = false;
    for (Integer id = 1; id <= 4; ++id) pr.PridejPrvek(*pr.VsechnyPrvky, t.Novy(id), false, ok);
    pr.Rozvrzeni->Pridej(t.Novy(10));
    pr.Teren->Pridej(t.Novy(20));
    pr.Vyber->Add(pr.VsechnyPrvky->NajdiPrvek(2), false);
    pr.Delete(*pr.Vyber);
    EXPECT_EQ(t.Uvolnene, (std::multiset<Integer>{2}));
    EXPECT_EQ(pr.Vyber->GetCount(), 0);
  }
  EXPECT_EQ(t.Uvolnene, (std::multiset<Integer>{1, 2, 3, 4, 10, 20}));
}
