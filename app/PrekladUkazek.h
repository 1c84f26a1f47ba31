// The example projects the program ships are made in Czech; opened from the welcome
// screen they read in the interface's language: their name and the names of their layer,
// print layout, print area and terrain model. What the user saves from them keeps those.
#pragma once

#include <QString>

class tProjekt;

// "Ukázka A.prj" as the interface names it ("Example A.prj"); another name as it is.
QString NazevUkazky(const QString& aSoubor);
// The layers, print layouts, print areas and terrain models named as in the examples get
// those names in the interface's language.
void PrelozNazvyUkazky(tProjekt& aProjekt);
