// The date, age and time of day a project shows, and the shadow parameters the sun
// gives. The view windows' commands step them; the 3D views and the planting read them.
#pragma once

#include "core/Typy.h"

class tProjekt;
struct tSlunce;

// Changes the planting's age by aZmRok years and the month by aZmMesic. A month
// stepped past December or before January wraps and, when the sizes follow the real
// age, carries the age along; a change of years makes the sizes follow it. The age stays
// within -500..500. Windows redraw and the status bar follows only on a change.
void ZmenDatum(tProjekt& aProjekt, Integer aZmRok, Integer aZmMesic);
// Moves the time of day by aZmMin minutes around the clock; the 3D windows redraw when
// the sun is on.
void ZmenCas(tProjekt& aProjekt, Integer aZmMin);
// Every axonometric and perspective window of the project redraws.
void PrekresliVsechny3D(tProjekt& aProjekt);
// December, January and February.
Boolean JeZima(const tProjekt& aProjekt);
// The direction and length of shadows in a plan turned by aSever degrees, from the
// sun's angles already in aSlunce, and whether the sun is high enough to cast them.
void NastavStinySlunce(tSlunce& aSlunce, Double aSever);
