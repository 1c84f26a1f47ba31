// Plan pictures of the element tests: a painter canvas over an image at a set number of
// pixels to the metre (plan y up), and a count of the dark pixels round a plan point.
#pragma once

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"

#include <QColor>
#include <QImage>

inline void PripravPlatnoObrazku(tPlatno& aPlatno, QImage& aObraz, Double aPixeluNaMetr) {
  aPlatno.PripravProPainter(&aObraz, aObraz.rect(), true, false);
  aPlatno.fKX = aPixeluNaMetr;
  aPlatno.fKY = -aPixeluNaMetr;
  aPlatno.LimX1 = aPlatno.LimY1 = -1e6;
  aPlatno.LimX2 = aPlatno.LimY2 = 1e6;
  aPlatno.BezierNLQ0 = aPlatno.BezierNLQ1 = 0.02;
  aPlatno.UniCanvas->BeginDraw();
  aPlatno.UniCanvas->Clear(0xFFFFFFFFu);
}

// Dark pixels within r metres of the plan point.
inline int TmavychPixelu(const QImage& aObraz, Double aPixeluNaMetr, Double x, Double y, Double r) {
  int n = 0;
  const int cx = static_cast<int>(x * aPixeluNaMetr), cy = aObraz.height() - static_cast<int>(y * aPixeluNaMetr);
  const int rp = static_cast<int>(r * aPixeluNaMetr);
  for (int px = cx - rp; px <= cx + rp; ++px)
    for (int py = cy - rp; py <= cy + rp; ++py) {
      if (!aObraz.rect().contains(px, py)) continue;
      const QColor c = aObraz.pixelColor(px, py);
      if (c.red() < 200 || c.green() < 200 || c.blue() < 200) ++n;
    }
  return n;
}
