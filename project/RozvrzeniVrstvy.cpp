#include "project/RozvrzeniVrstvy.h"

#include "elements/ObjektTV.h"
#include "project/Prvky.h"

iRozvrzeniVrstvy* DejRozvrzeniVrstvy(tObjektTV* aPrvek) { return dynamic_cast<iRozvrzeniVrstvy*>(aPrvek); }

void OdstranVrstvuZRozvrzeni(const tPrvky& aRozvrzeni, int32_t aCisloVrstvy) {
  for (Integer i = 0; i < aRozvrzeni.GetCount(); ++i)
    if (iRozvrzeniVrstvy* r = DejRozvrzeniVrstvy(aRozvrzeni.GetItem(i))) r->OdstranVrstvuZViditelnosti(aCisloVrstvy);
}
