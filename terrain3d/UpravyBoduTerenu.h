// Changes to many points of one terrain model at once: its auxiliary points made
// regular, and a height change of all its points or of the selected ones.
#pragma once

#include "core/Typy.h"

class tOkno;
class tVyber;
class tProjekt;
class tTeren;

// After asking, every auxiliary point of the terrain becomes a regular one and joins the
// triangles it lies in; one undo step of the window. A terrain without auxiliary points
// only says so. A failure on the way puts every point back and is not reported further.
void PomocneBodyNaPlatne(tProjekt& aProjekt, tOkno* aOkno, tTeren& aTeren);

// Raises the terrain's points by aZmena metres (lowers them when negative): the points
// of aJen only, when given, that belong to this terrain, else all of them. The height
// limits follow; true when a point changed.
Boolean ZmenVyskuBodu(tTeren& aTeren, const tVyber* aJen, Double aZmena);
