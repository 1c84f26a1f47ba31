/*
 * Builds and grows an axis-parallel box kept as x1 ≤ x2 and y1 ≤ y2. A Nastav method sets the box
 * first, and the Zvetsi methods then extend it, all of them through ZvetsiOBod. The overlap test
 * and the point classification rely on that order of the corners.
 */
#include "core/Obalka.h"

#include <algorithm>
#include <cmath>

void tObalka::NastavPrazdnouObalku(Double x, Double y) {
  // A box of one point is the start for growing; growing a default box would keep the origin
  // inside it.
  x1 = x2 = x;
  y1 = y2 = y;
}

void tObalka::NastavObdelnikovou_Stred(Double x, Double y, Double Sirka, Double Delka) {
  const Double w = std::abs(Sirka / 2), l = std::abs(Delka / 2);
  x1 = x - w;
  x2 = x + w;
  y1 = y - l;
  y2 = y + l;
}

void tObalka::NastavObdelnikovou_LevyHorni(Double x, Double y, Double Sirka, Double Vyska) {
  NastavPrazdnouObalku(x, y);
  // Growing by the opposite corner keeps the corners ordered even for a negative size.
  ZvetsiOBod(x + Sirka, y - Vyska);
}

// The corners are offsets from (x, y), turned counter-clockwise about it before their extremes are
// taken.
void tObalka::NastavZRohu(Double x, Double y, Double UhelRad, const tDoublePoint (&aRohy)[4]) {
  const Double s = std::sin(UhelRad), c = std::cos(UhelRad);
  Double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    Double ox = aRohy[i].x, oy = aRohy[i].y;
    if (UhelRad != 0) {
      const Double ux = ox * c - oy * s;
      oy = ox * s + oy * c;
      ox = ux;
    }
    if (i == 0 || ox < minX) minX = ox;
    if (i == 0 || ox > maxX) maxX = ox;
    if (i == 0 || oy < minY) minY = oy;
    if (i == 0 || oy > maxY) maxY = oy;
  }
  x1 = x + minX;
  x2 = x + maxX;
  y1 = y + minY;
  y2 = y + maxY;
}

void tObalka::NastavObdelnikovouOtocenou_Stred(Double x, Double y, Double UhelRad, Double Sirka,
                                               Double Delka) {
  const Double w = std::abs(Sirka / 2), l = std::abs(Delka / 2);
  NastavZRohu(x, y, UhelRad, {{-w, -l}, {w, -l}, {-w, l}, {w, l}});
}

void tObalka::NastavObdelnikovouOtocenou_LevyHorni(Double x, Double y, Double UhelRad, Double Sirka,
                                                   Double Delka) {
  NastavZRohu(x, y, UhelRad, {{0, 0}, {Sirka, 0}, {Sirka, -Delka}, {0, -Delka}});
}

void tObalka::ZvetsiOBod(Double x, Double y) {
  x1 = std::min(x1, x);
  x2 = std::max(x2, x);
  y1 = std::min(y1, y);
  y2 = std::max(y2, y);
}

void tObalka::ZvetsiOKruh(Double x, Double y, Double Polomer) {
  ZvetsiOBod(x - Polomer, y - Polomer);
  ZvetsiOBod(x + Polomer, y + Polomer);
}

void tObalka::ZvetsiOObalku(const tObalka& PridatObalku) {
  ZvetsiOBod(PridatObalku.x1, PridatObalku.y1);
  ZvetsiOBod(PridatObalku.x2, PridatObalku.y2);
}

void tObalka::ZvetsiOOkoli(Double x, Double y, Double Sirka, Double Delka) {
  // Half the diagonal reaches the corners at any angle: a 6 × 8 rectangle gives radius 5.
  ZvetsiOKruh(x, y, std::sqrt((Sirka / 2) * (Sirka / 2) + (Delka / 2) * (Delka / 2)));
}

Boolean tObalka::ObalkySeProtinaji(const tObalka& Obalka2) const {
  return Obalka2.x2 >= x1 && x2 >= Obalka2.x1 && Obalka2.y2 >= y1 && y2 >= Obalka2.y1;
}

void tObalka::KlasifikujBody(std::span<const tDoublePoint> Body, tKlasifikaceBodu& Klasifikace) const {
  const auto kod = [](Double v, Double lo, Double hi) -> SmallInt {
    return v < lo ? -1 : (v > hi ? 1 : 0);
  };
  Klasifikace = {0, 0};
  if (Body.empty()) return;
  Klasifikace.X = kod(Body[0].x, x1, x2);
  Klasifikace.Y = kod(Body[0].y, y1, y2);
  for (size_t i = 1; i < Body.size() && Klasifikace.Celkova() != 0; ++i) {
    // A code that differs from the first point's drops to 0 and stays there, so points left, left
    // and inside end with X = 0. The loop stops once neither axis can rule the object out.
    if (kod(Body[i].x, x1, x2) != Klasifikace.X) Klasifikace.X = 0;
    if (kod(Body[i].y, y1, y2) != Klasifikace.Y) Klasifikace.Y = 0;
  }
}
