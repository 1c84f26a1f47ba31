// The project's grid drawn over a part of a view.
#pragma once

#include "core/Typy.h"

class QRect;
class tPlatno;
class tRastrObj;

// Draws the grid aRastr over the pixels of Rect. MeritkoRastru is the scale
// denominator that sizes printed dots and lines. Where dots or lines would crowd each
// other the step grows tenfold until they do not.
void KresliRastr(tPlatno& Kde, const QRect& Rect, Double MeritkoRastru, const tRastrObj& aRastr);
