// The project's elements as shapefile shapes for the GIS export: plants as points,
// group plantings as their outline, drawn curves as areas or lines, each under the key
// of its kind with its attributes, in S-JTSK (east-north) coordinates placed by the
// plot's GPS position.
#pragma once

#include <QString>

#include "core/Typy.h"

class tEsriExport;
class tObjektTV;
class tProjekt;

// Plan points in S-JTSK east-north: turned about the plan origin by minus the meridian
// convergence at the plot's GPS position and shifted so that the origin falls on it.
class tPrevodDoJtskGis {
public:
  explicit tPrevodDoJtskGis(const tProjekt& aProjekt);
  // False without a GPS position or when it cannot be converted.
  Boolean DejSouradniceBoduVJtsk(Double x, Double y, Double& aVychod, Double& aSever) const;

private:
  Boolean fPlatny = false;
  Double fY = 0, fX = 0, fSin = 0, fCos = 1;
};

// Adds the element's shape to the model of its key; elements that have no shapefile
// form add nothing.
void ExportujDoEsri(tObjektTV& aPrvek, tEsriExport& aCil, const tProjekt& aProjekt, const tPrevodDoJtskGis& aPrevod);
// Every element of the plan in list order.
void PripravExportGis(const tProjekt& aProjekt, tEsriExport& aCil);
// The name of an exported layer as the user reads it; its files keep the name aKlic.
QString NazevVrstvyGis(const QString& aKlic);
