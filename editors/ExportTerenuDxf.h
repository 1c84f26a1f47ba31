// A terrain model exported as a DXF drawing: its points, connecting lines, contours and
// triangles as 3D entities on four layers of their own, in the plan's metres or turned
// and shifted into S-JTSK, with heights relative to the project's zero or above sea.
#pragma once

#include "core/Typy.h"
#include "exchange/DxfVerze.h"
#include "project/NastaveniProjektu.h"

#include <QString>
#include <memory>

class tDxf;
class tProjekt;
class tTeren;

// The layers "Terén body", "Terén úsečky", "Terén vrstevnice" and "Terén trojúhelníky"
// (then "0"), and on them, each kind in one pass in the order of the terrain's list, the
// chosen points, lines with both ends, contour pieces and triangles with all vertices.
std::unique_ptr<tDxf> NakresliTerenDoDxf(tProjekt& aProjekt, const tTeren& aTeren,
                                         const tExportTerenu_Nastaveni& aNastaveni, tDxfVersion aVerze);
// NakresliTerenDoDxf, saved in the version.
void ExportujTerenDoDxf(tProjekt& aProjekt, const tTeren& aTeren, const tExportTerenu_Nastaveni& aNastaveni,
                        const QString& aSoubor, tDxfVersion aVerze);
