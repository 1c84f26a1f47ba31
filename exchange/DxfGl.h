// What the DXF entities share when they draw into an OpenGL view: a drawing point
// (x, y, z) goes to OpenGL as (x, z, −y), heights up, as the 3D views take the plan.
#pragma once

#include "core/Typy.h"
#include "exchange/DxfGeometrie.h"

class tDxfLayer;
class tPlatno;

void DxfGlVrchol(const tDxfVector& p);
// The point through M.
void DxfGlVrchol(const tDxfVector& p, const tDxfMatrix& M);
void DxfGlNormala(const tDxfVector& n);
// A pass that draws bodies (or their shadows), not only the ground surfaces.
Boolean JePruchod3D(const tPlatno& Kde);
// The colour in 3D: the drawing's replacement colour when it asks for one, else the
// palette colour of |aci|, BYLAYER the layer's; the fallback colour for other values.
TColor EntityColor3D(const tPlatno& Kde, SmallInt aci, const tDxfLayer* aLayer);
