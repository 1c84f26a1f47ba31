// Rotation and angles. Radians, counter-clockwise with y up, unless a name says degrees.
#pragma once

#include "core/GeometrieTypy.h"

#include <span>

void OtocBod(Double& x, Double& y, Double aUhel);
void OtocAPosunBod(Double x0, Double y0, Double dx, Double dy, Double aSin, Double aCos, Double& x,
                   Double& y);
void OtocPoleBodu(Double cx, Double cy, Double aUhel, std::span<tBod> aBody);
void OtocBodKolemStredu(Double cx, Double cy, Double& x, Double& y, Double aUhel);
// Corners (x1, y1), (x1, y2), (x2, y2), (x2, y1) turned about (cx, cy).
void OtocObdelnik(Double cx, Double cy, Double aUhel, Double x1, Double y1, Double x2, Double y2,
                  tArray4OfBod& aRohy);
void OtocVektorO90(Double& x, Double& y);
// Direction in [0, 2π); the zero vector gives 3π/2.
Double UhelVektoru(Double dx, Double dy);
// 0..π; a zero vector raises EMathError.
Double UhelMeziVektory(Double x1, Double y1, Double x2, Double y2);
// 0..π; 0 when the angles give no answer (not finite).
Double UhelMeziSmery(Double aUhel1, Double aUhel2);
// Degrees; the arc from aZacatek to aKonec counter-clockwise, passing 0 when needed.
Boolean UhelLeziMezi(Double aUhel, Double aZacatek, Double aKonec);
void SmerOsyUhlu(Double x1, Double y1, Double x2, Double y2, Double& dx, Double& dy);
Double NormalizujUhelRad(Double aUhel);
Double NormalizujUhelStupne(Double aUhel);
