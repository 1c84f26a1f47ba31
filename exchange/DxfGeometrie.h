// Vectors and 4×4 matrices of the DXF model. A point is a row vector (x, y, z, 1)
// multiplied from the left, so the translation sits in the fourth row and A × B
// applies A first, then B.
#pragma once

#include "core/Typy.h"

#include <array>
#include <span>

struct tDxfVector {
  Double x = 0, y = 0, z = 0;
  constexpr bool operator==(const tDxfVector&) const = default;
};

using tDxfMatrix = std::array<Double, 16>;
// nullptr stands for the identity.
using tDxfMatrixp = const tDxfMatrix*;

extern const tDxfMatrix IdentityMatrix;

tDxfVector TransformPoint(const tDxfVector& p, const tDxfMatrix& M);
// A length (a radius, a text height) scaled as the matrix scales its x axis.
Double TransformLength(Double d, const tDxfMatrix& M);
Double VectorLength(const tDxfVector& v);
// Divides by the length unless it is 0; returns the length.
Double NormalizeVector(tDxfVector& v);
tDxfVector CrossProduct(const tDxfVector& a, const tDxfVector& b);
// The arbitrary axis algorithm of DXF: the x and y axes of the object coordinate
// system whose normal is N.
void ArbitraryAxes(const tDxfVector& N, tDxfVector& Ax, tDxfVector& Ay);
tDxfMatrix OcsMatrix(const tDxfVector& N);
tDxfMatrix TranslationMatrix(Double x, Double y, Double z);
tDxfMatrix ScaleMatrix(Double sx, Double sy, Double sz);
// Counter-clockwise by θ radians.
tDxfMatrix RotationMatrixZ(Double theta);
tDxfMatrix MultiplyMatrix(const tDxfMatrix& A, const tDxfMatrix& B);
// The unit normal of (a − b) × (b − c); the zero vector for a degenerate triangle.
tDxfVector TriangleNormal(const tDxfVector& a, const tDxfVector& b, const tDxfVector& c);
// The normal of the first three points that differ from each other by at least 1e-6 on
// some axis, in their order; (0, 0, 1) when there are fewer than three such points.
tDxfVector PolygonNormal(std::span<const tDxfVector> aBody);
