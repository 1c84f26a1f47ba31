// Space geometry: planes through points and vectors, helpers on single-precision
// 3D vectors.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Vektory3D.h"

#include <span>

void RovinaZeTriBodu(Double x1, Double y1, Double z1, Double x2, Double y2, Double z2, Double x3,
                     Double y3, Double z3, Double& aa, Double& bb, Double& cc, Double& dd);
// The plane through the origin spanned by u and v.
void RovinaZeDvouVektoru(Double ux, Double uy, Double uz, Double vx, Double vy, Double vz, Double& aa,
                         Double& bb, Double& cc, Double& dd);

TVector3f KolmyVektor3f(const TVector3f& v);
// s and t with u = s·a + t·b; (1, 0) when no case of the decomposition applies.
void RozlozVektor3f(const TVector3f& u, const TVector3f& a, const TVector3f& b, Single& s, Single& t);
TVector3f PrumerBodu3f(std::span<const TVector3f> aBody);
void NormalaTrojuhelnikuF(TVector3f& N, const TVector3f& A, const TVector3f& B, const TVector3f& C);
void NormalaTrojuhelnikuD(TVector3f& N, const TVector3d& A, const TVector3d& B, const TVector3d& C);
