// Scan-line hatching of a polygon given in the hatch's own frame (hatch lines run
// along x).
#pragma once

#include "core/Typy.h"

#include <functional>
#include <vector>

class tPlatno;
class tDataSrafovaniObj;

// A polygon edge: b1 the upper end, b2 the lower one.
struct tUseckaPolygonuF {
  tBod b1, b2;
};
using tUseckyPolygonuF = std::vector<tUseckaPolygonuF>;

// Receives each inside span of hatch line CisloRadku.
using tUseckaSrafovani = std::function<void(tPlatno* Kde, tDataSrafovaniObj* Srafovani, Integer CisloRadku,
                                            Double x1, Double y1, Double x2, Double y2)>;

// Lines Rozestup apart, one through y = PocatekY. With Srafovani, its dash origin moves
// by PosunXNaRadku from line to line, starting from PosunX. Draws nothing when more
// than 1000 lines would be needed.
void VysrafujPolygon(tPlatno* Kde, Integer Pocet, const tBod* Body, Double PosunX, Double PocatekY,
                     Double PosunXNaRadku, Double Rozestup, const tUseckaSrafovani& Usecka,
                     tDataSrafovaniObj* Srafovani);
