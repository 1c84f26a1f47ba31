// The body over an element's outline that buildings, gazebos, pergolas, fountains and
// sandpits stand up in 3D: walls with the openings of their wall objects, posts at the
// outline's points, and a top that is flat, a hipped roof of one pitch, that roof over
// the outline pushed out by an overhang with its edge and soffit, or a rim: a ring of
// the given width on the walls, its inner side down to the inner surface, and that
// surface. Drawn about the element's position: the caller has translated to (X, 0, −Y).
#pragma once

#include "core/Typy.h"
#include "core/Vektory3D.h"

#include <functional>
#include <vector>

class tLomenice;
class tMaterial;
class tmglDynAxyz_D;
class tPlatno;

// The openings of one straight side (numbered by its first vertex) between its start and
// end in GL axes, for a face from Spodek to Vrch; Base is the element's base height.
using tOtvoryStrany = std::function<void(std::vector<tmglDynAxyz_D>& Kam, Integer Strana, const TVector3d& Zacatek,
                                         const TVector3d& Konec, Double Base, Double Spodek, Double Vrch)>;

// The kinds of top.
enum : Byte { tsRovna = 0, tsValbova = 1, tsValbovaSPresahem = 2, tsOkraj = 3 };

struct tTelesoObrysu {
  // The height of the top (eaves, or a rim's inner surface) and of the wall tops (a rim's
  // upper face).
  Double VyskaStrechy = 0, VyskaSten = 0;
  Boolean Steny = false, Strecha = false, Sloupky = false;
  // The soffit ring (a rim's upper face) also in a parallel projection, and the outer
  // band (a rim's inner side) also without a band height.
  Boolean PodbitiVzdy = false, Pas = false;
  // Curved outlines get a flat roof instead of a hipped one.
  Byte TypStrechy = tsRovna;
  // Tloustka: the band's height over the eaves; a band of height above 0 is drawn in the
  // soffit's material.
  Double Presah = 0, Tloustka = 0, Sklon = 0, SirkaOkraje = 0, PrumerSloupku = 0;
  // Walls and bands, and the roof's faces, are seen from both sides.
  Boolean OboustranneSteny = false, OboustrannaStrecha = false;
  const tMaterial* MaterialSten = nullptr;
  const tMaterial* MaterialPasu = nullptr;
  const tMaterial* MaterialSloupku = nullptr;
  const tMaterial* MaterialStrechy = nullptr;
  const tMaterial* MaterialPodbiti = nullptr;
  tOtvoryStrany Otvory;
  // The height of the base (walls stand on it when the body is lifted), and the lift of
  // the whole body above the terrain.
  Double Base = 0, NadTerenem = 0;
};

// Nothing for an outline of fewer than three vertices. The walls stand on the terrain's
// lowest point when a terrain is shown and the body is not lifted, on Base when it is
// lifted, and on 0 without a terrain.
void KresliTelesoObrysu_GL(tPlatno& Kde, const tLomenice& Prvek, const tTelesoObrysu& t);
