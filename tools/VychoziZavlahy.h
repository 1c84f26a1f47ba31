// The shipped sprinkler databank, built from its text source data/Zavlahy/Zavlahy.csv:
// one model a line, the columns named in the first line.
#pragma once

#include "core/Typy.h"

#include <QString>

class tZavlahyDbPostrikovace;

// The models of the text; an unknown type or a bad number raises an Exception naming
// its line. An empty number is a value not given (an angle not given is 0).
void NactiVychoziZavlahy(const QString& aCsv, tZavlahyDbPostrikovace& aCil);
// Writes aSlozkaDat/Zavlahy1.dat from the text; the number of models.
Integer VytvorVychoziZavlahy(const QString& aCsv, const QString& aSlozkaDat);
