// Clipping a triangle by another triangle, and a convex polygon by an axis-parallel rectangle.
#pragma once

#include "core/Typy.h"

#include <span>

// The part of triangle A (its first three points) strictly inside the counter-clockwise
// triangle B, as a convex polygon of 0 to 6 vertices; a clockwise B contains nothing.
void PrunikTrojuhelniku(std::span<const tDoublePoint> A, std::span<const tDoublePoint> B,
                        tArrayOfDoublePoint& aBody);
// The part of triangle A inside the rectangle (x1, y1)–(x2, y2), corners in any order:
// 0 to 7 vertices without consecutive duplicates.
void OrizniTrojuhelnikObdelnikem(std::span<const tDoublePoint> A, Double x1, Double y1, Double x2,
                                 Double y2, tArrayOfDoublePoint& aBody);
// The same for a convex polygon of any number of points: up to four vertices more.
void OrizniKonvexniObdelnikem(std::span<const tDoublePoint> A, Double x1, Double y1, Double x2, Double y2,
                              tArrayOfDoublePoint& aBody);
