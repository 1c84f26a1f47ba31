// A selection: a list over the elements of a project that owns none of them.
#pragma once

#include "project/Prvky.h"

#include <QHash>

class tVyber : public tPrvky {
public:
  using tPrvky::tPrvky;

  Integer Add(tObjektTV* aPrvek, Boolean PridelitRodice) override;
  void Insert(Integer aIndex, tObjektTV* aPrvek) override;
  void Delete(Integer aIndex) override;
  Integer Remove(tObjektTV* aPrvek) override;
  void Clear() override;

  // Whether the element is in the list, without walking it: selecting all elements of
  // a large plan must not take time that grows with the square of their number.
  Boolean Obsahuje(const tObjektTV* aPrvek) const;

private:
  void Pridano(const tObjektTV* aPrvek);
  void Odebrano(const tObjektTV* aPrvek);

  // How many times each element is listed. Changes made around the overridden
  // operations (RemoveItemsInList, SetItem) are caught by the total and rebuilt. Qt's
  // hash keeps its entries in blocks rather than one allocation each, which halves the
  // time of selecting everything.
  mutable QHash<const tObjektTV*, Integer> fPocty;
  mutable size_t fPocetCelkem = 0;
};
