/*
 * Turns a BGRA colour into a QColor and paints it as a framed swatch in a grid cell.
 */
#include "widgets/VzorekBarvyCary.h"

#include "core/Barvy.h"

#include <QColor>
#include <QPainter>
#include <QRect>

QColor BarvaZBgra(TAlphaColor aBgra) {
  const TColor c = PrevedBgraNaBarvu(aBgra);
  // TColor holds red in its lowest byte: 0x0000FF gives red 255, green 0, blue 0.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void KresliVzorekBarvyCary(QPainter& aPainter, const QRect& aBunka, TAlphaColor aBgra, const QColor& aRamecek) {
  const QRect vzorek = aBunka.adjusted(3, 2, -3, -2);
  aPainter.fillRect(vzorek, BarvaZBgra(aBgra));
  aPainter.setPen(aRamecek);
  // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence one pixel
  // less.
  aPainter.drawRect(vzorek.adjusted(0, 0, -1, -1));
}
