// Curves turned into straight pieces for drawing: an integer quadratic curve, a
// quadratic Bézier halved until flat enough, and a smooth curve through three points.
#pragma once

#include "canvas/VlnLine.h"
#include "core/Typy.h"

// A drawing target with integer pen moves (a crown outline, a device point list).
class iCilCelociselneKrivky {
public:
  virtual ~iCilCelociselneKrivky() = default;
  virtual void MoveTo(Integer x, Integer y) = 0;
  virtual void LineTo(Integer x, Integer y) = 0;
};

// From (x0, y0) to (x2, y2) with control point (x1, y1) in Pocet steps, in whole numbers
// only (forward differences); the last step lands exactly on (x2, y2).
void KresliKvadratickouKrivku(Integer x0, Integer y0, Integer x1, Integer y1, Integer x2, Integer y2,
                              Integer Pocet, iCilCelociselneKrivky* Cil);

// P0 -> control P1 -> P2, halved until the control point lies within Tolerance (a squared
// distance) of the chord, 65,536 pieces at most; the pieces reach Usecka in curve order.
void RozlozBezierNaUsecky(tPlatno* Kde, void* Objekt, Integer Parametr, tBod P0, tBod P1, tBod P2,
                          Double Tolerance, tLine Usecka);
// The same for drawing into Kde: a piece whose control points all lie beyond one side of
// Kde's limits is not halved further, as its chord draws the same on the page. The work
// is then bounded by what is visible, however large the curve (user data, a damaged file).
void RozlozViditelnyBezierNaUsecky(tPlatno& Kde, void* Objekt, Integer Parametr, tBod P0, tBod P1, tBod P2,
                                   Double Tolerance, tLine Usecka);

// The parabola through P0, P1 and P2 as 15 pieces numbered 1..15.
void RozlozKrivkuTremiBody(tPlatno* Kde, void* Objekt, tBod P0, tBod P1, tBod P2, tLine Usecka);
