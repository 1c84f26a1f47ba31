// The automatic joining of terrain points: new lines grow from the lines there are,
// shortest open line first, until the points are covered by triangles.
#pragma once

#include "core/Typy.h"

#include <functional>

class tProjekt;
class tOkno;
class tTeren;

struct tVolbyPropojeni {
  // Prefer points at a height other than the line's (contour lines already joined).
  Boolean Vrstevnice = false;
  // The new lines are smooth.
  Boolean Vyhladit = false;
  // The smallest inner angle of a new triangle, degrees.
  Double MinUhel = 5;
};

// Shows the options with the counts of lines and regular points; false for Cancel.
using tDialogPropojeni = std::function<Boolean(Integer aPocetUsecek, Integer aPocetBodu, tVolbyPropojeni& aVolby)>;
// Whether the user asked to stop since the run began.
using tPreruseniPropojeni = std::function<Boolean()>;

// One undo step of the window; messages for no starting line, too few points and
// points lying on one another. Without aPreruseni a key press stops the run.
void PropojVsechnyBody(tProjekt& aProjekt, tOkno* aOkno, tTeren& aTeren, const tDialogPropojeni& aDialog,
                       const tPreruseniPropojeni& aPreruseni = {});
