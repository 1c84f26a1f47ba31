// The coordinates a user reads off the plan: the project's choice of coordinate system,
// the text of the pointer's position in the status bar and the coordinates of elements
// copied for other programs.
#pragma once

#include "elements/Vykres.h"

#include <QString>

class iVyskaTerenu;
class tOkno;
class tProjekt;

// A system other than the local one needs the plot's GPS position: without it the
// message and the silent abort; nothing is marked changed or redrawn.
void NastavFormatSouradnic(tProjekt& aProjekt, tFormatSouradnic aFormat);

// The system in use: the chosen one when the drawing knows where the plot lies.
tFormatSouradnic EfektivniFormatSouradnic(const tVykres& aVykres);

// The point (x east, y north in the plan) as the status bar shows it, in the user's
// number format with DesMistaSouradnic decimals; "?" when a conversion fails.
QString PrevedSouradniceNaText(const tVykres& aVykres, double x, double y);

// A plan point as outputs write it: the two coordinates of the system (local without the
// plot's GPS position), rounded to DesMistaSouradnic decimals (WGS84 degrees unrounded),
// and the terrain's height there, rounded alike, 0 without a terrain or outside it; both
// coordinates 0 when a conversion fails.
struct tSouradniceVystupu {
  double Prvni = 0, Druha = 0, Vyska = 0;
};
tSouradniceVystupu PrevedSouradniceProVystupSTerenem(const tVykres& aVykres, const iVyskaTerenu* aTeren,
                                                     tFormatSouradnic aFormat, double x, double y);
// The same in the system in use.
tSouradniceVystupu PrevedSouradniceProVystupSTerenem(const tVykres& aVykres, const iVyskaTerenu* aTeren, double x,
                                                     double y);
// The same with the window's terrain: a plan window's current model, a terrain window's own.
tSouradniceVystupu PrevedSouradniceProVystup(const tProjekt& aProjekt, const tOkno* aOkno, double x, double y);
// The window's terrain when it answers heights, else nullptr.
const iVyskaTerenu* VyskaTerenuOkna(const tProjekt& aProjekt, const tOkno* aOkno);
// The status bar's " Z=" and the height where the window's terrain holds the point, else
// nothing.
QString PrevedVyskuNaText(const tProjekt& aProjekt, const tOkno* aOkno, double x, double y);

// A line "first TAB second TAB height" for the position of every selected element, or
// (aHranice) for every vertex of its lines (its position when it has none) with an
// empty line between elements, on the clipboard. Nothing without a window or a
// selection.
void KopirovatSouradnicePrvku(tProjekt& aProjekt, const tOkno* aOkno, bool aHranice);
