// The commands of a view window on terrain models: the manager of the models, the point
// import and export, turning and shifting a whole terrain and the automatic joining of
// its points. All but the manager act only in a terrain window, on the terrain it shows.
#pragma once

#include "core/Typy.h"

class tOkno;
class tProjekt;
class tTeren;

// The terrain model of a terrain window; nullptr for any other window.
tTeren* TerenOkna(const tProjekt& aProjekt, const tOkno* aOkno);

// The terrain whose properties a window edits: a terrain window's own, the active one of
// a plan window or a 3D view; nullptr for none.
tTeren* TerenVlastnostiOkna(const tProjekt& aProjekt, const tOkno* aOkno);
// The properties dialog of a terrain model: aTeren, or without one the window's. After OK
// the window redraws and the project counts as changed.
void Edit_Teren(tProjekt& aProjekt, tOkno* aOkno, tTeren* aTeren = nullptr);
// The manager; a model it opens gets a terrain window of its own.
void NastavTeren(tProjekt& aProjekt, tOkno* aOkno);
// The import wizard; after OK every window redraws.
void ImportJtsk(tProjekt& aProjekt, tOkno* aOkno);
void ExportJtsk(tProjekt& aProjekt, tOkno* aOkno);
// Neither makes an undo step; every window redraws after a change.
void OtocCelyTeren(tProjekt& aProjekt, tOkno* aOkno);
void PosunCelyTeren(tProjekt& aProjekt, tOkno* aOkno);
// With its options dialog.
void PropojVsechnyBodyOkna(tProjekt& aProjekt, tOkno* aOkno);
void PomocneBodyNaPlatneOkna(tProjekt& aProjekt, tOkno* aOkno);
// All points or the selected ones; no undo step, every window redraws after a change.
void HromadnaZmenaVysky(tProjekt& aProjekt, tOkno* aOkno);
// What a left press on an empty place of a terrain window enters: nothing, points,
// straight or rounded lines. A new mode clears the selection.
void ZadavaniPrvkuTerenu(tProjekt& aProjekt, tOkno* aOkno, tZadavaniTerenu aZadavat);
// The selected terrain lines become rounded (aOblouk) or straight, as one undo step.
void ZmenUseckuTerenu(tProjekt& aProjekt, tOkno* aOkno, Boolean aOblouk);

// The display switches of a terrain in pairs of command numbers (off, on): a terrain
// window switches its terrain's own flags, a 3D view those of the terrain it shows.
// False for a number that is no switch. 1079/1080 switch the terrain in 3D on the project.
Boolean JePrepinacZobrazeniTerenu(Integer aCislo);
void NastavZobrazeniTerenu(tProjekt& aProjekt, tOkno* aOkno, Integer aCislo);
// Whether the switch of the pair aCislo is on for the window; false without a terrain.
Boolean ZobrazeniTerenu(const tProjekt& aProjekt, const tOkno* aOkno, Integer aCislo);
