/*
 * Draws a horizontal sample of a line type, dashed or solid. The two methods of tDruhyCar_Zaklad
 * open a painter on the device through NakresliDoZarizeni and differ only in passing the line type
 * or nullptr. KresliUkazkuCary does the drawing with a temporary canvas over the painter and
 * restores the painter's state even when the drawing throws.
 */
#include "resources/DruhyCar.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

// The values 12, -6 and 0 become 12, 6 and 0.01.
void PrevedCarkyNaDelky(tDruhyCarCarky& aCarky) {
  for (Single& carka : aCarky) carka = std::max(std::fabs(carka), DelkaTecky);
}

void KresliUkazkuCary(QPainter& aPainter, const QRect& aRect, TAlphaColor aBarvaPozadiBgra, TColor aBarvaCary,
                      Single aSirkaCary, const tDruhyCar_Zaklad* aDruh, Double aOkraj) {
  // The canvas draws from the painter's origin, so the sample's corner becomes the origin
  // and the clip keeps the clearing inside the rectangle.
  aPainter.save();
  aPainter.translate(aRect.topLeft());
  // Intersecting keeps the clip the caller has already set on the painter.
  aPainter.setClipRect(QRect(QPoint(0, 0), aRect.size()), Qt::IntersectClip);
  tPlatno platno;
  platno.PripravProPainter_Painter(&aPainter, aRect, true);
  // One world unit is one pixel, y up from the bottom edge.
  platno.fKX = 1;
  platno.fKY = -1;
  platno.PlusX = 0;
  platno.PlusY = aRect.height();
  // The limits are two opposite corners of the rectangle in world units, so the scale and offsets
  // have to be set before them.
  platno.TransPrjXy(0, aRect.height(), platno.LimX1, platno.LimY1);
  platno.TransPrjXy(aRect.width(), 0, platno.LimX2, platno.LimY2);
  platno.NastavBarvyBgra(aBarvaPozadiBgra);
  tUniCanvas* c = platno.UniCanvas;
  c->BeginDraw();
  try {
    c->Clear(aBarvaPozadiBgra);
    if (aDruh) {
      // A copy, because the next two calls change the values in place and the catalogue's pattern
      // must stay as it is.
      tDruhyCarCarky carky = aDruh->Carky();
      VynasobCarky(carky, FaktorUkazkyCarek(aDruh->DelkaCarek(), aRect.width()));
      // Has to follow the scaling: a dot made 0.01 before it would grow with the factor, to 0.24
      // at 24.
      PrevedCarkyNaDelky(carky);
      c->XXPen.SetUserDashes(carky);
      c->XXPen.SetStyle(psUserStyle);
    } else {
      c->XXPen.SetStyle(psSolid);
    }
    c->XXPen.SetColor(aBarvaCary);
    c->XXPen.SetWidth(aSirkaCary);
    const Double y = aRect.height() / 2.0;
    c->Line(aOkraj, y, aRect.width() - aOkraj, y);
  } catch (...) {
    // The drawing ends before the painter is restored, the reverse of the order in which they
    // began, here and on the normal path.
    c->EndDraw();
    aPainter.restore();
    throw;
  }
  c->EndDraw();
  aPainter.restore();
}

namespace {

void NakresliDoZarizeni(QPaintDevice* aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                        TAlphaColor aBarvaCaryBgra, Single aSirkaCary, const tDruhyCar_Zaklad* aDruh) {
  QPainter painter(aCil);
  // The margin is a quarter of the height: a sample 20 pixels high starts and ends 5 pixels from
  // the sides.
  KresliUkazkuCary(painter, aRect, aBarvaPozadiBgra, PrevedBgraNaBarvu(aBarvaCaryBgra), aSirkaCary, aDruh,
                   aRect.height() / 4.0);
}

}  // namespace

void tDruhyCar_Zaklad::NakresliUkazku(QPaintDevice* aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                                      TAlphaColor aBarvaCaryBgra, Single aSirkaCary) const {
  NakresliDoZarizeni(aCil, aRect, aBarvaPozadiBgra, aBarvaCaryBgra, aSirkaCary, this);
}

void tDruhyCar_Zaklad::NakresliUkazkuPlneCary(QPaintDevice* aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                                              TAlphaColor aBarvaCaryBgra, Single aSirkaCary) const {
  NakresliDoZarizeni(aCil, aRect, aBarvaPozadiBgra, aBarvaCaryBgra, aSirkaCary, nullptr);
}
