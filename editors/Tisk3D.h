// A 3D view printed on one sheet of the printer: the picture at the printer's resolution
// (rendered smaller and enlarged past 10000 pixels), at a size and place on the sheet.
#pragma once

#include "core/Typy.h"
#include "printing/InfoOStrance.h"

class QPainter;
class QPrinter;
class QProgressBar;
class tPar3D0Obj;
class tProjekt;

// What is printed: sizes and offsets from the paper's edge in fixed-point millimetres,
// the scale 1 : Meritko of an axonometry, the pan.
struct tTisk3D {
  tDelkaMm Sirka = 0, Vyska = 0, Vlevo = 0, Nahore = 0;
  Double Meritko = 100;
  tDelkaMm PosunX = 0, PosunY = 0;
  Boolean BezPozadi = true;
  Boolean Perspektiva = false;
};

// Draws the view on a page of aStranka's geometry through aCil.
void VykresliTisk3D(tProjekt& aProjekt, QPainter& aCil, const tInfoOStrance& aStranka, tPar3D0Obj& aPar3D,
                    const tTisk3D& aTisk, QProgressBar* aProgressBar);
// One printer document named after the project; a failure aborts it and passes on.
void Vytiskni_GL(tProjekt& aProjekt, QPrinter& aTiskarna, const tInfoOStrance& aStranka, tPar3D0Obj& aPar3D,
                 const tTisk3D& aTisk, QProgressBar* aProgressBar);
