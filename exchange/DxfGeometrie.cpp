/*
 * Affine algebra for placing DXF entities: functions without shared state that build matrices,
 * chain them and run points through them. ArbitraryAxes turns a normal into two axes, and
 * OcsMatrix stacks these and the normal as rows, so TransformPoint with that matrix carries object
 * coordinates into world coordinates. Triangle normals come from cross products of edges, so
 * reversing the order of the points flips them.
 */
#include "exchange/DxfGeometrie.h"

#include <algorithm>
#include <cmath>

const tDxfMatrix IdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

tDxfVector TransformPoint(const tDxfVector& p, const tDxfMatrix& M) {
  return {p.x * M[0] + p.y * M[4] + p.z * M[8] + M[12], p.x * M[1] + p.y * M[5] + p.z * M[9] + M[13],
          p.x * M[2] + p.y * M[6] + p.z * M[10] + M[14]};
}

// Runs the vector (d, 0, 0) through the matrix without its translation, so the sign of d is lost:
// 2 and −2 both give 6 under ScaleMatrix(3, 1, 1).
Double TransformLength(Double d, const tDxfMatrix& M) {
  return std::sqrt((d * M[0]) * (d * M[0]) + (d * M[1]) * (d * M[1]) + (d * M[2]) * (d * M[2]));
}

Double VectorLength(const tDxfVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Double NormalizeVector(tDxfVector& v) {
  const Double d = VectorLength(v);
  if (d != 0) v = {v.x / d, v.y / d, v.z / d};
  return d;
}

tDxfVector CrossProduct(const tDxfVector& a, const tDxfVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void ArbitraryAxes(const tDxfVector& N, tDxfVector& Ax, tDxfVector& Ay) {
  constexpr Double mez = 1.0 / 64;
  // Near the z axis the cross product with z would almost vanish, so y steps in: N = (0, 0, 1)
  // gives Ax = (1, 0, 0) and Ay = (0, 1, 0).
  if (std::abs(N.x) < mez && std::abs(N.y) < mez)
    Ax = CrossProduct({0, 1, 0}, N);
  else
    Ax = CrossProduct({0, 0, 1}, N);
  NormalizeVector(Ax);
  Ay = CrossProduct(N, Ax);
  NormalizeVector(Ay);
}

tDxfMatrix OcsMatrix(const tDxfVector& N) {
  tDxfVector ax, ay;
  ArbitraryAxes(N, ax, ay);
  // N goes in as given; only the two axes were brought to unit length, so a longer N also
  // stretches z.
  return {ax.x, ax.y, ax.z, 0, ay.x, ay.y, ay.z, 0, N.x, N.y, N.z, 0, 0, 0, 0, 1};
}

tDxfMatrix TranslationMatrix(Double x, Double y, Double z) {
  tDxfMatrix m = IdentityMatrix;
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

tDxfMatrix ScaleMatrix(Double sx, Double sy, Double sz) {
  return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1};
}

tDxfMatrix RotationMatrixZ(Double theta) {
  const Double c = std::cos(theta), s = std::sin(theta);
  return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

tDxfMatrix MultiplyMatrix(const tDxfMatrix& A, const tDxfMatrix& B) {
  tDxfMatrix r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      Double s = 0;
      for (int k = 0; k < 4; ++k) s += A[i * 4 + k] * B[k * 4 + j];
      r[i * 4 + j] = s;
    }
  return r;
}

tDxfVector TriangleNormal(const tDxfVector& a, const tDxfVector& b, const tDxfVector& c) {
  tDxfVector n = CrossProduct({a.x - b.x, a.y - b.y, a.z - b.z}, {b.x - c.x, b.y - c.y, b.z - c.z});
  NormalizeVector(n);
  return n;
}

tDxfVector PolygonNormal(std::span<const tDxfVector> aBody) {
  constexpr Double mez = 1e-6;
  auto lisiSe = [](const tDxfVector& p, const tDxfVector& q) {
    return std::abs(p.x - q.x) >= mez || std::abs(p.y - q.y) >= mez || std::abs(p.z - q.z) >= mez;
  };
  std::array<tDxfVector, 3> vybrane;
  size_t n = 0;
  for (const tDxfVector& p : aBody) {
    if (n == 3) break;
    // With nothing chosen yet all_of is true, so the first point is taken; repeated vertices after
    // it are passed over.
    if (std::all_of(vybrane.begin(), vybrane.begin() + static_cast<std::ptrdiff_t>(n),
                    [&](const tDxfVector& q) { return lisiSe(p, q); }))
      vybrane[n++] = p;
  }
  if (n < 3) return {0, 0, 1};
  return TriangleNormal(vybrane[0], vybrane[1], vybrane[2]);
}
