// Abbreviations of plant names for the plant numbers: each word of a name cut to the
// length the numbering settings give its position, then lengthened or altered where
// names that differ would otherwise share an abbreviation.
#pragma once

#include <QStringList>

class tCislovaniRostlin;

// One abbreviation per name, in the order of aNazvy. Names that are the same after
// their normal form is made (bracketed parts, "var.", "ssp.", "sp.", " x " dropped)
// share their abbreviation.
QStringList ZkratkyNazvu(const QStringList& aNazvy, const tCislovaniRostlin& aNastaveni);
