// Flat pieces of surface in 3D: planar polygons and fans, polygons with holes through
// the GLU tessellator, concave plan outlines cut into convex pieces, and the hipped
// roof over an outline built on its straight skeleton. Points in GL axes: plan x,
// height, minus plan y.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"
#include "core/Vektory3D.h"

#include <array>
#include <functional>
#include <vector>

class tPlatno;
class tmglDynAxyz_D;

// Nothing below 3 points; one-sided unless Jednostranne is false (culling off for it alone).
void KresliPolygonF(const tPlatno& Kde, const std::vector<TVector3f>& Body, Boolean Jednostranne);
// A fan from the centre over a ring (a convex outline round it); nothing below 2 ring points.
void KresliVejirF(const tPlatno& Kde, const TVector3f& Stred, const std::vector<TVector3f>& Body,
                  Boolean Jednostranne);

// A possibly concave polygon with holes; with PrunikDvou only where two contours
// overlap (winding at least two), else by the odd rule.
void KresliPolygonTeselaci(const tPlatno& Kde, const tmglDynAxyz_D& Obrys, const TVector3f& Normala,
                           const std::vector<const tmglDynAxyz_D*>& Diry, Boolean PrunikDvou);

// The part of the polygon (with its holes) that lies over the plan triangle, each vertex
// lifted onto the plane through the triangle's corners (plan x, y and height z) and
// raised by PosunY.
void KresliTrojuhelnikPlochy_GL(const tPlatno& Kde, const tmglDynAxyz_D& Obrys, const TVector3f& Normala,
                                const std::array<tBod3D, 3>& Trojuhelnik, Double PosunY,
                                const std::vector<const tmglDynAxyz_D*>& Diry);

struct tPriznaky3D {
  Integer n = 0;
  Byte s = 0;
};
using tKresliKonvexniCast =
    std::function<void(const tPlatno& Kde, std::vector<tBod3D>& BodyCasti, const tPriznaky3D& Priznaky)>;
// Cuts a clockwise plan polygon (y up) into convex pieces, each passed to aKresli.
// Points closer than 0.02 to the one before are dropped from Body itself. A polygon
// of the other orientation or crossing itself draws nothing.
void RozdelNaKonvexniCasti(const tPlatno& Kde, std::vector<tBod3D>& Body, const tKresliKonvexniCast& aKresli,
                           const tPriznaky3D& Priznaky);
// Draws a piece from plan records (x, y, z) as a GL polygon.
void KresliKonvexniCastGl(const tPlatno& Kde, const std::vector<tBod3D>& Body, Boolean Oboustranne);

// A face of a roof in GL axes with its normal.
using tPlochaStrechy = std::function<void(const tPlatno& Kde, const tmglDynAxyz_D& Face, const TVector3f& Normala)>;
// The hipped roof of equal pitch over a clockwise plan outline (y up, the closing point
// not repeated): one face per outline edge, rising from the eave at Vyska.
void VytvorStrechuSkeletem(const tPlatno& Kde, const std::vector<tBod>& Body, Double Vyska, Double SklonStupne,
                           const tPlochaStrechy& aPlocha, Boolean Texturovat);
void KresliPlochuStrechy(const tPlatno& Kde, const tmglDynAxyz_D& Face, Boolean Oboustranne, const TVector3f& Normala);
