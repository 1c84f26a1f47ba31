#include "project/PrvkyVrstvy.h"

#include "elements/JednoduchePrvky.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "resources/VrstvySerazene.h"

#include <gtest/gtest.h>

namespace {
tTestovaciPrvek* Pridej(tPrvky& aSeznam, SmallInt aVrstva) {
  auto* p = new tTestovaciPrvek(aSeznam.Projekt());
  p->Vrstva = aVrstva;
  p->SetIdPrvku(aSeznam.DejVolneIdPrvku());
  aSeznam.Add(p, true);
  return p;
}
}  // namespace

TEST(PrvkyVrstvy, CountingByLayerStartsAfresh) {
  tProjekt pr;
  for (SmallInt v : {0, 2, 2, 5}) Pridej(*pr.VsechnyPrvky, v);
  tVrstvyPocetPrvku pocty;
  pocty.PridejPrvek(7);
  SpocitejPrvkyPodleVrstev(*pr.VsechnyPrvky, &pocty);
  EXPECT_EQ(pocty, (tVrstvyPocetPrvku{{{0, 1}, {2, 2}, {5, 1}}}));
  SpocitejPrvkyPodleVrstev(*pr.VsechnyPrvky, nullptr);
}

TEST(PrvkyVrstvy, DeleteFreesOnlyWhatThePlanHeld) {
  tProjekt pr;
  tTestovaciPrvek* vPlanu = Pridej(*pr.VsechnyPrvky, 1);
  Pridej(*pr.VsechnyPrvky, 0);
  // A layout is no plan element: deleting through the plan must not free it under its list.
  tTestovaciPrvek* rozvrzeni = Pridej(*pr.Rozvrzeni, 1);
  pr.Vyber->Add(vPlanu, false);
  pr.Vyber->Add(rozvrzeni, false);
  tVyber mazane(pr.VsechnyPrvky.get());
  mazane.Add(vPlanu, false);
  mazane.Add(rozvrzeni, false);
  pr.Delete(mazane);
  EXPECT_EQ(mazane.GetCount(), 0);
  EXPECT_EQ(pr.VsechnyPrvky->GetCount(), 1);
  EXPECT_EQ(pr.Vyber->GetCount(), 0);
  EXPECT_EQ(pr.Rozvrzeni->GetItem(0), rozvrzeni);
  EXPECT_EQ(rozvrzeni->Vrstva, 1) << "still alive";
  EXPECT_TRUE(pr.Zmeneno());
}

TEST(PrvkyVrstvy, DuplicatingSkipsProtectedElementsAndNothingToCopyChangesNothing) {
  tProjekt pr;
  Pridej(*pr.VsechnyPrvky, 1)->Chraneny = true;
  Pridej(*pr.VsechnyPrvky, 0);
  pr.DuplikovatPrvkyVeVrstve(*pr.VsechnyPrvky, 1, 2);
  pr.DuplikovatPrvkyVeVrstve(*pr.VsechnyPrvky, 3, 2);
  EXPECT_EQ(pr.VsechnyPrvky->GetCount(), 2);
  EXPECT_FALSE(pr.Zmeneno());
}

TEST(PrvkyVrstvy, DuplicatingALayerCopiesTheElementsWithAllTheirVertices) {
  tProjekt pr;
  auto krivka = std::make_unique<tKresleniKrivka>(&pr);
  const tVrchol body[4] = {{0, 0, 0}, {3, 1, 0}, {5, 4, 1}, {2, 6, 0}};
  krivka->OdstranCary();
  krivka->VytvorCaru(4, body, 0xF003);
  krivka->Vrstva = 1;
  krivka->ZnackaNaKonciVelikost = 1.25;
  krivka->SetIdPrvku(pr.VsechnyPrvky->DejVolneIdPrvku());
  const tKresleniKrivka* puvodni = krivka.get();
  pr.VsechnyPrvky->Pridej(std::move(krivka));
  pr.DuplikovatPrvkyVeVrstve(*pr.VsechnyPrvky, 1, 2);
  ASSERT_EQ(pr.VsechnyPrvky->GetCount(), 2);
  const auto* kopie = dynamic_cast<const tKresleniKrivka*>(pr.VsechnyPrvky->GetItem(1));
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(kopie->Vrstva, 2);
  EXPECT_NE(kopie->IdPrvku(), puvodni->IdPrvku());
  EXPECT_EQ(kopie->ZnackaNaKonciVelikost, 1.25);
  ASSERT_EQ(kopie->DejPocetBodu(0), 4);
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(kopie->DejBodCary(0, i).v, puvodni->DejBodCary(0, i).v) << i;
}
