// Preparing a drawing context for the painter canvas.
#include <QPainter>

#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Konfigurace.h"

void tPlatno::PripravProPainter(QPaintDevice* aZarizeni, const QRect& aCilRect,
                                Boolean aVynulovatPosun, Boolean aNulaUprostred) {
  // The old canvas is given up before the new one is built, as Qt allows only one active painter
  // on a device at a time.
  NastavUniCanvas(nullptr);
  NastavUniCanvas(std::make_unique<tTvlPainterCanvas>(aZarizeni, this, aCilRect));
  fKX = 1;  // the view sets its zoom afterwards
  // The minus turns the y axis: world y grows upwards, device y downwards. The scale is set ahead
  // of the TransPrj conversions below.
  fKY = -fKX;
  fKoef = PixeluNaMmObrazovky();
  BezierNLQ1 = TransPrj(1) * TransPrj(1);
  BezierNLQ0 = TransPrj(3) * TransPrj(3);
  ZakladniVelikostSymbolu = TransPrjDouble(Konfigurace().ZakladniVelikostSymboluPx);
  SpocitejTloustkyCar(false, 0);
  if (aVynulovatPosun) PosunX = PosunY = 0;
  NastavBarvyBgra(0xFFFFFFFF);  // the view sets its own scheme afterwards
  const Integer w = aCilRect.width(), h = aCilRect.height();
  if (aNulaUprostred) {
    PlusX = w / 2;
    PlusY = h / 2;
  } else {
    PlusX = 0;
    PlusY = h;  // world origin at the bottom-left corner
  }
  // Device (0, h) is the bottom-left corner and (w, 0) the top-right, so the first pair takes the
  // lower world limits and the second the upper.
  TransPrjXy(0, h, LimX1, LimY1);
  TransPrjXy(w, 0, LimX2, LimY2);
}

// Draws through the caller's painter and leaves the scale, PlusX, PlusY and the limits as they
// were set before.
void tPlatno::PripravProPainter_Painter(QPainter* aPainter, const QRect& aCilRect,
                                        Boolean aVynulovatPosun) {
  NastavUniCanvas(nullptr);
  NastavUniCanvas(std::make_unique<tTvlPainterCanvas>(aPainter, this, aCilRect));
  BezierNLQ1 = TransPrj(1) * TransPrj(1);
  BezierNLQ0 = TransPrj(3) * TransPrj(3);
  SpocitejTloustkyCar(false, 0);
  if (aVynulovatPosun) PosunX = PosunY = 0;
  NastavBarvyBgra(0xFFFFFFFF);
}
