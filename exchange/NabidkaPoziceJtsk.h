// Setting the plot's GPS position from a point of a drawing in S-JTSK, after asking.
#pragma once

#include "core/Typy.h"

#include <QString>

class tVykres;

// aJtskY and aJtskX in the negated (east-north) form drawings use. Asks with the
// introduction, sets the position on Yes and answers whether it did; a point that does
// not convert is reported.
Boolean NabidniNastaveniPoziceJtsk(tVykres& aVykres, const QString& aUvodDotazu, Double aJtskY, Double aJtskX);
