/*
 * Draws the dialog pictures of a plant: crown outline, month strips and growth curve, all in whole
 * pixels. Shape points and curve values are percentages scaled to the given rectangle; the outline
 * then goes through KresliKrivkuPresStredy, which gathers its arcs into one polygon and draws it
 * in a single call. The picture routines save the painter and restore it at the end, so their pens
 * don't reach the caller, whereas KresliKrivkuPresStredy draws with whatever pen is set.
 */
#include "databanks/KresleniDrevin.h"

#include "core/Barvy.h"
#include "canvas/KrivkyNaUsecky.h"
#include "canvas/StetceAPera.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <algorithm>

namespace {
constexpr Integer SegmentuObrysu = 6;
constexpr Integer MaxBoduTvaru = 5;

// Unlike DejBarvuPalety, this looks up 0 and 255 like other indices, so a part to be left out must
// be tested against BezBarvyPalety beforehand.
QColor BarvaPalety(Byte aIndex) { return PainterColorFromAlphaColor(PrevedBarvuNaBgra(StandardniPaleta[aIndex])); }

// Changes just the colour; width and style stay those of the painter's current pen.
void NastavBarvuPera(QPainter& aCanvas, Byte aIndex) {
  QPen pero = aCanvas.pen();
  pero.setColor(BarvaPalety(aIndex));
  aCanvas.setPen(pero);
}

QPoint Stred(const QPoint& a, const QPoint& b) { return {(a.x() + b.x()) / 2, (a.y() + b.y()) / 2}; }

// Collects a curve's points into a polygon that already holds its start.
class tCilPolygon : public iCilCelociselneKrivky {
public:
  explicit tCilPolygon(QPolygon& aCesta) : fCesta(aCesta) {}
  // Ignored because the polygon already ends with the arc's start; adding it again would double
  // each joint.
  void MoveTo(Integer, Integer) override {}
  void LineTo(Integer x, Integer y) override { fCesta << QPoint(x, y); }

private:
  QPolygon& fCesta;
};

// The quadratic arc a -> control k -> b in whole pixels, without its start point.
void PridejOblouk(QPolygon& aCesta, const QPoint& a, const QPoint& k, const QPoint& b, Integer n) {
  tCilPolygon cil(aCesta);
  KresliKvadratickouKrivku(a.x(), a.y(), k.x(), k.y(), b.x(), b.y(), n, &cil);
}

// MulDiv of the dialog boxes: rounded half away from zero, non-negative arguments here.
Integer MulDiv(Integer a, Integer b, Integer c) { return static_cast<Integer>((int64_t{a} * b + c / 2) / c); }

// Neighbouring boxes share one rounded boundary, so the strip has no gaps whatever its width. With
// a width of 121 the first box covers offsets 0 to 10 and the second 11 to 20. The white separator
// lies on a box's last column and is drawn after the box, otherwise the fill would cover it. The
// pen is set anew each time since aKresli may change it.
template <typename F>
void ProKazdyMesic(QPainter& aCanvas, const QRect& aBox, F aKresli) {
  const Integer w = aBox.width();
  for (Integer i = 1; i <= 12; ++i) {
    const Integer x1 = aBox.left() + MulDiv(i - 1, w - 1, 12) + (i > 1 ? 1 : 0);
    const Integer x2 = aBox.left() + MulDiv(i, w - 1, 12);
    aKresli(i, QRect(QPoint(x1, aBox.top()), QPoint(x2, aBox.bottom())));
    if (i < 12) {
      aCanvas.setPen(Qt::white);
      aCanvas.drawLine(x2, aBox.top(), x2, aBox.bottom());
    }
  }
}
}  // namespace

void KresliKrivkuPresStredy(const std::vector<QPoint>& aBody, Boolean aUzavrena, Integer aSegmentu,
                            QPainter& aCanvas) {
  const Integer n = static_cast<Integer>(aBody.size()) - 1;
  const Integer segmentu = std::max(aSegmentu, 1);
  QPolygon cesta;
  if (aUzavrena) {
    if (n < 2) return;
    // The chain starts at the midpoint between the last and first points, which is also where the
    // last arc ends, so the outline closes without an extra segment.
    QPoint start = Stred(aBody[n], aBody[0]);
    cesta << start;
    for (Integer k = 0; k <= n; ++k) {
      const QPoint konec = Stred(aBody[k], aBody[k < n ? k + 1 : 0]);
      PridejOblouk(cesta, start, aBody[k], konec, segmentu);
      start = konec;
    }
  } else {
    if (n < 1) return;
    QPoint start = aBody[0];
    cesta << start;
    for (Integer k = 1; k < n; ++k) {
      // The last arc runs to the end point itself instead of a midpoint. Points P0 to P3 give two
      // arcs: P0 to the middle of P1 and P2 with control P1, then on to P3 with control P2.
      const QPoint konec = k == n - 1 ? aBody[n] : Stred(aBody[k], aBody[k + 1]);
      PridejOblouk(cesta, start, aBody[k], konec, segmentu);
      start = konec;
    }
  }
  aCanvas.drawPolyline(cesta);
}

void KresliObrysKoruny(const tTvar& aTvar, Integer aLeft, Integer aTop, Integer aRight, Integer aBottom,
                       Byte aBarvaKoruny, Byte aBarvaKmene, QPainter& aCanvas) {
  // The editors give 1 to 5 points; a damaged record may hold anything.
  const Integer pocet = std::min<Integer>(aTvar.Pocet, MaxBoduTvaru);
  if (pocet < 1) return;
  const Integer a = (aLeft + aRight) / 2;
  // Width and height are 64-bit so that the products with the shape's percentages are too.
  const int64_t w = aRight - a;
  const int64_t h = aBottom - aTop;

  std::vector<QPoint> body(pocet + 2);
  for (Integer i = 1; i <= pocet; ++i) {
    body[i] = QPoint(static_cast<int>(a + w * aTvar.x[i - 1] / 100),
                     static_cast<int>(aTop + h * aTvar.y[i - 1] / 100));
  }
  // Points added on the axis at the heights of the first and last shape points close the half
  // outline. In a rectangle 100 wide and 200 high at the origin, the default crown gives (50,0),
  // (75,0), (75,140), (50,140).
  body[0] = QPoint(a, body[1].y());
  body[pocet + 1] = QPoint(a, body[pocet].y());

  aCanvas.save();
  const Integer posledniY = aTvar.y[pocet - 1];
  // A crown whose last point reaches the bottom edge leaves no room for a trunk.
  if (aBarvaKmene != BezBarvyPalety && posledniY < 100) {
    Integer soucetX = 0;
    for (Integer i = 0; i < pocet; ++i) soucetX += aTvar.x[i];
    const auto vyskaKmene = static_cast<Integer>(h * (100 - posledniY) / 100);
    // The trunk thickens with a deeper and wider crown. For the default shape in a width of 200 it
    // is 200 * (70 + 3 * 50 - 0) / 12000 = 3 pixels to each side of the axis.
    const auto pulSirkyKmene = static_cast<Integer>(
        int64_t{aRight - aLeft} * (posledniY + 3 * (soucetX / pocet) - aTvar.y[0]) / 12000);
    NastavBarvuPera(aCanvas, aBarvaKmene);
    for (Integer x : {a - pulSirkyKmene, a + pulSirkyKmene}) {
      aCanvas.drawLine(x, aBottom - vyskaKmene, x, aBottom);
    }
  }
  NastavBarvuPera(aCanvas, aBarvaKoruny);
  KresliKrivkuPresStredy(body, false, SegmentuObrysu, aCanvas);
  // Mirroring x to 2a - x leaves the axis points in place, so the halves meet; reversed, the left
  // half starts at the bottom, where the right one ended.
  for (QPoint& b : body) b.setX(2 * a - b.x());
  std::reverse(body.begin(), body.end());
  KresliKrivkuPresStredy(body, false, SegmentuObrysu, aCanvas);
  aCanvas.restore();
}

void KresliBarvyMesicu(QPainter& aCanvas, const QRect& aBox, const Byte (&aBarvy)[12]) {
  aCanvas.save();
  ProKazdyMesic(aCanvas, aBox, [&](Integer i, const QRect& r) {
    aCanvas.fillRect(r, BarvaPalety(aBarvy[i - 1]));
  });
  aCanvas.restore();
}

void KresliCislaMesicu(QPainter& aCanvas, const QRect& aBox) {
  aCanvas.save();
  ProKazdyMesic(aCanvas, aBox, [&](Integer i, const QRect& r) {
    aCanvas.setPen(Qt::black);
    aCanvas.drawText(r, Qt::AlignCenter, QString::number(i));
  });
  aCanvas.restore();
}

void KresliRustovouKrivku(const tRustovaKrivka& aRust, QPainter& aCanvas, const QRect& aObdelnik,
                          Byte aBarvaKrivky, Byte aBarvaOs, Byte aBarvaTextu, const tVekyRustoveKrivky& aVeky) {
  const Integer l = aObdelnik.left();
  const Integer t = aObdelnik.top();
  // Computed from the width because QRect's own right() and bottom() lie one pixel further in.
  const Integer r = aObdelnik.left() + aObdelnik.width();
  const Integer b = aObdelnik.top() + aObdelnik.height();
  const Integer osaY = b - 1;
  // At least 1, as xVeku divides by it; the last age then falls on the right edge.
  const Integer posledniVek = std::max<Integer>(aVeky[9], 1);
  const auto xVeku = [&](Integer i) { return l + (r - 1 - l) * aVeky[i] / posledniVek; };

  aCanvas.save();
  if (aBarvaOs != BezBarvyPalety) {
    NastavBarvuPera(aCanvas, aBarvaOs);
    aCanvas.drawLine(l, t, l, osaY);
    aCanvas.drawLine(l, osaY, r - 1, osaY);
    for (Integer i = 1; i <= 10; ++i) {
      const Integer y = osaY - (osaY - t) * i / 10;
      aCanvas.drawLine(l, y, l + 4, y);
    }
    for (Integer i = 0; i < 10; ++i) aCanvas.drawLine(xVeku(i), osaY, xVeku(i), b - 5);
    aCanvas.drawLine(l, t, r - 1, t);
    aCanvas.drawLine(r - 1, t, r - 1, osaY);

    if (aBarvaTextu != BezBarvyPalety) {
      NastavBarvuPera(aCanvas, aBarvaTextu);
      const QFontMetrics metriky = aCanvas.fontMetrics();
      // The labels stand below the rectangle, so the caller must leave room for a line of text
      // there.
      const Integer yTextu = b + 1 + metriky.ascent();
      aCanvas.drawText(l, yTextu, QStringLiteral("0"));
      Integer konecPredchoziho = l + metriky.horizontalAdvance(QStringLiteral("0"));
      for (Integer i = 0; i < 10; ++i) {
        const QString text = QString::number(aVeky[i]);
        const Integer x = xVeku(i);
        // An age is labelled only if its tick lies more than 3 pixels past the end of the previous
        // label; the last age is written regardless.
        if (x > konecPredchoziho + 3 || i == 9) {
          const Integer sirka = metriky.horizontalAdvance(text);
          aCanvas.drawText(x - sirka / 2, yTextu, text);
          konecPredchoziho = x - sirka / 2 + sirka;
        }
      }
    }
  }
  if (aBarvaKrivky != BezBarvyPalety) {
    NastavBarvuPera(aCanvas, aBarvaKrivky);
    QPolygon krivka;
    // The curve starts at age zero with zero height. A value of 60 in a graph whose axis is 200
    // pixels high lies 120 pixels above the bottom.
    krivka << QPoint(l, osaY);
    for (Integer i = 0; i < 10; ++i) krivka << QPoint(xVeku(i), osaY - (osaY - t) * aRust[i] / 100);
    aCanvas.drawPolyline(krivka);
  }
  aCanvas.restore();
}
