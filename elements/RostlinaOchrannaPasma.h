// What a plant asks of an element that keeps a protection zone (the utility networks):
// whether a point of the plan lies inside that zone.
#pragma once

#include "core/Typy.h"

class iDokumentPrvku;

class iOchrannePasmo {
public:
  virtual ~iOchrannePasmo() = default;
  // False while the element is being deleted.
  virtual Boolean PorusujeOchrannePasmo(iDokumentPrvku* aProjekt, Double x, Double y) const = 0;
};
