// Circles and arcs: circle equations, intersections with lines and circles, arcs given
// by chord and height.
#pragma once

#include "core/GeometrieTypy.h"

void KruzniceZeStreduAPolomeru(Double cx, Double cy, Double r, Double& aa, Double& bb, Double& cc);
// False, r untouched, for collinear points.
Boolean KruzniceTremiBody(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3,
                          Double& cx, Double& cy, Double& r);
void PolomerAUhelOblouku(Double aTetiva, Double aVyska, Double& aPolomer, Double& aUhel);
// NaN when the height is (nearly) zero.
Double PolomerObloukuZTetivy(Double aTetiva, Double aVyska);
// NaN when the height exceeds the radius; callers take π for it.
Double UhelObloukuZTetivy(Double aTetiva, Double aVyska, Double aPolomer);

// A tangent gives found1 alone.
void PrusecikPrimkyAKruznice(const tPrimkaD& aPrimka, const tKruzniceD& aKruznice, Double& x1,
                             Double& y1, Boolean& aNalezen1, Double& x2, Double& y2,
                             Boolean& aNalezen2);
// Touching circles give found1 alone; concentric ones nothing.
void PrusecikKruznic(const tKruzniceD& k1, const tKruzniceD& k2, Double& x1, Double& y1,
                     Boolean& aNalezen1, Double& x2, Double& y2, Boolean& aNalezen2);
