/*
 * Computes with lines in two forms, the equation aa·x + bb·y + cc = 0 and a pair of points.
 * PrimkaDvemaBody turns points into coefficients, and PrusecikUsecek and PrusecikPrimek solve two
 * equations by determinants; the perpendicular-foot functions build a second line at right angles
 * and pass it to these solvers. Results come back through reference parameters, and coinciding
 * points or parallel lines are caught before a division by a length or determinant.
 */
#include "core/Primka.h"

#include "core/Uhly.h"

#include <cmath>

void PrimkaDvemaBody(Double x1, Double y1, Double x2, Double y2, Double& a, Double& b, Double& c) {
  a = y1 - y2;
  b = x2 - x1;
  c = x1 * y2 - y1 * x2;
}

void PrimkaBodemPodUhlem(Double x, Double y, Double aUhel, tPrimkaD& aPrimka) {
  // (aa, bb) is a unit normal, so aa·x + bb·y + cc is the signed distance from the line. Angle 0
  // through (0, 2) gives 0, 1, -2, that is y = 2.
  aPrimka.aa = -std::sin(aUhel);
  aPrimka.bb = std::cos(aUhel);
  aPrimka.cc = -(aPrimka.aa * x + aPrimka.bb * y);
}

void OsaUsecky(Double x1, Double y1, Double x2, Double y2, tPrimkaD& aPrimka) {
  // The normal is p2 - p1, not scaled to unit length, and cc makes the midpoint satisfy the
  // equation: (0, 0) and (4, 0) give 4x - 8 = 0, so x = 2.
  aPrimka.aa = x2 - x1;
  aPrimka.bb = y2 - y1;
  aPrimka.cc = -(aPrimka.aa * (x1 + x2) / 2 + aPrimka.bb * (y1 + y2) / 2);
}

Boolean BodPrimkyProX(Double x1, Double y1, Double x2, Double y2, Double x, Double& X, Double& Y) {
  if (x2 - x1 == 0) {
    X = x1;
    Y = y1;
    return false;
  }
  X = x;
  Y = (y2 - y1) / (x2 - x1) * (x - x1) + y1;
  return true;
}

Boolean BodPrimkyProY(Double x1, Double y1, Double x2, Double y2, Double y, Double& X, Double& Y) {
  if (y2 - y1 == 0) {
    X = x1;
    Y = y1;
    return false;
  }
  Y = y;
  X = (x2 - x1) / (y2 - y1) * (y - y1) + x1;
  return true;
}

void PataKolmice(Double px, Double py, Double x1, Double y1, Double x2, Double y2, Double& fx,
                 Double& fy) {
  // The second point is p moved by the segment's direction turned 90° left. The determinant is
  // then the squared segment length, so a length under about 0.003 finds no intersection and p
  // itself is returned.
  if (!PrusecikUsecek(x1, y1, x2, y2, px, py, px - (y2 - y1), py + (x2 - x1), fx, fy, nullptr,
                      nullptr, true)) {
    fx = px;
    fy = py;
  }
}

void PataKolmiceNaPrimku(Double px, Double py, const tPrimkaD& aPrimka, Double& fx, Double& fy) {
  const tPrimkaD kolmice{-aPrimka.bb, aPrimka.aa, aPrimka.bb * px - aPrimka.aa * py};
  Boolean nalezen = false;
  PrusecikPrimek(aPrimka, kolmice, fx, fy, nalezen);
  if (!nalezen) {
    fx = px;
    fy = py;
  }
}

Boolean PromitniBodNaPrimku(Double x0, Double y0, Double aUhel, Double& x, Double& y) {
  Double dx = x - x0, dy = y - y0;
  // Turning the offset by -aUhel lays the line along the x axis, where projecting means dropping
  // dy; the second turn undoes the first.
  OtocBod(dx, dy, -aUhel);
  dy = 0;
  OtocBod(dx, dy, aUhel);
  x = x0 + dx;
  y = y0 + dy;
  return true;
}

Boolean NatocBodDoSmeru(Double x1, Double y1, Double x2, Double y2, Double& x, Double& y) {
  const Double delka = std::hypot(x2 - x1, y2 - y1);
  if (delka <= 0) return false;
  const Double vzdalenost = std::hypot(x - x1, y - y1);
  // Keeps the distance from p1: with p1 (0, 0) and p2 (10, 0), the point (3, 4) lands on (5, 0).
  x = x1 + (x2 - x1) / delka * vzdalenost;
  y = y1 + (y2 - y1) / delka * vzdalenost;
  return true;
}

void BodVeVzdalenostiKBodu(Double tx, Double ty, Double ox, Double oy, Double d, Double& X,
                           Double& Y) {
  if (tx == ox && ty == oy) {
    X = ox;
    Y = oy + d;
    return;
  }
  const Double delka = std::hypot(tx - ox, ty - oy);
  X = ox + (tx - ox) / delka * d;
  Y = oy + (ty - oy) / delka * d;
}

void PosunBodVeSmeru(Double dx, Double dy, Double& x, Double& y, Double d) {
  const Double delka = std::hypot(dx, dy);
  if (delka == 0) return;
  x += dx / delka * d;
  y += dy / delka * d;
}

void PosunBodVeSmeruSingle(Single dx, Single dy, Single& x, Single& y, Single d) {
  const Single delka = std::hypot(dx, dy);
  if (delka == 0) return;
  x += dx / delka * d;
  y += dy / delka * d;
}

void PosunBodKolmo(Double dx, Double dy, Double& x, Double& y, Double d) {
  PosunBodVeSmeru(-dy, dx, x, y, d);
}

void NastavDelkuUsecky(Double& x1, Double& y1, Double& x2, Double& y2, Double aDelka) {
  const Double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  const Double dx = x2 - x1, dy = y2 - y1;
  const Double delka = std::hypot(dx, dy);
  if (delka == 0) {
    x1 = mx - aDelka / 2;
    x2 = mx + aDelka / 2;
    y1 = y2 = my;
    return;
  }
  // Half the scale factor, as each end is placed from the midpoint: (0, 0) to (4, 0) set to length
  // 10 gives k = 1.25 and ends at x = -3 and x = 7.
  const Double k = aDelka / delka / 2;
  x1 = mx - dx * k;
  y1 = my - dy * k;
  x2 = mx + dx * k;
  y2 = my + dy * k;
}

void PriradBod(Double, Double, Double inX, Double inY, Double& X, Double& Y) {
  X = inX;
  Y = inY;
}

namespace {
// Position of (x, y) along p1→p2 as a fraction of the segment, by its longer axis.
Double ParametrNaUsecce(Double x1, Double y1, Double x2, Double y2, Double x, Double y) {
  const Double ex = x2 - x1, ey = y2 - y1;
  if (std::abs(ex) > std::abs(ey)) return (x - x1) / ex;
  if (std::abs(ey) < 1e-5) return 0;
  return (y - y1) / ey;
}
}  // namespace

Boolean PrusecikUsecek(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3, Double x4,
                       Double y4, Double& x, Double& y, Double* t1, Double* t2, Boolean aJenPrimky) {
  Double a1, b1, c1, a2, b2, c2;
  PrimkaDvemaBody(x1, y1, x2, y2, a1, b1, c1);
  PrimkaDvemaBody(x3, y3, x4, y4, a2, b2, c2);
  const Double d = a1 * b2 - a2 * b1;
  // Parallel or nearly so: x, y, t1 and t2 stay untouched, which is why PataKolmice sets its own
  // fallback.
  if (std::abs(d) <= 1e-5) return false;
  x = (b1 * c2 - b2 * c1) / d;
  y = (a2 * c1 - a1 * c2) / d;
  if (aJenPrimky && t1 == nullptr && t2 == nullptr) return true;
  const Double p1 = ParametrNaUsecce(x1, y1, x2, y2, x, y);
  const Double p2 = ParametrNaUsecce(x3, y3, x4, y4, x, y);
  if (t1) *t1 = p1;
  if (t2) *t2 = p2;
  // x and y are already set even when the answer is false because the point lies outside a
  // segment.
  return aJenPrimky || (p1 >= 0 && p1 <= 1 && p2 >= 0 && p2 <= 1);
}

void PrusecikPrimek(const tPrimkaD& p1, const tPrimkaD& p2, Double& x, Double& y, Boolean& aNalezen) {
  const Double d = p1.aa * p2.bb - p2.aa * p1.bb;
  aNalezen = std::abs(d) > 1e-5;
  if (!aNalezen) return;
  x = (p1.bb * p2.cc - p2.bb * p1.cc) / d;
  y = (p2.aa * p1.cc - p1.aa * p2.cc) / d;
}
