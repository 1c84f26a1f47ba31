// The other building in the 3D views: its floor, four walls shaped by the gables with
// the openings of their objects, the roof planes with their underside and edges or the
// rounded roof between its gable curves, and the objects on the walls.
#include "constructions/JinaStavba.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "constructions/Konstrukce.h"
#include "elements/Plochy3D.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <glm/geometric.hpp>

namespace {

using tKrivka = std::vector<TVector3d>;

TVector3f F(const TVector3d& v) { return TVector3f(v); }

void Priprav(const tPlatno& Kde, const tMaterial& m) {
  if (!Kde.Dratene3D_obrysy) mglPriprav(m, Kde);
}

tKrivka Posunuta(const tKrivka& k, const TVector3d& o) {
  tKrivka v = k;
  for (TVector3d& b : v) b += o;
  return v;
}

// The band between two curves of equal length, its normals smoothed along the curves.
// Texture coordinates given with each vertex instead of generated from a plane.
void VlastniSouradniceTextury() {
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  NastavMaticiTextury(UhelTextury, 0, 0, 1, true);
}

// With aKoefTextury > 0 each vertex gets texture coordinates: s across the band (0 on A,
// its width on B), t the distance travelled along A, both times the factor.
void Pas(const tKrivka& A, const tKrivka& B, Boolean aNahoru, Double aKoefTextury = 0) {
  const size_t n = std::min(A.size(), B.size());
  if (n < 2) return;
  Double podel = 0;
  glBegin(GL_QUAD_STRIP);
  for (size_t k = 0; k < n; ++k) {
    if (k > 0) podel += glm::length(A[k] - A[k - 1]);
    const TVector3d tecna = A[std::min(k + 1, n - 1)] - A[k > 0 ? k - 1 : 0];
    TVector3d normala = glm::cross(B[k] - A[k], tecna);
    const Double d = glm::length(normala);
    if (d > 0) normala /= d;
    if ((normala.y < 0) == aNahoru) normala = -normala;
    glNormal3d(normala.x, normala.y, normala.z);
    if (aKoefTextury > 0) glTexCoord2d(0, podel * aKoefTextury);
    glVertex3d(A[k].x, A[k].y, A[k].z);
    if (aKoefTextury > 0) glTexCoord2d(glm::length(B[k] - A[k]) * aKoefTextury, podel * aKoefTextury);
    glVertex3d(B[k].x, B[k].y, B[k].z);
  }
  glEnd();
}

void Ctyruhelnik(const tPlatno& Kde, const TVector3d& a, const TVector3d& b, const TVector3d& c, const TVector3d& d,
                 Boolean Jednostranne) {
  KresliPolygonF(Kde, {F(a), F(b), F(c), F(d)}, Jednostranne);
}

}  // namespace

void tJinaStavba::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde)) return;
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  const Double base = teren ? Base : 0;
  const Double spodek = teren && NadTerenem != 0 ? Base : teren ? NejnizsiVyskaTerenu(Kde) : 0;
  tKresleni3D kresleni(Kde);
  glTranslated(0, NadTerenem, 0);

  // The floor, on the terrain under the centre when the building stands on it.
  Double podlaha = spodek;
  tTrCache tr;
  if (teren && NadTerenem == 0 && VyskaNaTerenu(Kde, X, Y, tr, 0)) podlaha = tr.Vyska;
  const std::array<tBod, 4> rohy = DejRohy(false, true);
  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
  glDisable(GL_CULL_FACE);
  if (!Kde.Dratene3D_obrysy) PripravMaterial3D(Kde, *MaterialPodlahy, 1, 0);
  KresliPlochu3D(Kde, tArrayOfBod(rohy.begin(), rohy.end()), podlaha + 0.005);
  PovolTexturovani(false);
  glPopAttrib();

  glTranslated(X, 0, -Y);
  glPushMatrix();
  glRotated(Uhel * 57.29577951308232, 0, 1, 0);
  const Boolean t = MaterialSten->JePruhledny() || Typ == 2 || MaterialStrechy->JePruhledny() ||
                    MaterialPodbiti->JePruhledny() || ObjektyNaZdi.JePruhledny() || Kde.Co.Contains(zcStin);
  const Boolean o = Presah1 > 0 || Presah2 > 0 || PresahPodelny1 > 0 || PresahPodelny2 > 0;
  const Double vrch = std::max(Vyska1, Vyska2) + base;

  if (!MaterialSten->JeJenPruhledny()) {
    Priprav(Kde, *MaterialSten);
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    if (t) glDisable(GL_CULL_FACE);
    for (Integer i = 0; i < 4; ++i) {
      tmglDynAxyz_D strana;
      for (const TVector3d& b : DejPopisStrany(i, base, spodek, true)) strana.PridejBod(b);
      const tVrchol a = DejBodCary(0, i).v, b = DejBodCary(0, (i + 1) % 4).v;
      std::vector<tmglDynAxyz_D> otvory;
      ObjektyNaZdi.PripravOtvory(otvory, i, {b.xx, 0, -b.yy}, {a.xx, 0, -a.yy}, base, spodek, vrch);
      std::vector<const tmglDynAxyz_D*> diry;
      for (const tmglDynAxyz_D& d : otvory) diry.push_back(&d);
      if (MaterialSten->JeTextura() && !Kde.Dratene3D_obrysy)
        NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
      KresliPolygonTeselaci(Kde, strana, TVector3f(strana.DejNormalu()), diry, false);
    }
    PovolTexturovani(false);
    glPopAttrib();
  }

  if (Typ == 3 || Typ == 4) {
    Zobraz_GL_Strecha(Kde, base, spodek);
  } else {
    const TVector3d dolu{0, -TloustkaStrechy, 0};
    for (const auto& r : RovinyStrechy(base)) {
      Priprav(Kde, *MaterialStrechy);
      if (MaterialStrechy->JeTextura() && !Kde.Dratene3D_obrysy) NastavTexturuRovinaD(r[0], r[1], r[3], 1);
      Ctyruhelnik(Kde, r[0], r[1], r[2], r[3], !(t || o));
      PovolTexturovani(false);
      if (!(TloustkaStrechy > 0)) continue;
      Priprav(Kde, *MaterialPodbiti);
      std::array<TVector3d, 4> s;
      for (size_t k = 0; k < 4; ++k) s[k] = r[k] + dolu;
      if (MaterialPodbiti->JeTextura() && !Kde.Dratene3D_obrysy) NastavTexturuRovinaD(s[0], s[1], s[3], 1);
      Ctyruhelnik(Kde, s[3], s[2], s[1], s[0], false);
      for (size_t k = 0; k < 4; ++k) {
        const TVector3d& a = r[k];
        const TVector3d& b = r[(k + 1) % 4];
        if (MaterialPodbiti->JeTextura() && !Kde.Dratene3D_obrysy)
          NastavTexturuSvisle(Single(b.x - a.x), Single(a.z - b.z), 1, 0);
        Ctyruhelnik(Kde, a + dolu, a, b, b + dolu, !t);
      }
      PovolTexturovani(false);
    }
  }
  glPopMatrix();
  ObjektyNaZdi.Zobraz_GL(Kde, *this, *MaterialSten, base, spodek, std::max(Vyska1, Vyska2), 0, t);
}

void tJinaStavba::Zobraz_GL_Strecha(const tPlatno& Kde, Double AktualniBase, Double AktualniSpodek) const {
  const tKrivka P0 = DejPopisStrany(0, AktualniBase, AktualniSpodek, false);
  const tKrivka P1 = DejPopisStrany(2, AktualniBase, AktualniSpodek, false);
  const size_t n = P0.size();
  if (n != P1.size() || n < 4) return;
  // The flat piece from a wall corner to the arc's end at the same height is no roof.
  size_t od = 0, po = n;
  if (std::abs(P0[0].y - P0[1].y) <= 0.00001) od = 1;
  if (std::abs(P0[n - 1].y - P0[n - 2].y) <= 0.00001) po = n - 1;
  // G0[k] and G1[k] lie at the same x: the back gable and the front one turned round.
  tKrivka G0(P0.begin() + static_cast<ptrdiff_t>(od), P0.begin() + static_cast<ptrdiff_t>(po)), G1;
  for (size_t k = od; k < po; ++k) G1.push_back(P1[n - 1 - k]);
  // Along the roof from the front gable to the back one: GL −z.
  const tKrivka A0 = Posunuta(G0, {0, 0, -PresahPodelny2}), A1 = Posunuta(G1, {0, 0, PresahPodelny1});
  const TVector3d nahoru{0, TloustkaStrechy, 0};

  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
  glDisable(GL_CULL_FACE);
  Priprav(Kde, *MaterialStrechy);
  // A curved surface has no plane to project the texture from: the texture follows the
  // curve with coordinates of its own.
  const Boolean textura = TexturovaniZapnuto && MaterialStrechy->JeTextura() && !Kde.Dratene3D_obrysy;
  if (textura) VlastniSouradniceTextury();
  Pas(Posunuta(A0, nahoru), Posunuta(A1, nahoru), true, textura ? KoefTextury : 0);
  PovolTexturovani(false);
  Priprav(Kde, *MaterialPodbiti);
  const Boolean texturaPodbiti = TexturovaniZapnuto && MaterialPodbiti->JeTextura() && !Kde.Dratene3D_obrysy;
  if (TloustkaStrechy > 0) {
    // The gable ends stand across the roof, the eave edges along it.
    if (texturaPodbiti) NastavTexturuSvisle(1, 0, 1, 0);
    Pas(A0, Posunuta(A0, nahoru), true);
    Pas(A1, Posunuta(A1, nahoru), true);
    if (texturaPodbiti) NastavTexturuSvisle(0, 1, 1, 0);
    for (const size_t k : {size_t(0), A0.size() - 1})
      Ctyruhelnik(Kde, A0[k], A0[k] + nahoru, A1[k] + nahoru, A1[k], false);
  }
  if (texturaPodbiti) NastavTexturuVodorovne(0, 1, 1, 0);
  Ctyruhelnik(Kde, P0[0], P0[1], P1[n - 2], P1[n - 1], false);
  Ctyruhelnik(Kde, P1[0], P1[1], P0[n - 2], P0[n - 1], false);
  if (texturaPodbiti) VlastniSouradniceTextury();
  Pas(A0, A1, false, texturaPodbiti ? KoefTextury : 0);
  PovolTexturovani(false);
  glPopAttrib();
}
