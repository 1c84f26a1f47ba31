// The canvas that records drawing as entities of a DXF drawing: lines, points,
// polylines, circles and ellipses, solid hatches for filled areas and a TEXT per line
// of a text. The export draws the plan through it as it draws on screen, then saves
// the drawing. Entities go to the drawing's layer of the canvas's current layer
// number, in the pen's colour (the brush's for fills) or their layer's.
#pragma once

#include "canvas/TvlPainterCanvas.h"
#include "canvas/UniCanvas.h"
#include "exchange/DxfGeometrie.h"

#include <vector>

class tDxf;
class tDxfEntity;

// A text layout laid out as on screen, which keeps what it was made of: the lines are
// written as texts of their own.
class tUniCanvasTextLayout_DXF : public tUniCanvasTextLayout_Qt {
public:
  tUniCanvasTextLayout_DXF(tPlatno* aPlatno, Double x1, Double y1, Double aSirkaPole, Double aVyskaPole,
                           Double aVelikostPisma, Double aUhelRad, Byte aAlignX, Byte aAlignY, const QString& aPismo,
                           Boolean aTucne, Boolean aKurziva, Boolean aPodtrzene, const QString& aText,
                           tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient);

  QString FontName;
  Double FontHeight;
  Boolean Bold, Italic, Underlined;
  Byte AlignX, AlignY;
  QString Text;
};

class tDxfCanvas : public tUniCanvas {
public:
  // The drawing is the caller's.
  tDxfCanvas(tDxf* aDxf, tPlatno* aPlatno);

  Double OtoceniRad() const { return fOtoceniRad; }
  Double OtoceniStupne() const;
  void SetOtoceniRad(Double aHodnota);
  Double PosunX() const { return fPosunX; }
  void SetPosunX(Double aHodnota);
  Double PosunY() const { return fPosunY; }
  void SetPosunY(Double aHodnota);
  // Z values are never shifted.
  Double PosunZ() const { return fPosunZ; }
  void SetPosunZ(Double aHodnota);
  // Points go through the drawing context's transformation first.
  Boolean UpravyPlatno() const { return fUpravyPlatno; }
  void SetUpravyPlatno(Boolean aHodnota);
  Boolean Upravy() const { return fUpravy; }

  // Through the context (UpravyPlatno), then turned by OtoceniRad and shifted.
  void UpravSouradnice(Double OldX, Double OldY, Double& NewX, Double& NewY) const;
  void UpravSouradnice(Double& x, Double& y) const { UpravSouradnice(x, y, x, y); }

  void Line(Double x1, Double y1, Double x2, Double y2) override;
  // A circle when the box is square within 0.01, else an ellipse along the longer side.
  void Ellipse(Double x1, Double y1, Double x2, Double y2) override;
  void Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY, Double StartAngle,
           Double EndAngle) override;
  void PolyLine(const tDoublePoint* Body, Integer PocetBodu) override;
  // A solid hatch, or with a clear brush the closed outline.
  void Polygon(const tDoublePoint* Body, Integer PocetBodu) override;
  // One solid hatch with a path per ring.
  void PolygonWithHoles(std::span<const tDoublePoint* const> Body, std::span<const Integer> PocetBodu) override;
  void Point(Double x1, Double y1) override;
  void Point5(Double x1, Double y1) override { Point(x1, y1); }
  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(
      Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel, Byte AlignX,
      Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva, Boolean Podtrzene, Boolean Skrtnute,
      const QString& Text, Boolean aOriznout, tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) override;
  // A TEXT per line, justified at the top of the line on the side the layout aligns.
  void DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva, Double aXScale) override;

  void Line3D(Double x1, Double y1, Double z1, Double x2, Double y2, Double z2);
  void Point3D(Double x1, Double y1, Double z1);
  // In the brush's colour.
  void Triangle3D(Double x1, Double y1, Double z1, Double x2, Double y2, Double z2, Double x3, Double y3, Double z3);

  // Entities take the colour of their layer.
  Boolean BarvaDleHladiny = false;

private:
  tDxfVector Bod(Double x, Double y, Double z = 0) const;
  // Layer, colour and opacity, then the entity goes to the drawing.
  void Pridej(std::unique_ptr<tDxfEntity> aEntita, TColor aBarva);
  // A solid hatch of the rings, each closed by its first point.
  void Vypln(const std::vector<std::vector<tDoublePoint>>& aKruhy);
  void Prepocitej();

  tDxf* fDxf;
  Double fOtoceniRad = 0, fOtoceniSin = 0, fOtoceniCos = 1;
  Double fPosunX = 0, fPosunY = 0, fPosunZ = 0;
  Boolean fUpravyPlatno = false, fUpravyVlastni = false, fUpravy = false;
};
