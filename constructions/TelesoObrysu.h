// The body over an element's outline that buildings, gazebos and pergolas stand up in
// 3D: walls with the openings of their wall objects, posts at the outline's points, and
// a flat roof, a hipped roof of one pitch, or that roof over the outline pushed out by
// an overhang with its edge and soffit. Drawn about the element's position: the caller
// has translated to (X, 0, −Y).
#pragma once

#include "core/Typy.h"

#include <vector>

class tLomenice;
class tMaterial;
class tObjektyNaZdi;
class tPlatno;

struct tTelesoObrysu {
  // Absolute heights of the eaves and of the wall tops; the walls stand on Spodek.
  Double VyskaStrechy = 0, VyskaSten = 0, Spodek = 0;
  Boolean Steny = false, Strecha = false, Sloupky = false;
  // 0 flat, 1 hipped, 2 hipped over the overhang. Curved outlines always get a flat roof.
  Byte TypStrechy = 0;
  Double Presah = 0, Tloustka = 0, Sklon = 0, PrumerSloupku = 0;
  Boolean Oboustranne = false;
  const tMaterial* MaterialSten = nullptr;
  const tMaterial* MaterialStrechy = nullptr;
  const tMaterial* MaterialPodbiti = nullptr;
  const tMaterial* MaterialSloupku = nullptr;
  const tObjektyNaZdi* Objekty = nullptr;
  // The height of the base for the openings, and the lift of the whole body.
  Double Base = 0, NadTerenem = 0;
};

// Nothing for an outline of fewer than three vertices.
void KresliTelesoObrysu_GL(tPlatno& Kde, const tLomenice& Prvek, const tTelesoObrysu& t);
