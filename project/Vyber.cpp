#include "project/Vyber.h"

Integer tVyber::Add(tObjektTV* aPrvek, Boolean PridelitRodice) {
  const Integer i = tPrvky::Add(aPrvek, PridelitRodice);
  if (i >= 0) Pridano(aPrvek);
  return i;
}

void tVyber::Insert(Integer aIndex, tObjektTV* aPrvek) {
  tPrvky::Insert(aIndex, aPrvek);
  Pridano(aPrvek);
}

void tVyber::Delete(Integer aIndex) {
  const tObjektTV* p = (aIndex >= 0 && aIndex < GetCount()) ? GetItem(aIndex) : nullptr;
  tPrvky::Delete(aIndex);
  Odebrano(p);
}

Integer tVyber::Remove(tObjektTV* aPrvek) {
  const Integer i = tPrvky::Remove(aPrvek);
  if (i >= 0) Odebrano(aPrvek);
  return i;
}

void tVyber::Clear() {
  tPrvky::Clear();
  fPocty.clear();
  fPocetCelkem = 0;
}

Boolean tVyber::Obsahuje(const tObjektTV* aPrvek) const {
  if (fPocetCelkem != fPolozky.size()) {
    fPocty.clear();
    for (const tObjektTV* p : fPolozky) ++fPocty[p];
    fPocetCelkem = fPolozky.size();
  }
  return fPocty.contains(aPrvek);
}

void tVyber::Pridano(const tObjektTV* aPrvek) {
  if (fPocetCelkem + 1 != fPolozky.size()) return;
  ++fPocty[aPrvek];
  ++fPocetCelkem;
}

void tVyber::Odebrano(const tObjektTV* aPrvek) {
  if (fPocetCelkem != fPolozky.size() + 1) return;
  const auto it = fPocty.find(aPrvek);
  if (it != fPocty.end() && --it.value() == 0) fPocty.erase(it);
  --fPocetCelkem;
}
