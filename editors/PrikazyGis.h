// The project's GIS commands that need dialogs: the list of attached shapefile
// backgrounds and the export of the project's elements into shapefiles.
#pragma once

class tOkno;
class tProjekt;

// The list of attached GIS backgrounds; every window of the project redraws after a
// change.
void EditPodkladyGis(tProjekt& aProjekt, tOkno* aOkno);

// The export dialog; it writes the chosen kinds of elements as shapefile sets.
void Export_Gis(tProjekt& aProjekt);
