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

namespace {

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

constexpr tDxfKodySplinu KodySplinu{71, 72, 73, 74, 41};

}  // namespace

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
  if (Degree > DxfNejvyssiStupenSplinu) return;
  const std::vector<tDxfVector>& body = ControlPoints.Hodnoty;
  tNurbs nurbs(Degree, static_cast<Integer>(body.size()));
  for (size_t i = 0; i < body.size(); ++i) nurbs.SetControlPoint(static_cast<Integer>(i), body[i].x, body[i].y, body[i].z);
  for (size_t i = 0; i < KnotValues.Hodnoty.size(); ++i) nurbs.SetKnot(static_cast<Integer>(i), KnotValues.Hodnoty[i]);
  for (size_t i = 0; i < Weights.Hodnoty.size(); ++i) nurbs.SetWeight(static_cast<Integer>(i), Weights.Hodnoty[i]);
  nurbs.ZobrazDynAxyz(aCil);
}

void tDxfDataSplinu::PridejRidiciBody(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  for (const tDxfVector& p : ControlPoints.Hodnoty) Limits->PridejSouradnice(p, Matrix);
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
  if (Racionalni())
    for (size_t i = 0; i < body.size(); ++i) w.WriteDouble(41, i < vahy.size() ? vahy[i] : 1);
  for (const tDxfVector& p : body) DxfZapisBod(w, 10, p);
  for (const tDxfVector& p : FitPoints.Hodnoty) DxfZapisBod(w, 11, p);
}

void tDxfSpline::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (Limits && Elevation == 0) PridejRidiciBody(Limits, Matrix);
}

void tDxfSpline::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  tmglDynAxyz_D krivka;
  krivka.NegovatY = false;
  ZobrazDynAxyz(krivka);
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
