#include "terrain3d/ZastineniBodu.h"

#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>

namespace {

// The sine of the angle by which a line's span is widened: the crossing test of lines far
// from the origin of coordinates rounds its crossing by less than a thousandth of them.
constexpr Double RozsireniZastineni = 1e-2;

// Segments whose boxes are apart by more than 1 µm do not cross.
Boolean KriziSOkrajem(Double x1, Double y1, Double x2, Double y2, const std::array<Double, 4>& s) {
  constexpr Double Okraj = 1e-6;
  if (std::max(x1, x2) < std::min(s[0], s[2]) - Okraj || std::min(x1, x2) > std::max(s[0], s[2]) + Okraj ||
      std::max(y1, y2) < std::min(s[1], s[3]) - Okraj || std::min(y1, y2) > std::max(s[1], s[3]) + Okraj)
    return false;
  return tUseckaTerenu::Krizi(x1, y1, x2, y2, s[0], s[1], s[2], s[3]);
}

}  // namespace

void tZastineniBodu::Vycisti(const tBodTerenu& aOd) {
  fX = aOd.X;
  fY = aOd.Y;
  fSteny.clear();
}

void tZastineniBodu::Pridej(const std::array<Double, 4>& aUsecka, Boolean aJakoIndex) {
  const Double ax = aUsecka[0] - fX, ay = aUsecka[1] - fY, bx = aUsecka[2] - fX, by = aUsecka[3] - fY;
  const Double otoceni = ax * by - ay * bx;
  const Double wx = bx - ax, wy = by - ay;
  const Double nejvetsi = std::max({std::abs(fX), std::abs(fY), std::abs(aUsecka[0]), std::abs(aUsecka[1]),
                                    std::abs(aUsecka[2]), std::abs(aUsecka[3])});
  fSteny.push_back({ax, ay, bx, by, std::sqrt(ax * ax + ay * ay), std::sqrt(bx * bx + by * by),
                    std::isfinite(otoceni) ? (otoceni > 0) - (otoceni < 0) : 0.0, wx, wy,
                    std::sqrt(wx * wx + wy * wy), wy * ax - wx * ay, nejvetsi, aUsecka, aJakoIndex});
}

Boolean tZastineniBodu::KrizeniZretelne(const tStena& s, Double vx, Double vy, Double aDelkaCesty, Double aChyba,
                                        Double aPodil, Double& d) {
  d = vx * s.wy - vy * s.wx;
  const Double m = s.NejvetsiSouradnice + aDelkaCesty;
  const Double kratsi = std::min(aDelkaCesty, s.Delka);
  return kratsi > 1e-3 && std::abs(d) > 1e-4 && aChyba * m * m * (aDelkaCesty + s.Delka) < aPodil * kratsi * std::abs(d);
}

Integer tZastineniBodu::ZjevneKrizi(const tStena& s, Double vx, Double vy, Double aDelkaCesty) {
  // The exact test finds the crossing of the two lines from their equations in plain
  // coordinates: far from the origin it rounds by up to about 1e-15 m^2 over the sine of
  // their angle. The answer here holds only where that stays a thousandth of the shorter
  // one, well inside the margins below.
  Double d = 0;
  if (!KrizeniZretelne(s, vx, vy, aDelkaCesty, 1e-15, 1e-3, d)) return -1;
  // The turns of the end and of the place from the line.
  const Double od = s.OtoceniOdKonce, kam = s.wx * (vy - s.ay) - s.wy * (vx - s.ax);
  if (od * kam > 0) {
    // On one side: the ways meet the line's line at least a hundredth of the way off.
    const Double r = kam / od;
    return r >= 0.01 && r <= 100 ? 0 : -1;
  }
  if (!(od * kam < 0)) return -1;
  // Where the way crosses the line's line, along each; past an end of the line by a
  // hundredth it misses it.
  const Double t1 = od / (od - kam), t2 = (s.ax * vy - s.ay * vx) / d;
  if (t2 < -0.01 || t2 > 1.01) return 0;
  return t1 >= 0.01 && t1 <= 0.99 && t2 >= 0.01 && t2 <= 0.99 ? 1 : -1;
}

Boolean tZastineniBodu::KonciNaKonci(const tStena& s, Double x, Double y, Double vx, Double vy, Double aDelkaCesty) {
  if (!((x == s.Usecka[0] && y == s.Usecka[1]) || (x == s.Usecka[2] && y == s.Usecka[3]))) return false;
  // As in ZjevneKrizi, with the crossing's rounding kept below a ten-millionth of the
  // shorter, far inside the exact test's margin at the ends.
  Double d = 0;
  return KrizeniZretelne(s, vx, vy, aDelkaCesty, 1e-14, 1e-7, d);
}

Boolean tZastineniBodu::Zakryva(Double x, Double y) const {
  const Double vx = x - fX, vy = y - fY;
  const Double delkaCesty = std::sqrt(vx * vx + vy * vy), delka = delkaCesty * RozsireniZastineni;
  for (const tStena& s : fSteny) {
    if (s.Otoceni != 0 && ((s.ax * vy - s.ay * vx) * s.Otoceni < -delka * s.DelkaA ||
                           (vx * s.by - vy * s.bx) * s.Otoceni < -delka * s.DelkaB))
      continue;
    const Integer zjevne = ZjevneKrizi(s, vx, vy, delkaCesty);
    if (zjevne >= 0) {
      if (zjevne == 1) return true;
      continue;
    }
    // The ends of the lines are points the joining tries: most exact tests would be those.
    if (KonciNaKonci(s, x, y, vx, vy, delkaCesty)) continue;
    if (s.JakoIndex ? tIndexSiteTerenu::KriziUsecku(fX, fY, x, y, s.Usecka) : KriziSOkrajem(fX, fY, x, y, s.Usecka))
      return true;
  }
  return false;
}
