// From the Czech national grid S-JTSK back to WGS84, and the grid's meridian
// convergence. A grid point is a tBod whose xx holds the grid Y and whose yy the grid X,
// both positive metres (Y grows westwards, X southwards), as PrevedWgs84NaJtsk gives it.
#pragma once

#include "core/Typy.h"
#include "exchange/SouradniceGps.h"
// Searched by the forward projection; false with both outputs 0 for the point (0, 0).
Boolean PrevedJtskNaWgs84(const tBod& aBod, Double& aSirka, Double& aDelka);
// The meridian convergence of a grid point in radians (single precision), 0 when X is 0.
Single DejKonvergenciJtsk(const tBod& aBod);
