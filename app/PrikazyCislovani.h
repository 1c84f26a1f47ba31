// The plant numbering dialog (1028) and the plant number the user fixes by hand for the
// last selected plant (1132).
#pragma once

#include "core/Typy.h"

class tOkno;
class tProjekt;

Boolean MaPosledniVybranyRostlinu(const tProjekt& aProjekt);
// Asks for the number; a plant that has one, or a number another plant has, is refused
// with a message. The number turns own numbering on and renumbers the project.
void PrvekRucneZadatCislo(tProjekt& aProjekt, tOkno* aOkno);
// "Číslování rostlin"; after OK every window redraws anew and the project counts as
// changed. The change is one undo step of the window.
void NastavCislovani(tProjekt& aProjekt, tOkno* aOkno);
