// The project's commands on print layouts: new layouts and copies, their properties and
// size, printing and preview, PDF export, the layout manager and the alignment of the
// items of a layout window.
#pragma once

#include "core/Typy.h"
#include "printing/ExportPdf.h"

class tOkno;
class tProjekt;
class tRozvrzeniTisku;
class tRozvrzeniTiskuSeznamSerazeny;

// A new layout, or a copy of aZdroj named "<name> - kopie", through its properties
// dialog; after OK it joins the project's layouts last and opens in a window. nullptr
// when the dialog was cancelled.
tRozvrzeniTisku* VytvorNoveOkno_RT(tProjekt& aProjekt, const tRozvrzeniTisku* aZdroj);
void OtevriNoveOkno_RT(tProjekt& aProjekt, tRozvrzeniTisku& aRT);
// The properties dialog of the layout; true after OK.
Boolean UpravitParametry_RT(tProjekt& aProjekt, tRozvrzeniTisku& aRT);
// Fits the layout's size to its items and centres them, as one undo step of its window
// aOkno.
void Prizpusob_RT(tProjekt& aProjekt, tOkno& aOkno, tRozvrzeniTisku& aRT);
// Whether the layout's print areas show the plan's elements, which the layout saves: one
// undo step of the layouts when it changes, and aOkno redraws.
void ZobrazitPrvkyVykresu_RT(tProjekt& aProjekt, tOkno& aOkno, tRozvrzeniTisku& aRT, Boolean aZobrazit);
// The print dialog; with aNahled the preview is built at once. An empty layout is
// refused with a message.
void Tisk_RT(tProjekt& aProjekt, tOkno* aOkno, tRozvrzeniTisku& aRT, Boolean aNahled);
// PDF export of one layout, or of the listed ones into one file or one file each.
// aVyber chooses the file (a save dialog when empty).
void Export_Pdf1(tProjekt& aProjekt, tRozvrzeniTisku& aRT, const tVyberSouboruPdf& aVyber = {});
void Export_Pdf2(tProjekt& aProjekt, const tRozvrzeniTiskuSeznamSerazeny& aSeznam, Boolean aViceRozvrzeniJednotlive,
                 const tVyberSouboruPdf& aVyber = {});
// Aligns the selected items of the layout window to the sheet, as one undo step.
void ZarovnaniPrvkuVRozvrzeni(tProjekt& aProjekt, tOkno* aOkno, tRozvrzeniTisku* aRT);
// The layout manager.
void PRACE_RT(tProjekt& aProjekt);
