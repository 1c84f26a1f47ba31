/*
 * Computes circles and arcs in plain coordinates, with a circle held as x² + y² + aa·x + bb·y + cc
 * = 0 and a line as aa·x + bb·y + cc = 0. The intersection routines solve a quadratic from these
 * coefficients and report each point with its own flag. A point's coordinates are written only
 * when its flag is true, so callers have to test the flags first. Arc routines work from the chord
 * and the height of the arc above it.
 */
#include "core/Kruznice.h"

#include "core/Primka.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

void KruzniceZeStreduAPolomeru(Double cx, Double cy, Double r, Double& aa, Double& bb, Double& cc) {
  aa = -2 * cx;
  bb = -2 * cy;
  cc = cx * cx + cy * cy - r * r;
}

Boolean KruzniceTremiBody(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3,
                          Double& cx, Double& cy, Double& r) {
  tPrimkaD o1, o2;
  OsaUsecky(x1, y1, x2, y2, o1);
  // The centre is equally far from all three points, so it lies where the bisectors of two of the
  // segments meet.
  OsaUsecky(x1, y1, x3, y3, o2);
  Boolean nalezen = false;
  PrusecikPrimek(o1, o2, cx, cy, nalezen);
  if (nalezen) r = std::hypot(x1 - cx, y1 - cy);
  return nalezen;
}

void PolomerAUhelOblouku(Double aTetiva, Double aVyska, Double& aPolomer, Double& aUhel) {
  const Double h = std::abs(aVyska), s = std::abs(aTetiva) / 2;
  // A flat arc would divide by zero below, so it gets the fixed pair of radius 0 and angle π.
  if (h == 0) {
    aPolomer = 0;
    aUhel = std::numbers::pi;
    return;
  }
  // Chord 6 and height 1 give s = 3, radius (9 + 1) / 2 = 5 and angle 2·asin(0.6), about 1.287.
  aPolomer = (s * s + h * h) / (2 * h);
  // s never exceeds the radius; rounding may push the ratio a hair above 1
  aUhel = 2 * std::asin(std::min(1.0, s / aPolomer));
  // An arc higher than its radius is more than a half circle, but asin yields only the smaller
  // angle. Chord 6 and height 9 again give radius 5, and the angle becomes 2π - 1.287.
  if (h > aPolomer) aUhel = 2 * std::numbers::pi - aUhel;
}

Double PolomerObloukuZTetivy(Double aTetiva, Double aVyska) {
  if (std::abs(aVyska) <= 1e-8) return std::numeric_limits<Double>::quiet_NaN();
  // The sign of the height passes to the radius: chord 6 and height -1 give -5.
  return (aTetiva * aTetiva + 4 * aVyska * aVyska) / (8 * aVyska);
}

Double UhelObloukuZTetivy(Double aTetiva, Double aVyska, Double aPolomer) {
  // Distance from the centre to the chord; near 0 the chord is a diameter and the division below
  // would fail.
  const Double d = aPolomer - aVyska;
  if (std::abs(d) <= 1e-8) return std::numbers::pi;
  if (d < 0) return std::numeric_limits<Double>::quiet_NaN();
  return 2 * std::atan((aTetiva / 2) / d);
}

void PrusecikPrimkyAKruznice(const tPrimkaD& aPrimka, const tKruzniceD& aKruznice, Double& x1,
                             Double& y1, Boolean& aNalezen1, Double& x2, Double& y2,
                             Boolean& aNalezen2) {
  const Double A = aPrimka.aa, B = aPrimka.bb, C = aPrimka.cc;
  const Double D = aKruznice.aa, E = aKruznice.bb, F = aKruznice.cc;
  const Double g = 2 * (A * A + B * B);
  aNalezen1 = aNalezen2 = false;
  // With A nonzero, x is expressed from the line and the quadratic is in y; a horizontal line
  // takes the other branch and solves for x. With both coefficients zero nothing is found.
  if (A != 0) {
    const Double b = 2 * B * C - D * A * B + E * A * A;
    const Double delta = b * b - 4 * (A * A + B * B) * (C * C - D * A * C + F * A * A);
    // Rounding can leave a tangent's discriminant slightly off zero, even below it, so this test
    // comes before the sign test.
    if (std::abs(delta) <= 1e-10) {
      y1 = -b / g;
      x1 = -(B * y1 + C) / A;
      aNalezen1 = true;
    } else if (delta >= 0) {
      const Double odm = std::sqrt(delta);
      y1 = (-b + odm) / g;
      y2 = (-b - odm) / g;
      x1 = -(B * y1 + C) / A;
      x2 = -(B * y2 + C) / A;
      aNalezen1 = aNalezen2 = true;
    }
  } else if (B != 0) {
    const Double a = 2 * A * C - E * A * B + D * B * B;
    const Double delta = a * a - 4 * (A * A + B * B) * (C * C - E * B * C + F * B * B);
    if (std::abs(delta) <= 1e-10) {
      x1 = -a / g;
      y1 = -(A * x1 + C) / B;
      aNalezen1 = true;
    } else if (delta >= 0) {
      const Double odm = std::sqrt(delta);
      x1 = (-a + odm) / g;
      x2 = (-a - odm) / g;
      y1 = -(A * x1 + C) / B;
      y2 = -(A * x2 + C) / B;
      aNalezen1 = aNalezen2 = true;
    }
  }
}

void PrusecikKruznic(const tKruzniceD& k1, const tKruzniceD& k2, Double& x1, Double& y1,
                     Boolean& aNalezen1, Double& x2, Double& y2, Boolean& aNalezen2) {
  const Double a = k1.aa, b = k1.bb, c = k1.cc, e = k2.aa, g = k2.bb, h = k2.cc;
  aNalezen1 = aNalezen2 = false;
  const Double o = 2 * ((a - e) * (a - e) + (b - g) * (b - g));
  // The divisor o grows with the squared distance of the centres, so (nearly) concentric circles
  // have to leave here.
  if (std::abs(o) <= 1e-10) return;
  const Double t = a * a * g * g - 4 * a * a * h - 2 * a * b * e * g + 4 * a * c * e + 4 * a * e * h +
                   b * b * e * e - 4 * b * b * h + 4 * b * c * g + 4 * b * g * h - 4 * c * c -
                   4 * c * e * e - 4 * c * g * g + 8 * c * h - 4 * h * h;
  if (t < 0) return;
  const Double l = -a * a * g + a * b * e + a * e * g - 2 * b * c - b * e * e + 2 * b * h + 2 * c * g -
                   2 * g * h;
  const Double odmT = std::sqrt(t);

  struct Kandidat {
    Double x, y;
    bool oznacen;
  };
  Kandidat kandidati[4];
  int pocet = 0;
  const auto naKruznici = [](Double x, Double y, Double aa, Double bb, Double cc) {
    return std::abs(x * x + y * y + aa * x + bb * y + cc) <= 1e-6;  // false for NaN
  };
  // Each y gives two x on the first circle, and the check against both equations drops the wrong
  // ones. Unit circles centred at (0, 0) and (1, 0) give y = ±0.866 and x = ±0.5, of which only x
  // = 0.5 passes.
  for (const Double y : {(l - (a - e) * odmT) / o, (l + (a - e) * odmT) / o}) {
    const Double odmX = std::sqrt(a * a - 4 * (y * y + b * y + c));  // NaN below zero
    for (const Double x : {(-a - odmX) / 2, (-a + odmX) / 2})
      if (naKruznici(x, y, a, b, c) && naKruznici(x, y, e, g, h)) kandidati[pocet++] = {x, y, false};
  }
  // When the circles touch, the same point comes up more than once; marking the repeats keeps it
  // from being reported as a second intersection.
  for (int i = 0; i < pocet; ++i) {
    if (kandidati[i].oznacen) continue;
    for (int j = i + 1; j < pocet; ++j)
      if (std::abs(kandidati[j].x - kandidati[i].x) <= 1e-7 &&
          std::abs(kandidati[j].y - kandidati[i].y) <= 1e-7)
        kandidati[j].oznacen = true;
  }
  int nalezeno = 0;
  for (int i = 0; i < pocet && nalezeno < 2; ++i) {
    if (kandidati[i].oznacen) continue;
    if (nalezeno++ == 0) {
      x1 = kandidati[i].x;
      y1 = kandidati[i].y;
      aNalezen1 = true;
    } else {
      x2 = kandidati[i].x;
      y2 = kandidati[i].y;
      aNalezen2 = true;
    }
  }
}
