// The gaps and narrow triangles the automatic joining leaves: its shortest-line-first
// order can close itself off around part of a survey grid or a ring of points, leaving
// an uncovered hole with a point on no triangle, and a new line closes every triangle its
// neighbours make, however narrow. What stays uncovered inside the regular points' hull
// is closed by a constrained Delaunay triangulation of those points that keeps every
// line there is; where that cannot be done without triangles under the smallest angle,
// the run's own lines around the place are made again without.
#pragma once

#include "core/Typy.h"

#include <memory>
#include <vector>

class tSitPropojeni;

class tMezeryTerenu {
public:
  // Finds the lines of the run's network to leave out, with aMinUhel the smallest inner
  // angle (radians).
  tMezeryTerenu(tSitPropojeni& aSit, Double aMinUhel);
  ~tMezeryTerenu();

  // The lines the run made (by index) to leave out: one of each of its triangles with an
  // inner angle below the smallest, and those around the gaps that the triangulation
  // could close only by such triangles, as far as leaving them out makes those fewer.
  const std::vector<Boolean>& Vynechat() const;

  // Adds to the network, the run's own when no line is to be left out, else the one made
  // again without them, the lines of the triangles of the gaps (smooth with aVyhladit),
  // except triangles with an inner angle below the smallest, triangles whose lines would
  // close such a triangle of a gap, and lines that would cross one there is; the network
  // closes their triangles. The number of lines added.
  Integer Uzavri(tSitPropojeni& aSit, Boolean aVyhladit);

private:
  struct tBody;
  struct tRozbor;
  std::unique_ptr<tBody> fBody;
  std::unique_ptr<tRozbor> fRozbor;
};
