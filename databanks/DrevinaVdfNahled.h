// The preview of a plant's drawn appearance: the ".VDF" shape fitted to the record's
// crown outline, rendered off screen and painted on a background colour.
#pragma once

#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <memory>

class QPainter;
class QRect;
class tGlCanvas;
class tVDFtvar;

class tDrevinaVdfNahledDataObj {
public:
  tDrevinaVdfNahledDataObj(tVDFtvar* aVdfTvar, const tTvar& aTvarKoruny, Double aSirka, Double aVyska,
                           Byte aBarvaListu, Byte aBarvaKury);

  // Paints the plant at the rectangle's top-left corner, the whole of it fitted in and
  // standing on the bottom edge. The off-screen canvas belongs to the caller, who keeps
  // it between paints: it is made anew only when missing or of another size.
  void ZobrazNahled(QPainter& aKde, const QRect& aCilRect, TAlphaColor aBarvaPozadiBgra,
                    std::unique_ptr<tGlCanvas>& GlPlatno, Integer& GlPlatnoSirka, Integer& GlPlatnoVyska) const;

private:
  tVDFtvar* fVdfTvar;
  tTvar fTvarKoruny;
  Double fSirka, fVyska;
  Byte fBarvaListu, fBarvaKury;
};
