#include "canvas/Kresleni2DSrafovani.h"

#include "canvas/DataSrafovani.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Integer MaxPocetCarSrafovani = 1000;

}  // namespace

void VysrafujPolygon(tPlatno* Kde, Integer Pocet, const tBod* Body, Double PosunX, Double PocatekY,
                     Double PosunXNaRadku, Double Rozestup, const tUseckaSrafovani& Usecka,
                     tDataSrafovaniObj* Srafovani) {
  if (Rozestup <= 0 || Pocet < 3 || !Body) return;

  // Edges from the last point round to it again; repeated points make no edge.
  tUseckyPolygonuF hrany;
  hrany.reserve(static_cast<size_t>(Pocet));
  tBod predchozi = Body[Pocet - 1];
  Double yMin = 0;
  for (Integer i = 0; i < Pocet; ++i) {
    const tBod& b = Body[i];
    if (b == predchozi) continue;
    tUseckaPolygonuF h = b.yy > predchozi.yy ? tUseckaPolygonuF{b, predchozi} : tUseckaPolygonuF{predchozi, b};
    yMin = hrany.empty() ? h.b2.yy : std::min(yMin, h.b2.yy);
    hrany.push_back(h);
    predchozi = b;
  }
  if (hrany.size() < 3) return;
  std::sort(hrany.begin(), hrany.end(),
            [](const tUseckaPolygonuF& a, const tUseckaPolygonuF& b) { return a.b1.yy > b.b1.yy; });

  const Double odHorni = hrany.front().b1.yy - PocatekY;
  // Counted in floating point: an origin far from the area must not overflow the count.
  Double l = std::trunc(odHorni / Rozestup);
  if (odHorni < 0) l -= 1;
  Double y = l * Rozestup + PocatekY;
  // A tiny spacing over a large area must not stall the redraw.
  if (!((y - yMin) / Rozestup + 1 <= MaxPocetCarSrafovani)) return;

  std::vector<Double> pruseciky;
  pruseciky.reserve(40);
  for (Integer pocet = 0; y > yMin && pocet < MaxPocetCarSrafovani; ++pocet) {
    pruseciky.clear();
    // Upper end inclusive, lower end exclusive: a shared vertex counts once and
    // horizontal edges never.
    for (const tUseckaPolygonuF& h : hrany) {
      if (h.b1.yy < y) break;
      if (y > h.b2.yy) pruseciky.push_back(h.b1.xx + (h.b2.xx - h.b1.xx) * (y - h.b1.yy) / (h.b2.yy - h.b1.yy));
    }
    std::sort(pruseciky.begin(), pruseciky.end());
    if (Srafovani) Srafovani->AktOriginX = l * PosunXNaRadku + PosunX;
    const Integer radek = std::abs(l) < 1e9 ? static_cast<Integer>(l) : 0;
    for (size_t k = 0; k + 1 < pruseciky.size(); k += 2)
      if (pruseciky[k] != pruseciky[k + 1]) Usecka(Kde, Srafovani, radek, pruseciky[k], y, pruseciky[k + 1], y);
    l -= 1;
    y -= Rozestup;
  }
}
