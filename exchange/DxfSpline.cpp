/*
 * Reads, writes and draws spline curves. CtiHodnotu collects knots, weights, control points and
 * fit points from DXF groups, and takes as a parameter the codes that can differ; ProcessValue
 * offers it each group first. ZobrazDynAxyz turns the data into a row of points, through tNurbs
 * when there are control points and through a fitted cubic otherwise, and both the plan and the 3D
 * drawing are made from that row. InternalRead and InternalWrite carry the same data in the
 * internal form and must keep one field order.
 */
#include "exchange/DxfSpline.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfGl.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfZapis.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/Nurbs.h"

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Reads a count and then that many elements, the layout ZapisPole writes. The loop also stops at
// the end of the data, so a count larger than what follows does not keep it running.
template <class T, class F>
void CtiPole(tDxfInternalReader& aReader, tDxfOhlasenySeznam<T>& aSeznam, F aCti) {
  Integer n = 0;
  aReader.ReadInteger(n);
  aSeznam.Ohlas(n);
  for (Integer i = 0; i < n && !aReader.NaKonci(); ++i) aCti(*aSeznam.Dalsi());
}

template <class T, class F>
void ZapisPole(tDxfInternalWriter& aWriter, const tDxfOhlasenySeznam<T>& aSeznam, F aZapis) {
  aWriter.WriteInteger(static_cast<Integer>(aSeznam.Hodnoty.size()));
  for (const T& h : aSeznam.Hodnoty) aZapis(h);
}

}  // namespace

namespace {

// The codes for the degree, the counts of knots, control points and fit points, and a weight. Save
// writes the same numbers literally, so the two must change together.
constexpr tDxfKodySplinu KodySplinu{71, 72, 73, 74, 41};
// Four fit points with no equal neighbours give 1 + 3 * 20 = 61 curve points.
constexpr Integer BodyUsekuProlozeni = 20;

// The tangent as a unit vector; nullopt for a zero one, which the file gives when it
// sets none.
std::optional<tDxfVector> JednotkovaTecna(const tDxfVector& v) {
  const Double d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // Written as a negation so that NaN is refused too; the second test refuses a length that
  // overflowed.
  if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
  return tDxfVector{v.x / d, v.y / d, v.z / d};
}

// The cubic spline through the points, parametrised by chord length: with the given end
// tangents, else with straight ends (no curvature), as CAD programs fit a SPLINE that
// has only fit points. BodyUsekuProlozeni points a span into aCil.
void ProlozSplineBody(std::vector<tDxfVector> aBody, const tDxfVector& aTecnaZacatek, const tDxfVector& aTecnaKonec,
                      tmglDynAxyz_D& aCil) {
  // Equal neighbours would make a span of zero length, which is divided by below. Only neighbours
  // are merged, so a closed curve keeps a last point equal to its first.
  aBody.erase(std::unique(aBody.begin(), aBody.end()), aBody.end());
  const size_t n = aBody.size();
  if (n < 2) return;
  std::vector<Double> h(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    const tDxfVector& a = aBody[i];
    const tDxfVector& b = aBody[i + 1];
    h[i] = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    if (!(h[i] > 0) || !std::isfinite(h[i])) return;
  }
  const std::optional<tDxfVector> t0 = JednotkovaTecna(aTecnaZacatek), t1 = JednotkovaTecna(aTecnaKonec);
  // Second derivatives M of each coordinate from the tridiagonal system, solved by
  // elimination down and substitution up.
  std::vector<std::array<Double, 3>> M(n);
  // c holds the reduced upper diagonal and d the reduced right sides. The matrix depends only on
  // the span lengths and on which tangents are given, so x, y and z share one c.
  std::vector<Double> c(n);
  std::vector<std::array<Double, 3>> d(n);
  auto y = [&aBody](size_t i, int k) { return k == 0 ? aBody[i].x : k == 1 ? aBody[i].y : aBody[i].z; };
  auto slozka = [](const tDxfVector& v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; };
  for (size_t i = 0; i < n; ++i) {
    Double a = 0, b = 1, cc = 0;
    std::array<Double, 3> r{};
    for (int k = 0; k < 3; ++k) {
      if (i == 0) {
        // The parameter is chord length, so a unit tangent compares directly with the slope of the
        // chord. Without a tangent the row stays 1 * M = 0, which is the straight end.
        if (t0) {
          b = 2 * h[0], cc = h[0];
          r[k] = 6 * ((y(1, k) - y(0, k)) / h[0] - slozka(*t0, k));
        }
      } else if (i == n - 1) {
        if (t1) {
          a = h[n - 2], b = 2 * h[n - 2];
          r[k] = 6 * (slozka(*t1, k) - (y(n - 1, k) - y(n - 2, k)) / h[n - 2]);
        }
      } else {
        // Makes the slopes of the two spans agree at the inner point. For (0, 0), (3, 4), (6, 0)
        // with straight ends both spans are 5 long and the y slopes are 0.8 and -0.8, so 20 * M =
        // -9.6 and M = -0.48.
        a = h[i - 1], b = 2 * (h[i - 1] + h[i]), cc = h[i];
        r[k] = 6 * ((y(i + 1, k) - y(i, k)) / h[i] - (y(i, k) - y(i - 1, k)) / h[i - 1]);
      }
    }
    // In every row the diagonal is larger than the other two coefficients together, so m does not
    // reach zero and no rows need swapping.
    const Double m = i == 0 ? b : b - a * c[i - 1];
    c[i] = cc / m;
    for (int k = 0; k < 3; ++k) d[i][k] = (r[k] - (i == 0 ? 0 : a * d[i - 1][k])) / m;
  }
  M[n - 1] = d[n - 1];
  // i is unsigned: testing before the decrement runs from n - 2 down to 0 and then stops.
  for (size_t i = n - 1; i-- > 0;)
    for (int k = 0; k < 3; ++k) M[i][k] = d[i][k] - c[i] * M[i + 1][k];
  aCil.LineToXYZ(aBody[0].x, aBody[0].y, aBody[0].z);
  for (size_t i = 0; i + 1 < n; ++i)
    for (Integer j = 1; j <= BodyUsekuProlozeni; ++j) {
      // s is the distance from the start of the span and z the distance left to its end. j begins
      // at 1 because the start point is already in aCil; the last step lands on the next fit
      // point. In the example above, j = 10 gives s = z = 2.5 and y = -0.25 + 3 = 2.75, where the
      // chord has 2.
      const Double s = h[i] * j / BodyUsekuProlozeni, z = h[i] - s;
      std::array<Double, 3> p{};
      for (int k = 0; k < 3; ++k)
        p[k] = (M[i][k] * z * z * z + M[i + 1][k] * s * s * s) / (6 * h[i]) + (y(i, k) / h[i] - M[i][k] * h[i] / 6) * z +
               (y(i + 1, k) / h[i] - M[i + 1][k] * h[i] / 6) * s;
      aCil.LineToXYZ(p[0], p[1], p[2]);
    }
}

}  // namespace

// Returns whether the code belongs to the spline data, so that the caller can handle the others
// itself. A value its list has no place for is dropped but still counts as handled.
Boolean tDxfDataSplinu::CtiHodnotu(const tDxfReader& r, const tDxfKodySplinu& aKody) {
  auto bod = [&r](tDxfVector* v, Integer aKodX) {
    if (v) DxfCtiBod(r, aKodX, *v);
  };
  const Integer k = r.GroupCode();
  if (k == aKody.Stupen) {
    Degree = static_cast<SmallInt>(r.ValueAsInteger());
  } else if (k == aKody.PocetUzlu) {
    KnotValues.Ohlas(r.ValueAsInteger());
  } else if (k == aKody.PocetRidicichBodu) {
    ControlPoints.Ohlas(r.ValueAsInteger());
    // Weights have no count of their own; there is at most one per control point.
    Weights.Ohlas(r.ValueAsInteger());
  } else if (k == aKody.PocetProlozenychBodu) {
    FitPoints.Ohlas(r.ValueAsInteger());
  } else if (k == aKody.Vaha) {
    if (Double* v = Weights.Dalsi()) *v = r.ValueAsDouble();
  } else if (k == 40) {
    if (Double* u = KnotValues.Dalsi()) *u = r.ValueAsDouble();
  } else if (k == 10) {
    bod(ControlPoints.Dalsi(), 10);
  } else if (k == 20 || k == 30) {
    // y and z go to the point opened by the last x; calling Dalsi here would split one point into
    // three.
    bod(ControlPoints.Aktualni(), 10);
  } else if (k == 11) {
    bod(FitPoints.Dalsi(), 11);
  } else if (k == 21 || k == 31) {
    bod(FitPoints.Aktualni(), 11);
  } else {
    return DxfCtiBod(r, 12, StartTangent) || DxfCtiBod(r, 13, EndTangent);
  }
  return true;
}

void tDxfDataSplinu::ZobrazDynAxyz(tmglDynAxyz_D& aCil) const {
  if (ControlPoints.Hodnoty.empty()) {
    // The fitted curve is cubic whatever Degree says. Fit points and tangents are not used once
    // there are control points.
    ProlozSplineBody(FitPoints.Hodnoty, StartTangent, EndTangent, aCil);
    return;
  }
  // Leaves aCil without points, which the drawing methods take as nothing to draw.
  if (Degree > DxfNejvyssiStupenSplinu) return;
  const std::vector<tDxfVector>& body = ControlPoints.Hodnoty;
  tNurbs nurbs(Degree, static_cast<Integer>(body.size()));
  for (size_t i = 0; i < body.size(); ++i) nurbs.SetControlPoint(static_cast<Integer>(i), body[i].x, body[i].y, body[i].z);
  for (size_t i = 0; i < KnotValues.Hodnoty.size(); ++i) nurbs.SetKnot(static_cast<Integer>(i), KnotValues.Hodnoty[i]);
  for (size_t i = 0; i < Weights.Hodnoty.size(); ++i) nurbs.SetWeight(static_cast<Integer>(i), Weights.Hodnoty[i]);
  nurbs.ZobrazDynAxyz(aCil);
}

// With positive weights a curve stays within the hull of its control points, so the limits hold it
// without computing it, though they can be larger than the curve. Limits must not be null here.
void tDxfDataSplinu::PridejRidiciBody(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  const auto& body = ControlPoints.Hodnoty.empty() ? FitPoints.Hodnoty : ControlPoints.Hodnoty;
  for (const tDxfVector& p : body) Limits->PridejSouradnice(p, Matrix);
}

Boolean tDxfDataSplinu::Racionalni() const {
  return std::any_of(Weights.Hodnoty.begin(), Weights.Hodnoty.end(), [](Double v) { return v != 1; });
}

void tDxfSpline::ProcessValue(tDxfReader& r) {
  if (CtiHodnotu(r, KodySplinu)) return;
  switch (r.GroupCode()) {
    case 42:
      KnotTolerance = r.ValueAsDouble();
      break;
    case 43:
      ControlPointTolerance = r.ValueAsDouble();
      break;
    case 44:
      FitTolerance = r.ValueAsDouble();
      break;
    case 70:
      Flags = static_cast<Byte>(r.ValueAsInteger());
      break;
    default:
      tDxfEntity::ProcessValue(r);
  }
}

void tDxfSpline::Save(tDxfWriter& w) const {
  const std::vector<tDxfVector>& body = ControlPoints.Hodnoty;
  w.WriteString(0, "SPLINE");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbSpline");
  w.WriteInteger(70, Flags);
  w.WriteInteger(71, Degree);
  // The counts of what is written, whatever the file announced.
  w.WriteInteger(72, static_cast<Integer>(KnotValues.Hodnoty.size()));
  w.WriteInteger(73, static_cast<Integer>(body.size()));
  w.WriteInteger(74, static_cast<Integer>(FitPoints.Hodnoty.size()));
  w.WriteDouble(42, KnotTolerance);
  w.WriteDouble(43, ControlPointTolerance);
  w.WriteDouble(44, FitTolerance);
  DxfZapisBod(w, 12, StartTangent);
  DxfZapisBod(w, 13, EndTangent);
  for (Double k : KnotValues.Hodnoty) w.WriteDouble(40, k);
  const std::vector<Double>& vahy = Weights.Hodnoty;
  // Either no weights are written or one for each control point, with 1 for those not given: four
  // points with weights {1, 2} write 1, 2, 1, 1.
  if (Racionalni())
    for (size_t i = 0; i < body.size(); ++i) w.WriteDouble(41, i < vahy.size() ? vahy[i] : 1);
  for (const tDxfVector& p : body) DxfZapisBod(w, 10, p);
  for (const tDxfVector& p : FitPoints.Hodnoty) DxfZapisBod(w, 11, p);
}

void tDxfSpline::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  // The null test belongs here because PridejRidiciBody uses the pointer directly. A spline with a
  // nonzero Elevation adds nothing to the limits.
  if (Limits && Elevation == 0) PridejRidiciBody(Limits, Matrix);
}

void tDxfSpline::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  tmglDynAxyz_D krivka;
  krivka.NegovatY = false;
  ZobrazDynAxyz(krivka);
  // Too few points come from a degree over the limit or from fewer than two distinct fit points.
  if (krivka.PocetBodu() < 2) return;
  std::vector<tDoublePoint> body;
  body.reserve(static_cast<size_t>(krivka.PocetBodu()));
  for (Integer i = 0; i < krivka.PocetBodu(); ++i)
    body.push_back(DxfBodNaPlatno({krivka[i].x, krivka[i].y, krivka[i].z}, Matrix));
  Kde.UniCanvas->PolyLine(body.data(), static_cast<Integer>(body.size()));
}

void tDxfSpline::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!JePruchod3D(Kde) || !IsVisible3D(DxfDisplayInfo)) return;
  NastavRezimBarevGl(Kde, 2, false);
  tmglDynAxyz_D krivka;
  krivka.NegovatY = false;
  ZobrazDynAxyz(krivka);
  if (krivka.PocetBodu() < 2) return;
  Barva3D(Kde);
  glBegin(GL_LINE_STRIP);
  for (Integer i = 0; i < krivka.PocetBodu(); ++i) DxfGlVrchol({krivka[i].x, krivka[i].y, krivka[i].z}, Matrix);
  glEnd();
}

// Must read in exactly the order InternalWrite writes, since the fields carry no tags: a changed
// order would put values into the wrong members without an error here.
void tDxfSpline::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.ReadByte(Flags);
  aReader.ReadSmallint(Degree);
  // The three counts repeat those the arrays below carry.
  Integer pocty[3] = {};
  for (Integer& p : pocty) aReader.ReadInteger(p);
  aReader.ReadNumber(KnotTolerance);
  aReader.ReadNumber(ControlPointTolerance);
  aReader.ReadNumber(FitTolerance);
  aReader.ReadVector(StartTangent);
  aReader.ReadVector(EndTangent);
  auto cislo = [&aReader](Double& d) { aReader.ReadNumber(d); };
  auto vektor = [&aReader](tDxfVector& v) { aReader.ReadVector(v); };
  CtiPole(aReader, KnotValues, cislo);
  CtiPole(aReader, ControlPoints, vektor);
  CtiPole(aReader, FitPoints, vektor);
  CtiPole(aReader, Weights, cislo);
}

void tDxfSpline::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteByte(Flags);
  aWriter.WriteSmallint(Degree);
  // The counts are written again by ZapisPole, but InternalRead expects these three as well, so
  // they cannot be dropped on one side alone. Weights carry only the count before their array.
  aWriter.WriteInteger(static_cast<Integer>(KnotValues.Hodnoty.size()));
  aWriter.WriteInteger(static_cast<Integer>(ControlPoints.Hodnoty.size()));
  aWriter.WriteInteger(static_cast<Integer>(FitPoints.Hodnoty.size()));
  aWriter.WriteNumber(KnotTolerance);
  aWriter.WriteNumber(ControlPointTolerance);
  aWriter.WriteNumber(FitTolerance);
  aWriter.WriteVector(StartTangent);
  aWriter.WriteVector(EndTangent);
  auto cislo = [&aWriter](Double d) { aWriter.WriteNumber(d); };
  auto vektor = [&aWriter](const tDxfVector& v) { aWriter.WriteVector(v); };
  ZapisPole(aWriter, KnotValues, cislo);
  ZapisPole(aWriter, ControlPoints, vektor);
  ZapisPole(aWriter, FitPoints, vektor);
  ZapisPole(aWriter, Weights, cislo);
}
