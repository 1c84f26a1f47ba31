// What a terrain draws triangle by triangle in the terrain window and the plan: the
// height colour gradient, the grid and the contour lines. The terrain drawn is the
// drawing context's AktTeren.
#pragma once

#include "core/BodTrojuhelnika.h"
#include "core/Typy.h"

#include <functional>
#include <vector>

class tPlatno;
class tTeren;

// One contour segment at its level.
using tUsekVrstevnice = std::function<void(Double Hladina, Double x1, Double y1, Double x2, Double y2)>;

// The contour segments of one triangle at the levels that are multiples of aKrok;
// nothing for a step below 0.01 or a flat triangle.
void VrstevniceTrojuhelniku(const tTriBodyTrojuhelnikaD& Body, Double aKrok, const tUsekVrstevnice& Usek);
// Whether the level is an emphasised one (every n-th, n from 2 on).
Boolean JeVrstevniceZvyraznena(Double Hladina, Double aKrok, Integer aZvyrazneniPo);

// The vertices' z are texture coordinates 0..1; aNepruhlednost 0.5 or 1.
void KresliTrojuhelnikPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body, Single aNepruhlednost);
void KresliMrizkuTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body);
// With aPodleZmeny the lines are coloured by the height change they stand for.
void KresliVrstevniceTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body, Double aKrok,
                                  Boolean aPodleZmeny, Integer aZvyrazneniPo);
// Two points a segment, each at the height of its level, for export.
void SpoctiVrstevniceTrojuhelniku(const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body,
                                  std::vector<tBodTrojuhelnikaD>& aCil);
