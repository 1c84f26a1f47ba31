// Straight lines: equations, perpendiculars, projections, moves along a direction and
// intersections of lines and segments.
#pragma once

#include "core/GeometrieTypy.h"

// a·x + b·y + c is positive to the left of p1→p2.
void PrimkaDvemaBody(Double x1, Double y1, Double x2, Double y2, Double& a, Double& b, Double& c);
void PrimkaBodemPodUhlem(Double x, Double y, Double aUhel, tPrimkaD& aPrimka);
void OsaUsecky(Double x1, Double y1, Double x2, Double y2, tPrimkaD& aPrimka);
// False, with p1 as the point, when the line has no point of that x (or y).
Boolean BodPrimkyProX(Double x1, Double y1, Double x2, Double y2, Double x, Double& X, Double& Y);
Boolean BodPrimkyProY(Double x1, Double y1, Double x2, Double y2, Double y, Double& X, Double& Y);
void PataKolmice(Double px, Double py, Double x1, Double y1, Double x2, Double y2, Double& fx,
                 Double& fy);
void PataKolmiceNaPrimku(Double px, Double py, const tPrimkaD& aPrimka, Double& fx, Double& fy);
Boolean PromitniBodNaPrimku(Double x0, Double y0, Double aUhel, Double& x, Double& y);
Boolean NatocBodDoSmeru(Double x1, Double y1, Double x2, Double y2, Double& x, Double& y);
void BodVeVzdalenostiKBodu(Double tx, Double ty, Double ox, Double oy, Double d, Double& X,
                           Double& Y);
void PosunBodVeSmeru(Double dx, Double dy, Double& x, Double& y, Double d);
void PosunBodVeSmeruSingle(Single dx, Single dy, Single& x, Single& y, Single d);
// d to the left of the direction.
void PosunBodKolmo(Double dx, Double dy, Double& x, Double& y, Double d);
void NastavDelkuUsecky(Double& x1, Double& y1, Double& x2, Double& y2, Double aDelka);
// The nearest point of a single target point: the target itself.
void PriradBod(Double x, Double y, Double inX, Double inY, Double& X, Double& Y);

// Intersection of the segments p1p2 and p3p4 (of their lines when aJenPrimky).
// t1, t2 (may be null) get the parameters of the point along each segment.
Boolean PrusecikUsecek(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3, Double x4,
                       Double y4, Double& x, Double& y, Double* t1, Double* t2, Boolean aJenPrimky);
void PrusecikPrimek(const tPrimkaD& p1, const tPrimkaD& p2, Double& x, Double& y, Boolean& aNalezen);
