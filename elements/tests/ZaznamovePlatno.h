// A canvas that records what the hatching and line walking draw into it: every line
// segment, every point and every filled polygon with the opacity and pen colour in
// force at the time.
#pragma once

#include "canvas/UniCanvas.h"

#include <vector>

// Overrides the drawing calls of tUniCanvas so that they append plain values to public vectors a
// test can read. Line, PolyLine and PolyPolyLine all end in Useky, as the latter two cut their
// input into segments and call Line. Ellipses, arcs and polygons with holes leave no record.
// Nothing is emptied here, so records add up in call order until the test clears a vector.
struct tZaznamPolygonu {
  std::vector<tDoublePoint> Body;
  Single Opacity = 1;
  TColor Barva = 0;
  Byte StylPera = 0;
};

class tZaznamovePlatno : public tUniCanvas {
public:
  explicit tZaznamovePlatno(tPlatno* aPlatno) : tUniCanvas(aPlatno) {}

  struct tUsek {
    Double x1, y1, x2, y2;
    Single Opacity;
  };
  std::vector<tUsek> Useky;
  std::vector<tDoublePoint> Body;
  std::vector<tZaznamPolygonu> Polygony;
  // Texts asked for; laid out (with no metrics) only when VytvaretTexty is set.
  Boolean VytvaretTexty = false;
  struct tText {
    QString Text;
    Double x, y, Sirka, Vyska, Velikost, Uhel;
    Byte AlignX, AlignY;
  };
  std::vector<tText> Texty;

  void Line(Double x1, Double y1, Double x2, Double y2) override {
    Useky.push_back({x1, y1, x2, y2, Opacity()});
  }
  void PolyPolyLine(const tDoublePoint* aBody, const Cardinal* aPocty, Cardinal aPocetSegmentu) override {
    // The polylines lie one after another in aBody and j is the start of the current one. Counts 3
    // and 2 give the segments 0-1, 1-2 and 3-4, with no joint 2-3. j must grow by aPocty[i] before
    // i moves on.
    for (Cardinal i = 0, j = 0; i < aPocetSegmentu; j += aPocty[i], ++i)
      for (Cardinal k = 1; k < aPocty[i]; ++k)
        Line(aBody[j + k - 1].x, aBody[j + k - 1].y, aBody[j + k].x, aBody[j + k].y);
  }
  void PolyPoints(const tDoublePoint* aBody, Cardinal aPocet) override {
    Body.insert(Body.end(), aBody, aBody + aPocet);
  }
  void Polygon(const tDoublePoint* aBody, Integer aPocet) override {
    // The colour comes from the brush; of the pen only the style is kept. The points are copied,
    // so the caller's array may go away.
    Polygony.push_back({{aBody, aBody + aPocet}, Opacity(), Brush.Color(),
                        static_cast<Byte>(XXPen.Style())});
  }
  void Ellipse(Double, Double, Double, Double) override {}
  void Arc(Double, Double, Double, Double, Double, Double) override {}
  void PolyLine(const tDoublePoint* aBody, Integer aPocet) override {
    for (Integer i = 1; i < aPocet; ++i) Line(aBody[i - 1].x, aBody[i - 1].y, aBody[i].x, aBody[i].y);
  }
  void PolygonWithHoles(std::span<const tDoublePoint* const>, std::span<const Integer>) override {}
  void Point(Double x, Double y) override { Body.push_back({x, y}); }
  void Point5(Double x, Double y) override { Body.push_back({x, y}); }
  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double x, Double y, Double aSirka, Double aVyska, Double aVelikost,
                                                         Double aUhel, Byte aAlignX, Byte aAlignY, const QString&,
                                                         Boolean, Boolean, Boolean, Boolean, const QString& aText,
                                                         Boolean, tZalamovaniTextu, Double) override {
    // Recorded before the switch is looked at, so a text is kept even when the caller gets no
    // layout.
    Texty.push_back({aText, x, y, aSirka, aVyska, aVelikost, aUhel, aAlignX, aAlignY});
    if (!VytvaretTexty) return nullptr;
    return std::make_unique<tUniCanvasTextLayout>(Platno(), x, y, aSirka, aVyska, aUhel);
  }
  void DrawTextLayout(tUniCanvasTextLayout*, TColor, Double) override {}
};
