// The wall objects in the 3D views: frames standing out of the wall, the reveal lining
// the opening back to the fill, sash edges, glazing bars and panes, each a flat face.
#include "constructions/ObjektyNaZdi.h"

#include "canvas/Platno.h"
#include "constructions/Konstrukce.h"
#include "elements/ObjektTV.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TexturyGl.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <glm/geometric.hpp>
#include <cmath>
#include <numbers>

namespace {

using tRoh = TVector3d;

// Faces drawn one after another share the preparation of their material while it stays
// the same: preparing it again and switching texturing off after every small face costs
// the software rasteriser more than the faces themselves.
struct tPlochy {
  const tPlatno& Kde;
  const tMaterial* Pripraveny = nullptr;

  void Priprav(const tMaterial& m) {
    if (&m == Pripraveny || Kde.Dratene3D_obrysy) return;
    PovolTexturovani(false);
    mglPriprav(m, Kde);
    Pripraveny = &m;
  }
  ~tPlochy() { PovolTexturovani(false); }
};

// One face of four corners in the frame of the side (x along it, y up, z out of the
// wall), turned so that it looks along Smer.
void Plocha(tPlochy& p, const tMaterial& m, tRoh a, tRoh b, tRoh c, tRoh d, const tRoh& Smer) {
  const tRoh n = glm::cross(b - a, c - b);
  // Corners run clockwise seen from where the face looks.
  if (glm::dot(n, Smer) > 0) std::swap(b, d);
  p.Priprav(m);
  if (!p.Kde.Dratene3D_obrysy && m.JeTextura()) {
    if (Smer.y != 0)
      NastavTexturuVodorovne(1, 0, 1, 0);
    else
      NastavTexturuSvisle(Single(d.x - a.x), Single(a.z - d.z), 1, 0);
  }
  KresliPolygonF(p.Kde, {TVector3f(a), TVector3f(b), TVector3f(c), TVector3f(d)}, true);
}

const tRoh Vpred{0, 0, 1}, Vzad{0, 0, -1}, Vlevo{-1, 0, 0}, Vpravo{1, 0, 0}, Nahoru{0, 1, 0}, Dolu{0, -1, 0};

// A rectangle across z at depth z.
void Celni(tPlochy& p, const tMaterial& m, Double x1, Double x2, Double y1, Double y2, Double z) {
  Plocha(p, m, {x1, y1, z}, {x1, y2, z}, {x2, y2, z}, {x2, y1, z}, Vpred);
}
// Upright at x from depth z1 to z2, looking along Smer.
void BocniX(tPlochy& p, const tMaterial& m, Double x, Double y1, Double y2, Double z1, Double z2, const tRoh& Smer) {
  Plocha(p, m, {x, y1, z1}, {x, y2, z1}, {x, y2, z2}, {x, y1, z2}, Smer);
}
// Level at y from depth z1 to z2, looking along Smer.
void BocniY(tPlochy& p, const tMaterial& m, Double y, Double x1, Double x2, Double z1, Double z2, const tRoh& Smer) {
  Plocha(p, m, {x1, y, z1}, {x2, y, z1}, {x2, y, z2}, {x1, y, z2}, Smer);
}

}  // namespace

void tObjektNaZdi::Zobraz_GL(const tPlatno& Kde, const tMaterial& ZakladniMaterial, Double RelVyska,
                             Double DelkaStrany, Double MinVyskaStrany, Double MaxVyskaStrany) const {
  const Double L = RamSirkaVlevo, R = RamSirkaVpravo, T = RamSirkaNahore, B = RamSirkaDole;
  const Double W = Sirka, H = Vyska, F = RamTloustka, D = VnitrekHloubka;
  Double lw = PrickyTloustkaVlevo, rw = PrickyTloustkaVpravo, tw = PrickyTloustkaNahore, bw = PrickyTloustkaDole;
  if (W < lw + rw) lw = rw = 0;
  if (H < tw + bw) tw = bw = 0;
  const Double u = W - lw - rw, v = H - tw - bw;
  const Integer nV = std::max(PrickyPocetSvislych, 0), nH = std::max(PrickyPocetVodorovnych, 0);
  const Double tv = u < nV * PrickyTloustkaSvisle ? 0 : PrickyTloustkaSvisle;
  const Double th = v < nH * PrickyTloustkaVodorovne ? 0 : PrickyTloustkaVodorovne;
  const std::vector<Double> posV = SpocitejPozicePricek(u, nV, PrickyTloustkaSvisle, PrickyPoziceSvisle);
  const std::vector<Double> posH = SpocitejPozicePricek(v, nH, PrickyTloustkaVodorovne, PrickyPoziceVodorovne);
  const Boolean svisle = nV > 0 && tv > 0, vodorovne = nH > 0 && th > 0;
  const Integer nc = svisle ? nV : 0, nr = vodorovne ? nH : 0;
  const tMaterial& vlevo = VnitrekDleStavbyVlevo ? ZakladniMaterial : *VnitrekMaterialVlevo;
  const tMaterial& vpravo = VnitrekDleStavbyVpravo ? ZakladniMaterial : *VnitrekMaterialVpravo;
  const tMaterial& nahore = VnitrekDleStavbyNahore ? ZakladniMaterial : *VnitrekMaterialNahore;
  const tMaterial& dole = VnitrekDleStavbyDole ? ZakladniMaterial : *VnitrekMaterialDole;
  tPlochy plochy{Kde};

  for (Integer i = 0; i < PocetX; ++i)
    for (Integer j = 0; j < PocetY; ++j) {
      const Double X0 = LevyDolniX + i * KrokX, Y0 = LevyDolniY + j * KrokY + RelVyska;
      if (!KopieSeVejde(X0, Y0, DelkaStrany, MinVyskaStrany, MaxVyskaStrany)) continue;
      const Double X1 = X0 + L, X2 = X1 + W, X3 = X2 + R, Y1 = Y0 + B, Y2 = Y1 + H, Y3 = Y2 + T;
      // The frame: its front, and its outer faces where it stands out of the wall. The
      // side pieces run between the top and bottom ones and close their own ends only
      // where those are missing.
      const auto bocniKus = [&](const tMaterial& m, Double xa, Double xb, Double xVne, const tRoh& Smer) {
        Celni(plochy, m, xa, xb, Y1, Y2, F);
        if (!(F > 0)) return;
        BocniX(plochy, m, xVne, Y1, Y2, 0, F, Smer);
        if (T <= 0) BocniY(plochy, m, Y2, xa, xb, 0, F, Nahoru);
        if (B <= 0) BocniY(plochy, m, Y1, xa, xb, 0, F, Dolu);
      };
      const auto vodorovnyKus = [&](const tMaterial& m, Double ya, Double yb, Double yVne, const tRoh& Smer) {
        Celni(plochy, m, X0, X3, ya, yb, F);
        if (!(F > 0)) return;
        BocniX(plochy, m, X0, ya, yb, 0, F, Vlevo);
        BocniX(plochy, m, X3, ya, yb, 0, F, Vpravo);
        BocniY(plochy, m, yVne, X0, X3, 0, F, Smer);
      };
      if (L > 0) bocniKus(*RamMaterialVlevo, X0, X1, X0, Vlevo);
      if (R > 0) bocniKus(*RamMaterialVpravo, X2, X3, X3, Vpravo);
      if (T > 0) vodorovnyKus(*RamMaterialNahore, Y2, Y3, Y3, Nahoru);
      if (B > 0) vodorovnyKus(*RamMaterialDole, Y0, Y1, Y0, Dolu);
      // The reveal, from the frame's front (or the wall face) back to the fill.
      if (F + D > 0) {
        BocniX(plochy, vlevo, X1, Y1, Y2, L > 0 ? F : 0, -D, Vpravo);
        BocniX(plochy, vpravo, X2, Y1, Y2, R > 0 ? F : 0, -D, Vlevo);
        BocniY(plochy, nahore, Y2, X1, X2, T > 0 ? F : 0, -D, Dolu);
        BocniY(plochy, dole, Y1, X1, X2, B > 0 ? F : 0, -D, Nahoru);
      }
      // The sash round the fill, the bars and the panes, all at the fill's depth.
      const tMaterial& okraj = *PrickyMaterialVnejsi;
      if (lw > 0) Celni(plochy, okraj, X1, X1 + lw, Y1 + bw, Y2 - tw, -D);
      if (rw > 0) Celni(plochy, okraj, X2 - rw, X2, Y1 + bw, Y2 - tw, -D);
      if (tw > 0) Celni(plochy, okraj, X1, X2, Y2 - tw, Y2, -D);
      if (bw > 0) Celni(plochy, okraj, X1, X2, Y1, Y1 + bw, -D);
      const Double ax = X1 + lw, ay = Y1 + bw;
      for (Integer k = 0; svisle && k < nV; ++k) {
        const Double x = ax + posV[static_cast<size_t>(k)];
        Celni(plochy, *PrickyMaterialVnitrni, x, x + tv, ay, ay + v, -D);
      }
      for (Integer k = 0; vodorovne && k < nH; ++k) {
        const Double y = ay + posH[static_cast<size_t>(k)];
        Celni(plochy, *PrickyMaterialVnitrni, ax, ax + u, y, y + th, -D);
      }
      for (Integer k = 0; k <= nc; ++k) {
        const Double x1 = k == 0 ? ax : ax + posV[static_cast<size_t>(k - 1)] + tv;
        const Double x2 = k == nc ? ax + u : ax + posV[static_cast<size_t>(k)];
        for (Integer m = 0; m <= nr; ++m) {
          const Double y1 = m == 0 ? ay : ay + posH[static_cast<size_t>(m - 1)] + th;
          const Double y2 = m == nr ? ay + v : ay + posH[static_cast<size_t>(m)];
          Celni(plochy, *VyplnMaterial, x1, x2, y1, y2, -D);
        }
      }
    }
}

void tObjektyNaZdi::Zobraz_GL(const tPlatno& Kde, const tObjektTV& Prvek, const tMaterial& ZakladniMaterial,
                              Double RelVyska, Double MinVyskaStrany, Double MaxVyskaStrany, Double NadTerenem,
                              Boolean IRub) const {
  if (!JePruchodTeles(Kde) || Objekty.empty()) return;
  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
  if (IRub) glDisable(GL_CULL_FACE);
  for (const auto& o : Objekty) {
    tBod A, B;
    if (!KonceStrany(Prvek, o->Bod, A, B)) continue;
    glPushMatrix();
    glTranslated(A.xx - Prvek.GetX(), NadTerenem, -(A.yy - Prvek.GetY()));
    glRotated(std::atan2(B.yy - A.yy, B.xx - A.xx) * 57.29577951308232, 0, 1, 0);
    o->Zobraz_GL(Kde, ZakladniMaterial, RelVyska, std::hypot(B.xx - A.xx, B.yy - A.yy), MinVyskaStrany,
                 MaxVyskaStrany + RelVyska);
    glPopMatrix();
  }
  glPopAttrib();
}
