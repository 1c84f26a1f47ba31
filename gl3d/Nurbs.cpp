#include "gl3d/Nurbs.h"

#include "canvas/BodoveBuffery.h"

tNurbs::tNurbs(Integer aDegree, Integer aNumberOfControlPoints)
    : Degree(aDegree > 0 ? aDegree : 3),
      ControlPoints(size_t(std::max(aNumberOfControlPoints, 0))),
      Knots(size_t(std::max(aNumberOfControlPoints, 0) + (aDegree > 0 ? aDegree : 3) + 1)),
      Weights(size_t(std::max(aNumberOfControlPoints, 0)), 1.0) {}

tNurbs::tNurbs(Integer aDegree, std::vector<TVector3d> aControlPoints, std::vector<Double> aKnots,
               std::vector<Double> aWeights)
    : Degree(aDegree > 0 ? aDegree : 3),
      ControlPoints(std::move(aControlPoints)),
      Knots(std::move(aKnots)),
      Weights(std::move(aWeights)) {}

void tNurbs::SetControlPoint(Integer aIndex, Double ax, Double ay, Double az) {
  if (aIndex >= 0 && size_t(aIndex) < ControlPoints.size()) ControlPoints[size_t(aIndex)] = {ax, ay, az};
}

void tNurbs::SetKnot(Integer aIndex, Double aValue) {
  if (aIndex >= 0 && size_t(aIndex) < Knots.size()) Knots[size_t(aIndex)] = aValue;
}

void tNurbs::SetWeight(Integer aIndex, Double aValue) {
  if (aIndex >= 0 && size_t(aIndex) < Weights.size()) Weights[size_t(aIndex)] = aValue;
}

Boolean tNurbs::ParamsOk() const {
  const size_t n = ControlPoints.size();
  return size_t(Degree) < n && Knots.size() == n + size_t(Degree) + 1 && Weights.size() == n;
}

// Cox–de Boor; the last parameter value belongs to the last span.
Double tNurbs::Baze(Integer i, Integer d, Double u) const {
  const auto k = [this](Integer j) { return Knots[size_t(j)]; };
  if (d == 0) {
    if (k(i) <= u && u < k(i + 1)) return 1;
    return size_t(i + 1) >= ControlPoints.size() && k(i + 1) <= u + 1e-7 ? 1 : 0;
  }
  Double a = 0, b = 0;
  if (u != k(i) && k(i + d) - k(i) > 0) a = (u - k(i)) / (k(i + d) - k(i)) * Baze(i, d - 1, u);
  if (u != k(i + d + 1) && k(i + d + 1) - k(i + 1) > 0)
    b = (k(i + d + 1) - u) / (k(i + d + 1) - k(i + 1)) * Baze(i + 1, d - 1, u);
  return a + b;
}

void tNurbs::ZobrazDynAxyz(tmglDynAxyz_D& Cil) const {
  if (!ParamsOk()) return;
  const Integer n = Integer(ControlPoints.size()), p = Degree;
  for (Integer s = p; s < n; ++s) {
    const Double L = Knots[size_t(s) + 1] - Knots[size_t(s)];
    if (L <= 0) continue;
    for (Integer j = s == p ? 0 : 1; j <= Jemnost; ++j) {
      const Double u = Knots[size_t(s)] + L * j / Jemnost;
      TVector3d bod(0);
      Double W = 0;
      for (Integer i = s - p; i <= s; ++i) {
        const Double c = Baze(i, p, u) * Weights[size_t(i)];
        W += c;
        bod += c * ControlPoints[size_t(i)];
      }
      if (W <= 0) continue;
      bod /= W;
      Cil.LineToXYZ(bod.x, bod.y, bod.z);
    }
  }
}
