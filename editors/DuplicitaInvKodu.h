// The warning of the plant dialogs that an inventory code is used by other elements.
#pragma once

#include "core/Typy.h"

#include <QString>

class TVecForm;

// How many elements of the dialog's view window other than the edited ones carry the
// code; 0 for an empty code.
Integer PocetDalsichSInvKodem(const TVecForm& aForm, const QString& aKod);
// Asks whether to correct a code used n times elsewhere; true goes on with the OK.
Boolean PokracovatSDuplicitnimInvKodem(Integer aPocet, const QString& aKod);
