// The curved DXF entities CIRCLE, ARC and ELLIPSE, and the elliptic arc every curve of
// the model is drawn with: 20 segments in the plan and 40 in 3D whatever its size or sweep.
#pragma once

#include "exchange/DxfObjekt.h"

class tDxfCircle : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 2; }
  // Only the centre counts.
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  tDxfVector Center;
  Double Radius = 0;
};

// Angles in degrees, counter-clockwise from the x axis of the object coordinate system.
class tDxfArc : public tDxfCircle {
public:
  using tDxfCircle::tDxfCircle;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 15; }
  // The two end points.
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  Double StartAngle = 0, EndAngle = 0;
};

// MajorAxis is the end of the major axis relative to the centre; the angles are
// parameters in radians.
class tDxfEllipse : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  // R12 and older know no ellipse: an open POLYLINE of 65 vertices stands in for it.
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 3; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  tDxfVector Center, MajorAxis;
  Double Ratio = 0, StartAngle = 0, EndAngle = 0;
};

// A point of the elliptic arc with centre C, major axis A and axis ratio r at parameter t.
tDxfVector BodOblouku(const tDxfVector& C, const tDxfVector& A, Double r, Double t);
// The arc from t0 counter-clockwise to t1 through M, as a polyline of 21 points; in
// OpenGL one line strip of 41 points, the colour set by the caller.
void ZobrazOblouk(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, Double r, Double t0,
                  Double t1);
void ZobrazOblouk_GL(const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, Double r, Double t0, Double t1);
