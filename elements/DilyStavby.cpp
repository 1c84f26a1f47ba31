/*
 * Supplies the geometry and drawing shared by walkway pieces, and decides which pieces carry a
 * post. The line handlers turn a walked line into input for the divider or into division points,
 * from which mitres and corners can be worked out. The post schedule is a countdown, so it has to
 * be asked once per piece, in order.
 */
#include "elements/DilyStavby.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/VlnLine.h"
#include "core/Primka.h"
#include "elements/ProchazeniCar.h"
#include "core/Uhly.h"

#include <algorithm>
#include <cmath>

tBod PrusecikSMiterem(const tBod& aPocatek, const tBod& aHrana, const tBod& aBod, const tBod& aSmer) {
  Double x, y;
  if (!PrusecikUsecek(aPocatek.xx, aPocatek.yy, aPocatek.xx + aHrana.xx, aPocatek.yy + aHrana.yy, aBod.xx, aBod.yy,
                      aBod.xx + aSmer.xx, aBod.yy + aSmer.yy, x, y, nullptr, nullptr, true))
    return aPocatek;
  return {x, y};
}

tBod SmerMiteru(const tBod& D0, const tBod& D1, const tBod* D2) {
  const tBod d{D1.xx - D0.xx, D1.yy - D0.yy};
  // The last piece has no neighbour, so its end is cut square: a direction of (1, 0) gives (0, 1).
  if (!D2) return {-d.yy, d.xx};
  tBod s;
  // Both arms point away from D1, onward and back, so the bisector of their angle is the mitre.
  SmerOsyUhlu(D2->xx - D1.xx, D2->yy - D1.yy, -d.xx, -d.yy, s.xx, s.yy);
  return s;
}

tBod Vedle(const tBod& aBod, const tBod& aSmer, Double d) {
  tBod b = aBod;
  PosunBodKolmo(aSmer.xx, aSmer.yy, b.xx, b.yy, d);
  return b;
}

tRozvrhSloupku::tRozvrhSloupku(Integer aPocetSloupku, Integer aPocetDilu, Integer aPrvniOdpocet)
    : fOdpocet(aPrvniOdpocet), fZbyvaSloupku(aPocetSloupku), fZbyvaDilu(aPocetDilu), fSloupku(aPocetSloupku),
      fDilu(aPocetDilu), fPrvni(aPrvniOdpocet) {}

// With 3 posts, 10 pieces and a first count of 2, posts fall on pieces 2, 6 and 10: after the
// first, the target is 2 + 0.5 * 8 = 6, less the 2 pieces done, so the count is 4. The first count
// has to be at least 1.
Boolean tRozvrhSloupku::DalsiDil() {
  if (fZbyvaSloupku <= 0) return false;
  --fOdpocet;
  --fZbyvaDilu;
  if (fOdpocet != 0) return false;
  --fZbyvaSloupku;
  if (fZbyvaSloupku > 0) {
    const Double podil = fSloupku > 1 ? static_cast<Double>(fSloupku - fZbyvaSloupku) / (fSloupku - 1) : 0;
    // The floor of 1 matters because a count of 0 would drop to -1 on the next piece and no later
    // post would fall. Working from the absolute target keeps rounding errors from adding up.
    fOdpocet = std::max<Integer>(
        1, static_cast<Integer>(std::nearbyint(fPrvni + podil * (fDilu - fPrvni) - (fDilu - fZbyvaDilu))));
  }
  return true;
}

void DoDeliceCary(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& vln = *static_cast<tVlnLine*>(Data);
  // The start is taken from the first segment alone, so the segments have to follow on from one
  // another.
  if (!vln.ZadanStart()) vln.ZadejStart(x1, y1);
  vln.LineTo(x2, y2);
}

void PridejKonecDilu(tPlatno*, void* Data, Integer, Double, Double, Double x2, Double y2) {
  auto& body = *static_cast<tArrayOfBod*>(Data);
  if (body.empty() || std::hypot(body.back().xx - x2, body.back().yy - y2) > 1e-9) body.push_back({x2, y2});
}

void KresliPostranice(tPlatno& Kde, const tRohyDilu& d) {
  const auto strana = [&](const tBod& oz, const tBod& ok) {
    const tBod iK = InterpolujBod(ok, d.StredK, d.kK), iZ = InterpolujBod(oz, d.StredZ, d.kZ);
    const tDoublePoint b[] = {{oz.xx, oz.yy}, {ok.xx, ok.yy}, {iK.xx, iK.yy}, {iZ.xx, iZ.yy}, {oz.xx, oz.yy}};
    Kde.UniCanvas->PolyLine(b, 5);
  };
  strana(d.VnejsiLevyZ, d.VnejsiLevyK);
  strana(d.VnejsiPravyZ, d.VnejsiPravyK);
}

void KresliUsecku(tPlatno& Kde, const tBod& a, const tBod& b) { Kde.UniCanvas->Line(a.xx, a.yy, b.xx, b.yy); }
