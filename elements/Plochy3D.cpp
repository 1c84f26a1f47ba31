/*
 * Draws flat plan polygons, with holes, in the 3D views. Both drawing functions pass plan points
 * to one helper, which builds vertex buffers at a fixed height and hands them to a callback; that
 * callback tessellates the polygon or first tries to lay it on the terrain.
 */
#include "elements/Plochy3D.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>

Boolean JePruchod(const tPlatno& Kde, Boolean aTeleso) {
  return aTeleso ? Kde.Co.Contains(zc3D) || Kde.Co.Contains(zcStin) : Kde.Co.Contains(zcPovrch);
}

tKresleni3D::tKresleni3D(tPlatno& Kde) {
  NastavRezimBarevGl(Kde, 2, false);
  glPushMatrix();
}

tKresleni3D::~tKresleni3D() {
  // Matches the push in the constructor, so matrix pushes made while the object lives must be
  // popped before it goes out of scope.
  glPopMatrix();
  PovolTexturovani(false);
}

void PripravMaterial3D(const tPlatno& Kde, const tMaterial& aMaterial, Double dx, Double dy) {
  if (Kde.Dratene3D_obrysy) return;
  mglPriprav(aMaterial, Kde);
  NastavTexturuVodorovne(static_cast<Single>(dx), static_cast<Single>(dy), 1, 0);
}

namespace {
tmglDynAxyz_D BufferGl(const tArrayOfBod& aBody, Double aVyska) {
  tmglDynAxyz_D b;
  for (const tBod& p : aBody) b.PridejXYZ(p.xx, p.yy, aVyska);
  return b;
}

// The polygon and its holes in GL axes at a height; the polygon is drawn with them.
template <class F>
void SDirami(const tArrayOfBod& aObrys, Double aVyska, const std::vector<const tArrayOfBod*>& aDiry, F aKresli) {
  // Fewer than three points enclose no area: such an outline draws nothing, while such a hole is
  // left out and the rest still draws.
  if (aObrys.size() < 3) return;
  const tmglDynAxyz_D obrys = BufferGl(aObrys, aVyska);
  std::vector<tmglDynAxyz_D> diry;
  for (const tArrayOfBod* d : aDiry)
    if (d->size() >= 3) diry.push_back(BufferGl(*d, aVyska));
  // Pointers are taken only once diry is complete, since a push_back that reallocates would leave
  // earlier ones dangling.
  std::vector<const tmglDynAxyz_D*> ukazatele;
  for (const tmglDynAxyz_D& d : diry) ukazatele.push_back(&d);
  aKresli(obrys, ukazatele);
}

// The terrain draws its own surface in the same pass: what lies on it stays visible.
constexpr Double NadTerenem = 0.005;

}  // namespace

void KresliPlochu3D(const tPlatno& Kde, const tArrayOfBod& aObrys, Double aVyska,
                    const std::vector<const tArrayOfBod*>& aDiry) {
  SDirami(aObrys, aVyska, aDiry, [&](const tmglDynAxyz_D& obrys, const std::vector<const tmglDynAxyz_D*>& diry) {
    KresliPolygonTeselaci(Kde, obrys, TVector3f(0, 1, 0), diry, false);
  });
}

void KresliPlochuNaZemi3D(const tPlatno& Kde, const tArrayOfBod& aObrys, Double aVyska,
                          const std::vector<const tArrayOfBod*>& aDiry) {
  SDirami(aObrys, aVyska, aDiry, [&](const tmglDynAxyz_D& obrys, const std::vector<const tmglDynAxyz_D*>& diry) {
    // On false the polygon is drawn flat at aVyska itself, without the NadTerenem offset.
    if (!PolozPlochuNaTeren(Kde, obrys, aVyska + NadTerenem, diry))
      KresliPolygonTeselaci(Kde, obrys, TVector3f(0, 1, 0), diry, false);
  });
}
