// The sun position of one 3D view and the shadow parameters derived from it.
#pragma once

#include "core/Typy.h"

#include <array>

struct tSlunce {
  Double HorUhel = 0;  // azimuth from south in radians, positive before noon
  Double VerUhel = 0;  // elevation in radians
  Double SinStiny = 0, CosStiny = 0;
  Double DelStinu = 0;
  Double CtgStinu = 0;
  Boolean ZobrazitStiny = false;
  std::array<Single, 4> SluncePos{};
};
