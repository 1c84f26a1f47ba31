/*
 * Holds the anchor and box of a prepared text and the end points of a linear gradient for a canvas
 * to draw from. Moving a text or turning a gradient only stores new coordinates. Zobraz is the one
 * method here that draws: it takes the metrics through the virtual GetMetrics and reaches the
 * canvas through fPlatno.
 */
#include "canvas/UniCanvasObjekty.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Geometrie.h"

tUniCanvasTextLayout::tUniCanvasTextLayout(tPlatno* aPlatno, Double aX1, Double aY1,
                                           Double aSirkaPole, Double aVyskaPole, Double aUhelRad)
    : tUniCanvasBasicObject(aPlatno),
      X1(aX1),
      Y1(aY1),
      SirkaPole(aSirkaPole),
      VyskaPole(aVyskaPole),
      UhelRad(aUhelRad) {}

tUniCanvasTextMetrics tUniCanvasTextLayout::GetMetrics() { return fMetrics; }

void tUniCanvasTextLayout::MoveTo(Double aNewX1, Double aNewY1) {
  X1 = aNewX1;
  Y1 = aNewY1;
}

void tUniCanvasTextLayout::MoveToWithRotation(Double aStredX, Double aStredY, Double aNewX1,
                                              Double aNewY1) {
  // The angle is in radians; at zero the centre has no effect and this equals MoveTo.
  if (UhelRad != 0) OtocBodKolemStredu(aStredX, aStredY, aNewX1, aNewY1, UhelRad);
  X1 = aNewX1;
  Y1 = aNewY1;
}

void tUniCanvasTextLayout::Zobraz(TColor aBarvaVyplne, Boolean aVyplnit, TColor aBarvaOhraniceni,
                                  Boolean aOhranicit, Single aOpacity) {
  const tUniCanvasTextMetrics m = GetMetrics();
  // Metrics start with Ready false, so nothing is drawn until GetMetrics returns ready ones.
  if (!m.Ready || fPlatno == nullptr || fPlatno->UniCanvas == nullptr) return;
  tUniCanvas& c = *fPlatno->UniCanvas;
  c.SetOpacity(aOpacity);
  c.Brush.SetColor(aBarvaVyplne);
  c.Brush.SetStyle(aVyplnit ? bsSolid : bsClear);
  c.XXPen.SetColor(aBarvaOhraniceni);
  c.XXPen.SetStyle(aOhranicit ? psSolid : psClear);
  // The box hangs down from its top edge in world y.
  const Double x2 = m.Left + m.Width, y2 = m.Top - m.Height;
  const tDoublePoint body[4] = {{m.Left, m.Top}, {x2, m.Top}, {x2, y2}, {m.Left, y2}};
  c.Polygon(body, 4);
  // The canvas is shared, so later drawing finds a clear brush, a solid pen and full opacity,
  // whatever was set before the call; the two colours stay changed.
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetStyle(psSolid);
  c.SetOpacity(1);
}

tUniCanvasLinearGradientBrush::tUniCanvasLinearGradientBrush(
    tPlatno* aPlatno, Double aStartX, Double aStartY, Double aEndX, Double aEndY,
    tUniCanvasGradientStopCollection* aGradientStopCollection)
    : tUniCanvasBasicObject(aPlatno),
      fStartX(aStartX),
      fStartY(aStartY),
      fEndX(aEndX),
      fEndY(aEndY),
      fGradientStopCollection(aGradientStopCollection) {}

void tUniCanvasLinearGradientBrush::ChangeDirection(Double aStartX, Double aStartY, Double aEndX,
                                                    Double aEndY) {
  fStartX = aStartX;
  fStartY = aStartY;
  fEndX = aEndX;
  fEndY = aEndY;
}
