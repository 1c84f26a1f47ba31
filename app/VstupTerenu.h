// Terrain points and lines entered with the mouse in a terrain window: a left press on
// an empty place puts a point there, or starts a line at the nearest point that a
// release near another point ends.
#pragma once

#include "core/Typy.h"

class tBodTerenu;
class tTeren;
class tUseckaTerenu;
class TZobrazeniForm;

// The terrain a left press on an empty place enters into: a terrain window's own model
// with an input mode on; nullptr otherwise.
tTeren* TerenZadavani(TZobrazeniForm& aOkno);

// A point at (x, y), snapped to the guide lines within aPrichyceni (a squared project
// length), with the terrain's last height: with its dialog when the terrain asks for
// heights. With automatic joining the point is joined to the one entered before it, or a
// beep says it cannot be.
void VlozBodTerenu(TZobrazeniForm& aOkno, tTeren& aTeren, Double x, Double y, Double aPrichyceni);

// A line of the terrain between two of its points, with their lists of lines and the
// triangles it closes; nullptr when the list refuses it. The caller keeps the undo step.
tUseckaTerenu* SpojBodyTerenu(TZobrazeniForm& aOkno, tTeren& aTeren, tBodTerenu& aBod1, tBodTerenu& aBod2,
                              Boolean aOblouk);

// The end of a line drag: the points nearest to its start and to its last point joined
// as one undo step, or a beep when the terrain allows no such line.
void DokonciUseckuTerenu(TZobrazeniForm& aOkno, Double aStartX, Double aStartY, Double aKonecX, Double aKonecY,
                         Boolean aOblouk);
