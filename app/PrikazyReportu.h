// View commands that open the project's lists and their printed reports, and the
// irrigation marking: "Označení závlah" (1120) and "Seznam prvků závlah" (1121).
#pragma once

class tProjekt;

// After OK every window redraws with its drawing recomputed and the project counts as changed.
void ZmenOznaceniZavlah(tProjekt& aProjekt);
void SeznamZavlah(tProjekt& aProjekt);
