// Finding the next element whose text matches the project's search criteria.
#include "project/Projekt.h"

#include "elements/ObjektTV.h"
#include "project/Prvky.h"

#include <algorithm>

Boolean tProjekt::NajdiDalsiText(tOkno* aOkno, const tPrvky& aSeznam) {
  for (Integer i = std::max(HledatTextOdPrvku, 0); i < aSeznam.GetCount(); ++i) {
    tObjektTV* p = aSeznam.GetItem(i);
    if (!p || !p->JeViditelny(this, nullptr) || p->JeZamceny(this) || !p->VyhovujeHledani(HledatText)) continue;
    HledatTextOdPrvku = i + 1;
    Select(p, aOkno, true);
    return true;
  }
  return false;
}
