// The colour swatch of a line style in a grid cell, as the line-style lists show it.
#pragma once

#include "core/Typy.h"

class QColor;
class QPainter;
class QRect;

// A BGRA colour as the screen shows it (the alpha is not shown).
QColor BarvaZBgra(TAlphaColor aBgra);
// The cell inset by 3 pixels across and 2 down, filled with the colour and framed in
// aRamecek.
void KresliVzorekBarvyCary(QPainter& aPainter, const QRect& aBunka, TAlphaColor aBgra, const QColor& aRamecek);
