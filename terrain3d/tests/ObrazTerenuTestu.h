// A terrain window's picture for the tests: 200 x 200 pixels showing 0..100 m, redrawn
// from the empty area up.
#pragma once

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"

#include <QImage>

struct tObrazTerenuTestu {
  QImage Obraz{200, 200, QImage::Format_ARGB32_Premultiplied};
  tPlatno Kde;

  explicit tObrazTerenuTestu(tProjekt& aProjekt) {
    Kde.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    Kde.Projekt = &aProjekt;
    // Two pixels make one metre and the Y axis is turned over: y = 0 falls on row 200 and y = 100
    // on row 0.
    Kde.fKX = 2;
    Kde.fKY = -2;
    Kde.PlusY = 200;
    // This needs the scale and offset set above. The bottom left pixel gives the lower limits and
    // the top right pixel the upper ones.
    Kde.TransPrjXy(0, 200, Kde.LimX1, Kde.LimY1);
    Kde.TransPrjXy(200, 0, Kde.LimX2, Kde.LimY2);
    Kde.SpocitejTloustkyCar(false, 100);
  }

  // The returned reference is to Obraz itself, so the next call paints over it.
  const QImage& Prekresli(tProjekt& aProjekt, TObject* aTeren) {
    Obraz.fill(Qt::white);
    Kde.UniCanvas->BeginDraw();
    Boolean prerusil = false;
    PrekresliTerenNove(aProjekt, &Kde, coPrazdnaPlocha, Obraz.rect(), aTeren, false, prerusil, nullptr, false, false,
                       100, false, false);
    Kde.UniCanvas->EndDraw();
    return Obraz;
  }
};
