// Ways, junctions, paved areas and ponds in the 3D views: ground surfaces in the surface
// pass, draped over the terrain, raised ones as slabs on it in the body and shadow
// passes. Without a terrain they lie flat at the ground's level.
#include "canvas/Platno.h"
#include "core/Geometrie3D.h"
#include "elements/Cesta.h"
#include "elements/KodyPrvku.h"
#include "elements/Krizovatka.h"
#include "elements/MulcNaTerenu.h"
#include "elements/Plocha0.h"
#include "elements/Plochy3D.h"
#include "elements/ProchazeniCar.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <algorithm>
#include <vector>

namespace {

// Just above the ground, so that the surface is not lost in it.
constexpr Double NadZemi = 0.005;

// Raised by a thickness with its edge down to the ground, or lying on it.
void KresliPovrch(tPlatno& Kde, const tArrayOfBod& aObrys, Double aVyska) {
  if (aVyska > 0)
    KresliPlochuNaTerenu_GL(Kde, aObrys, aVyska);
  else
    KresliPlochuNaZemi3D(Kde, aObrys, NadZemi);
}

struct tDataSlapaku3D {
  const tCesta* Cesta;
  tPlatno* Kde;
  Integer Pocitadlo = 0;
};

void KresliSlapak_GL(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& d = *static_cast<tDataSlapaku3D*>(Data);
  tBod body[MaxBoduSlapaku];
  Double sx, sy;
  Integer n;
  d.Cesta->PripravSlapak(x1, y1, x2, y2, true, body, sx, sy, n, d.Pocitadlo);
  if (d.Cesta->Vyska > 0 || VyskaTerenu(*d.Kde)) return KresliPovrch(*d.Kde, tArrayOfBod(body, body + n), d.Cesta->Vyska);
  // On flat ground every stone is convex about its centre: a fan round it, facing up.
  std::vector<TVector3f> kruh;
  for (Integer i = n - 1; i >= 0; --i) kruh.push_back({Single(body[i].xx), Single(NadZemi), Single(-body[i].yy)});
  const TVector3f stred(Single(sx), Single(NadZemi), Single(-sy));
  if (kruh.size() >= 2) {
    TVector3f normala;
    NormalaTrojuhelnikuF(normala, stred, kruh[1], kruh[0]);
    if (normala.y < 0) std::reverse(kruh.begin(), kruh.end());
  }
  KresliVejirF(*d.Kde, stred, kruh, true);
}

}  // namespace

void tCesta::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, Vyska > 0) || !MaKonce()) return;
  tKresleni3D kresleni(Kde);
  const tVrchol& a = DejLomenouCaru(0).Vrcholy[0];
  const tVrchol& b = DejLomenouCaru(0).Vrcholy[1];
  PripravMaterial3D(Kde, *Material, b.xx - a.xx, b.yy - a.yy);
  if (Typ != tcSouvisla) {
    tDataSlapaku3D d{this, &Kde};
    RozdelNaSlapaky(&Kde, X, Y, 0, Kde.BezierNLQ1, KresliSlapak_GL, &d);
    return;
  }
  tArrayOfBod obrys;
  DejCelyObrys(&Kde, obrys, kpZpevnenaPlocha);
  KresliPovrch(Kde, obrys, Vyska);
}

void tPotok::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, false) || !MaKonce()) return;
  tKresleni3D kresleni(Kde);
  tArrayOfBod obrys;
  DejCelyObrys(&Kde, obrys, kpJezirko);
  PripravMaterial3D(Kde, *Material, 1, 0);
  KresliPlochuNaZemi3D(Kde, obrys, 0);
}

void tKrizovatka::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, Vyska > 0) || DejPocetCar() < 2) return;
  tKresleni3D kresleni(Kde);
  tArrayOfBod obrys;
  for (SmallInt i = DejPocetCar() - 1; i >= 0; --i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(&Kde, &obrys, 0, X, Y, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, true, true,
               PridejUsekDoBodu);
  }
  PripravMaterial3D(Kde, *Material, 1, 0);
  KresliPovrch(Kde, obrys, Vyska);
}

void tZpevnenaPlocha::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, Vyska > 0)) return;
  tKresleni3D kresleni(Kde);
  tArrayOfBod obrys;
  DejObrysPlochy(obrys);
  PripravMaterial3D(Kde, *Material, 1, 0);
  // Raised or sunk by Vyska with an upright edge back to the ground.
  if (Vyska == 0)
    KresliPlochuNaZemi3D(Kde, obrys, NadZemi);
  else
    KresliPlochuNaTerenu_GL(Kde, obrys, Vyska);
}

void tJezirko::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, false)) return;
  tKresleni3D kresleni(Kde);
  tArrayOfBod obrys;
  DejObrysPlochy(obrys);
  PripravMaterial3D(Kde, *Material, 1, 0);
  KresliPlochuNaZemi3D(Kde, obrys, 0);
}
