/*
 * Measures distances in the plane from line equations, dot products and cross products. The line
 * functions share one signed distance, whose sign tells the side and which the unsigned forms
 * strip. Polyline and segment-to-segment distances are the least of several point-to-segment ones,
 * so they take absolute values before comparing.
 */
#include "core/Vzdalenosti.h"

#include "core/Primka.h"

#include <algorithm>
#include <cmath>

Double OrientovanaVzdalenostOdPrimkyRovnice(Double px, Double py, Double a, Double b, Double c) {
  // With both coefficients zero there is no line, and the division below would be by zero.
  // Otherwise 3x + 4y - 10 = 0 and the point (6, 3) give 20 / 5 = 4.
  if (a == 0 && b == 0) return 0;
  return (a * px + b * py + c) / std::sqrt(a * a + b * b);
}

Double VzdalenostBoduOdPrimkyRovnice(Double px, Double py, Double a, Double b, Double c) {
  return std::abs(OrientovanaVzdalenostOdPrimkyRovnice(px, py, a, b, c));
}

Double OrientovanaVzdalenostOdPrimky(Double px, Double py, Double x1, Double y1, Double x2, Double y2) {
  Double a, b, c;
  PrimkaDvemaBody(x1, y1, x2, y2, a, b, c);
  return OrientovanaVzdalenostOdPrimkyRovnice(px, py, a, b, c);
}

Double VzdalenostBoduOdPrimky(Double x1, Double y1, Double x2, Double y2, Double px, Double py) {
  return std::abs(OrientovanaVzdalenostOdPrimky(px, py, x1, y1, x2, y2));
}

Double VzdalenostBoduOdUsecky(Double x1, Double y1, Double x2, Double y2, Double px, Double py,
                              Integer aKonce) {
  const Double dx = x2 - x1, dy = y2 - y1;
  const Double o = dx * dx + dy * dy;
  if (o != 0) {
    // The point's foot on the line as a fraction of the segment. For (0,0)-(10,0) and the point
    // (3,4) t is 0.3 and the result 4; for (3,-4) it is -4.
    const Double t = (dx * (px - x1) + dy * (py - y1)) / o;
    if (t >= 0 && t <= 1) return (dx * (py - y1) - dy * (px - x1)) / std::sqrt(o);
  }
  // A segment of no length is a point, whatever ends are allowed.
  if (o == 0) return std::hypot(px - x1, py - y1);
  if (aKonce == 0) return VzdalenostNeplati;
  // Larger than any square expected here, so the minimum picks the allowed end. For (0,0)-(10,0)
  // and (13,4) both ends give 5, the first end alone the root of 185.
  constexpr Double Zakazany = 1e20 * 1e20;
  const Double d1 = (aKonce & vuPrvniKonec) ? CtverecVelikosti(px - x1, py - y1) : Zakazany;
  const Double d2 = (aKonce & vuDruhyKonec) ? CtverecVelikosti(px - x2, py - y2) : Zakazany;
  return std::sqrt(std::min(d1, d2));
}

Double VzdalenostBoduOdLomeneCary(const tArrayOfDoublePoint& aBody, Double px, Double py,
                                  Boolean aUzavrena) {
  if (aBody.empty()) return VzdalenostNeplati;
  if (aBody.size() == 1) return std::hypot(px - aBody[0].x, py - aBody[0].y);
  // Also the upper limit of the result: a line farther away than this still gives
  // VzdalenostNeplati.
  Double nejmensi = VzdalenostNeplati;
  const auto zkus = [&](const tDoublePoint& a, const tDoublePoint& b) {
    nejmensi = std::min(nejmensi, std::abs(VzdalenostBoduOdUsecky(a.x, a.y, b.x, b.y, px, py, vuObaKonce)));
  };
  if (aUzavrena) zkus(aBody.back(), aBody.front());
  for (size_t i = 1; i < aBody.size(); ++i) zkus(aBody[i - 1], aBody[i]);
  return nejmensi;
}

Double VzdalenostUsecek(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3, Double x4,
                        Double y4) {
  Double x, y;
  if (PrusecikUsecek(x1, y1, x2, y2, x3, y3, x4, y4, x, y, nullptr, nullptr, false)) return 0;
  const auto d = [](Double ax, Double ay, Double bx, Double by, Double px, Double py) {
    return std::abs(VzdalenostBoduOdUsecky(ax, ay, bx, by, px, py, vuObaKonce));
  };
  // When segments do not meet, their shortest distance touches an end point of one of them, so
  // four checks are enough.
  return std::min({d(x1, y1, x2, y2, x3, y3), d(x1, y1, x2, y2, x4, y4), d(x3, y3, x4, y4, x1, y1),
                   d(x3, y3, x4, y4, x2, y2)});
}

void NejblizsiBodUsecky(Double px, Double py, Double x1, Double y1, Double x2, Double y2, Double& X,
                        Double& Y, Double& aVzdalenostSqr) {
  aVzdalenostSqr = 1e20;
  X = x1;
  Y = y1;
  if (x1 != x2 || y1 != y2) {
    Double fx, fy, t = -1;
    // The second line runs from the point at a right angle to the segment; its crossing is the
    // foot, taken only when it lies between the ends.
    if (PrusecikUsecek(x1, y1, x2, y2, px, py, px - (y2 - y1), py + (x2 - x1), fx, fy, &t, nullptr,
                       true) &&
        t >= 0 && t <= 1) {
      X = fx;
      Y = fy;
      aVzdalenostSqr = CtverecVelikosti(px - fx, py - fy);
    }
  }
  for (const auto& [kx, ky] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    const Double d = CtverecVelikosti(px - kx, py - ky);
    // A foot already found stays on a tie. If both ends are 1e10 or more away and no foot was
    // found, the first end and 1e20 remain.
    if (d < aVzdalenostSqr) {
      X = kx;
      Y = ky;
      aVzdalenostSqr = d;
    }
  }
}

Boolean BodVTrojuhelniku(Double px, Double py, Double x1, Double y1, Double x2, Double y2, Double x3,
                         Double y3) {
  // Corners given clockwise make the inside negative, so inner points are then refused.
  return OrientovanaVzdalenostOdPrimky(px, py, x1, y1, x2, y2) >= 0 &&
         OrientovanaVzdalenostOdPrimky(px, py, x2, y2, x3, y3) >= 0 &&
         OrientovanaVzdalenostOdPrimky(px, py, x3, y3, x1, y1) >= 0;
}

Double OrientaceTriBodu(Double ax, Double ay, Double bx, Double by, Double cx, Double cy) {
  // Twice the signed area of the triangle: (0,0), (1,0), (0,1) give 1, and swapping the last two
  // gives -1. Points in one line give 0.
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

Double VektorovySoucin2D(Double a, Double b, Double c, Double d) { return a * d - b * c; }

Double ObsahTrojuhelniku(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3) {
  // The absolute value makes the order of corners irrelevant; (0,0), (4,0), (0,3) give 12 / 2 = 6.
  return std::abs(x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2;
}

Boolean BodZaKoncemUsecky(Double x1, Double y1, Double x2, Double y2, Double px, Double py) {
  // A dot product taken from the second end, so a point level with that end, or a segment of no
  // length, gives 0 and false.
  return (x2 - x1) * (px - x2) + (y2 - y1) * (py - y2) > 0;
}

Double CtverecVelikosti(Double x, Double y) { return x * x + y * y; }
