// DXF splines: NURBS curves by degree, knots, control points and weights, with the
// fit points, tangents and tolerances kept for writing back. The curve is drawn from
// the control points; its extents are those of the control polygon. A spline given by
// fit points only is drawn as the cubic curve through them, its extents theirs.
#pragma once

#include "exchange/DxfObjekt.h"

#include <algorithm>

class tmglDynAxyz_D;


// Values of a group code that repeats once per element of a list, kept up to the count
// announced before them; values before the count or beyond it are dropped.
template <class T>
struct tDxfOhlasenySeznam {
  std::vector<T> Hodnoty;
  Integer Ohlaseno = 0;
  Integer Akt = -1;

  void Ohlas(Integer aPocet) {
    Ohlaseno = std::max(aPocet, 0);
    Hodnoty.clear();
    Akt = -1;
  }
  // The next element; nullptr beyond the count.
  T* Dalsi() {
    if (Akt + 1 >= Ohlaseno) return nullptr;
    ++Akt;
    Hodnoty.resize(static_cast<size_t>(Akt) + 1);
    return &Hodnoty.back();
  }
  // The element being read; nullptr before the first.
  T* Aktualni() { return Akt >= 0 && static_cast<size_t>(Akt) < Hodnoty.size() ? &Hodnoty[static_cast<size_t>(Akt)] : nullptr; }
  const T* Aktualni() const { return const_cast<tDxfOhlasenySeznam*>(this)->Aktualni(); }
};

// Splines of higher degree are drawn as nothing: evaluating their basis costs 2^degree.
constexpr Integer DxfNejvyssiStupenSplinu = 11;

// Group codes of a spline's degree, counts and weights, which a SPLINE entity and a
// spline edge of a hatch give differently.
struct tDxfKodySplinu {
  Integer Stupen, PocetUzlu, PocetRidicichBodu, PocetProlozenychBodu, Vaha;
};

// What a SPLINE and a spline edge of a hatch hold.
struct tDxfDataSplinu {
  // False for a code that is none of the spline's.
  Boolean CtiHodnotu(const tDxfReader& r, const tDxfKodySplinu& aKody);
  // The curve into aCil, 20 points a knot span; nothing when the counts do not fit
  // together. Knots the file lacks count as 0, weights as 1. Without control points
  // the curve through the fit points, 20 points between two of them.
  void ZobrazDynAxyz(tmglDynAxyz_D& aCil) const;
  void PridejRidiciBody(tDxfLimits* Limits, tDxfMatrixp Matrix) const;
  // A weight other than 1.
  Boolean Racionalni() const;

  SmallInt Degree = 3;
  tDxfVector StartTangent, EndTangent;
  // Counts as the file announced them; the lists hold what it gave.
  tDxfOhlasenySeznam<Double> KnotValues;
  tDxfOhlasenySeznam<tDxfVector> ControlPoints;
  tDxfOhlasenySeznam<tDxfVector> FitPoints;
  tDxfOhlasenySeznam<Double> Weights;
};

class tDxfSpline : public tDxfEntity, public tDxfDataSplinu {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  // Weights only when one differs from 1, all before the control points.
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 12; }
  // The control points.
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  Byte Flags = 0;
  Double KnotTolerance = 0, ControlPointTolerance = 0, FitTolerance = 0;
};
