/*
 * Works out a picture's width and height from three kinds of input, each function testing
 * everything before it sets a result.
 */
#include "editors/VelikostObrazku.h"

#include <cmath>

Boolean VelikostPodleMeritka(Integer aPxSirka, Integer aPxVyska, Double aPxNaCmX, Double aPxNaCmY, Double aMeritko,
                             Double aUprava, Double& aSirka, Double& aVyska) {
  // Written as a negated "greater than" so that NaN is refused along with zero and negative
  // values.
  if (!(aMeritko > 0 && aUprava > 0 && aPxNaCmX > 0 && aPxNaCmY > 0) || aPxSirka <= 0 || aPxVyska <= 0) return false;
  // Pixels over pixels per centimetre, over 100: the scanned size in metres.
  aSirka = aPxSirka / aPxNaCmX / 100 * aMeritko / aUprava;
  aVyska = aPxVyska / aPxNaCmY / 100 * aMeritko / aUprava;
  return true;
}

Boolean VelikostStranky(Double aSirkaMm, Double aVyskaMm, Boolean aNaListu, Double aMeritko, Double aUprava,
                        Double& aSirka, Double& aVyska) {
  if (!(aSirkaMm > 0 && aVyskaMm > 0)) return false;
  if (aNaListu) {
    aSirka = aSirkaMm;
    aVyska = aVyskaMm;
    return true;
  }
  if (!(aMeritko > 0 && aUprava > 0)) return false;
  // Millimetres to metres, then to the scale: 210 mm at 1:500 with correction 1 gives 105 m.
  aSirka = aSirkaMm / 1000 * aMeritko / aUprava;
  aVyska = aVyskaMm / 1000 * aMeritko / aUprava;
  return true;
}

Boolean VelikostPodleVzdalenosti(Double aVzdalenost, Integer aPxSirka, Integer aPxVyska, const tBod& aBod1,
                                 const tBod& aBod2, Double& aSirka, Double& aVyska) {
  if (!(aVzdalenost > 0) || aPxSirka <= 0 || aPxVyska <= 0) return false;
  const Double ex = std::fabs(aBod1.xx - aBod2.xx), ey = std::fabs(aBod1.yy - aBod2.yy);
  if (!(ex > 0 || ey > 0)) return false;
  const Double W = aPxSirka, H = aPxVyska;
  // The larger component decides which side is solved first.
  if (ex > ey) {
    // The height is the width times H / W, which leaves one unknown. For 100 × 200 pixels, ex =
    // 0.3, ey = 0.2 and distance 10 the root is 0.5, so the width is 20 and the height 40; the
    // points are then 6 and 8 apart along the axes, which is 10.
    aSirka = aVzdalenost / std::sqrt(ex * ex + std::pow(ey * H / W, 2));
    aVyska = aSirka * H / W;
  } else {
    aVyska = aVzdalenost / std::sqrt(std::pow(ex * W / H, 2) + ey * ey);
    aSirka = aVyska * W / H;
  }
  return true;
}
