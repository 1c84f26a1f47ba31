/*
 * Counts elements per layer and sorts an element list by layer rank; for the sort, the ordered
 * layer list becomes a table from original layer number to rank, which the comparison looks up.
 */
#include "project/PrvkyVrstvy.h"

#include "elements/ObjektTV.h"
#include "project/Prvky.h"
#include "resources/VrstvySerazene.h"

#include <vector>

void SpocitejPrvkyPodleVrstev(const tPrvky& aPrvky, tVrstvyPocetPrvku* aCil) {
  if (!aCil) return;
  aCil->clear();
  for (Integer i = 0; i < aPrvky.GetCount(); ++i)
    if (const tObjektTV* p = aPrvky.GetItem(i)) aCil->PridejPrvek(p->Vrstva);
}

void SeradPodleVrstev(tPrvky& aPrvky, const tVrstvySeznam& aVrstvy, bool aPrvniNavrch) {
  tVrstvySeznamSerazeny serazene;
  serazene.PripravSeznam(aVrstvy, aPrvniNavrch);
  std::vector<Integer> poradi(static_cast<size_t>(serazene.Count()));
  for (Integer i = 0; i < serazene.Count(); ++i) {
    const Integer cislo = serazene[i]->PuvodniCisloVrstvy;
    if (cislo >= 0 && cislo < static_cast<Integer>(poradi.size())) poradi[static_cast<size_t>(cislo)] = i;
  }
  const auto pozice = [&poradi](const tObjektTV* p) {
    // The table's size is one more than the highest rank, so a null element or a layer number
    // outside the table sorts behind the rest.
    if (!p || p->Vrstva < 0 || p->Vrstva >= static_cast<Integer>(poradi.size())) return static_cast<Integer>(poradi.size());
    return poradi[static_cast<size_t>(p->Vrstva)];
  };
  aPrvky.Sort([&pozice](const tObjektTV* a, const tObjektTV* b) { return pozice(a) < pozice(b); });
}
