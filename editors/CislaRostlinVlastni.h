// The plant numbers the user fixes by hand: adding one for a plant, picked in the
// databank or given, and changing one, each refused with a message when the plant has a
// number already or another plant holds the number.
#pragma once

#include "core/Typy.h"

#include <QString>

class QWidget;
class tCislaRostlin;
class tProjekt;

// The plant's scientific name; empty when the index names no databank record.
QString NazevRostlinyProjektu(const tProjekt& aProjekt, SmallInt aRost);
// aRost -1 lets the user pick the plant in the databank first. False when the user
// cancelled; a refusal shows its message and aborts silently.
Boolean RucniPridaniNovePolozky(tProjekt& aProjekt, tCislaRostlin& aSeznam, SmallInt aRost, QWidget* aRodic);
// Asks for a new number of entry aIndex. True when it changed; the list is sorted again.
Boolean RucniZmenaCisla(tProjekt& aProjekt, tCislaRostlin& aSeznam, Integer aIndex, QWidget* aRodic);
