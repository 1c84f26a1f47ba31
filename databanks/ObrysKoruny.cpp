/*
 * Turns the shape points of a plant record into the polyline of one side of its crown, starting at
 * the top of the axis. Each point pulls a quadratic arc that runs between the midpoints to its
 * neighbours, and the last arc comes back to the axis.
 */
#include "databanks/ObrysKoruny.h"

#include <algorithm>
#include <cmath>

std::vector<TVector3f> SpoctiObrysKoruny(const tTvar& aTvar, Double aPolomer, Double aVyska, Integer aSegmentu) {
  std::vector<TVector3f> body{{0, Single(aVyska), 0}};
  const int n = std::min<int>(aTvar.Pocet, 5);
  // Widths and heights are signed percent.
  auto x = [&](int i) { return Double(int8_t(aTvar.x[i - 1])); };
  auto y = [&](int i) { return Double(int8_t(aTvar.y[i - 1])); };
  // No points, or a first point at the foot, leave no crown to outline.
  if (n == 0 || y(1) >= 100) return body;
  Double X = 0;
  for (int i = 1; i <= n; ++i) X = std::max(X, x(i));
  const int k = std::max(1, aSegmentu / n);
  // Stretches the heights so that the first point lands on aVyska and 100 on the ground: with y(1)
  // = 20, F is 1.25 and a point at 60 gets half of aVyska.
  const Double F = 100 / (100 - y(1));
  auto vyska = [&](int i) { return aVyska - (y(i) - y(1)) * F / 100 * aVyska; };
  auto polomer = [&](int i) { return X > 0 ? x(i) * (100 / X) / 100 * aPolomer : 0; };
  Double zx = 0, zy = aVyska, px0 = 0, py0 = aVyska;
  auto stejne = [](Double a, Double b) { return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(a)); };
  for (int i = 1; i <= n; ++i) {
    const Double cx = polomer(i), cy = vyska(i);
    const Double kx = i < n ? (cx + polomer(i + 1)) / 2 : 0, ky = i < n ? (cy + vyska(i + 1)) / 2 : cy;
    for (int j = 1; j <= k; ++j) {
      const Double t = Double(j) / k, u = 1 - t;
      const Double px = u * u * zx + 2 * u * t * cx + t * t * kx, py = u * u * zy + 2 * u * t * cy + t * t * ky;
      if (stejne(px, px0) && stejne(py, py0)) continue;
      body.push_back({Single(px), Single(py), 0});
      px0 = px, py0 = py;
    }
    zx = kx, zy = ky;
  }
  return body;
}
