// Axis-parallel rectangles: clipping a segment, distance from the border, the ray from
// the centre, and fitting to an aspect ratio.
#pragma once

#include "core/GeometrieTypy.h"

// Moves the end points that lie beyond a bound onto it. A segment wholly outside is
// left as it is: callers test visibility themselves.
void OrizniUseckuObdelnikem(Double rx1, Double ry1, Double rx2, Double ry2, Double& x1, Double& y1,
                            Double& x2, Double& y2);
Double VzdalenostOdHranyObdelnikuWH(Double aSirka, Double aVyska, Double px, Double py);
Double VzdalenostOdHranyObdelniku(Double x1, Double y1, Double x2, Double y2, Double px, Double py);
// Where the ray from the centre in direction (dx, dy) leaves the rectangle.
void PrusecikPaprskuSObdelnikem(Double x1, Double y1, Double x2, Double y2, Double dx, Double dy,
                                Double& X, Double& Y);
// Shrinks one side to the ratio; returns the new value of that side (0 when nothing changed).
Double ZachovejPomerStran(Double& aSirka, Double& aVyska, Double aPomerW, Double aPomerH);
// aZarovnani: 1 centre, 2 keep the far side, anything else keep the near side.
void UpravObdelnikNaPomerStran(Double& x1, Double& y1, Double& x2, Double& y2, Double aPomerW,
                               Double aPomerH, Integer aZarovnaniX, Integer aZarovnaniY);
void UpravTRectNaPomerStran(Integer& aLeft, Integer& aTop, Integer& aRight, Integer& aBottom,
                            Double aPomerW, Double aPomerH, Integer aZarovnaniX, Integer aZarovnaniY);
