// The gaps and narrow triangles the automatic joining leaves: its shortest-line-first
// order can close itself off around part of a survey grid or a ring of points, leaving
// an uncovered hole with a point on no triangle, and a new line closes every triangle its
// neighbours make, however narrow. What stays uncovered inside the regular points' hull
// is closed by a constrained Delaunay triangulation of those points that keeps every
// line there is; where that cannot be done without triangles under the smallest angle,
// the run's own lines around the place are made again without.
#pragma once

#include "core/OmezenaTriangulace.h"
#include "core/Typy.h"

#include <optional>
#include <vector>

class tSitPropojeni;

// The regular points of a network triangulated once for the questions below, which ask
// it of networks of the same points with their lines.
struct tTriangulaceBodu {
  explicit tTriangulaceBodu(const tSitPropojeni& aSit);
  // The network's point of each point of the triangulation, and the other way round
  // (-1 for an auxiliary point).
  std::vector<Integer> Body, Indexy;
  // None for fewer than three points.
  std::optional<tOmezenaTriangulace> Triangulace;
};

// The lines the run made (by index) to leave out: one of each of its triangles with an
// inner angle below aMinUhel (radians), and those around the gaps that the triangulation
// could close only by such triangles, as far as leaving them out makes those fewer.
std::vector<Boolean> UseckyKVynechani(tSitPropojeni& aSit, const tTriangulaceBodu& aBody, Double aMinUhel);

// Adds the lines of the triangles of the gaps (smooth with aVyhladit), except triangles
// with an inner angle below aMinUhel, triangles whose lines would close such a triangle
// of a gap, and lines that would cross one there is; the network closes their
// triangles. The number of lines added.
Integer UzavriMezery(tSitPropojeni& aSit, const tTriangulaceBodu& aBody, Boolean aVyhladit, Double aMinUhel);
