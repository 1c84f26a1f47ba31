/*
 * Finds the WGS84 position of a grid point by search: from 49° north, 14° east it keeps moving
 * towards the corner of a shrinking square whose forward projection lies nearest. The convergence
 * is computed directly.
 */
#include "exchange/SouradniceJtsk.h"

#include <cmath>

namespace {

constexpr Double StupneNaRadianyJtsk = 0.017453292519943295;

}  // namespace

Boolean PrevedJtskNaWgs84(const tBod& aBod, Double& aSirka, Double& aDelka) {
  aSirka = aDelka = 0;
  if (aBod.xx == 0 && aBod.yy == 0) return false;
  Double sirka = 49, delka = 14, krok = 5;
  Integer pocet = 0;
  auto vzdalenost = [&](Double s, Double d) {
    tBod b;
    if (!PrevedWgs84NaJtsk(s, d, b)) return 1e32;
    const Double v = std::hypot(b.xx - aBod.xx, b.yy - aBod.yy);
    // Below a tenth of a millimetre corners count as equal; when all four do, the moves below
    // cancel and the position stays put.
    return v < 0.0001 ? 0.0 : v;
  };
  for (;;) {
    const Double d1 = vzdalenost(sirka - krok, delka - krok), d2 = vzdalenost(sirka - krok, delka + krok);
    const Double d3 = vzdalenost(sirka + krok, delka - krok), d4 = vzdalenost(sirka + krok, delka + krok);
    const Double pul = krok / 2;
    // Equal smallest distances apply every move they win.
    if (d1 <= d2 && d1 <= d3 && d1 <= d4) sirka -= pul, delka -= pul;
    if (d2 <= d1 && d2 <= d3 && d2 <= d4) sirka -= pul, delka += pul;
    if (d3 <= d1 && d3 <= d2 && d3 <= d4) sirka += pul, delka -= pul;
    if (d4 <= d1 && d4 <= d2 && d4 <= d3) sirka += pul, delka += pul;
    krok *= 0.55;
    pocet += 4;
    // From 5 the step passes below 1e-7 after 30 rounds, when pocet is 120.
    if (krok < 1e-7 || pocet > 1000) break;
  }
  aSirka = sirka;
  aDelka = delka;
  return pocet < 1000;
}

Single DejKonvergenciJtsk(const tBod& aBod) {
  const Double Y = aBod.xx, X = aBod.yy;
  if (X == 0) return 0;
  return static_cast<Single>((Y * 8.257e-6 + Y * 2.373 / X) * StupneNaRadianyJtsk);
}
