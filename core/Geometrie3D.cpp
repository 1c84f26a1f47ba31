/*
 * Closed formulas for planes, vector decomposition, centroids and triangle normals, with no shared
 * state. The plane routines work in Double and return unnormalised coefficients, while the vector
 * helpers compute in Single; NormalaTrojuhelnikuD narrows its points and leaves the work to
 * NormalaTrojuhelnikuF.
 */
#include "core/Geometrie3D.h"

#include <cmath>
#include <glm/geometric.hpp>

void RovinaZeTriBodu(Double x1, Double y1, Double z1, Double x2, Double y2, Double z2, Double x3,
                     Double y3, Double z3, Double& aa, Double& bb, Double& cc, Double& dd) {
  // (1,0,0), (0,1,0) and (0,0,1) give 1, 1, 1, -1, the plane x + y + z - 1 = 0. Points on one line
  // give zero normal coefficients and so no plane.
  aa = y1 * (z2 - z3) - z1 * (y2 - y3) + (y2 * z3 - z2 * y3);
  bb = -(x1 * (z2 - z3) - z1 * (x2 - x3) + (x2 * z3 - z2 * x3));
  cc = x1 * (y2 - y3) - y1 * (x2 - x3) + (x2 * y3 - y2 * x3);
  dd = -(x1 * (y2 * z3 - z2 * y3) - y1 * (x2 * z3 - z2 * x3) + z1 * (x2 * y3 - y2 * x3));
}

void RovinaZeDvouVektoru(Double ux, Double uy, Double uz, Double vx, Double vy, Double vz, Double& aa,
                         Double& bb, Double& cc, Double& dd) {
  aa = uy * vz - uz * vy;
  bb = uz * vx - ux * vz;
  cc = ux * vy - uy * vx;
  dd = 0;
}

TVector3f KolmyVektor3f(const TVector3f& v) {
  if (v.x == 0 && v.y == 0) return {v.z, 0, 0};
  if (v.y == 0 && v.z == 0) return {0, v.x, 0};
  if (v.x == 0 && v.z == 0) return {0, 0, v.y};
  // The product with v is xyz + xyz - 2xyz = 0. Along an axis all three terms would vanish, hence
  // the cases above; a zero v still gives zero.
  return {v.y * v.z, v.x * v.z, -2 * v.x * v.y};
}

// Each case solves two of the three components, picking a pair whose divisors are not near zero.
// The remaining component is not compared, so u has to lie in the plane of a and b.
void RozlozVektor3f(const TVector3f& u, const TVector3f& a, const TVector3f& b, Single& s, Single& t) {
  // Every product is a Single before it is tested, so the cases match single-precision data.
  const auto nula = [](Single h) { return std::abs(h) <= 1e-7f; };
  const Single ux = u.x, uy = u.y, uz = u.z, ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y,
               bz = b.z;
  s = 0;
  t = 0;
  const Single axby = ax * by;
  if (nula(bx) && !nula(ax) && !nula(by) && !nula(axby)) {
    s = ux / ax;
    t = (ax * uy - ay * ux) / axby;
    return;
  }
  const Single C = ay * bx - ax * by;
  if (!nula(C) && !nula(bx)) {
    s = (bx * uy - by * ux) / C;
    t = (ay * ux - ax * uy) / C;
    return;
  }
  if (nula(ax) && nula(ay) && nula(bx) && nula(ux) && !nula(az) && !nula(by)) {
    s = (by * uz - bz * uy) / (az * by);
    t = uy / by;
    return;
  }
  if (nula(ax) && nula(ay) && !nula(bx) && !nula(az)) {
    s = (bx * uz - bz * ux) / (az * bx);
    t = ux / bx;
    return;
  }
  if (nula(bx) && nula(by) && !nula(ax) && !nula(bz)) {
    s = ux / ax;
    t = (ax * uz - az * ux) / (ax * bz);
    return;
  }
  const Single K = az * bx - ax * bz;
  if (!nula(ax) && !nula(bx) && !nula(K)) {
    s = (bx * uz - bz * ux) / K;
    t = (az * ux - ax * uz) / K;
    return;
  }
  if (nula(ax) && nula(bx) && nula(by) && nula(ux) && !nula(ay) && !nula(bz)) {
    s = uy / ay;
    t = (ay * uz - az * uy) / (ay * bz);
    return;
  }
  const Single T = az * by - ay * bz;
  if (nula(ax) && nula(bx) && nula(ux) && !nula(by) && !nula(ay) && !nula(T)) {
    s = (by * uz - bz * uy) / T;
    t = (az * uy - ay * uz) / T;
    return;
  }
  s = 1;
  t = 0;
}

TVector3f PrumerBodu3f(std::span<const TVector3f> aBody) {
  TVector3f soucet{0, 0, 0};
  // Returning here avoids dividing by a size of zero.
  if (aBody.empty()) return soucet;
  for (const TVector3f& b : aBody) soucet += b;
  return soucet / static_cast<Single>(aBody.size());
}

void NormalaTrojuhelnikuF(TVector3f& N, const TVector3f& A, const TVector3f& B, const TVector3f& C) {
  // N points to the side from which A, B, C run counterclockwise. The points must not lie on one
  // line, where the cross product has no direction.
  N = glm::normalize(glm::cross(A - B, B - C));
}

void NormalaTrojuhelnikuD(TVector3f& N, const TVector3d& A, const TVector3d& B, const TVector3d& C) {
  NormalaTrojuhelnikuF(N, TVector3f(A), TVector3f(B), TVector3f(C));
}
