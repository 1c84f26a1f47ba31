#include "web/UtmWgs84.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double a = 6378137, b = 6356752.314, k0 = 0.9996;

// Bands run C..X with I and O left out.
QChar PismenoPasma(double aSirka) {
  const int k = static_cast<int>(std::floor(std::abs(aSirka / 8)));
  if (aSirka < 0) {
    const int j = std::max(9 - k, 0);
    char p = static_cast<char>('C' + j);
    if (p > 'H') ++p;
    return QChar::fromLatin1(p);
  }
  const int j = std::min(k, 9);
  char p = static_cast<char>('N' + j);
  if (p > 'N') ++p;
  return QChar::fromLatin1(p);
}

// The meridian arc from the equator by the Helmert series in the third flattening.
double DelkaPoledniku(double fi) {
  const double n = (a - b) / (a + b), n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
  const double alfa = (a + b) / 2 * (1 + n2 / 4 + n4 / 64);
  const double beta = -3 * n / 2 + 9 * n3 / 16 - 3 * n5 / 32;
  const double gama = 15 * n2 / 16 - 15 * n4 / 32;
  const double delta = -35 * n3 / 48 + 105 * n5 / 256;
  const double epsilon = 315 * n4 / 512;
  return alfa * (fi + beta * std::sin(2 * fi) + gama * std::sin(4 * fi) + delta * std::sin(6 * fi) +
                 epsilon * std::sin(8 * fi));
}

}  // namespace

bool tWgs84Poloha::PrevedNaUtm(tUtmPoloha& aUtm) const {
  if (!(Sirka >= -80 && Sirka <= 84 && Delka >= -180 && Delka <= 180)) return false;
  const int zona = static_cast<int>(std::floor((Delka + 180) / 6)) + 1;
  // The central meridian in single precision, as the coordinates other programs of
  // this family exchange were made with (a few centimetres in easting).
  const float l0 = static_cast<float>(static_cast<float>(6 * zona - 183) * (std::numbers::pi / 180));
  const double fi = Sirka * std::numbers::pi / 180, l = Delka * std::numbers::pi / 180 - l0;
  const double ep2 = (a * a - b * b) / (b * b);
  const double c = std::cos(fi), t = std::tan(fi), t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
  const double nu2 = ep2 * c * c;
  const double N = a * a / (b * std::sqrt(1 + nu2));
  const double l2 = l * l, l3 = l2 * l, l4 = l3 * l, l5 = l4 * l, l6 = l5 * l, l7 = l6 * l, l8 = l7 * l;
  const double c2 = c * c, c3 = c2 * c, c4 = c3 * c, c5 = c4 * c, c6 = c5 * c, c7 = c6 * c, c8 = c7 * c;
  const double x = N * c * l + N / 6 * c3 * (1 - t2 + nu2) * l3 +
                   N / 120 * c5 * (5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2) * l5 +
                   N / 5040 * c7 * (61 - 479 * t2 + 179 * t4 - t6) * l7;
  const double y = DelkaPoledniku(fi) + t / 2 * N * c2 * l2 + t / 24 * N * c4 * (5 - t2 + 9 * nu2 + 4 * nu2 * nu2) * l4 +
                   t / 720 * N * c6 * (61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2) * l6 +
                   t / 40320 * N * c8 * (1385 - 3111 * t2 + 543 * t4 - t6) * l8;
  aUtm.X = x * k0 + 500000;
  aUtm.Y = y * k0;
  // South of the equator the false northing makes the northing positive.
  if (aUtm.Y < 0) aUtm.Y += 10000000;
  aUtm.Zona = zona;
  aUtm.Jih = fi < 0;
  aUtm.Pasmo = PismenoPasma(Sirka);
  return true;
}

double tWgs84Poloha::DejKonvergenciUtm() const {
  tUtmPoloha p1, p2;
  if (!PrevedNaUtm(p1) || !tWgs84Poloha{Sirka + 0.1, Delka}.PrevedNaUtm(p2) || std::abs(p2.Y - p1.Y) <= 0.001) return 0;
  return std::atan2(p2.X - p1.X, p2.Y - p1.Y);
}
