// Plants spread over the area of a group or a bed: rows along the plan's x axis a row
// distance apart, counted from the element's origin, and in each row the plants a set
// distance apart, every other row shifted by half of it for a triangular spacing.
#pragma once

#include "core/Typy.h"

#include <functional>

class tPlatno;
class tLomenice;

// One row span: the row number k (negative below the origin), its ends and its y.
using tRadekVysadby = std::function<void(Integer k, Double x1, Double x2, Double y)>;

// Cuts the first outline of aPrvek, placed at (ax, ay, aUhel), by the rows y = ay + k ×
// aRozestupRad. Nothing when more than 1000 rows would be needed or the outline has
// fewer than 3 points.
void RozmistiRady(tPlatno* Kde, const tLomenice& aPrvek, Double ax, Double ay, Double aUhel, Double aRozestupRad,
                  const tRadekVysadby& aRadek);
// Calls aRostlina with x = ax + j × e for every whole j with x within [x1, x2], shifted
// by −e / 2 in odd rows when aTrojspon. None when the span would hold more plants than
// any bed could show, or its first one lies past the whole numbers a double counts.
void RozmistiVRadku(Integer k, Double x1, Double x2, Double ax, Double e, Boolean aTrojspon,
                    const std::function<void(Double x)>& aRostlina);
