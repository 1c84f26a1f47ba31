// Boundary paths of a DXF hatch: a polyline path (vertices with bulges) or an edge
// path of lines, circular arcs, elliptic arcs and splines. A path reads the group codes
// it claims, turns itself into a ring of points and writes itself back.
#pragma once

#include "exchange/DxfSpline.h"

class tDxfHatchBoundary {
public:
  virtual ~tDxfHatchBoundary() = default;
  // Takes one pair of the hatch's data.
  virtual void AddValue(const tDxfReader& r) = 0;
  // Whether the pair of aGroupCode still belongs to this path.
  virtual Boolean NeedsAnotherValue(Integer aGroupCode) const = 0;
  // Appends the path's points (x, y, z of the object coordinate system).
  virtual void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const = 0;
  virtual void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const = 0;
  // From group 92 on.
  virtual void Save(tDxfWriter& w) const = 0;
  // A path that cannot be drawn makes its hatch undrawable.
  virtual Boolean BoundaryIsOk() const = 0;
};

struct tDxfHatchBoundary_PolylineRecord {
  Double VertexX = 0, VertexY = 0, Bulge = 0;
};

class tDxfHatchBoundary_Polyline : public tDxfHatchBoundary {
public:
  void AddValue(const tDxfReader& r) override;
  Boolean NeedsAnotherValue(Integer aGroupCode) const override;
  // 20 chords for a bulged segment; closed paths begin with their closing segment.
  void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const override;
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Save(tDxfWriter& w) const override;
  Boolean BoundaryIsOk() const override { return Vertices.Hodnoty.size() >= 2; }

  Boolean HasBulge = false;
  Boolean IsClosed = false;
  // The bulge belongs to the segment that starts at the vertex.
  tDxfOhlasenySeznam<tDxfHatchBoundary_PolylineRecord> Vertices;
};

// One edge of an edge path; its type is group 72 of the path.
class tDxfHatchBoundary_EdgeBasicRecord {
public:
  virtual ~tDxfHatchBoundary_EdgeBasicRecord() = default;
  virtual void AddValue(const tDxfReader& r) = 0;
  virtual Boolean NeedsAnotherValue(Integer aGroupCode) const = 0;
  virtual void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {}
  virtual void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const = 0;
  // From group 72 on.
  virtual void Save(tDxfWriter& w) const = 0;
};

class tDxfHatchBoundary_EdgeLine : public tDxfHatchBoundary_EdgeBasicRecord {
public:
  void AddValue(const tDxfReader& r) override;
  Boolean NeedsAnotherValue(Integer k) const override { return k == 10 || k == 11 || k == 20 || k == 21; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const override;
  void Save(tDxfWriter& w) const override;

  tDxfVector St, En;
};

// Angles in degrees; a clockwise arc runs mirrored about the horizontal through its centre.
class tDxfHatchBoundary_EdgeArc : public tDxfHatchBoundary_EdgeBasicRecord {
public:
  void AddValue(const tDxfReader& r) override;
  Boolean NeedsAnotherValue(Integer k) const override;
  // 41 points.
  void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const override;
  void Save(tDxfWriter& w) const override;

  tDxfVector Center;
  Double Radius = 0, StartAngle = 0, EndAngle = 0;
  Boolean CounterClockwise = false;
};

class tDxfHatchBoundary_EdgeEllipse : public tDxfHatchBoundary_EdgeArc {
public:
  void AddValue(const tDxfReader& r) override;
  void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const override;
  void Save(tDxfWriter& w) const override;

  // End of the major axis relative to the centre; the minor axis is Ratio times as long.
  tDxfVector MajorAxis;
  Double Ratio = 0;
};

// Fit points and tangents are kept, not written: the control points give the curve.
class tDxfHatchBoundary_EdgeSpline : public tDxfHatchBoundary_EdgeBasicRecord, public tDxfDataSplinu {
public:
  void AddValue(const tDxfReader& r) override;
  Boolean NeedsAnotherValue(Integer k) const override;
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override { PridejRidiciBody(Limits, Matrix); }
  void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const override { tDxfDataSplinu::ZobrazDynAxyz(aDest); }
  void Save(tDxfWriter& w) const override;
};

class tDxfHatchBoundary_Edges : public tDxfHatchBoundary {
public:
  void AddValue(const tDxfReader& r) override;
  Boolean NeedsAnotherValue(Integer aGroupCode) const override;
  // Nothing unless every announced edge arrived.
  void ZobrazDynAxyz(tmglDynAxyz_D& aDest) const override;
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Save(tDxfWriter& w) const override;
  // False once an edge of an unknown type was met.
  Boolean BoundaryIsOk() const override { return fLoadingOk; }

  // An entry stays empty for an edge of an unknown type.
  tDxfOhlasenySeznam<std::unique_ptr<tDxfHatchBoundary_EdgeBasicRecord>> Edges;

private:
  Boolean fLoadingOk = true;
};
