// A canvas that draws nothing and tells whether anything drawn since the last Reset
// touched a world rectangle. Area selection lets each element draw itself into it.
// Coordinates are taken as they come: the context's transformation plays no part.
#pragma once

#include "canvas/UniCanvas.h"

class tTestCanvas : public tUniCanvas {
public:
  // The rectangle with aX1 <= aX2 and aY1 <= aY2.
  tTestCanvas(Double aX1, Double aY1, Double aX2, Double aY2, tPlatno* aPlatno);

  void Reset() { fJeUvnitr = false; }
  Boolean JeUvnitr() const { return fJeUvnitr; }

  void Line(Double x1, Double y1, Double x2, Double y2) override;
  void Ellipse(Double x1, Double y1, Double x2, Double y2) override;
  void Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY, Double StartAngle,
           Double EndAngle) override;
  // Tested as a closed ring: the last point pairs with the first.
  void PolyLine(const tDoublePoint* Body, Integer PocetBodu) override;
  // Only the outline counts: a polygon around the whole rectangle does not touch it.
  void Polygon(const tDoublePoint* Body, Integer PocetBodu) override;
  void PolygonWithHoles(std::span<const tDoublePoint* const> Body,
                        std::span<const Integer> PocetBodu) override;
  void Point(Double x1, Double y1) override;
  void Point5(Double x1, Double y1) override;
  // A layout measured like the screen's; a text is tested by the outline of its extent.
  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(
      Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel,
      Byte AlignX, Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva,
      Boolean Podtrzene, Boolean Skrtnute, const QString& Text, Boolean aOriznout,
      tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) override;
  void DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva, Double aXScale) override;

private:
  Boolean TestUsecky(Double x1, Double y1, Double x2, Double y2);
  Boolean BodUvnitr(Double x, Double y) const;
  // Chords of an elliptic arc from aOd over aRozsah radians.
  void TestOblouku(Double cx, Double cy, Double rx, Double ry, Double aOd, Double aRozsah);

  Double fX1, fY1, fX2, fY2;
  Boolean fJeUvnitr = false;
};
