// Pictures and numbers made from a plant record's appearance: the crown's side view,
// palette helpers for the monthly colours, the month strips, the growth curve's ages
// and graph, and the defaults of a new record. Drawing goes to the painter of a small
// dialog box in pixels.
#pragma once

#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <QPoint>
#include <array>
#include <vector>

class QPainter;
class QRect;

using tVekyRustoveKrivky = std::array<SmallInt, 10>;
using tRustovaKrivka = Byte[10];

// Palette index of "no colour" in the arguments of the drawing routines.
constexpr Byte BezBarvyPalety = 255;

// 10 for a perennial, 0 for any other plant (the group of notes and photos).
Integer DejZakladniTyp(const tDrevina& aDrevina);

// The palette entry, opaque; 0 (no colour) for 0 and 255.
TAlphaColor DejBarvuPalety(Byte aIndex);
// Index of a lighter shade of the same colour.
Byte SvetlejsiBarvaPalety(Byte aIndex);

tTvar VychoziTvarKoruny();
void VychoziRustovaKrivka(tRustovaKrivka& aRust);
// The ages of the ten growth-curve points; the last is the record's maximum age, at
// least 10.
tVekyRustoveKrivky DejVekyRustoveKrivky(const tDrevina& aDrevina);

// A new record of the item type by the configured user, numbered after the last
// record of the open databank.
tDrevina VychoziDrevina(Byte aTypPolozky);

// The crown's side view in the rectangle, mirrored about its vertical axis, with the
// trunk below the last shape point unless aBarvaKmene is BezBarvyPalety.
void KresliObrysKoruny(const tTvar& aTvar, Integer aLeft, Integer aTop, Integer aRight,
                       Integer aBottom, Byte aBarvaKoruny, Byte aBarvaKmene, QPainter& aCanvas);
// A chain of quadratic arcs whose control points are the points and which join at
// the midpoints, each arc in aSegmentu straight steps; a closed chain needs 3 points.
void KresliKrivkuPresStredy(const std::vector<QPoint>& aBody, Boolean aUzavrena, Integer aSegmentu,
                            QPainter& aCanvas);

// Twelve month boxes across aBox in the palette colours (255 is white here).
void KresliBarvyMesicu(QPainter& aCanvas, const QRect& aBox, const Byte (&aBarvy)[12]);
// Twelve boxes with the month numbers.
void KresliCislaMesicu(QPainter& aCanvas, const QRect& aBox);

// The growth-curve graph in aObdelnik (its right and bottom edges lie just outside, as
// in a dialog's client rectangle); a colour of BezBarvyPalety leaves that part out.
void KresliRustovouKrivku(const tRustovaKrivka& aRust, QPainter& aCanvas, const QRect& aObdelnik,
                          Byte aBarvaKrivky, Byte aBarvaOs, Byte aBarvaTextu,
                          const tVekyRustoveKrivky& aVeky);
