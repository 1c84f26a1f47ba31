// A canvas for the tests that keeps what is drawn: lines with their pen colour, circles,
// polygons with their brush colour and the texts of the layouts drawn with their extents.
#pragma once

#include "canvas/TestCanvas.h"
#include "canvas/UniCanvasObjekty.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class tZaznamKresleni : public tTestCanvas {
public:
  explicit tZaznamKresleni(tPlatno* aPlatno) : tTestCanvas(-1e6, -1e6, 1e6, 1e6, aPlatno) {}
  struct tCara {
    Double x1, y1, x2, y2;
    TColor Barva;
  };
  std::vector<tCara> Cary;
  Integer Kruznic = 0;
  std::vector<std::vector<tDoublePoint>> Mnohouhelniky;
  // The brush's colour of each polygon.
  std::vector<TColor> BarvyVyplne;
  QStringList Texty;
  // Where each of Texty was drawn.
  std::vector<tUniCanvasTextMetrics> Rozmery;

  void Line(Double x1, Double y1, Double x2, Double y2) override {
    Cary.push_back({x1, y1, x2, y2, XXPen.Color()});
  }
  void Ellipse(Double, Double, Double, Double) override { ++Kruznic; }
  void Polygon(const tDoublePoint* Body, Integer PocetBodu) override {
    Mnohouhelniky.emplace_back(Body, Body + PocetBodu);
    BarvyVyplne.push_back(Brush.Color());
  }
  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double x1, Double y1, Double SirkaPole, Double VyskaPole,
                                                         Double VelikostPisma, Double Uhel, Byte AlignX, Byte AlignY,
                                                         const QString& Pismo, Boolean Tucne, Boolean Kurziva,
                                                         Boolean Podtrzene, Boolean Skrtnute, const QString& Text,
                                                         Boolean aOriznout, tZalamovaniTextu aZalamovani,
                                                         Double aRadkovani) override {
    auto t = tTestCanvas::CreateTextLayout(x1, y1, SirkaPole, VyskaPole, VelikostPisma, Uhel, AlignX, AlignY, Pismo,
                                           Tucne, Kurziva, Podtrzene, Skrtnute, Text, aOriznout, aZalamovani,
                                           aRadkovani);
    fTexty[t.get()] = Text;
    return t;
  }
  void DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva, Double aXScale) override {
    Texty.push_back(fTexty[aTextLayout]);
    Rozmery.push_back(aTextLayout->Metrics());
  }

private:
  std::map<const tUniCanvasTextLayout*, QString> fTexty;
};

