/*
 * Reads, saves, caches and draws circles, arcs and ellipses. For drawing, all three are reduced to
 * one form: a centre, a major axis vector, an axis ratio and a range of parameters in radians,
 * which BodyOblouku turns into evenly spaced points for the canvas or for OpenGL. Arcs keep
 * degrees as the file has them and convert them at the moment of use, while ellipses hold radians
 * throughout. The extrusion is applied through GetExtrudedMatrix, so the points themselves are
 * computed in object coordinates.
 */
#include "exchange/DxfOblouky.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfHladiny.h"
#include "exchange/DxfGl.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfLomenice.h"
#include "exchange/DxfZapis.h"

#include <GL/gl.h>
#include <cmath>
#include <numbers>

namespace {

// Numbers of segments; the points drawn are one more.
constexpr Integer SegmentuOblouku2D = 20;
constexpr Integer SegmentuOblouku3D = 40;
// Vertices, not segments: 65 vertices make 64 steps.
constexpr Integer VrcholuElipsyR12 = 65;

// An end before the start means that the arc passes through zero: from 350 to 10 degrees the
// difference of -340 becomes a sweep of 20. Equal angles give 0 and not a full turn, which is why
// the circle passes 0 and 2π. One turn at most is added.
Double Sweep(Double t0, Double t1) {
  Double d = t1 - t0;
  if (d < 0) d += 2 * std::numbers::pi;
  return d;
}

// The n + 1 points of the arc from t0 counter-clockwise to t1 through M, each to aBod.
template <class F>
void BodyOblouku(const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, Double r, Double t0, Double t1,
                 Integer n, F aBod) {
  // In the xy plane B is A turned a quarter counter-clockwise and scaled by the ratio: A = {5, 0,
  // 0} with r = 1 gives x = 0 and y = 5.
  const tDxfVector B{-r * A.y, r * A.x, A.z};
  const Double d = Sweep(t0, t1);
  for (Integer i = 0; i <= n; ++i) {
    // Computed from i instead of adding up steps, so rounding does not pile up and the last point
    // falls on the end of the sweep.
    const Double t = t0 + d * i / n;
    const Double c = std::cos(t), s = std::sin(t);
    aBod(i, TransformPoint({C.x + A.x * c + B.x * s, C.y + A.y * c + B.y * s, C.z + A.z * c + B.z * s}, M));
  }
}

}  // namespace

// The parameter t is in radians. With C at the origin, A = {2, 0, 0}, r = 0.5 and t = π/2 the
// result is {0, 1, 0}, the end of the minor axis.
tDxfVector BodOblouku(const tDxfVector& C, const tDxfVector& A, Double r, Double t) {
  return {C.x + A.x * std::cos(t) - r * A.y * std::sin(t), C.y + A.y * std::cos(t) + r * A.x * std::sin(t), C.z};
}

void ZobrazOblouk(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, Double r, Double t0,
                  Double t1) {
  // BodyOblouku calls back for i from 0 to n inclusive, hence the one extra place. After the
  // transformation z is dropped, as the plan is flat.
  tDoublePoint body[SegmentuOblouku2D + 1];
  BodyOblouku(M, C, A, r, t0, t1, SegmentuOblouku2D, [&](Integer i, const tDxfVector& p) { body[i] = {p.x, p.y}; });
  Kde.UniCanvas->PolyLine(body, SegmentuOblouku2D + 1);
}

void ZobrazOblouk_GL(const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, Double r, Double t0, Double t1) {
  // Between glBegin and glEnd OpenGL accepts little more than vertex calls, so the colour has to
  // be set before this function is called.
  glBegin(GL_LINE_STRIP);
  BodyOblouku(M, C, A, r, t0, t1, SegmentuOblouku3D, [](Integer, const tDxfVector& p) { DxfGlVrchol(p); });
  glEnd();
}

void tDxfCircle::ProcessValue(tDxfReader& r) {
  // The centre groups 10, 20 and 30 are tried first; whatever is neither centre nor radius goes to
  // the base.
  if (DxfCtiBod(r, 10, Center)) return;
  if (r.GroupCode() == 40)
    Radius = r.ValueAsDouble();
  else
    tDxfEntity::ProcessValue(r);
}

void tDxfCircle::Save(tDxfWriter& w) const {
  w.WriteString(0, "CIRCLE");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbCircle");
  DxfZapisBod(w, 10, Center);
  w.WriteDouble(40, Radius);
}

void tDxfCircle::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  // A circle with an Elevation adds nothing to the limits, nor does a call without a limits
  // object.
  if (!Limits || Elevation != 0) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  Limits->PridejSouradnice(Center, &m);
}

void tDxfCircle::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // A circle is the arc with major axis {Radius, 0, 0} and ratio 1 over a full turn, so its first
  // and last points coincide.
  ZobrazOblouk(Kde, GetExtrudedMatrix(Matrix, 0), Center, {Radius, 0, 0}, 1, 0, 2 * std::numbers::pi);
}

void tDxfCircle::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!IsVisible3D(DxfDisplayInfo)) return;
  Barva3D(Kde);
  ZobrazOblouk_GL(GetExtrudedMatrix(Matrix, 0), Center, {Radius, 0, 0}, 1, 0, 2 * std::numbers::pi);
}

// The base record must come first, since it begins with the byte of flags; the order is that of
// InternalWrite.
void tDxfCircle::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.ReadVector(Center);
  aReader.ReadNumber(Radius);
}

void tDxfCircle::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteVector(Center);
  aWriter.WriteNumber(Radius);
}

void tDxfArc::ProcessValue(tDxfReader& r) {
  if (r.GroupCode() == 50)
    StartAngle = r.ValueAsDouble();
  else if (r.GroupCode() == 51)
    EndAngle = r.ValueAsDouble();
  else
    tDxfCircle::ProcessValue(r);
}

// Calls tDxfEntity::Save and not tDxfCircle::Save, which would start a CIRCLE record inside this
// one. The circle's fields are therefore repeated here under their own marker, ahead of the arc's
// angles.
void tDxfArc::Save(tDxfWriter& w) const {
  w.WriteString(0, "ARC");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbCircle");
  DxfZapisBod(w, 10, Center);
  w.WriteDouble(40, Radius);
  w.TryWriteSubclassMarker("AcDbArc");
  w.WriteDouble(50, StartAngle);
  w.WriteDouble(51, EndAngle);
}

void tDxfArc::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  // The angles are turned from degrees into radians. An arc of radius 10 around the origin from 0
  // to 180 degrees adds the points (10, 0) and (-10, 0).
  for (Double u : {StartAngle, EndAngle})
    Limits->PridejSouradnice(BodOblouku(Center, {Radius, 0, 0}, 1, u * std::numbers::pi / 180), &m);
}

void tDxfArc::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // The angles may be passed with the end below the start, as Sweep brings them into
  // counter-clockwise order.
  ZobrazOblouk(Kde, GetExtrudedMatrix(Matrix, 0), Center, {Radius, 0, 0}, 1, StartAngle * std::numbers::pi / 180,
               EndAngle * std::numbers::pi / 180);
}

void tDxfArc::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!IsVisible3D(DxfDisplayInfo)) return;
  Barva3D(Kde);
  ZobrazOblouk_GL(GetExtrudedMatrix(Matrix, 0), Center, {Radius, 0, 0}, 1, StartAngle * std::numbers::pi / 180,
                  EndAngle * std::numbers::pi / 180);
}

void tDxfArc::InternalRead(tDxfInternalReader& aReader) {
  // The circle reads the common entity part, centre and radius; the angles follow, as in
  // InternalWrite.
  tDxfCircle::InternalRead(aReader);
  aReader.ReadNumber(StartAngle);
  aReader.ReadNumber(EndAngle);
}

void tDxfArc::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfCircle::InternalWrite(aWriter);
  aWriter.WriteNumber(StartAngle);
  aWriter.WriteNumber(EndAngle);
}

// Group 40 is the axis ratio here, not a radius, and 41 and 42 are the ends of the parameter
// range. This is why the ellipse builds on tDxfEntity and not on the circle.
void tDxfEllipse::ProcessValue(tDxfReader& r) {
  if (DxfCtiBod(r, 10, Center) || DxfCtiBod(r, 11, MajorAxis)) return;
  switch (r.GroupCode()) {
    case 40:
      Ratio = r.ValueAsDouble();
      break;
    case 41:
      StartAngle = r.ValueAsDouble();
      break;
    case 42:
      EndAngle = r.ValueAsDouble();
      break;
    default:
      tDxfEntity::ProcessValue(r);
  }
}

void tDxfEllipse::Save(tDxfWriter& w) const {
  if (w.DxfVersion() >= DxfR13) {
    w.WriteString(0, "ELLIPSE");
    tDxfEntity::Save(w);
    w.TryWriteSubclassMarker("AcDbEllipse");
    DxfZapisBod(w, 10, Center);
    DxfZapisBod(w, 11, MajorAxis);
    w.WriteDouble(40, Ratio);
    w.WriteDouble(41, StartAngle);
    w.WriteDouble(42, EndAngle);
    return;
  }
  const tDxfVector& A = MajorAxis;
  const tDxfVector B{-Ratio * A.y, Ratio * A.x, A.z};
  const Double d = Sweep(StartAngle, EndAngle);
  // A temporary polyline that lives only for this call. It takes over layer and colour index; true
  // colour and opacity need not be copied, because tDxfEntity::Save does not write them for
  // versions before R13.
  tDxfPolyLine p(Parent, w.Dxf());
  p.Layer = Layer;
  p.Color = Color;
  for (Integer i = 0; i < VrcholuElipsyR12; ++i) {
    // Dividing by 64 puts vertex 0 at the start and vertex 64 at the end. For a full ellipse the
    // step is 5.625 degrees and the last vertex lies on the first, so the open polyline still
    // looks closed.
    const Double t = StartAngle + d * i / (VrcholuElipsyR12 - 1);
    auto v = std::make_unique<tDxfVertex>(&p, w.Dxf());
    v->Point = {Center.x + A.x * std::cos(t) + B.x * std::sin(t), Center.y + A.y * std::cos(t) + B.y * std::sin(t),
                Center.z};
    v->Layer = Layer;
    p.Vertices.Add(std::move(v));
  }
  p.Save(w);
}

void tDxfEllipse::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  // The axes do not enter the limits, only the centre does.
  Limits->PridejSouradnice(Center, &m);
}

void tDxfEllipse::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // StartAngle and EndAngle are already radians and go through unconverted, unlike those of the
  // arc.
  ZobrazOblouk(Kde, GetExtrudedMatrix(Matrix, 0), Center, MajorAxis, Ratio, StartAngle, EndAngle);
}

void tDxfEllipse::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!IsVisible3D(DxfDisplayInfo)) return;
  Barva3D(Kde);
  ZobrazOblouk_GL(GetExtrudedMatrix(Matrix, 0), Center, MajorAxis, Ratio, StartAngle, EndAngle);
}

void tDxfEllipse::InternalRead(tDxfInternalReader& aReader) {
  // The fields follow in the order of InternalWrite; reordering one side alone would shift every
  // number after the change.
  tDxfEntity::InternalRead(aReader);
  aReader.ReadVector(Center);
  aReader.ReadVector(MajorAxis);
  aReader.ReadNumber(Ratio);
  aReader.ReadNumber(StartAngle);
  aReader.ReadNumber(EndAngle);
}

void tDxfEllipse::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteVector(Center);
  aWriter.WriteVector(MajorAxis);
  aWriter.WriteNumber(Ratio);
  aWriter.WriteNumber(StartAngle);
  aWriter.WriteNumber(EndAngle);
}
