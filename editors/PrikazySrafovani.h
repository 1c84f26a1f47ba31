// The project command that hatches the selected elements in their flower colour.
#pragma once

class tOkno;
class tProjekt;

// Asks how opaque and how light the fill is, then gives every selected element that has
// a flower colour a solid fill of it, as one undo step; elements without one stay.
void SrafovaniPodleBarvyKvetu(tProjekt& aProjekt, tOkno* aOkno);
