// The saved 3D views from the view windows: the views dialog and what it leaves to do,
// showing a view in a new 3D window; the picture export and the print of a 3D window.
#pragma once

#include "core/Typy.h"

class TZobrazeniForm;
class tObjektTV;
class tProjekt;

// The views dialog from the window; a 3D window hands over its current view.
void ZmenPohledy(tProjekt& aProjekt, TZobrazeniForm& aOkno);
// A new 3D window with the view's parameters; other elements do nothing.
void UkazPohled(tProjekt& aProjekt, TZobrazeniForm& aOkno, tObjektTV* aPohled);
// The last selected element: a saved view opens in a new 3D window, any other element
// shows its photo. Nothing without a selection.
void FotoNeboPohled(tProjekt& aProjekt, TZobrazeniForm& aOkno);
// The last selected element when it is a saved view, else nullptr.
tObjektTV* VybranyPohled(const tProjekt& aProjekt);
// The last selected element is a saved view or a plant of the databank, whose photos
// FotoNeboPohled shows.
Boolean LzeUkazatFotoNeboPohled(const tProjekt& aProjekt);
// The picture of a 3D window, proposed at the window's size.
void ExportObrazku3D(tProjekt& aProjekt, TZobrazeniForm& aOkno);
// The view dialog of a 3D window's own parameters; after OK the window redraws.
void NastavPohled3D(TZobrazeniForm& aOkno);
// The saved views a print layout window shows render their previews anew; every window
// redraws.
void AktualizujNahledy3D(tProjekt& aProjekt, TZobrazeniForm& aOkno);
// The window's list holds a saved view placed on the layout.
Boolean MaNahledy3D(const TZobrazeniForm& aOkno);
// Prints a 3D window: the printer dialog, then the print dialog of the view, again from
// the printer dialog when the user goes back to it.
void Tisk3D(tProjekt& aProjekt, TZobrazeniForm& aOkno);
