// Pools, fountains and sandpits in the 3D views: a flat inner surface in a rim ring on
// the ground (the pool, and the sandpit without walls) in the surface pass, or a walled
// basin with its inner surface sunk below the wall top in the body and shadow passes.
#include "canvas/Platno.h"
#include "elements/Plochy3D.h"
#include "elements/ProchazeniCar.h"
#include "elements/PrvkySOkrajem.h"
#include "elements/TelesoObrysu.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>

namespace {

struct tObrysy {
  tArrayOfBod Vnejsi, Vnitrni;
};

// Line 0 at the element's place, and the inner edge of the rim.
tObrysy DejObrysy(const tLomenice& e, const tPlatno& Kde, Double aSirkaOkraje) {
  tObrysy o;
  if (e.DejPocetCar() < 1) return o;
  const tLomenaCara& c = e.DejLomenouCaru(0);
  for (const auto& [kam, odsazeni] : {std::pair{&o.Vnejsi, 0.0}, {&o.Vnitrni, -aSirkaOkraje}})
    ProjdiCaru(const_cast<tPlatno*>(&Kde), kam, 0, e.X, e.Y, e.Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary,
               odsazeni, false, true, PridejUsekDoBodu);
  return o;
}

void PlochaSOkrajem(tPlatno& Kde, const tLomenice& e, Double aSirkaOkraje, const tMaterial& aPlocha,
                    const tMaterial& aOkraj, Double aVyskaOkraje) {
  tKresleni3D kresleni(Kde);
  const tObrysy o = DejObrysy(e, Kde, aSirkaOkraje);
  PripravMaterial3D(Kde, aPlocha, 1, 0);
  KresliPlochuNaZemi3D(Kde, o.Vnitrni, 0);
  if (aSirkaOkraje <= 0) return;
  PripravMaterial3D(Kde, aOkraj, 1, 0);
  KresliPlochuNaZemi3D(Kde, o.Vnejsi, aVyskaOkraje, {&o.Vnitrni});
}

// The walled basin: walls of aSirkaOkraje on the outline up to aVrch, their inner side
// down to the inner surface at aHladina, and that surface.
void ZdenaNadrz(tPlatno& Kde, const tLomenice& e, Double aSirkaOkraje, Double aZaklad, Double aVrch, Double aHladina,
                const tMaterial& aSteny, const tMaterial& aPlocha) {
  tKresleni3D kresleni(Kde);
  glTranslated(e.X, 0, -e.Y);
  tTelesoObrysu t;
  t.VyskaStrechy = aHladina, t.VyskaSten = aVrch;
  t.Steny = t.Strecha = t.PodbitiVzdy = t.Pas = true;
  t.TypStrechy = tsOkraj, t.SirkaOkraje = aSirkaOkraje;
  t.MaterialSten = t.MaterialPasu = t.MaterialSloupku = t.MaterialPodbiti = &aSteny;
  t.MaterialStrechy = &aPlocha;
  t.Base = aZaklad;
  KresliTelesoObrysu_GL(Kde, e, t);
}

Double Zaklad(const tPlatno& Kde, const tPrvekPudorysu& e) { return VyskaTerenu(&Kde) ? e.Base : 0; }

}  // namespace

void tBazen::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, false)) return;
  PlochaSOkrajem(Kde, *this, SirkaOkraje, *MaterialPlochy, *MaterialOkraje, 0.005);
}

void tKasna::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true)) return;
  const Double b = Zaklad(Kde, *this);
  ZdenaNadrz(Kde, *this, SirkaOkraje, b, Vyska + b, Vyska + b - OdKraje, *MaterialSten, *MaterialHladiny);
}

void tPiskoviste::Zobraz_GL(tPlatno& Kde) {
  if (Vyska <= 0) {
    if (JePruchod(Kde, false)) PlochaSOkrajem(Kde, *this, SirkaOkraje, *MaterialPlochy, *MaterialOkraje, 0);
    return;
  }
  if (!JePruchod(Kde, true)) return;
  const Double b = Zaklad(Kde, *this);
  // The sand never lies below the walls' foot.
  ZdenaNadrz(Kde, *this, SirkaOkraje, b, Vyska + b, Vyska + b - std::min(OdKraje, Vyska), *MaterialOkraje,
             *MaterialPlochy);
}
