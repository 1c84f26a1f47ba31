#include "core/Uhly.h"

#include "core/ChybaVypoctu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <QCoreApplication>

namespace {
constexpr Double Pi = std::numbers::pi;
constexpr Double DvePi = 2 * std::numbers::pi;
}  // namespace

void tDoubleRect::Enlarge(Double aLeft, Double aTop, Double aRight, Double aBottom) {
  Left = std::min(Left, aLeft);
  Right = std::max(Right, aRight);
  Bottom = std::min(Bottom, aBottom);
  Top = std::max(Top, aTop);
}

void OtocBod(Double& x, Double& y, Double aUhel) {
  if (aUhel == 0) return;
  const Double s = std::sin(aUhel), c = std::cos(aUhel);
  const Double nx = x * c - y * s;
  y = x * s + y * c;
  x = nx;
}

void OtocAPosunBod(Double x0, Double y0, Double dx, Double dy, Double aSin, Double aCos, Double& x,
                   Double& y) {
  x = x0 + dx * aCos - dy * aSin;
  y = y0 + dy * aCos + dx * aSin;
}

void OtocPoleBodu(Double cx, Double cy, Double aUhel, std::span<tBod> aBody) {
  if (aBody.empty() || std::abs(aUhel) <= 1e-8) return;
  const Double s = std::sin(aUhel), c = std::cos(aUhel);
  for (tBod& b : aBody) OtocAPosunBod(cx, cy, b.xx - cx, b.yy - cy, s, c, b.xx, b.yy);
}

void OtocBodKolemStredu(Double cx, Double cy, Double& x, Double& y, Double aUhel) {
  if (aUhel == 0 || (x == cx && y == cy)) return;
  Double dx = x - cx, dy = y - cy;
  OtocBod(dx, dy, aUhel);
  x = cx + dx;
  y = cy + dy;
}

void OtocObdelnik(Double cx, Double cy, Double aUhel, Double x1, Double y1, Double x2, Double y2,
                  tArray4OfBod& aRohy) {
  aRohy = {tBod{x1, y1}, tBod{x1, y2}, tBod{x2, y2}, tBod{x2, y1}};
  if (aUhel == 0) return;
  for (tBod& b : aRohy) OtocBodKolemStredu(cx, cy, b.xx, b.yy, aUhel);
}

void OtocVektorO90(Double& x, Double& y) {
  const Double puvodniX = x;
  x = -y;
  y = puvodniX;
}

Double UhelVektoru(Double dx, Double dy) {
  if (dx == 0) return dy > 0 ? Pi / 2 : 3 * Pi / 2;
  Double u = std::atan(dy / dx);
  if (dx < 0) u += Pi;
  if (u < 0) u += DvePi;
  return u;
}

Double UhelMeziVektory(Double x1, Double y1, Double x2, Double y2) {
  const Double jmenovatel = std::sqrt((x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2));
  const Double c = (x1 * x2 + y1 * y2) / jmenovatel;
  if (!std::isfinite(c)) throw EMathError(QCoreApplication::translate("Uhly", "Neplatná operace s reálným číslem"));
  if (c < -1 || c > 1) return 0;
  return std::acos(c);
}

Double UhelMeziSmery(Double aUhel1, Double aUhel2) {
  try {
    return UhelMeziVektory(std::cos(aUhel1), std::sin(aUhel1), std::cos(aUhel2), std::sin(aUhel2));
  } catch (const EMathError&) {
    return 0;
  }
}

Boolean UhelLeziMezi(Double aUhel, Double aZacatek, Double aKonec) {
  // The reduction factors are single-precision constants, as the stored angles expect.
  constexpr Double Tretina = static_cast<Single>(1.0 / 360.0);
  constexpr Double Kruh = static_cast<Single>(360.0);
  const auto redukuj = [&](Double a) {
    a -= std::trunc(a * Tretina) * Kruh;
    if (a < 0) a += Kruh;
    return a;
  };
  const Double u = redukuj(aUhel), z = redukuj(aZacatek), k = redukuj(aKonec);
  if (z <= k) return z <= u && u <= k;
  return u >= z || u <= k;
}

void SmerOsyUhlu(Double x1, Double y1, Double x2, Double y2, Double& dx, Double& dy) {
  const Double da = std::sqrt(x1 * x1 + y1 * y1), db = std::sqrt(x2 * x2 + y2 * y2);
  const Double ka = db / da + 1, kb = da / db + 1;
  dx = ka * x1 + kb * x2;
  dy = ka * y1 + kb * y2;
  if (std::abs(dx) <= 1e-5 && std::abs(dy) <= 1e-5) {
    dx = y1;
    dy = -x1;
  }
}

namespace {
Double Normalizuj(Double a, Double aKruh) {
  // The exact remainder: 725° must come out as 5°, not 5.000000000000001°.
  if (a < -aKruh || a >= 2 * aKruh) a = std::fmod(a, aKruh);
  if (a < 0)
    a += aKruh;
  else if (a >= aKruh)
    a -= aKruh;
  return a;
}
}  // namespace

Double NormalizujUhelRad(Double aUhel) { return Normalizuj(aUhel, DvePi); }

Double NormalizujUhelStupne(Double aUhel) { return Normalizuj(aUhel, 360); }
