// Trunk girths and diameters of the tree inventory, as lists separated by ";" (one item
// per stem): girths in centimetres, diameters in metres or millimetres.
#pragma once

#include "core/Typy.h"

#include <QString>

// "64;80" gives "0,20;0,25" in a locale with a decimal comma; an item that is not a
// number is copied as it is.
QString PrevedObvodyKmeneNaPrumery(const QString& aText);
// Diameters d to girths Round(d × 100π / aDelitel) in centimetres: aDelitel 1 for
// metres, 1000 for millimetres.
QString PrevedPrumeryKmeneNaObvody(const QString& aText, Integer aDelitel = 1);
