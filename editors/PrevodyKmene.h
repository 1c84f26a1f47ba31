// Trunk girths and diameters of the tree inventory, as lists separated by ";" (one item
// per stem): girths in centimetres, diameters in metres.
#pragma once

#include <QString>

// "64;80" gives "0,20;0,25" in a locale with a decimal comma; an item that is not a
// number is copied as it is.
QString PrevedObvodyKmeneNaPrumery(const QString& aText);
// Diameters d in metres to girths Round(d × 100π) in centimetres.
QString PrevedPrumeryKmeneNaObvody(const QString& aText);
