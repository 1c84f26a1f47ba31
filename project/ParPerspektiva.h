// Parameters of a perspective view as the drawing reads them.
#pragma once

#include "core/Typy.h"
#include "project/Slunce.h"

class tParPerspektiva0Obj : public tPar3D0Obj {
public:
  Double fHorizont = 50;
  Double fZornyUhel = 60;
  Double fSklonPohledu = 0;
  Double StredX = 0, StredY = 0;
  Double StredZ = 1.8;
  Boolean VyskaDleTerenu = true;
  Double Otoceni = 0;
  Byte Rezim = 0;

  // Tilt of the view in degrees, kept within -90..90.
  Double SklonPohledu() const { return fSklonPohledu; }
  void SetSklonPohledu(Double aHodnota);
  // Horizon, kept within 10..90.
  Double Horizont() const { return fHorizont; }
  void SetHorizont(Double aHodnota);
  // Field of view in degrees, kept within 15..120.
  Double ZornyUhel() const { return fZornyUhel; }
  void SetZornyUhel(Double aHodnota);
};

class tParPerspektivaObj : public tParPerspektiva0Obj {
public:
  tSlunce Slunce;
};
