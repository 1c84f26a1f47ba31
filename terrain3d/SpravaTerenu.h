// The terrain models of a project: a new one (empty or a copy), removing one, and which
// of them is active and which is the base of cut and fill.
#pragma once

#include "core/Typy.h"

#include <QString>

class tProjekt;
class tTeren;

// "<name> - kopie" for a copy, else "Modelace terénu".
QString NavrhNazvuTerenu(const tTeren* aZdroj);
// Appends a model with a free id and the name: a copy of aZdroj with all its settings,
// points, lines and triangles, or a new one with the defaults.
tTeren* PridejTeren(tProjekt& aProjekt, const tTeren* aZdroj, const QString& aNazev);
// Whether a window of the project shows the model.
Boolean JeTerenOtevreny(const tProjekt& aProjekt, const tTeren& aTeren);
// Removes and frees the model at aIndex. The active and the default model stay the same
// models; when one of them was the removed one it becomes the first. Without models the
// 3D views show no terrain.
void OdstranTeren(tProjekt& aProjekt, Integer aIndex);
