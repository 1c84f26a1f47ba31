// The crown outline of a plant record as a curve in the plane of its axis: the shape
// points are the control points of a chain of quadratic arcs joined at their midpoints.
#pragma once

#include "core/Vektory3D.h"
#include "databanks/Drevina.h"

#include <vector>

// From the top (0, aVyska) downwards, x the distance from the axis (the widest shape
// point at aPolomer), z = 0; each arc in aSegmentu div the point count steps.
std::vector<TVector3f> SpoctiObrysKoruny(const tTvar& aTvar, Double aPolomer, Double aVyska, Integer aSegmentu);
