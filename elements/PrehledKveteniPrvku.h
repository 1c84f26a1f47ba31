// What a plant element hands the flowering overview it is asked to contribute to: a
// woody plant by its databank index, or a perennial with the colour of its flowers.
// The overview itself lives with the project; elements reach it only through this.
#pragma once

#include "core/Typy.h"

class iPrehledKveteni {
public:
  virtual ~iPrehledKveteni() = default;
  virtual void ZapisDataDreviny(SmallInt aRostlina) = 0;
  virtual void ZapisDataKvetiny(SmallInt aRostlina, TAlphaColor aBarvaKvetuBgra) = 0;
};
