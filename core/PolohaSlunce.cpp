#include "core/PolohaSlunce.h"

#include "core/Datumy.h"
#include "core/Format.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <QCoreApplication>

namespace {

// Clock time minus true solar time in minutes on days 1, 11 and 21 of each month, and
// on 1 January once more.
constexpr std::array<int8_t, 37> RovniceCasu = {3,  7,  11, 13,  14,  14,  13,  10,  7,   4,  2,  -1, -2,
                                                -3, -3, -2, 0,   2,   4,   6,   7,   7,   5,  3,  0,  -3,
                                                -6, -10, -13, -15, -16, -16, -15, -12, -7, -2, 3};

constexpr int DelkaMesice(int aMesic) {
  constexpr int delky[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return delky[aMesic - 1];
}

// The sun's declination in radians on a day of the year 2000, from its distance to the
// spring equinox of 22 March.
Double Deklinace(int aDen, int aMesic) {
  const Double N = QDate(2000, 3, 22).daysTo(QDate(2000, aMesic, aDen));
  return 0.4090930563260309 * std::sin(2 * std::numbers::pi * N / 365);
}

}  // namespace

void SpoctiPolohuSlunce(Double aSirka, Word aDen, Word aMesic, Double aSlunecniCas, Double& aVyska,
                        Double& aHorizontalniUhel) {
  int16_t den = static_cast<int16_t>(aDen), mesic = static_cast<int16_t>(aMesic), rok = 2000;
  OrizniDatum(den, mesic, rok);
  const Double delta = Deklinace(den, mesic);
  const Double fi = aSirka * std::numbers::pi / 180;
  const Double omega = (aSlunecniCas - 720) * 2 * std::numbers::pi / 1440;
  const Double sinH = std::sin(fi) * std::sin(delta) + std::cos(fi) * std::cos(delta) * std::cos(omega);
  aVyska = std::numbers::pi / 2 - std::acos(std::clamp(sinH, -1.0, 1.0));
  const Double c = std::abs(std::cos(delta) * std::cos(fi)) < 1e-6
                       ? std::cos(omega)
                       : (sinH - std::sin(delta) * std::sin(fi)) / (std::cos(delta) * std::cos(fi));
  const Double cosH = std::cos(aVyska);
  const Double A = cosH == 0 ? 0 : (-std::cos(fi) * std::sin(delta) + std::sin(fi) * std::cos(delta) * c) / cosH;
  aHorizontalniUhel = std::acos(std::clamp(A, -1.0, 1.0));
  if (aSlunecniCas > 720) aHorizontalniUhel = -aHorizontalniUhel;
}

void SpoctiSoumrakySlunce(Double aSirka, Word aDen, Word aMesic, tSoumrakySlunce& aSoumraky) {
  if (!QDate::isValid(2000, aMesic, aDen))
    throw EConvertError(QCoreApplication::translate("PolohaSlunce", "Neplatné datum: %1. %2.").arg(aDen).arg(aMesic));
  aSoumraky.Nastava.fill(false);
  const Double delta = Deklinace(aDen, aMesic);
  const Double fi = aSirka * std::numbers::pi / 180;
  const Double c = std::cos(delta) * std::cos(fi);
  if (std::abs(c) < 1e-5) return;
  const Double s = std::sin(delta) * std::sin(fi);
  // Sunrise at -0.85 degrees (refraction and the sun's disc), then -6, -12 and -18.
  constexpr std::array<Double, 4> vysky = {-0.014835298641973116, -0.10471975511981023, -0.20943951023962046,
                                           -0.31415926535943073};
  for (size_t i = 0; i < vysky.size(); ++i) {
    const Double x = (std::sin(vysky[i]) - s) / c;
    aSoumraky.Nastava[i] = std::abs(x) <= 1;
    aSoumraky.Cas[i] = aSoumraky.Nastava[i] ? 12 - std::acos(x) * 57.295779513 / 15 : x;
  }
}

Double PosunSlunecnihoCasu(SmallInt aRezim, Double aDelka, SmallInt aLetniCas, SmallInt aDen, SmallInt aMesic) {
  Double m = 0;
  const int mesic = std::clamp<int>(aMesic, 1, 12);
  const int den = std::clamp<int>(aDen, 1, 31);
  if (aRezim > 0) {
    const int k = (den - 1) / 10;
    const int i = (mesic - 1) * 3 + k;
    // Day 31 stands on the next month's first value; the segment after it is not used.
    const Double a = RovniceCasu[i], b = i + 1 < int(RovniceCasu.size()) ? RovniceCasu[i + 1] : a;
    const Double L = k == 2 ? DelkaMesice(mesic) - 20 : 10;
    m = a + ((den - 1) - 10 * k) * (b - a) / L;
  }
  if (aRezim > 1) m += (aDelka - 15) * 4;
  if (aLetniCas == 0 ? mesic >= 4 && mesic <= 10 : aLetniCas != 1) m += 60;
  return m;
}
