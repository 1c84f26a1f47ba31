/*
 * Gives drawing back ends their inherited defaults: compound shapes are broken down into
 * primitives such as Line, Point and Polygon, which the derived class draws. Those calls are
 * virtual, so overriding one primitive also changes the shapes built on it. The state setters only
 * record values, and the picture and gradient drawing calls do nothing until a back end overrides
 * them.
 */
#include "canvas/UniCanvas.h"

#include "canvas/Platno.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"

#include <QImage>
#include <algorithm>

tUniCanvas::tUniCanvas(tPlatno* aPlatno) : fPlatno(aPlatno) {
  // The configured width is held to 0.05 to 3 pixels: a setting of 0 gives 0.05, one of 10 gives
  // 3.
  XXPen.SetMinWidth(std::clamp(Konfigurace().NejmensiTloustkaCaryPx, 0.05f, 3.0f));
}

tUniCanvas::~tUniCanvas() = default;

Single tUniCanvas::OpacityMultiply(Single aApplyOpacity) {
  const Single puvodni = fOpacity;
  // With 0.8 in force, a factor of 0.5 sets 0.4 and returns 0.8. Dividing back could not undo a
  // factor of 0 or a clamped product, hence the returned value.
  if (aApplyOpacity != 1) SetOpacity(puvodni * aApplyOpacity);
  return puvodni;
}

void tUniCanvas::SetActiveBuffer(Integer aValue) { fActiveBuffer = std::clamp(aValue, 0, 1); }

void tUniCanvas::SetOpacity(Single aValue) { fOpacity = std::clamp(aValue, 0.0f, 1.0f); }

void tUniCanvas::BeginDraw() { fDrawing = true; }

// A plain flag, not a count: the first EndDraw ends drawing however many BeginDraw calls came
// before.
void tUniCanvas::EndDraw() { fDrawing = false; }

void tUniCanvas::SetTargetToCache() { fDrawingToCache = true; }

void tUniCanvas::SetTargetToMain() { fDrawingToCache = false; }

void tUniCanvas::DeleteCache() { fCacheContent = coPrazdnaPlocha; }

void tUniCanvas::LineTrimmed(Double x1, Double y1, Double x2, Double y2) {
  // Without a context there are no limits to clip to, and the line goes on whole.
  if (fPlatno != nullptr)
    OrizniUseckuObdelnikem(fPlatno->LimX1, fPlatno->LimY1, fPlatno->LimX2, fPlatno->LimY2, x1, y1,
                           x2, y2);
  Line(x1, y1, x2, y2);
}

void tUniCanvas::Rectangle(Double x1, Double y1, Double x2, Double y2) {
  // PolyLine does not close its shape, so the first corner is repeated as the fifth point.
  const tDoublePoint body[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  PolyLine(body, 5);
}

void tUniCanvas::PolyPolyLine(const tDoublePoint* Body, const Cardinal* PoctyBoduVSegmentech,
                              Cardinal PocetSegmentu) {
  if (Body == nullptr || PoctyBoduVSegmentech == nullptr) return;
  const tDoublePoint* p = Body;
  for (Cardinal s = 0; s < PocetSegmentu; ++s) {
    const Cardinal n = PoctyBoduVSegmentech[s];
    for (Cardinal i = 1; i < n; ++i) Line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    // Steps to the next polyline without joining the two: counts 3 and 2 draw 0-1, 1-2 and 3-4. A
    // count of 1 draws nothing, yet its point is still passed over.
    p += n;
  }
}

void tUniCanvas::Usecky(const tDoublePoint* Body, Integer PocetUsecek) {
  if (Body == nullptr) return;
  // The count is of segments, so Body must hold twice as many points.
  for (Integer i = 0; i < PocetUsecek; ++i, Body += 2) Line(Body[0].x, Body[0].y, Body[1].x, Body[1].y);
}

void tUniCanvas::PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) {
  if (Body == nullptr) return;
  for (Cardinal i = 0; i < PocetBodu; ++i) Point(Body[i].x, Body[i].y);
}

void tUniCanvas::FillRectangle(Double x1, Double y1, Double x2, Double y2) {
  FillRotatedRect((x1 + x2) / 2, (y1 + y2) / 2, x1, y1, x2, y2, 0);
}

void tUniCanvas::FillRotatedRect(Double StredX, Double StredY, Double x1, Double y1, Double x2,
                                 Double y2, Double UhelRad) {
  tArray4OfBod rohy;
  OtocObdelnik(StredX, StredY, UhelRad, x1, y1, x2, y2, rohy);
  tDoublePoint body[4];
  for (int i = 0; i < 4; ++i) body[i] = {rohy[i].xx, rohy[i].yy};
  Polygon(body, 4);
}

void tUniCanvas::PointBuffered_Point(Double x, Double y) { Point(x, y); }

void tUniCanvas::PointBuffered_Point5(Double x, Double y) { Point5(x, y); }

void tUniCanvas::LineBuffered(Double x1, Double y1, Double x2, Double y2) { Line(x1, y1, x2, y2); }

std::unique_ptr<tUniCanvasGradientStopCollection> tUniCanvas::CreateGradientStopCollection(
    const tUniCanvasGradientStops& GradientStops) {
  auto kolekce = std::make_unique<tUniCanvasGradientStopCollection>(fPlatno);
  kolekce->SetStops(GradientStops);
  return kolekce;
}

std::unique_ptr<tUniCanvasLinearGradientBrush> tUniCanvas::CreateLinearGradientBrush(
    Double, Double, Double, Double, tUniCanvasGradientStopCollection*) {
  // Callers must be ready for a null brush.
  return nullptr;
}

void tUniCanvas::ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush*) {}

void tUniCanvas::DrawBitmap(const QImage&, Double, Double, Double, Double, Double) {}

void tUniCanvas::DrawFreeBitmap(FIBITMAP*, Double, Double, Double, Double, Double) {}

void tUniCanvas::DrawImage2(tObrazek*, Double, Double, Double, Double, Double) {}

void tUniCanvas::DrawPng(const QImage*, Double, Double, Double, Double, Double,
                         std::unique_ptr<QImage>&) {}

void tUniCanvas::DrawBitmapDirect(const QImage&, Single, Single, Single, Single, Double, Integer,
                                  Integer, Integer, Integer) {}

void tUniCanvas::ClipSet(const tArrayOfDoublePoint& Body) { fActiveClipData = Body; }

void tUniCanvas::ClipReset() { fActiveClipData.clear(); }

// Goes through the virtual setter, so a back end need override only VyhlazovaniNastavit.
Boolean tUniCanvas::VyhlazovaniVypnout() { return VyhlazovaniNastavit(false); }

Boolean tUniCanvas::VyhlazovaniZapnout() { return VyhlazovaniNastavit(true); }

Boolean tUniCanvas::VyhlazovaniNastavit(Boolean aHodnota) {
  const Boolean puvodni = fAntiAliasing;
  fAntiAliasing = aHodnota;
  return puvodni;
}
