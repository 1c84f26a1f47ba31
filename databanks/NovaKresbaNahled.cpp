// The warp of a composed new-style drawing to a plant's crown outline, for the previews.
#include "databanks/NovaKresba.h"
#include "databanks/TvarKorunyVdf.h"
#include "resources/VopaBitmap.h"

#include <cmath>

namespace {

// Linear between the radii of positions 1..120; the last taken as it is.
Double PolomerNaPozici(const tglVDF_TransPasy& aPasy, Double aPozice) {
  const Integer i = Integer(aPozice);
  // The last position has no successor to blend with, so it must not reach the i + 1 below.
  if (i >= 120) return aPasy[120];
  const Double f = aPozice - i;
  return aPasy[size_t(i)] * (1 - f) + aPasy[size_t(i) + 1] * f;
}

}  // namespace

// Goes through the preview from the top row down, finds the matching source row for each height,
// and scales its columns about the trunk. Rows and pixels without a source are skipped and keep
// what the target bitmap held.
void tNovaKresba::PripravNahledProTvar2(const tVopaBitmap& aKresbaBmp, const tNovaKresbaParametry& aKresbaParametry,
                                        const tTvar& aTvar, Double aSirkaRostlinyM, Double aVyskaRostlinyM,
                                        tVopaBitmap& aNahledBmp) {
  const tNovaKresbaParametry& p = aKresbaParametry;
  const Double pomer = aSirkaRostlinyM > 0 && aVyskaRostlinyM > 0 ? aSirkaRostlinyM / aVyskaRostlinyM * 0.5 : 0.5;
  tglVDF_TransPasy polomery{};
  PrevedTvarNaPasy(aTvar, pomer, polomery);
  const Double t = PrumerSpodnichPolomeruKoruny(polomery);
  const Double c = PosledniVyskaObrysu(aTvar), e = PrvniVyskaObrysu(aTvar);
  const Double d = (c - e) / 100;
  const Integer sirkaZdroje = aKresbaBmp.Width(), vyskaZdroje = aKresbaBmp.Height();
  const Integer w = aNahledBmp.Width(), vyska = aNahledBmp.Height();
  for (Integer radek = 0; radek < vyska; ++radek) {
    const Double h = Double(radek) / vyska;
    // The value 2 marks a row below the crown: it fails the range test further down, so the
    // trunk's radius and half-width stay in use.
    Double l = 2, m = 0;
    if (h <= c / 100) {
      l = (h - e / 100) / d;
      m = p.KorunaVrsek + l * (p.KorunaSpodek - p.KorunaVrsek);
    } else {
      // Stretches the part below the crown from KorunaSpodek to KmenY. With c at 100 this branch
      // is not reached, as h stays below 1, so the division by 100 - c is never by zero.
      m = p.KorunaSpodek + (h - c / 100) / ((100 - c) / 100) * (p.KmenY - p.KorunaSpodek);
    }
    // Also what a damaged parameter file or a flat outline makes undefined.
    if (!(m >= 0 && m <= 1)) continue;
    Double u = t, r = p.Polomer;
    if (l >= 0 && l <= 1) {
      // Maps 0..1 to positions 1..119, so the middle of the crown reads position 60.
      u = PolomerNaPozici(polomery, l * 118 + 1);
      r = p.PasNaPozici(l * tNovaKresbaParametry::PocetPasu());
      // The last fifth of the crown blends into the values used below it, avoiding a step at the
      // crown's base; at l = 0.9 both count half.
      if (c < 100 && l >= 0.8) {
        const Double s = (l - 0.8) / 0.2;
        r = r * (1 - s) + p.Polomer * s;
        u = u * (1 - s) + t * s;
      }
    }
    if (!(u > 0.0001) || !std::isfinite(r)) continue;
    const Integer zdrojRadek = Integer(std::nearbyint(m * vyskaZdroje));
    const tVopaRGBA* zdroj = aKresbaBmp.GetScanline(vyskaZdroje - 1 - zdrojRadek);
    tVopaRGBA* cil = aNahledBmp.GetScanline(vyska - 1 - radek);
    if (!zdroj || !cil) continue;
    for (Integer x = 0; x < w; ++x) {
      // Kept as a Double until the range test, since a tiny radius can give a column far outside
      // an Integer. For a source 256 wide, a target 100 wide, x = 75, equal u and r and KmenX 0.5,
      // the column is 128 + 64 = 192.
      const Double sloupec =
          sirkaZdroje / 2 + std::nearbyint(sirkaZdroje * (Double(x - w / 2) / w / u * r - (0.5 - p.KmenX)));
      if (sloupec >= 0 && sloupec < sirkaZdroje) cil[x] = zdroj[Integer(sloupec)];
    }
  }
}
