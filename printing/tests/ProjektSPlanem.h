// A small garden for the output tests: a plan with a print-area frame of 20 × 10 m and
// a thick black line across it, and a 200 × 250 mm layout whose print area shows the
// frame at 1:100 (200 × 100 mm) across the middle of the sheet.
#pragma once

#include "elements/JednoduchePrvky.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

#include <QImage>

struct tProjektSPlanem {
  tProjektSPlanem();

  tProjekt Projekt;
  tRamec* Ramec;
  tKresleniUsecka* Cara;
  tRozvrzeniTisku* RT;
  tOblastTiskuVTisku* Oblast;
};

// Whether some pixel of the rectangle is dark (all channels below 100), or drawn at all
// (opaque and not white).
bool JeTmaveMisto(const QImage& aObraz, const QRect& aKde);
bool JeKreslenoMisto(const QImage& aObraz, const QRect& aKde);
// A rectangle given in millimetres from the page's top left, in pixels at aDpi (or, below
// 25, at that many pixels a millimetre).
QRect MmNaPx(double x, double y, double w, double h, double aDpi);
