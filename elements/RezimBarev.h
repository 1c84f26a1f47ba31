// A colour mode of the 3D drawing: standard colours, grey or white, with the levels to
// which black and white are mapped.
#pragma once

#include "core/Typy.h"

class TStream;

class tRezimBarev : public TObject {
public:
  tRezimBarev0 Rezim = trbStandardni;
  Byte Min = 0;
  Byte Max = 255;

  void Put(TStream& s) const;
  void Get(TStream& s);
};
