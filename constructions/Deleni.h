// Dividing a plan line into pieces: by chords of one length that cut across corners
// (stakes of a palisade, rails of a climbing frame), or each run into equal fields
// of about a preferred width (plain fences).
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

#include <vector>

// The first point, then every point whose straight distance from the one before is
// aKrok, found forward along the line; a run that the circle does not reach is passed
// over. The line's end is not added unless it is such a point.
std::vector<tBod> DeliciBodyTetivami(const std::vector<tBod>& Cara, Double aKrok);

struct tPoleRuseku {
  tBod S, E;
};
// Each run cut into n equal pieces, n the whole number nearest to its length / aSirka
// (on a tie the smaller), at least 1; zero-length runs give nothing.
std::vector<tPoleRuseku> RozdelUseky(const std::vector<tBod>& Cara, Double aSirka);
