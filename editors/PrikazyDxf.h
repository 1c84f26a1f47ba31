// The project's DXF commands that need dialogs: the list of attached backgrounds and
// the export of the plan or of a print layout into a DXF file.
#pragma once

#include <QString>

class tOkno;
class tProjekt;
class tRozvrzeniTisku;

// Asks for the options and, without aJmenoSouboru, for the file and its version (DXF
// 2004, R13 or R12; a given name is written as DXF 2004), then exports. aRT is the
// layout of a print-layout window, which the options may choose instead of the plan.
// A cancelled dialog or question ends the command silently.
void Export_Dxf(tProjekt& aProjekt, tOkno* aOkno, const tRozvrzeniTisku* aRT, const QString& aJmenoSouboru = {});

// The list of attached backgrounds; every window of the project redraws after a change.
void EditPodkladyDxf(tProjekt& aProjekt, tOkno* aOkno);
