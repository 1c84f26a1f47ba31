/*
 * Balances the painting of bands by moving their cuts to where earlier paints cost the most. A
 * painter asks ZapamatovanePasy for cuts before painting and reports the measured costs to
 * ZapisCeny afterwards, which spreads them over rows, blends them with older ones and has
 * PasyPodleCeny cut again for the next paint. The results live in a small table shared by the
 * threads under gZamek.
 */
#include "canvas/PasyPodleCeny.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numeric>

namespace {

// Cut anew only where the dearest band costs this many times the average.
constexpr double kNerovnost = 1.2;
// How much of a row's cost the last paint gives, the rest the paints before.
constexpr double kVahaPosledni = 0.5;

// One remembered run. Pouzito is the value of gPouziti at the last use; unused entries keep 0 and
// so are taken first.
struct tZapamatovane {
  uint64_t Canvas = 0;
  Integer Druh = 0;
  uint64_t Pohled = 0;
  std::vector<double> CenaRadku;
  std::vector<Integer> Pasy;
  uint64_t Pouzito = 0;
};

// A few canvases at once: the views open, each with the runs of unselected and selected
// elements.
std::mutex gZamek;
std::array<tZapamatovane, 16> gZapamatovane;
uint64_t gPouziti = 0;

// Bands keep only their first rows, so a band ends where the next begins and the last at the
// height: {0, 40} at height 100 ends at 40 and 100.
Integer Konec(const std::vector<Integer>& aPasy, size_t i, Integer aVyska) {
  return i + 1 < aPasy.size() ? aPasy[i + 1] : aVyska;
}

}  // namespace

std::vector<Integer> PasyPodleCeny(const std::vector<Integer>& aPasy, const std::vector<double>& aCenaRadku,
                                   Integer aNejnizsi, Integer aNejvyssi) {
  const size_t pocet = aPasy.size();
  const auto vyska = static_cast<Integer>(aCenaRadku.size());
  if (pocet < 2) return aPasy;
  // Element r is the cost of the rows above row r, so a band's cost is the difference of two
  // elements. The cuts in aPasy must lie within 0..vyska to index it.
  std::vector<double> predRadkem(aCenaRadku.size() + 1, 0);
  std::partial_sum(aCenaRadku.begin(), aCenaRadku.end(), predRadkem.begin() + 1);
  const double celkem = predRadkem.back();
  // The negated comparison also turns away NaN.
  if (!(celkem > 0) || !std::isfinite(celkem)) return aPasy;
  double nejvic = 0;
  for (size_t i = 0; i < pocet; ++i)
    nejvic = std::max(nejvic, predRadkem[static_cast<size_t>(Konec(aPasy, i, vyska))] -
                                  predRadkem[static_cast<size_t>(aPasy[i])]);
  if (nejvic <= kNerovnost * celkem / static_cast<double>(pocet)) return aPasy;
  // Each cut at the first row whose cost above it reaches its share of the whole.
  std::vector<Integer> pasy(pocet, 0);
  for (size_t k = 1; k < pocet; ++k) {
    const double cil = celkem * static_cast<double>(k) / static_cast<double>(pocet);
    // Row costs 3, 1, 1, 1 in two bands give the sums 0, 3, 4, 5, 6 and a target of 3, so the cut
    // falls at row 1 and both bands cost 3.
    auto rez = static_cast<Integer>(std::lower_bound(predRadkem.begin(), predRadkem.end(), cil) - predRadkem.begin());
    // Room for the bands before and after it.
    const auto zbyva = static_cast<Integer>(pocet - k);
    // The lower bounds keep this band high enough and leave the later ones no more than they may
    // hold; the upper bounds do the reverse. Both can hold only if vyska lies between pocet times
    // aNejnizsi and pocet times aNejvyssi.
    rez = std::max({rez, pasy[k - 1] + aNejnizsi, vyska - zbyva * aNejvyssi});
    rez = std::min({rez, pasy[k - 1] + aNejvyssi, vyska - zbyva * aNejnizsi});
    pasy[k] = rez;
  }
  return pasy;
}

std::vector<Integer> ZapamatovanePasy(uint64_t aCanvas, Integer aDruh, uint64_t aPohled, Integer aVyska, size_t aPocet) {
  const std::lock_guard zamek(gZamek);
  for (tZapamatovane& z : gZapamatovane)
    if (z.Canvas == aCanvas && z.Druh == aDruh && z.Pohled == aPohled && z.CenaRadku.size() == static_cast<size_t>(aVyska) &&
        z.Pasy.size() == aPocet) {
      // A use counts as much as a write, which keeps a canvas being painted from losing its entry.
      z.Pouzito = ++gPouziti;
      return z.Pasy;
    }
  return {};
}

void ZapisCeny(uint64_t aCanvas, Integer aDruh, uint64_t aPohled, Integer aVyska, const std::vector<Integer>& aPasy,
               const std::vector<double>& aCeny, Integer aNejnizsi, Integer aNejvyssi) {
  if (aCeny.size() != aPasy.size() || aVyska <= 0) return;
  std::vector<double> cenaRadku(static_cast<size_t>(aVyska), 0);
  for (size_t i = 0; i < aPasy.size(); ++i) {
    const Integer od = aPasy[i], po = Konec(aPasy, i, aVyska);
    // A band of 40 rows that cost 8 gives 0.2 a row. An empty band is passed over, which also
    // avoids dividing by zero.
    if (po > od) std::fill(cenaRadku.begin() + od, cenaRadku.begin() + po, std::max(0.0, aCeny[i]) / (po - od));
  }
  const std::lock_guard zamek(gZamek);
  // The entry of the same canvas and kind is reused even for another view, so a pair holds one
  // entry; failing that, the least recently used one gives way.
  tZapamatovane* kam = &gZapamatovane[0];
  for (tZapamatovane& z : gZapamatovane) {
    if (z.Canvas == aCanvas && z.Druh == aDruh) {
      kam = &z;
      break;
    }
    if (z.Pouzito < kam->Pouzito) kam = &z;
  }
  // An old row cost of 0.4 and a new one of 0.2 give 0.3. Costs of another view or height describe
  // other rows and are not blended.
  if (kam->Canvas == aCanvas && kam->Druh == aDruh && kam->Pohled == aPohled && kam->CenaRadku.size() == cenaRadku.size())
    for (size_t r = 0; r < cenaRadku.size(); ++r)
      cenaRadku[r] = kVahaPosledni * cenaRadku[r] + (1 - kVahaPosledni) * kam->CenaRadku[r];
  std::vector<Integer> pasy = PasyPodleCeny(aPasy, cenaRadku, aNejnizsi, aNejvyssi);
  *kam = {aCanvas, aDruh, aPohled, std::move(cenaRadku), std::move(pasy), ++gPouziti};
}
