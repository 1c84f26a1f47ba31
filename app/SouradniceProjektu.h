// The coordinates a user reads off the plan: the project's choice of coordinate system
// and the text of the pointer's position in the status bar.
#pragma once

#include "elements/Vykres.h"

#include <QString>

class tProjekt;

// A system other than the local one needs the plot's GPS position: without it the
// message and the silent abort; nothing is marked changed or redrawn.
void NastavFormatSouradnic(tProjekt& aProjekt, tFormatSouradnic aFormat);

// The system in use: the chosen one when the drawing knows where the plot lies.
tFormatSouradnic EfektivniFormatSouradnic(const tVykres& aVykres);

// The point (x east, y north in the plan) as the status bar shows it, in the user's
// number format with DesMistaSouradnic decimals; "?" when a conversion fails.
QString PrevedSouradniceNaText(const tVykres& aVykres, double x, double y);
