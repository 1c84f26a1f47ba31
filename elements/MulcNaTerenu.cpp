/*
 * Lays a plan outline on the terrain as a raised top with upright walls round its edge. A mulch
 * disc is just such an outline built from points on a circle, and a plant's mulch adds the choice
 * of material before drawing. Plan x, y and height become GL x, -z and y throughout.
 */
#include "elements/MulcNaTerenu.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "elements/RostlinaObj.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr SmallInt TexturaMulce = 74;

// Without a terrain the height is 0 and counts as found; aNasel is false only when a terrain
// exists but gives no height at the point.
Double VyskaTerenu(const iVyskaTerenu* aTeren, Double x, Double y, Boolean& aNasel) {
  Double z = 0;
  aNasel = !aTeren || aTeren->ZjistiVysku(x, y, z);
  return aTeren ? z : 0;
}
}  // namespace

void KresliPlochuNaTerenu_GL(tPlatno& Kde, const tArrayOfBod& aObrys, Double PosunY) {
  if (aObrys.size() < 3) return;
  // The walls are walked anticlockwise, each facing the right of its piece; walked
  // clockwise, that would be the inside, and the faces towards the viewer would be culled.
  // The top is laid clockwise, the way round the tessellation turns it to face up.
  std::vector<tBod> okraj(aObrys.begin(), aObrys.end());
  // Sums twice the signed area, positive for an anticlockwise outline: the unit square from (0, 0)
  // through (1, 0) and (1, 1) gives 2.
  Double dvojitaPlocha = 0;
  for (size_t i = 0; i < okraj.size(); ++i) {
    const tBod& a = okraj[i];
    const tBod& b = okraj[(i + 1) % okraj.size()];
    dvojitaPlocha += a.xx * b.yy - b.xx * a.yy;
  }
  if (dvojitaPlocha < 0) std::reverse(okraj.begin(), okraj.end());
  NastavTexturuVodorovne(1, 0, 1, 0);
  const iVyskaTerenu* teren = VyskaTerenu(&Kde);
  tmglDynAxyz_D plocha;
  for (auto b = okraj.rbegin(); b != okraj.rend(); ++b) {
    Boolean nasel = false;
    plocha.PridejXYZ(b->xx, b->yy, VyskaTerenu(teren, b->xx, b->yy, nasel) + PosunY);
  }
  // When the top cannot be laid on the terrain, it is tessellated from the corner heights
  // collected above, with one upward normal.
  if (!PolozPlochuNaTeren(Kde, plocha, PosunY)) KresliPolygonTeselaci(Kde, plocha, TVector3f(0, 1, 0), {}, false);
  if (PosunY == 0) return;
  // Repeating the first point gives the last wall, which closes the loop.
  okraj.push_back(okraj.front());
  PolozCaruNaTeren(Kde, okraj, [&](const tKusCary& k) {
    Boolean nasel1 = false, nasel2 = false;
    const Double z1 = VyskaTerenu(teren, k.x1, k.y1, nasel1), z2 = VyskaTerenu(teren, k.x2, k.y2, nasel2);
    const Double dx = k.x2 - k.x1, dy = k.y2 - k.y1, d = std::hypot(dx, dy);
    // Leaves out just this piece of wall: its ends need known ground heights, and a zero length
    // would divide by zero in the normal.
    if (!nasel1 || !nasel2 || d == 0) return;
    // The texture runs along each piece of the edge; GL takes it only outside a batch.
    NastavTexturuSvisle(Single(dx), Single(dy), 1, 0);
    glBegin(GL_QUADS);
    // The right of the direction (dx, dy) is (dy, -dx) in the plan, and the negated y makes it
    // (dy, 0, dx) in GL. A wall running along +x thus faces +z, which is plan -y.
    glNormal3d(dy / d, 0, dx / d);
    glVertex3d(k.x1, z1, -k.y1);
    glVertex3d(k.x2, z2, -k.y2);
    glVertex3d(k.x2, z2 + PosunY, -k.y2);
    glVertex3d(k.x1, z1 + PosunY, -k.y1);
    glEnd();
  });
}

// The angle falls from one step below a full turn to 0, so the points run clockwise; 16 points lie
// 22.5 degrees apart. KresliPlochuNaTerenu_GL orders them again for itself.
tArrayOfBod BodyKruhuMulce(Double x, Double y, Double aPolomer) {
  const Integer n = aPolomer > 0.5 ? 32 : 16;
  tArrayOfBod body;
  body.reserve(static_cast<size_t>(n));
  for (Integer k = n - 1; k >= 0; --k) {
    const Double u = static_cast<Double>(k) / n * 2 * std::numbers::pi;
    body.push_back({x + aPolomer * std::cos(u), y + aPolomer * std::sin(u)});
  }
  return body;
}

void KresliKruhNaTerenu_GL(tPlatno& Kde, Double x, Double y, Double aTloustka, Double aPolomer) {
  if (aTloustka <= 0) return;
  KresliPlochuNaTerenu_GL(Kde, BodyKruhuMulce(x, y, aPolomer), aTloustka);
}

void PripravMaterialMulce(tPlatno& Kde, const tMaterial* aMaterial) {
  NastavRezimBarevGl(Kde, 2, true);
  if (aMaterial) return mglPriprav(*aMaterial, Kde);
  tMaterial kura;
  kura.SetTextInt(TexturaMulce);
  mglPriprav(kura, Kde);
}

// The thickness is stored in millimetres and the radius in metres, so 50 becomes 0.05 while the
// radius passes unchanged. The material has to be set before the disc is drawn.
void KresliMulcRostliny_GL(tPlatno& Kde, const tRostlinaObj& r, Double x, Double y) {
  if (r.MulcovaniTloustka <= 0) return;
  PripravMaterialMulce(Kde, r.MulcovaniMaterial.get());
  KresliKruhNaTerenu_GL(Kde, x, y, r.MulcovaniTloustka / 1000.0, r.MulcovaniPolomer);
  PovolTexturovani(false);
}
