// What a terrain draws triangle by triangle in the terrain window and the plan: the
// height colour gradient, the grid and the contour lines. The terrain drawn is the
// drawing context's AktTeren.
#pragma once

#include "core/BodTrojuhelnika.h"
#include "core/Typy.h"

#include <functional>
#include <span>
#include <vector>

class tGradient;
class tPlatno;
class tTeren;

// One contour segment at its level.
using tUsekVrstevnice = std::function<void(Double Hladina, Double x1, Double y1, Double x2, Double y2)>;

// The contour segments of one triangle at the levels that are multiples of aKrok;
// nothing for a step below 0.01 or a flat triangle.
void VrstevniceTrojuhelniku(const tTriBodyTrojuhelnikaD& Body, Double aKrok, const tUsekVrstevnice& Usek);
// One grid segment across a triangle.
using tUsekMrizky = std::function<void(Double x1, Double y1, Double x2, Double y2)>;
// The grid lines across one triangle at the multiples of aKrok in x, then in y; nothing for
// a step below 0.01.
void MrizkaTrojuhelniku(const tTriBodyTrojuhelnikaD& Body, Double aKrok, const tUsekMrizky& Usek);
// Whether the level is an emphasised one (every n-th, n from 2 on).
Boolean JeVrstevniceZvyraznena(Double Hladina, Double aKrok, Integer aZvyrazneniPo);

// The vertices' z are texture coordinates 0..1; aNepruhlednost 0.5 or 1.
void KresliTrojuhelnikPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body, Single aNepruhlednost);
// A convex polygon over which the value is linear, its gradient given by three of its
// points (z the value); without the canvas's gradient brush one colour of aGradient.
void KresliPolygonPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Osa, std::span<const tDoublePoint> Rohy,
                            const tGradient& aGradient, Single aNepruhlednost);
void KresliMrizkuTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body);
// With aPodleZmeny the lines are coloured by the height change they stand for.
void KresliVrstevniceTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body, Double aKrok,
                                  Boolean aPodleZmeny, Integer aZvyrazneniPo);
// The same in the 3D views, on the triangle's plane (the vertices' z are heights).
void KresliMrizkuTrojuhelniku_GL(tPlatno& Kde, const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body);
void KresliVrstevniceTrojuhelniku_GL(tPlatno& Kde, const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body);
// Two points a segment, each at the height of its level, for export.
void SpoctiVrstevniceTrojuhelniku(const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body,
                                  std::vector<tBodTrojuhelnikaD>& aCil);
