// Distances of points from lines, segments and polylines, nearest points, orientation.
#pragma once

#include "core/GeometrieTypy.h"

// Bits of the end points of a segment that may stand in for the perpendicular distance.
enum : Integer { vuPrvniKonec = 1, vuDruhyKonec = 2, vuObaKonce = 3 };

// The distance that does not apply (the point is beside no allowed part of the segment).
inline constexpr Double VzdalenostNeplati = 1e10;

Double VzdalenostBoduOdPrimky(Double x1, Double y1, Double x2, Double y2, Double px, Double py);
Double VzdalenostBoduOdPrimkyRovnice(Double px, Double py, Double a, Double b, Double c);
// Positive to the left of p1→p2.
Double OrientovanaVzdalenostOdPrimky(Double px, Double py, Double x1, Double y1, Double x2, Double y2);
Double OrientovanaVzdalenostOdPrimkyRovnice(Double px, Double py, Double a, Double b, Double c);
// Signed beside the segment, else the distance to the nearer allowed end (aKonce), else
// VzdalenostNeplati.
Double VzdalenostBoduOdUsecky(Double x1, Double y1, Double x2, Double y2, Double px, Double py,
                              Integer aKonce);
Double VzdalenostBoduOdLomeneCary(const tArrayOfDoublePoint& aBody, Double px, Double py,
                                  Boolean aUzavrena);
Double VzdalenostUsecek(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3, Double x4,
                        Double y4);
void NejblizsiBodUsecky(Double px, Double py, Double x1, Double y1, Double x2, Double y2, Double& X,
                        Double& Y, Double& aVzdalenostSqr);
// Inside or on a counter-clockwise triangle.
Boolean BodVTrojuhelniku(Double px, Double py, Double x1, Double y1, Double x2, Double y2, Double x3,
                         Double y3);
// Positive for a left turn.
Double OrientaceTriBodu(Double ax, Double ay, Double bx, Double by, Double cx, Double cy);
Double VektorovySoucin2D(Double a, Double b, Double c, Double d);
Double ObsahTrojuhelniku(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3);
// Strictly beyond the perpendicular through p2.
Boolean BodZaKoncemUsecky(Double x1, Double y1, Double x2, Double y2, Double px, Double py);
Double CtverecVelikosti(Double x, Double y);
