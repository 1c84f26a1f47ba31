// The gaps the automatic joining leaves: its shortest-line-first order can close itself
// off around part of a survey grid, leaving an uncovered hole with a point on no
// triangle. What stays uncovered inside the regular points' hull is closed by a
// constrained Delaunay triangulation of those points that keeps every line there is.
#pragma once

#include "core/Typy.h"

class tSitPropojeni;

// Adds the lines of the triangles of the gaps (smooth with aVyhladit), except triangles
// with an inner angle below aMinUhel (radians) and lines that would cross one there is;
// the network closes their triangles. The number of lines added.
Integer UzavriMezery(tSitPropojeni& aSit, Boolean aVyhladit, Double aMinUhel);
