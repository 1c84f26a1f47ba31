/*
 * Collects the boundary paths of a hatch from DXF pairs, flattens them into points and writes them
 * back. NeedsAnotherValue tells the caller whether a pair still belongs to the path, and AddValue
 * then stores it. Group 93 announces the number of vertices or edges, and the list's Akt is
 * measured against that Ohlaseno. An edge path makes an edge at group 72 and hands later pairs to
 * it. Drawing appends to one point list, so the stored order is the order of the ring.
 */
#include "exchange/DxfHraniceSrafovani.h"

#include "canvas/BodoveBuffery.h"
#include "core/Uhly.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfZapis.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Double DvePi = 2 * std::numbers::pi;
constexpr Integer UsekuVydute = 20;
constexpr Integer UsekuOblouku = 40;

void Pridej(tmglDynAxyz_D& aDest, Double x, Double y, Double z = 0) { aDest.LineToXYZ(x, y, z); }

// The arc a bulge b makes of the segment from A to B, without A.
void PridejVydut(tmglDynAxyz_D& aDest, const tDxfHatchBoundary_PolylineRecord& A,
                 const tDxfHatchBoundary_PolylineRecord& B, Double b) {
  const Double dx = B.VertexX - A.VertexX, dy = B.VertexY - A.VertexY;
  const Double l = std::hypot(dx, dy);
  // A bulge near zero would make the radius enormous and coincident points give no direction, so
  // both cases add just the end point B.
  if (std::abs(b) >= 1e-8 && l > 0) {
    // |b| * l / 2 is the height of the arc over its chord. d is the signed way from the chord's
    // midpoint to the centre, to the left of A to B for a positive bulge. Past a half circle (|b|
    // > 1) the difference turns negative and the centre changes sides. From (0, 0) to (2, 0) with
    // b = 1: r = 1, d = 0, centre (1, 0).
    const Double r = l / 4 * (1 / std::abs(b) + std::abs(b));
    const Double d = (b < 0 ? -1 : 1) * (r - std::abs(b) * l / 2);
    const Double cx = (A.VertexX + B.VertexX) / 2 - d * dy / l, cy = (A.VertexY + B.VertexY) / 2 + d * dx / l;
    const Double u = UhelVektoru(A.VertexX - cx, A.VertexY - cy);
    Double v = UhelVektoru(B.VertexX - cx, B.VertexY - cy);
    // A negative bulge must sweep clockwise and a positive one counter-clockwise; a full turn is
    // added or taken where the two angles come out in the wrong order.
    if (b < 0 && u < v) v -= DvePi;
    if (b > 0 && u > v) v += DvePi;
    // The loop leaves out both ends: A is in the list already and B is appended below with its
    // exact coordinates. 19 inner points give 20 chords.
    for (Integer k = 1; k < UsekuVydute; ++k) {
      const Double t = u + (v - u) * k / UsekuVydute;
      Pridej(aDest, cx + r * std::cos(t), cy + r * std::sin(t));
    }
  }
  Pridej(aDest, B.VertexX, B.VertexY);
}

// Start and sweep of an edge arc in radians; false for an arc of no sweep.
Boolean RozsahOblouku(Double aStart, Double aEnd, Boolean aCcw, Double& s, Double& w) {
  // s and w stay unset here, so a caller must stop on false.
  if (aStart == aEnd) return false;
  s = aStart * std::numbers::pi / 180;
  Double e = aEnd * std::numbers::pi / 180;
  // Counter-clockwise from 350 to 10 degrees becomes -10 to 10, a sweep of 20.
  if (aCcw && s > e) s -= DvePi;
  // Clockwise from 0 to 90 degrees moves the end to -270, and the turn added below makes the sweep
  // 90. The direction is not in the sign of w; the circular arc brings it in by mirroring.
  if (!aCcw && e > s) e -= DvePi;
  w = e - s;
  if (w < 0) w += DvePi;
  return true;
}

// Both ends are included, so 40 steps give 41 points. aBod maps an angle to a point, which lets
// circle and ellipse share the stepping.
template <class F>
void PridejOblouk(tmglDynAxyz_D& aDest, Double s, Double w, F aBod) {
  for (Integer k = 0; k <= UsekuOblouku; ++k) {
    const tDxfVector p = aBod(s + w * k / UsekuOblouku);
    Pridej(aDest, p.x, p.y, p.z);
  }
}

}  // namespace

// Group 10 opens a vertex, while 20 and 42 fill the current one, so 10 must come first. Values are
// dropped when the list hands out no vertex.
void tDxfHatchBoundary_Polyline::AddValue(const tDxfReader& r) {
  switch (r.GroupCode()) {
    case 72:
      HasBulge = r.ValueAsInteger() != 0;
      break;
    case 73:
      IsClosed = r.ValueAsInteger() != 0;
      break;
    case 93:
      Vertices.Ohlas(r.ValueAsInteger());
      break;
    case 10:
      if (auto* v = Vertices.Dalsi()) v->VertexX = r.ValueAsDouble();
      break;
    case 20:
      if (auto* v = Vertices.Aktualni()) v->VertexY = r.ValueAsDouble();
      break;
    case 42:
      if (auto* v = Vertices.Aktualni()) v->Bulge = r.ValueAsDouble();
      break;
    default:
      break;
  }
}

Boolean tDxfHatchBoundary_Polyline::NeedsAnotherValue(Integer aGroupCode) const {
  if (aGroupCode == 92 || aGroupCode == 97) return false;
  // With 4 vertices announced, a 10 is accepted while Akt is at most 2. Other codes pass up to Akt
  // = 3, so that the last vertex still gets its 20 and 42.
  if (aGroupCode == 10) return Vertices.Akt < Vertices.Ohlaseno - 1;
  return Vertices.Akt <= Vertices.Ohlaseno - 1;
}

void tDxfHatchBoundary_Polyline::ZobrazDynAxyz(tmglDynAxyz_D& aDest) const {
  const auto& v = Vertices.Hodnoty;
  if (v.size() < 2) return;
  // A closed path starts at its last vertex, whose bulge shapes the closing segment. Vertices 0,
  // 1, 2 give the order 2, 0, 1, 2, so the ring ends where it began; an open path runs 0, 1, 2.
  size_t predchozi = IsClosed ? v.size() - 1 : 0;
  Pridej(aDest, v[predchozi].VertexX, v[predchozi].VertexY);
  for (size_t i = IsClosed ? 0 : 1; i < v.size(); predchozi = i++) PridejVydut(aDest, v[predchozi], v[i], v[predchozi].Bulge);
}

void tDxfHatchBoundary_Polyline::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  for (const auto& v : Vertices.Hodnoty) Limits->PridejSouradnice({v.VertexX, v.VertexY, 0}, Matrix);
}

void tDxfHatchBoundary_Polyline::Save(tDxfWriter& w) const {
  w.WriteInteger(92, 2);
  w.WriteInteger(72, HasBulge);
  w.WriteInteger(73, IsClosed);
  // The count is that of the vertices held, not the announced one, so it matches the pairs that
  // follow.
  w.WriteInteger(93, static_cast<Integer>(Vertices.Hodnoty.size()));
  for (const auto& v : Vertices.Hodnoty) {
    w.WriteDouble(10, v.VertexX);
    w.WriteDouble(20, v.VertexY);
    if (HasBulge) w.WriteDouble(42, v.Bulge);
  }
  w.WriteInteger(97, 0);
}

void tDxfHatchBoundary_EdgeLine::AddValue(const tDxfReader& r) {
  // DxfCtiBod answers whether the pair belonged to the point; the end point is tried only when the
  // start did not take it.
  if (!DxfCtiBod(r, 10, St)) DxfCtiBod(r, 11, En);
}

void tDxfHatchBoundary_EdgeLine::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  Limits->PridejSouradnice(St, Matrix);
  Limits->PridejSouradnice(En, Matrix);
}

void tDxfHatchBoundary_EdgeLine::ZobrazDynAxyz(tmglDynAxyz_D& aDest) const {
  Pridej(aDest, St.x, St.y);
  Pridej(aDest, En.x, En.y);
}

void tDxfHatchBoundary_EdgeLine::Save(tDxfWriter& w) const {
  w.WriteInteger(72, 1);
  w.WriteDouble(10, St.x);
  w.WriteDouble(20, St.y);
  w.WriteDouble(11, En.x);
  w.WriteDouble(21, En.y);
}

void tDxfHatchBoundary_EdgeArc::AddValue(const tDxfReader& r) {
  switch (r.GroupCode()) {
    case 10:
    case 20:
      DxfCtiBod(r, 10, Center);
      break;
    case 40:
      Radius = r.ValueAsDouble();
      break;
    case 50:
      StartAngle = r.ValueAsDouble();
      break;
    case 51:
      EndAngle = r.ValueAsDouble();
      break;
    case 73:
      CounterClockwise = r.ValueAsInteger() != 0;
      break;
    default:
      break;
  }
}

Boolean tDxfHatchBoundary_EdgeArc::NeedsAnotherValue(Integer k) const {
  // The range 10 to 21 also lets 11 and 21 through, which the ellipse needs for its major axis as
  // it inherits this test.
  return (k >= 10 && k <= 21) || k == 40 || k == 50 || k == 51 || k == 73;
}

void tDxfHatchBoundary_EdgeArc::ZobrazDynAxyz(tmglDynAxyz_D& aDest) const {
  Double s, w;
  if (!RozsahOblouku(StartAngle, EndAngle, CounterClockwise, s, w)) return;
  // The sweep is positive for either direction, so a clockwise arc is turned by negating y. Radius
  // 1 from 0 to 90 degrees clockwise runs from (1, 0) to (0, -1).
  const Double znamenko = CounterClockwise ? 1 : -1;
  PridejOblouk(aDest, s, w, [&](Double t) {
    return tDxfVector{Center.x + Radius * std::cos(t), Center.y + znamenko * Radius * std::sin(t), Center.z};
  });
}

void tDxfHatchBoundary_EdgeArc::Save(tDxfWriter& w) const {
  w.WriteInteger(72, 2);
  w.WriteDouble(10, Center.x);
  w.WriteDouble(20, Center.y);
  w.WriteDouble(40, Radius);
  w.WriteDouble(50, StartAngle);
  w.WriteDouble(51, EndAngle);
  w.WriteInteger(73, CounterClockwise);
}

void tDxfHatchBoundary_EdgeEllipse::AddValue(const tDxfReader& r) {
  // Group 40 must be caught before the arc sees it, because there it would be stored as the
  // radius.
  if (r.GroupCode() == 40)
    Ratio = r.ValueAsDouble();
  else if (!DxfCtiBod(r, 11, MajorAxis))
    tDxfHatchBoundary_EdgeArc::AddValue(r);
}

void tDxfHatchBoundary_EdgeEllipse::ZobrazDynAxyz(tmglDynAxyz_D& aDest) const {
  Double s, w;
  if (!RozsahOblouku(StartAngle, EndAngle, CounterClockwise, s, w)) return;
  const tDxfVector& M = MajorAxis;
  // N is the major axis turned by 90 degrees and scaled: M = (4, 0) with Ratio 0.5 gives (0, 2).
  // The angle t is the ellipse's parameter, with t = 0 at the end of M.
  const tDxfVector N{-Ratio * M.y, Ratio * M.x, M.z};
  PridejOblouk(aDest, s, w, [&](Double t) {
    const Double c = std::cos(t), si = std::sin(t);
    return tDxfVector{Center.x + M.x * c + N.x * si, Center.y + M.y * c + N.y * si, Center.z + M.z * c + N.z * si};
  });
}

void tDxfHatchBoundary_EdgeEllipse::Save(tDxfWriter& w) const {
  w.WriteInteger(72, 3);
  w.WriteDouble(10, Center.x);
  w.WriteDouble(20, Center.y);
  w.WriteDouble(11, MajorAxis.x);
  w.WriteDouble(21, MajorAxis.y);
  w.WriteDouble(40, Ratio);
  w.WriteDouble(50, StartAngle);
  w.WriteDouble(51, EndAngle);
  w.WriteInteger(73, CounterClockwise);
}

// The list gives the shared spline reader the group codes used inside a hatch. Save writes 94, 95,
// 96 and 42 itself, so the two must stay in step.
void tDxfHatchBoundary_EdgeSpline::AddValue(const tDxfReader& r) { CtiHodnotu(r, {94, 95, 96, 97, 42}); }

Boolean tDxfHatchBoundary_EdgeSpline::NeedsAnotherValue(Integer k) const {
  return (k >= 10 && k <= 13) || (k >= 20 && k <= 23) || (k >= 40 && k <= 43) || k == 73 || k == 74 ||
         (k >= 94 && k <= 97);
}

void tDxfHatchBoundary_EdgeSpline::Save(tDxfWriter& w) const {
  const std::vector<tDxfVector>& body = ControlPoints.Hodnoty;
  const std::vector<Double>& vahy = Weights.Hodnoty;
  const Boolean racionalni = Racionalni();
  w.WriteInteger(72, 4);
  w.WriteInteger(94, Degree);
  w.WriteInteger(73, racionalni);
  w.WriteInteger(74, 0);
  w.WriteInteger(95, static_cast<Integer>(KnotValues.Hodnoty.size()));
  w.WriteInteger(96, static_cast<Integer>(body.size()));
  for (Double k : KnotValues.Hodnoty) w.WriteDouble(40, k);
  for (size_t i = 0; i < body.size(); ++i) {
    w.WriteDouble(10, body[i].x);
    w.WriteDouble(20, body[i].y);
    // A rational spline needs one weight for each control point; where the list is shorter, the
    // neutral weight 1 fills in.
    if (racionalni) w.WriteDouble(42, i < vahy.size() ? vahy[i] : 1);
  }
}

void tDxfHatchBoundary_Edges::AddValue(const tDxfReader& r) {
  if (r.GroupCode() == 93) {
    Edges.Ohlas(r.ValueAsInteger());
    return;
  }
  // In an edge path 72 is the type of a new edge, whereas in a polyline path it is the bulge flag.
  if (r.GroupCode() == 72) {
    auto* e = Edges.Dalsi();
    if (!e) return;
    switch (r.ValueAsInteger()) {
      case 1:
        *e = std::make_unique<tDxfHatchBoundary_EdgeLine>();
        break;
      case 2:
        *e = std::make_unique<tDxfHatchBoundary_EdgeArc>();
        break;
      case 3:
        *e = std::make_unique<tDxfHatchBoundary_EdgeEllipse>();
        break;
      case 4:
        *e = std::make_unique<tDxfHatchBoundary_EdgeSpline>();
        break;
      default:
        // The entry stays null, so the pairs that follow find no edge to take them, and
        // BoundaryIsOk reports the failure.
        fLoadingOk = false;
    }
    return;
  }
  if (auto* e = Edges.Aktualni(); e && *e) (*e)->AddValue(r);
}

Boolean tDxfHatchBoundary_Edges::NeedsAnotherValue(Integer aGroupCode) const {
  if (aGroupCode == 93) return Edges.Ohlaseno == 0;
  // With 3 edges announced, a 72 is accepted at Akt -1, 0 and 1. Other codes are left to the
  // current edge, and without one the path ends.
  if (aGroupCode == 72) return Edges.Akt < Edges.Ohlaseno - 1;
  const auto* e = Edges.Aktualni();
  return e && *e && (*e)->NeedsAnotherValue(aGroupCode);
}

void tDxfHatchBoundary_Edges::ZobrazDynAxyz(tmglDynAxyz_D& aDest) const {
  const auto& hrany = Edges.Hodnoty;
  // Both checks come before the first point is appended, so an incomplete path leaves aDest
  // untouched instead of adding a ring with a gap.
  if (static_cast<Integer>(hrany.size()) < Edges.Ohlaseno) return;
  for (const auto& e : hrany)
    if (!e) return;
  for (const auto& e : hrany) e->ZobrazDynAxyz(aDest);
}

void tDxfHatchBoundary_Edges::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  for (const auto& e : Edges.Hodnoty)
    if (e) e->GetLimits(Limits, Matrix);
}

void tDxfHatchBoundary_Edges::Save(tDxfWriter& w) const {
  // Empty entries are skipped below, so they must not be counted in group 93 either.
  Integer n = 0;
  for (const auto& e : Edges.Hodnoty) n += e ? 1 : 0;
  w.WriteInteger(92, 1);
  w.WriteInteger(93, n);
  for (const auto& e : Edges.Hodnoty)
    if (e) e->Save(w);
  w.WriteInteger(97, 0);
}
