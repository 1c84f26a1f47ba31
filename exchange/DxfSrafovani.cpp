#include "exchange/DxfSrafovani.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/DataSrafovani.h"
#include "canvas/Kresleni2DSrafovani.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Uhly.h"
#include "elements/ProchazeniCar.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfZapis.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Double StupenRad = std::numbers::pi / 180;

// The path's ring through M without repeated points.
std::vector<tDoublePoint> ObrysCesty(const tDxfHatchBoundary& aCesta, const tDxfMatrix& M) {
  tmglDynAxyz_D body;
  body.NegovatY = false;
  aCesta.ZobrazDynAxyz(body);
  std::vector<tDoublePoint> r;
  r.reserve(static_cast<size_t>(body.PocetBodu()));
  for (Integer i = 0; i < body.PocetBodu(); ++i) {
    const tDxfVector p = TransformPoint({body[i].x, body[i].y, body[i].z}, M);
    if (r.empty() || r.back().x != p.x || r.back().y != p.y) r.push_back({p.x, p.y});
  }
  return r;
}

// Restores the brush and the solid pen after a fill, also when drawing fails.
class tObnovaStetce {
public:
  explicit tObnovaStetce(tUniCanvas& c) : fC(c) { fStetec.Assign(c.Brush); }
  ~tObnovaStetce() {
    fC.Brush.Assign(fStetec);
    fC.XXPen.SetStyle(psSolid);
  }

private:
  tUniCanvas& fC;
  TBrush fStetec;
};

}  // namespace

// g++ 12 takes the deleting destructor's call of the entities' destroying delete for a
// delete of memory from another allocator; it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
tDxfHatch::~tDxfHatch() = default;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void tDxfHatch::ProcessValue(tDxfReader& r) {
  const Integer k = r.GroupCode();
  if (fBoundaryActive && fLastBoundary && !fLastBoundary->NeedsAnotherValue(k)) fBoundaryActive = false;
  if (fBoundaryActive && fLastBoundary) {
    fLastBoundary->AddValue(r);
    return;
  }
  tSrafovaniJednaCara* rodina = Patterns.Count() > 0 ? Patterns.GetItem(Patterns.Count() - 1) : nullptr;
  switch (k) {
    case 2:
      PatternName = r.ValueAsString();
      break;
    case 41:
      PatternScale = r.ValueAsDouble();
      break;
    case 52:
      PatternAngle = r.ValueAsDouble();
      break;
    case 53: {
      auto c = std::make_unique<tSrafovaniJednaCara>();
      c->UhelStupnu = r.ValueAsDouble();
      fTmpAngleRad = c->UhelStupnu * StupenRad;
      Patterns.Add(std::move(c));
      break;
    }
    case 43:
      if (rodina) rodina->OriginX = r.ValueAsDouble();
      break;
    case 44:
      if (rodina) rodina->OriginY = r.ValueAsDouble();
      break;
    case 45:
      if (rodina) fTmpDeltaX = r.ValueAsDouble();
      break;
    case 46:
      if (rodina) {
        // The offset turned into the pattern's own frame: along the lines and across.
        fTmpDeltaY = r.ValueAsDouble();
        Double x = fTmpDeltaX, y = fTmpDeltaY;
        OtocBod(x, y, -fTmpAngleRad);
        if (y < 0) {
          x = -x;
          y = -y;
        }
        rodina->DeltaX = std::abs(x) < 1e-12 ? 0 : x;
        rodina->DeltaY = std::abs(y) < 1e-12 ? 0 : y;
      }
      break;
    case 49:
      if (rodina) rodina->PridejCarku(r.ValueAsDouble());
      break;
    case 70:
      SolidFill = r.ValueAsInteger() == 1;
      break;
    case 75:
      HatchStyle = static_cast<Byte>(r.ValueAsInteger() & 3);
      break;
    case 78:
      PatternNumberOfLines = r.ValueAsInteger();
      break;
    case 92: {
      const Integer typ = r.ValueAsInteger();
      std::unique_ptr<tDxfHatchBoundary> b;
      if (typ & 2)
        b = std::make_unique<tDxfHatchBoundary_Polyline>();
      else if (typ & (1 | 16))
        b = std::make_unique<tDxfHatchBoundary_Edges>();
      fLastBoundary = b.get();
      fBoundaryActive = true;
      Boundaries.push_back(std::move(b));
      break;
    }
    case 10:
    case 20:
    case 42:
    case 72:
    case 73:
    case 76:
    case 79:
    case 91:
    case 93:
      break;
    default:
      tDxfEntity::ProcessValue(r);
  }
}

void tDxfHatch::Save(tDxfWriter& w) const {
  if (w.DxfVersion() < DxfR13) return;
  Integer cest = 0;
  for (const auto& b : Boundaries) cest += b ? 1 : 0;
  if (cest == 0) return;
  w.WriteString(0, "HATCH");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbHatch");
  DxfZapisBod(w, 10, {0, 0, Elevation});
  DxfZapisBod(w, 210, Extrusion);
  w.WriteString(2, SolidFill || PatternName.isEmpty() ? QStringLiteral("SOLID") : PatternName);
  w.WriteInteger(70, SolidFill);
  w.WriteInteger(71, 0);
  w.WriteInteger(91, cest);
  for (const auto& b : Boundaries)
    if (b) b->Save(w);
  w.WriteInteger(75, HatchStyle);
  w.WriteInteger(76, 1);
  if (!SolidFill) {
    w.WriteDouble(52, PatternAngle);
    w.WriteDouble(41, PatternScale);
    w.WriteInteger(77, 0);
    w.WriteInteger(78, Patterns.Count());
    for (Integer i = 0; i < Patterns.Count(); ++i) {
      const tSrafovaniJednaCara& c = *Patterns.GetItem(i);
      Double dx = c.DeltaX, dy = c.DeltaY;
      OtocBod(dx, dy, c.UhelStupnu * StupenRad);
      w.WriteDouble(53, c.UhelStupnu);
      w.WriteDouble(43, c.OriginX);
      w.WriteDouble(44, c.OriginY);
      w.WriteDouble(45, dx);
      w.WriteDouble(46, dy);
      w.WriteInteger(79, c.PocetCarek());
      for (Double d : c.Carky()) w.WriteDouble(49, d);
    }
  }
  w.WriteInteger(98, 0);
}

void tDxfHatch::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, Elevation);
  for (const auto& b : Boundaries)
    if (b) b->GetLimits(Limits, &m);
}

namespace {

// The paths of a hatch as one outline for the even-odd hatching: each path closed, and
// from the second on entered from the first path's start and left back to it, so the
// two bridges cross every hatch line at the same place and cancel; islands stay bare.
std::vector<tDoublePoint> ObrysSOstrovy(const std::vector<std::vector<tDoublePoint>>& aObrysy) {
  std::vector<tDoublePoint> r;
  for (const std::vector<tDoublePoint>& o : aObrysy) {
    if (o.size() < 2) continue;
    if (!r.empty()) r.push_back(r.front());
    r.insert(r.end(), o.begin(), o.end());
    r.push_back(o.front());
  }
  return r;
}

// Whether the point lies inside the ring (even-odd).
Boolean UvnitrObrysu(const tDoublePoint& p, const std::vector<tDoublePoint>& aObrys) {
  Boolean uvnitr = false;
  for (size_t i = 0, j = aObrys.size() - 1; i < aObrys.size(); j = i++) {
    const tDoublePoint &a = aObrys[i], &b = aObrys[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) uvnitr = !uvnitr;
  }
  return uvnitr;
}

// The paths that bound the hatched area by the hatch style: all of them for the normal
// style, whose areas alternate from the outside in; the outer paths and the islands
// right inside them for the outer style, so that nothing inside an island is hatched;
// the outer paths alone when islands are ignored. A path's depth is the number of
// other paths around it.
std::vector<std::vector<tDoublePoint>> ObrysyPodleStylu(std::vector<std::vector<tDoublePoint>> aObrysy, Byte aStyl) {
  if (aStyl != 1 && aStyl != 2) return aObrysy;
  const Integer nejhlubsi = aStyl == 1 ? 1 : 0;
  std::vector<Integer> hloubky(aObrysy.size(), 0);
  for (size_t i = 0; i < aObrysy.size(); ++i)
    for (size_t j = 0; j < aObrysy.size(); ++j)
      if (j != i && !aObrysy[i].empty() && aObrysy[j].size() >= 3 && UvnitrObrysu(aObrysy[i].front(), aObrysy[j]))
        ++hloubky[i];
  std::vector<std::vector<tDoublePoint>> vybrane;
  for (size_t i = 0; i < aObrysy.size(); ++i)
    if (!aObrysy[i].empty() && hloubky[i] <= nejhlubsi) vybrane.push_back(std::move(aObrysy[i]));
  return vybrane;
}

}  // namespace

void tDxfHatch::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo) || Boundaries.empty()) return;
  for (const auto& b : Boundaries)
    if (!b || !b->BoundaryIsOk()) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, Elevation);
  std::vector<std::vector<tDoublePoint>> obrysy;
  for (const auto& b : Boundaries) obrysy.push_back(ObrysCesty(*b, m));
  obrysy = ObrysyPodleStylu(std::move(obrysy), HatchStyle);
  if (obrysy.empty()) return;
  _BARVA(Kde, DxfDisplayInfo);
  tUniCanvas& c = *Kde.UniCanvas;
  if (!SolidFill) {
    ZobrazVzor(Kde, Matrix, ObrysSOstrovy(obrysy));
    return;
  }
  const tObnovaStetce obnova(c);
  c.Brush.SetStyle(bsSolid);
  c.Brush.SetColor(c.XXPen.Color());
  c.XXPen.SetStyle(psClear);
  if (obrysy.size() == 1) {
    if (obrysy.front().size() >= 2)
      c.Polygon(obrysy.front().data(), static_cast<Integer>(obrysy.front().size()));
    return;
  }
  std::vector<const tDoublePoint*> kruhy;
  std::vector<Integer> pocty;
  for (const auto& o : obrysy) {
    const Boolean platny = o.size() >= 2;
    kruhy.push_back(platny ? o.data() : nullptr);
    pocty.push_back(platny ? static_cast<Integer>(o.size()) : 0);
  }
  c.PolygonWithHoles(kruhy, pocty);
}

void tDxfHatch::ZobrazVzor(tPlatno& Kde, const tDxfMatrix& Matrix, const std::vector<tDoublePoint>& aObrys) const {
  const auto* kresba = dynamic_cast<const tDxf*>(Kde.AktDxf);
  const Double otoceni = kresba ? kresba->pZobrazeni.Rotace : 0;
  const Double meritko = TransformLength(1, Matrix);
  const tUseckaSrafovani usecka = [](tPlatno* aKde, tDataSrafovaniObj* aData, Integer aRadek, Double x1, Double y1,
                                     Double x2, Double y2) { RozdelUsekNaCarky(aKde, aData, aRadek, x1, y1, x2, y2); };
  tDataSrafovaniObj data(&Kde);
  std::vector<tBod> otocene;
  Double predchoziUhel = 0;
  for (Integer i = 0; i < Patterns.Count(); ++i) {
    const tSrafovaniJednaCara& rodina = *Patterns.GetItem(i);
    const Double uhel = rodina.UhelStupnu - otoceni;
    data.SetUhelStupne(uhel);
    data.NastavCarky(rodina.Carky(), rodina.DelkaCarek(), meritko);
    // The outline turned so that the hatch lines run along x, once per angle.
    if (i == 0 || uhel != predchoziUhel) {
      predchoziUhel = uhel;
      otocene.clear();
      for (const tDoublePoint& p : aObrys) otocene.push_back({p.x, p.y});
      if (uhel != 0) OtocPoleBodu(0, 0, -uhel * StupenRad, otocene);
    }
    Double ox = rodina.OriginX * meritko, oy = rodina.OriginY * meritko;
    OtocBod(ox, oy, -rodina.UhelStupnu * StupenRad);
    if (otocene.size() > 2)
      VysrafujPolygon(&Kde, static_cast<Integer>(otocene.size()), otocene.data(), ox, oy, rodina.DeltaX * meritko,
                      rodina.DeltaY * meritko, usecka, &data);
  }
  data.VykresliBuffery();
}
