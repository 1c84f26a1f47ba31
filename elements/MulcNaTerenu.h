// Flat bodies of the plantings on the terrain in the 3D views: an area laid on the
// ground (or flat at a height without a terrain) raised by a thickness with its upright
// edge, a mulch disc round a plant, and the material of a mulch.
#pragma once

#include "core/Typy.h"

#include <vector>

class tPlatno;
class tMaterial;
class tRostlinaObj;

// The area of the plan outline raised by PosunY metres; its edge walls from the ground
// up to PosunY when PosunY is not 0 and the outline has at least 3 points.
void KresliPlochuNaTerenu_GL(tPlatno& Kde, const tArrayOfBod& aObrys, Double PosunY);
// The points of a mulch disc: 32 round a radius above 0.5 m, else 16.
tArrayOfBod BodyKruhuMulce(Double x, Double y, Double aPolomer);
// The disc raised by aTloustka; nothing for a thickness of 0 or less.
void KresliKruhNaTerenu_GL(tPlatno& Kde, Double x, Double y, Double aTloustka, Double aPolomer);
// The material prepared for GL, the built-in bark mulch texture without one.
void PripravMaterialMulce(tPlatno& Kde, const tMaterial* aMaterial);
// The mulch disc of one plant at (x, y) when it has mulch, in its material; texturing is
// off afterwards, so that the plant drawn next does not take the mulch's texture.
void KresliMulcRostliny_GL(tPlatno& Kde, const tRostlinaObj& r, Double x, Double y);
