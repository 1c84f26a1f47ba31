// The outlines a regular-shape command gives the selected outline elements: a closed
// outline for closed lines and an open line for open ones, both about the element's own
// position. Shapes that cannot be made raise "Prosím opravte hodnoty - se zadanými
// hodnotami nelze tvar vytvořit.".
#pragma once

#include "core/Typy.h"

#include <vector>

struct tPravidelnyTvar {
  // A spiral has no closed outline.
  Boolean MaUzavreny = true;
  std::vector<tVrchol> Uzavreny;
  // For closed shapes the outline and its first vertex again.
  std::vector<tVrchol> Otevreny;
  // The new element angle in degrees, or -1 to keep each element's own.
  Double Otoceni = -1;
};

// n vertices (3..10000) on the ellipse with semi-axes a and b (at least 0.001), the
// first on the positive x axis, the others clockwise. aZp is every vertex's flag.
tPravidelnyTvar TvarNaElipse(Integer n, Double a, Double b, Byte aZp);
// The rectangle of half-sides a and b: (-a, -b), (-a, b), (a, b), (a, -b).
tPravidelnyTvar TvarObdelnik(Double a, Double b, Byte aZp);
// N points a turn (4..10000, not necessarily whole) anticlockwise from the pole until
// the radius reaches R, at most 10,001 points. Archimedean: the radius grows by d a
// turn (d at least 0.01); logarithmic: it is p·e^(k·angle) (p at least 0.01, k at least
// 0.001).
tPravidelnyTvar TvarSpiralaArchimedova(Double R, Double N, Double d, Byte aZp);
tPravidelnyTvar TvarSpiralaLogaritmicka(Double R, Double N, Double p, Double k, Byte aZp);
