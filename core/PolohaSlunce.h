// Where the sun stands for a latitude, a day of the year and a true solar time, and by
// how much the clock runs ahead of true solar time. All dates fall in the year 2000.
#pragma once

#include "core/Typy.h"

#include <array>

// Elevation and horizontal angle in radians; the angle is measured from the south,
// positive before noon (T < 720 minutes).
void SpoctiPolohuSlunce(Double aSirka, Word aDen, Word aMesic, Double aSlunecniCas, Double& aVyska,
                        Double& aHorizontalniUhel);

// Sunrise and the civil, nautical and astronomical dawns in hours of true solar time
// (the evening events lie symmetric to noon), and whether each occurs that day. A time
// whose event does not occur keeps the cosine it would have needed. An impossible date
// raises EConvertError; at a pole (latitude ±90) nothing is computed and nothing occurs.
struct tSoumrakySlunce {
  std::array<Double, 4> Cas{};
  std::array<Boolean, 4> Nastava{};
};
void SpoctiSoumrakySlunce(Double aSirka, Word aDen, Word aMesic, tSoumrakySlunce& aSoumraky);

// Minutes to subtract from clock time for true solar time. aRezim 0 true solar time, 1
// local mean time, 2 zone time of the 15th meridian east; aLetniCas 0 summer time from
// April to October, 1 never, other values always.
Double PosunSlunecnihoCasu(SmallInt aRezim, Double aDelka, SmallInt aLetniCas, SmallInt aDen, SmallInt aMesic);
