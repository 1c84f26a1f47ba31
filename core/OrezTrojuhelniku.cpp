/*
 * Clips convex polygons by one straight bound at a time, handing the result of each pass to the
 * next. Triangle against triangle uses the three edges of B through OrizniHranou; the rectangle
 * versions share one routine that turns the plane between passes. A point exactly on a bound
 * counts as outside, and the crossing points supply the outline there.
 */
#include "core/OrezTrojuhelniku.h"

#include "core/Primka.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {
bool VlevoOdHrany(const tDoublePoint& z, const tDoublePoint& k, const tDoublePoint& p) {
  return (k.x - z.x) * (p.y - z.y) - (k.y - z.y) * (p.x - z.x) > 0;
}

// One pass of polygon clipping against the half-plane left of the edge z→k.
tArrayOfDoublePoint OrizniHranou(const tArrayOfDoublePoint& aPolygon, const tDoublePoint& z,
                                 const tDoublePoint& k) {
  tArrayOfDoublePoint vysledek;
  if (aPolygon.empty()) return vysledek;
  const auto prusecik = [&](const tDoublePoint& a, const tDoublePoint& b, tDoublePoint& p) {
    return PrusecikUsecek(a.x, a.y, b.x, b.y, z.x, z.y, k.x, k.y, p.x, p.y, nullptr, nullptr, true);
  };
  // Starting from the last vertex brings in the closing edge of the polygon.
  tDoublePoint predchozi = aPolygon.back();
  bool predchoziUvnitr = VlevoOdHrany(z, k, predchozi);
  for (const tDoublePoint& bod : aPolygon) {
    const bool uvnitr = VlevoOdHrany(z, k, bod);
    tDoublePoint p;
    if (uvnitr) {
      if (!predchoziUvnitr && prusecik(predchozi, bod, p)) vysledek.push_back(p);
      vysledek.push_back(bod);
    } else if (predchoziUvnitr) {
      // When no crossing is found, the outside end point stands in for it, so the outline keeps a
      // vertex here.
      vysledek.push_back(prusecik(predchozi, bod, p) ? p : bod);
    }
    predchozi = bod;
    predchoziUvnitr = uvnitr;
  }
  return vysledek;
}
}  // namespace

void PrunikTrojuhelniku(std::span<const tDoublePoint> A, std::span<const tDoublePoint> B,
                        tArrayOfDoublePoint& aBody) {
  assert(A.size() >= 3 && B.size() >= 3);
  // Each of the three passes can add one vertex to a convex polygon, hence at most 6.
  aBody.assign(A.begin(), A.begin() + 3);
  aBody = OrizniHranou(aBody, B[2], B[0]);
  aBody = OrizniHranou(aBody, B[0], B[1]);
  aBody = OrizniHranou(aBody, B[1], B[2]);
}

void OrizniTrojuhelnikObdelnikem(std::span<const tDoublePoint> A, Double x1, Double y1, Double x2,
                                 Double y2, tArrayOfDoublePoint& aBody) {
  assert(A.size() >= 3);
  OrizniKonvexniObdelnikem(A.first(3), x1, y1, x2, y2, aBody);
}

void OrizniKonvexniObdelnikem(std::span<const tDoublePoint> A, Double x1, Double y1, Double x2, Double y2,
                              tArrayOfDoublePoint& aBody) {
  // Each pass keeps x > bound and then turns the plane by -90° so that the next bound
  // becomes the first coordinate again: x > xmin, y > ymin, x < xmax, y < ymax.
  const Double meze[4] = {std::min(x1, x2), std::min(y1, y2), -std::max(x1, x2), -std::max(y1, y2)};
  // A is copied before aBody is touched, so A may be a view of aBody.
  tArrayOfDoublePoint polygon(A.begin(), A.end());
  for (const Double h : meze) {
    tArrayOfDoublePoint vysledek;
    if (!polygon.empty()) {
      const auto naMezi = [h](const tDoublePoint& a, const tDoublePoint& b) {
        // Called only when one end is beyond h and the other is not, so b.x - a.x is not zero.
        return tDoublePoint{h, a.y + (b.y - a.y) * (h - a.x) / (b.x - a.x)};
      };
      tDoublePoint predchozi = polygon.back();
      for (const tDoublePoint& bod : polygon) {
        const bool uvnitr = bod.x > h, predchoziUvnitr = predchozi.x > h;
        if (uvnitr) {
          if (!predchoziUvnitr) vysledek.push_back(naMezi(predchozi, bod));
          vysledek.push_back(bod);
        } else if (predchoziUvnitr) {
          vysledek.push_back(naMezi(predchozi, bod));
        }
        predchozi = bod;
      }
    }
    for (tDoublePoint& b : vysledek) b = {b.y, -b.x};
    polygon = std::move(vysledek);
  }
  aBody.clear();
  if (polygon.empty()) return;
  // A vertex lying on a bound between two inside ones comes out twice, once leaving and once
  // entering. Comparing from the last vertex also catches a repeat across the closing edge; a
  // polygon shrunk to one spot ends up empty.
  tDoublePoint predchozi = polygon.back();
  for (const tDoublePoint& bod : polygon) {
    if (std::abs(bod.x - predchozi.x) > 1e-6 || std::abs(bod.y - predchozi.y) > 1e-6) {
      aBody.push_back(bod);
      predchozi = bod;
    }
  }
}
