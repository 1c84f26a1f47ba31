// The program's start-up around its windows: what has to be settled before the first
// window is made, and the databanks and catalogues the rest of the program reads as
// global objects once the windows exist.
#pragma once

#include <QString>

// Seeds the random generator, reads Config.dat quietly (the defaults stay when there is
// none or it cannot be read), settles the folders, names the application and sets the
// hints as configured.
void PripravBehProgramu();

// Opens the plant databank, then fills the hatch and line-type catalogues and reads the
// lists of recently used colours and hatches, in this order. A plant databank that
// cannot be opened ends the start-up (raised); a damaged list is reported and the
// program goes on with what was read.
void NactiDatabankyAKatalogy();

// The user's WMS servers are written back when the program ends, when they changed; a data folder that
// cannot be written is reported and the program ends all the same.
class tWmsServeryInfo;
void UlozSeznamWmsServeru(const tWmsServeryInfo& aSeznam);

// The lists of recent choices (Barvy.dat, Srafy.dat) are the user's: written to the user's
// data folder, read from there, or from the shipped data folder before the first write.
QString SeznamUzivatele(const QString& aNazev);
QString SeznamKeCteni(const QString& aNazev);

// Hints are shown for a minute, or not at all.
void NastavBublinkovouNapovedu(bool aZobrazovat);
bool ZobrazujeBublinkovouNapovedu();
