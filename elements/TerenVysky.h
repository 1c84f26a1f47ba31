// What the plan elements ask of a terrain: its height at a plan point and its lowest
// height. The terrain class implements it; a drawing context without a terrain, or
// with one that does not answer, counts as flat ground at 0.
#pragma once

#include "core/Typy.h"

class tPlatno;

class iTerenVysky {
public:
  virtual ~iTerenVysky() = default;
  // False for a point outside the terrain.
  virtual Boolean ZjistiVysku(Double x, Double y, Double& z) const = 0;
  virtual Double MinZ() const = 0;
};

// The terrain the context draws on, nullptr for none.
const iTerenVysky* TerenKontextu(const tPlatno* Kde);
