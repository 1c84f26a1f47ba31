#include "constructions/Deleni.h"

#include "core/OmezenePocty.h"

#include <cmath>

std::vector<tBod> DeliciBodyTetivami(const std::vector<tBod>& Cara, Double aKrok) {
  std::vector<tBod> o;
  if (Cara.empty() || aKrok <= 0) return o;
  tBod P = Cara[0];
  o.push_back(P);
  // Rounding must not lose a point that falls on a run's end.
  const Double tolerance = aKrok * 1e-9;
  size_t i = 0;
  Double t0 = 0;  // where on run i the search goes on
  // A step far too short for the line (a damaged file) stops at the most points a line
  // could ever show apart.
  while (i + 1 < Cara.size() && o.size() < static_cast<size_t>(NejvicOpakovani)) {
    const tBod A = Cara[i], B = Cara[i + 1];
    const Double dx = B.xx - A.xx, dy = B.yy - A.yy, a = dx * dx + dy * dy;
    if (a <= 0) {
      ++i, t0 = 0;
      continue;
    }
    // |A + t·(B − A) − P| = aKrok, the larger root past t0.
    const Double fx = A.xx - P.xx, fy = A.yy - P.yy;
    const Double b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - aKrok * aKrok;
    const Double disk = b * b - 4 * a * c;
    if (disk < 0) {
      ++i, t0 = 0;
      continue;
    }
    const Double t = (-b + std::sqrt(disk)) / (2 * a);
    if (t < t0 - 1e-12 || t > 1 + tolerance / std::sqrt(a)) {
      ++i, t0 = 0;
      continue;
    }
    P = t >= 1 ? B : tBod{A.xx + t * dx, A.yy + t * dy};
    o.push_back(P);
    t0 = t;
    if (t >= 1) ++i, t0 = 0;
  }
  return o;
}

std::vector<tPoleRuseku> RozdelUseky(const std::vector<tBod>& Cara, Double aSirka) {
  std::vector<tPoleRuseku> o;
  for (size_t i = 0; i + 1 < Cara.size(); ++i) {
    const tBod A = Cara[i], B = Cara[i + 1];
    const Double b = std::hypot(B.xx - A.xx, B.yy - A.yy);
    if (b <= 0) continue;
    Integer n = 1;
    if (aSirka > 0) n = std::max<Integer>(1, OmezenyPocet(std::ceil(b / aSirka - 0.5)));
    for (Integer k = 0; k < n; ++k) {
      const Double t1 = Double(k) / n, t2 = Double(k + 1) / n;
      o.push_back({{A.xx + (B.xx - A.xx) * t1, A.yy + (B.yy - A.yy) * t1},
                   k + 1 == n ? B : tBod{A.xx + (B.xx - A.xx) * t2, A.yy + (B.yy - A.yy) * t2}});
    }
  }
  return o;
}
