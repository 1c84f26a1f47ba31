// Where the sun stands for a latitude, a day of the year and a true solar time, and by
// how much the clock runs ahead of true solar time. All dates fall in the year 2000.
#pragma once

#include "core/Typy.h"

// Elevation and horizontal angle in radians; the angle is measured from the south,
// positive before noon (T < 720 minutes).
void SpoctiPolohuSlunce(Double aSirka, Word aDen, Word aMesic, Double aSlunecniCas, Double& aVyska,
                        Double& aHorizontalniUhel);

// Minutes to subtract from clock time for true solar time. aRezim 0 true solar time, 1
// local mean time, 2 zone time of the 15th meridian east; aLetniCas 0 summer time from
// April to October, 1 never, other values always.
Double PosunSlunecnihoCasu(SmallInt aRezim, Double aDelka, SmallInt aLetniCas, SmallInt aDen, SmallInt aMesic);
