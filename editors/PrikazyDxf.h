// The project's DXF commands that need dialogs: the list of attached backgrounds, the
// export of the plan or of a print layout, and the export of a terrain model.
#pragma once

#include <QString>

struct tExportTerenu_Nastaveni;
class tOkno;
class tProjekt;
class tRozvrzeniTisku;

// Asks for the options and, without aJmenoSouboru, for the file and its version (DXF
// 2004, R13 or R12; a given name is written as DXF 2004), then exports. aRT is the
// layout of a print-layout window, which the options may choose instead of the plan.
// A cancelled dialog or question ends the command silently.
void Export_Dxf(tProjekt& aProjekt, tOkno* aOkno, const tRozvrzeniTisku* aRT, const QString& aJmenoSouboru = {});

// The terrain of a terrain window (nothing for another window), asking for the file and
// its version without aJmenoSouboru as Export_Dxf does.
void Export_Teren(tProjekt& aProjekt, tOkno* aOkno, const QString& aJmenoSouboru,
                  const tExportTerenu_Nastaveni& aNastaveni);
// Asks for the options, then Export_Teren asks for the file.
void ExportTerenu(tProjekt& aProjekt, tOkno* aOkno);

// The list of attached backgrounds; every window of the project redraws after a change.
void EditPodkladyDxf(tProjekt& aProjekt, tOkno* aOkno);
