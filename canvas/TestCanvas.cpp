#include "canvas/TestCanvas.h"

#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Geometrie.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int PocetTetivOblouku = 100;

// A text measured once. Its extent keeps its place relative to the anchor, so it
// follows the text when the text is moved.
class tTestCanvasTextLayout : public tUniCanvasTextLayout {
public:
  tTestCanvasTextLayout(tPlatno* aPlatno, Double aX1, Double aY1, Double aSirkaPole,
                        Double aVyskaPole, Double aUhelRad, const tUniCanvasTextMetrics& aMetrics)
      : tUniCanvasTextLayout(aPlatno, aX1, aY1, aSirkaPole, aVyskaPole, aUhelRad),
        fOdsazeniX(aMetrics.Left - aX1),
        fOdsazeniY(aMetrics.Top - aY1) {
    fMetrics = aMetrics;
  }

  tUniCanvasTextMetrics GetMetrics() override {
    tUniCanvasTextMetrics m = fMetrics;
    m.Left = X1 + fOdsazeniX;
    m.Top = Y1 + fOdsazeniY;
    return m;
  }

private:
  Double fOdsazeniX, fOdsazeniY;
};

}  // namespace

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
    Byte AlignX, Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva,
    Boolean Podtrzene, Boolean Skrtnute, const QString& Text, Boolean aOriznout,
    tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) {
  if (!(VelikostPisma > 0)) return nullptr;
  // Laid out as the screen would lay it out, on a private context in which the font is
  // 100 pixels high whatever the world size, so small texts are not measured in
  // hinted one-pixel fonts.
  tPlatno mereni;
  mereni.fKX = 100 / VelikostPisma;
  mereni.fKY = -mereni.fKX;
  tUniCanvasTextLayout_Qt zmereny(&mereni, x1, y1, SirkaPole, VyskaPole, VelikostPisma, Uhel,
                                  AlignX, AlignY, Pismo, Tucne, Kurziva, Podtrzene, Skrtnute, Text,
                                  aOriznout, aZalamovani, aRadkovaniKoeficient);
  return std::make_unique<tTestCanvasTextLayout>(fPlatno, x1, y1, SirkaPole, VyskaPole, Uhel,
                                                 zmereny.GetMetrics());
}

// The text's extent hangs from its anchor; it is stretched sideways by aXScale and turned
// about the anchor as the text is drawn, and its outline is tested like a polygon's.
void tTestCanvas::DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor, Double aXScale) {
  if (fJeUvnitr || aTextLayout == nullptr) return;
  const tUniCanvasTextMetrics m = aTextLayout->Metrics();
  if (!m.Ready) return;
  const Double x0 = aTextLayout->X1, y0 = aTextLayout->Y1;
  const Double sx = aXScale > 0 ? aXScale : 1;
  const Double vlevo = x0 + (m.Left - x0) * sx, vpravo = vlevo + m.Width * sx;
  tArray4OfBod rohy;
  OtocObdelnik(x0, y0, aTextLayout->UhelRad, vlevo, m.Top, vpravo, m.Top - m.Height, rohy);
  tDoublePoint body[4];
  for (int i = 0; i < 4; ++i) body[i] = {rohy[i].xx, rohy[i].yy};
  Polygon(body, 4);
}
