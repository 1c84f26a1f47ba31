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
  fSteny.push_back({ax, ay, bx, by, std::sqrt(ax * ax + ay * ay), std::sqrt(bx * bx + by * by),
                    std::isfinite(otoceni) ? (otoceni > 0) - (otoceni < 0) : 0.0, aUsecka, aJakoIndex});
}

Boolean tZastineniBodu::Zakryva(Double x, Double y) const {
  const Double vx = x - fX, vy = y - fY;
  const Double delka = std::sqrt(vx * vx + vy * vy) * RozsireniZastineni;
  for (const tStena& s : fSteny) {
    if (s.Otoceni != 0 && ((s.ax * vy - s.ay * vx) * s.Otoceni < -delka * s.DelkaA ||
                           (vx * s.by - vy * s.bx) * s.Otoceni < -delka * s.DelkaB))
      continue;
    if (s.JakoIndex ? tIndexSiteTerenu::KriziUsecku(fX, fY, x, y, s.Usecka) : KriziSOkrajem(fX, fY, x, y, s.Usecka))
      return true;
  }
  return false;
}
