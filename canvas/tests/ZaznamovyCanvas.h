// A canvas that writes down what reaches its abstract operations, so tests can see
// what the base operations turn a call into.
#pragma once

#include "canvas/UniCanvas.h"

#include <QString>
#include <QStringList>

// Appends one line of text per recorded drawing call, in call order, for tests to compare with
// expected strings. The base class constructors are inherited, so it is created like any other
// canvas.
class tZaznamovyCanvas : public tUniCanvas {
public:
  using tUniCanvas::tUniCanvas;

  // Grows until the test clears it.
  QStringList Zaznam;

  void Line(Double x1, Double y1, Double x2, Double y2) override {
    // Numbers take Qt's default of six significant digits, so 1234567 is recorded as 1.23457e+06;
    // point lists in Body_ keep 12.
    Zaznam << QStringLiteral("Line %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
  }
  void Ellipse(Double x1, Double y1, Double x2, Double y2) override {
    Zaznam << QStringLiteral("Ellipse %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
  }
  void Arc(Double cx, Double cy, Double rx, Double ry, Double a1, Double a2) override {
    Zaznam << QStringLiteral("Arc %1,%2 %3,%4 %5 %6").arg(cx).arg(cy).arg(rx).arg(ry).arg(a1).arg(a2);
  }
  void PolyLine(const tDoublePoint* Body, Integer PocetBodu) override {
    Zaznam << QStringLiteral("PolyLine") + Body_(Body, PocetBodu);
  }
  void Polygon(const tDoublePoint* Body, Integer PocetBodu) override {
    // Styles are recorded as enum numbers, so renumbering those enums changes the expected texts.
    Zaznam << QStringLiteral("Polygon") + Body_(Body, PocetBodu) +
                  QStringLiteral(" brush %1 pen %2").arg(int(Brush.Style())).arg(int(XXPen.Style()));
  }
  void PolygonWithHoles(std::span<const tDoublePoint* const> Body,
                        std::span<const Integer> PocetBodu) override {
    // Notes the number of outlines, not their points.
    Zaznam << QStringLiteral("PolygonWithHoles %1").arg(Body.size());
    (void)PocetBodu;
  }
  void Point(Double x1, Double y1) override {
    Zaznam << QStringLiteral("Point %1,%2").arg(x1).arg(y1);
  }
  void Point5(Double x1, Double y1) override {
    Zaznam << QStringLiteral("Point5 %1,%2").arg(x1).arg(y1);
  }
  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double, Double, Double, Double, Double,
                                                         Double, Byte, Byte, const QString&,
                                                         Boolean, Boolean, Boolean, Boolean,
                                                         const QString&, Boolean,
                                                         tZalamovaniTextu, Double) override {
    // No layout is produced and DrawTextLayout records nothing, so text leaves no trace here.
    return nullptr;
  }
  void DrawTextLayout(tUniCanvasTextLayout*, TColor, Double) override {}

private:
  // Puts a space before every point, so the result joins directly to the operation's name: (0,0)
  // and (10,5) give " 0,0 10,5". Without points it is empty.
  static QString Body_(const tDoublePoint* Body, Integer PocetBodu) {
    QString s;
    for (Integer i = 0; i < PocetBodu; ++i)
      s += QStringLiteral(" %1,%2").arg(Body[i].x, 0, 'g', 12).arg(Body[i].y, 0, 'g', 12);
    return s;
  }
};
