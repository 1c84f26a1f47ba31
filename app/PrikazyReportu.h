// View commands that open the project's lists and their printed reports, and the
// irrigation marking: "Označení závlah" (1120), "Seznam prvků závlah" (1121), the plant
// list (1038), the list of all elements (1194), the flowering overview (1192) and the tree
// inventory (1108).
#pragma once

class tProjekt;

// After OK every window redraws with its drawing recomputed and the project counts as changed.
void ZmenOznaceniZavlah(tProjekt& aProjekt);
void SeznamZavlah(tProjekt& aProjekt);
void ZobrazSeznamVsechPrvku(tProjekt& aProjekt);
void ZobrazPrehledKveteni(tProjekt& aProjekt);
// The project's legend rebuilt from the plan, then shown in the plant list window.
void ZobrazLegendu(tProjekt& aProjekt);
void InventarizaceZobraz(tProjekt& aProjekt);
