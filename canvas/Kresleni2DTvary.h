// Rotated rectangles and segments, arrow heads and the border strips of annotation
// boxes, drawn in project coordinates on the context's canvas. Angles are radians
// unless a name says degrees.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

class tPlatno;

// Corners (Levy, Horni), (Levy + Sirka, Horni), (Levy + Sirka, Horni - Vyska),
// (Levy, Horni - Vyska) turned about (StredX, StredY).
void PripravOtocenyObdelnik(Double StredX, Double StredY, Double Levy, Double Horni, Double Sirka,
                            Double Vyska, Double Uhel, tArray4OfBod& Body);
// The rectangle centred on (StredX, StredY), closed with the first corner again when asked.
void PripravObdelnikKolemStredu(Double StredX, Double StredY, Double Sirka, Double Vyska, Double Uhel,
                                Boolean Uzavrit, tArrayOfDoublePoint& Body, Integer& Pocet);
void KresliOtocenyObdelnik(tPlatno* Kde, Double StredX, Double StredY, Double X1, Double Y1, Double X2,
                           Double Y2, Double Uhel);
void KresliOtocenouUsecku(tPlatno* Kde, Double StredX, Double StredY, Double X1, Double Y1, Double X2,
                          Double Y2, Double Uhel);
// The line and a head at (X2, Y2) whose strokes are Pomer times the line's length;
// UhelHrotu is the head's full opening in degrees.
void KresliSipku(tPlatno* Kde, Double X1, Double Y1, Double X2, Double Y2, Double UhelHrotu, Double Pomer);
// A head with strokes Delka long (at most the line's length); the line only with SCarou.
void KresliSipkuDelka(tPlatno* Kde, Double X1, Double Y1, Double X2, Double Y2, Double UhelHrotu,
                      Double Delka, Boolean SCarou);
// Filled strips of the given widths round a Sirka x Vyska rectangle that hangs below and
// to the right of (X, Y), turned about (X, Y).
void KresliOkrajeObdelniku(tPlatno* Kde, Double X, Double Y, Double Sirka, Double Vyska, Double Levy,
                           Double Pravy, Double Horni, Double Dolni, Double Uhel);

void KopirujXY(tBod& Cil, const tBod3D& Zdroj);
