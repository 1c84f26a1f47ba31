// Rational B-spline curves (DXF splines), evaluated span by span into a point buffer.
#pragma once

#include "core/Typy.h"
#include "core/Vektory3D.h"

#include <vector>

class tmglDynAxyz_D;

class tNurbs {
public:
  // Degree 0 or less means 3; every weight 1.
  tNurbs(Integer aDegree, Integer aNumberOfControlPoints);
  tNurbs(Integer aDegree, std::vector<TVector3d> aControlPoints, std::vector<Double> aKnots,
         std::vector<Double> aWeights);

  // Indexes outside the arrays are ignored.
  void SetControlPoint(Integer aIndex, Double ax, Double ay, Double az);
  void SetKnot(Integer aIndex, Double aValue);
  void SetWeight(Integer aIndex, Double aValue);
  // Fewer control points than the degree, or knots and weights of the wrong count, draw nothing.
  Boolean ParamsOk() const;
  // Appends the curve, 20 points a knot span, through LineToXYZ.
  void ZobrazDynAxyz(tmglDynAxyz_D& Cil) const;

private:
  Double Baze(Integer i, Integer d, Double u) const;

  Integer Degree;
  Integer Jemnost = 20;
  std::vector<TVector3d> ControlPoints;
  std::vector<Double> Knots;
  std::vector<Double> Weights;
};
