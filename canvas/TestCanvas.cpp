#include "canvas/TestCanvas.h"

#include "core/Geometrie.h"

#include <cmath>
#include <numbers>

namespace {
constexpr int PocetTetivOblouku = 100;
}

tTestCanvas::tTestCanvas(Double aX1, Double aY1, Double aX2, Double aY2, tPlatno* aPlatno)
    : tUniCanvas(aPlatno), fX1(aX1), fY1(aY1), fX2(aX2), fY2(aY2) {}

Boolean tTestCanvas::BodUvnitr(Double x, Double y) const {
  return fX1 <= x && x <= fX2 && fY1 <= y && y <= fY2;
}

Boolean tTestCanvas::TestUsecky(Double x1, Double y1, Double x2, Double y2) {
  if (fJeUvnitr) return true;
  const Double strany[4][4] = {
      {fX1, fY1, fX2, fY1}, {fX2, fY1, fX2, fY2}, {fX2, fY2, fX1, fY2}, {fX1, fY2, fX1, fY1}};
  for (const auto& s : strany) {
    Double x, y;
    // Parallel segments count as not crossing, even when they overlap.
    if (PrusecikUsecek(x1, y1, x2, y2, s[0], s[1], s[2], s[3], x, y, nullptr, nullptr, false)) {
      fJeUvnitr = true;
      return true;
    }
  }
  fJeUvnitr = BodUvnitr(x1, y1) && BodUvnitr(x2, y2);
  return fJeUvnitr;
}

void tTestCanvas::Line(Double x1, Double y1, Double x2, Double y2) { TestUsecky(x1, y1, x2, y2); }

void tTestCanvas::TestOblouku(Double cx, Double cy, Double rx, Double ry, Double aOd,
                              Double aRozsah) {
  Double px = cx + rx * std::cos(aOd), py = cy + ry * std::sin(aOd);
  for (int k = 1; k <= PocetTetivOblouku && !fJeUvnitr; ++k) {
    const Double a = aOd + aRozsah * k / PocetTetivOblouku;
    const Double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    TestUsecky(px, py, x, y);
    px = x;
    py = y;
  }
}

void tTestCanvas::Ellipse(Double x1, Double y1, Double x2, Double y2) {
  if (fJeUvnitr) return;
  TestOblouku((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, 0,
              2 * std::numbers::pi);
}

void tTestCanvas::Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY,
                      Double StartAngle, Double EndAngle) {
  if (fJeUvnitr) return;
  if (EndAngle < StartAngle) EndAngle += 2 * std::numbers::pi;
  TestOblouku(CenterX, CenterY, RadiusX, RadiusY, StartAngle, EndAngle - StartAngle);
}

void tTestCanvas::PolyLine(const tDoublePoint* Body, Integer PocetBodu) {
  if (fJeUvnitr || Body == nullptr) return;
  for (Integer i = 0; i < PocetBodu; ++i) {
    const tDoublePoint& a = Body[i];
    const tDoublePoint& b = Body[(i + 1) % PocetBodu];
    if (TestUsecky(a.x, a.y, b.x, b.y)) return;
  }
}

void tTestCanvas::Polygon(const tDoublePoint* Body, Integer PocetBodu) {
  if (PocetBodu > 0) PolyLine(Body, PocetBodu);
}

// Each ring is tested like a polygon's outline; without this, elements drawn as
// polygons with holes could never be caught by an area selection.
void tTestCanvas::PolygonWithHoles(std::span<const tDoublePoint* const> Body,
                                   std::span<const Integer> PocetBodu) {
  const size_t pocet = std::min(Body.size(), PocetBodu.size());
  for (size_t i = 0; i < pocet && !fJeUvnitr; ++i) Polygon(Body[i], PocetBodu[i]);
}

void tTestCanvas::Point(Double x1, Double y1) {
  if (fJeUvnitr) return;
  fJeUvnitr = BodUvnitr(x1, y1);
}

void tTestCanvas::Point5(Double x1, Double y1) { Point(x1, y1); }

std::unique_ptr<tUniCanvasTextLayout> tTestCanvas::CreateTextLayout(
    Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel,
    Byte, Byte, const QString&, Boolean, Boolean, Boolean, Boolean, const QString&, Boolean,
    tZalamovaniTextu, Double) {
  if (VelikostPisma <= 0) return nullptr;
  return std::make_unique<tUniCanvasTextLayout>(fPlatno, x1, y1, SirkaPole, VyskaPole, Uhel);
}

// The text's box hangs down from its anchor, turned about the anchor and stretched
// sideways by aXScale as the text is drawn; its outline is tested like a polygon's.
void tTestCanvas::DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor, Double aXScale) {
  if (fJeUvnitr || aTextLayout == nullptr) return;
  const Double x1 = aTextLayout->X1, y1 = aTextLayout->Y1;
  Double sirka = aTextLayout->SirkaPole;
  if (aXScale > 0) sirka *= aXScale;
  tArray4OfBod rohy;
  OtocObdelnik(x1, y1, aTextLayout->UhelRad, x1, y1, x1 + sirka, y1 - aTextLayout->VyskaPole,
               rohy);
  tDoublePoint body[4];
  for (int i = 0; i < 4; ++i) body[i] = {rohy[i].xx, rohy[i].yy};
  Polygon(body, 4);
}
