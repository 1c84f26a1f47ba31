#include "project/UndoZaznamy.h"

#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

namespace {
// A record whose only content is one id after the operation, to tell records apart.
void Pridej(tUndoZaznamy& z, Integer aId) {
  tSeznamIDs po;
  po.Pridej(aId);
  z.Pridej(nullptr, &po, false);
}

std::vector<Integer> Id(const tUndoZaznamy& z) {
  std::vector<Integer> v;
  for (Integer i = 0; i < z.Count(); ++i) v.push_back(z.GetItem(i)->PoOperaci.DEJ(0));
  return v;
}
}  // namespace

TEST(UndoZaznamy, BoundedListDropsTheOldestAndTheRedoRecords) {
  tProjekt pr;
  tUndoZaznamy z(&pr, 3);
  for (Integer id : {1, 2, 3, 4}) Pridej(z, id);
  EXPECT_EQ(Id(z), (std::vector<Integer>{2, 3, 4}));
  EXPECT_EQ(z.AktPozice, 3);

  // Two steps undone: a new record replaces them.
  z.AktPozice = 1;
  Pridej(z, 5);
  EXPECT_EQ(Id(z), (std::vector<Integer>{2, 5}));
  EXPECT_EQ(z.AktPozice, 2);

  z.Odstran();
  EXPECT_EQ(Id(z), std::vector<Integer>{2});
  EXPECT_EQ(z.AktPozice, 1);

  z.VymazUndoRedo();
  EXPECT_EQ(z.Count(), 0);
  EXPECT_EQ(z.AktPozice, 0);
  z.Odstran();
  EXPECT_EQ(z.AktPozice, 0);
}

TEST(UndoZaznamy, RecordWithoutElementsOrIdsIsEmpty) {
  tProjekt pr;
  pr.UndoData->Pridej(nullptr, nullptr, true);
  ASSERT_EQ(pr.UndoData->Count(), 1);
  EXPECT_EQ(pr.UndoData->GetItem(0)->PredOperaci->GetCount(), 0);
  EXPECT_EQ(pr.UndoData->GetItem(0)->PoOperaci.Count(), 0);
  pr.VymazUndoRedo();
  EXPECT_EQ(pr.UndoData->Count(), 0);
}
