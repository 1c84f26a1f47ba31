#include "elements/RozmisteniVysadby.h"

#include "canvas/Kresleni2DSrafovani.h"
#include "core/OmezenePocty.h"
#include "elements/Lomenice.h"
#include "elements/ProchazeniCar.h"

#include <cmath>

void RozmistiRady(tPlatno* Kde, const tLomenice& aPrvek, Double ax, Double ay, Double aUhel, Double aRozestupRad,
                  const tRadekVysadby& aRadek) {
  if (aPrvek.PocetCar() == 0) return;
  const tLomenaCara& c = aPrvek.DejLomenouCaru(0);
  tArrayOfBod body;
  ProjdiCaru(Kde, &body, 0, ax, ay, aUhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
             PridejUsekDoBodu);
  if (body.size() >= 2 && body.front() == body.back()) body.pop_back();
  if (body.size() < 3) return;
  VysrafujPolygon(Kde, static_cast<Integer>(body.size()), body.data(), 0, ay, 0, aRozestupRad,
                  [&](tPlatno*, tDataSrafovaniObj*, Integer k, Double x1, Double y, Double x2, Double) {
                    aRadek(k, x1, x2, y);
                  },
                  nullptr);
}

void RozmistiVRadku(Integer k, Double x1, Double x2, Double ax, Double e, Boolean aTrojspon,
                    const std::function<void(Double x)>& aRostlina) {
  if (!(e > 0)) return;
  const Double posun = aTrojspon && (k % 2 != 0) ? -e / 2 : 0;
  const Double od = x1 <= x2 ? x1 : x2, po = x1 <= x2 ? x2 : x1;
  // Counted from the origin, so that neighbouring spans of one row keep one grid.
  const Double prvni = std::ceil((od - ax - posun) / e);
  // A spacing far too fine for the span (a damaged file) leaves the row empty: past
  // 2^53 the count would no longer even move on.
  if (!((po - od) / e < NejvicOpakovani) || !(std::fabs(prvni) < 0x1p53)) return;
  for (Double j = prvni; ; j += 1) {
    const Double x = ax + j * e + posun;
    if (x > po) break;
    if (x >= od) aRostlina(x);
  }
}
