// What the layer commands need of a print layout: the layer visibility it may keep
// instead of the project's. The print layouts of the project's layout list implement it.
#pragma once

#include <cstdint>

class tObjektTV;
class tPrvky;
class tViditelnostVrstev;

class iRozvrzeniVrstvy {
public:
  virtual ~iRozvrzeniVrstvy() = default;
  // The layout keeps its own visibility instead of the project's.
  virtual bool PouzivaVlastniVrstvy() const = 0;
  virtual tViditelnostVrstev& VlastniViditelnostVrstev() = 0;
  // Drops the layer from the layout's set and from the sets of its print areas.
  virtual void OdstranVrstvuZViditelnosti(int32_t aCisloVrstvy) = 0;
};

// The layout behind an object of a layout list, nullptr for anything else.
iRozvrzeniVrstvy* DejRozvrzeniVrstvy(tObjektTV* aPrvek);
// OdstranVrstvuZViditelnosti on every layout of the list.
void OdstranVrstvuZRozvrzeni(const tPrvky& aRozvrzeni, int32_t aCisloVrstvy);
