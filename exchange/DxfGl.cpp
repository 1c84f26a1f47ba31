/*
 * Hands DXF points and normals to OpenGL in the axis order of the 3D views and settles which
 * colour an entity gets there.
 */
#include "exchange/DxfGl.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "exchange/DxfHladiny.h"
#include "gl3d/BarvyGl.h"

#include <GL/gl.h>
#include <cstdlib>

// The swap is a pure rotation about x, so the winding order still agrees with normals swapped the
// same way.
void DxfGlVrchol(const tDxfVector& p) { glVertex3d(p.x, p.z, -p.y); }

void DxfGlVrchol(const tDxfVector& p, const tDxfMatrix& M) { DxfGlVrchol(TransformPoint(p, M)); }

void DxfGlNormala(const tDxfVector& n) { glNormal3d(n.x, n.z, -n.y); }

Boolean JePruchod3D(const tPlatno& Kde) { return Kde.Co.Contains(zc3D) || Kde.Co.Contains(zcStin); }

TColor EntityColor3D(const tPlatno& Kde, SmallInt aci, const tDxfLayer* aLayer) {
  const auto* kresleny = dynamic_cast<const tDxf*>(Kde.AktDxf);
  if (kresleny && kresleny->pZobrazeni.PotlacitBarvy3D) return PrevedBgraNaBarvu(kresleny->pZobrazeni.Barva3DBgra);
  const int c = std::abs(static_cast<int>(aci));
  // Without a layer, 256 drops to the fallback below, which keeps the palette index within 255.
  if (c == 256 && aLayer) return aLayer->Color2;
  if (c > 255) return DxfNahradniBarva;
  return AciPalette[static_cast<size_t>(c)];
}

void tDxfEntity::Barva3D(tPlatno& Kde) const { GlBarvaBgr(Kde, EntityColor3D(Kde, Color, Layer)); }
