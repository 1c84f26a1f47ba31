/*
 * Draws one plant into a rectangle of a painter by way of an off-screen GL canvas. The constructor
 * only stores the shape, the crown outline, the sizes and the colours; painting then reuses or
 * remakes the caller's canvas, derives one scale for both axes and hands the canvas a callback
 * that clears, sets the projection and draws. The shape is a plain pointer that is not freed here,
 * so it must stay alive until the last paint.
 */
#include "databanks/DrevinaVdfNahled.h"

#include "canvas/Platno.h"
#include "databanks/TvarKorunyVdf.h"
#include "gl3d/GlCanvas.h"
#include "platform/Kurzor.h"

#include <QPainter>
#include <QRect>
#include <GL/gl.h>
#include <algorithm>

tDrevinaVdfNahledDataObj::tDrevinaVdfNahledDataObj(tVDFtvar* aVdfTvar, const tTvar& aTvarKoruny, Double aSirka,
                                                   Double aVyska, Byte aBarvaListu, Byte aBarvaKury)
    : fVdfTvar(aVdfTvar), fTvarKoruny(aTvarKoruny), fSirka(aSirka), fVyska(aVyska), fBarvaListu(aBarvaListu),
      fBarvaKury(aBarvaKury) {}

void tDrevinaVdfNahledDataObj::ZobrazNahled(QPainter& aKde, const QRect& aCilRect, TAlphaColor aBarvaPozadiBgra,
                                            std::unique_ptr<tGlCanvas>& GlPlatno, Integer& GlPlatnoSirka,
                                            Integer& GlPlatnoVyska) const {
  const int w = aCilRect.width(), h = aCilRect.height();
  if (w <= 0 || h <= 0) return;
  if (!GlPlatno || GlPlatnoSirka != w || GlPlatnoVyska != h) {
    const TKurzor puvodni = KurzorObrazovky();
    ZmenKurzorObrazovky(Qt::WaitCursor);
    // The old canvas is freed before the new one is built, so two never exist at once. If building
    // throws, the pointer stays null and the next paint tries again.
    GlPlatno.reset();
    GlPlatno = std::make_unique<tGlCanvas>(QRect(0, 0, w, h));
    GlPlatnoSirka = w, GlPlatnoVyska = h;
    ZmenKurzorObrazovky(puvodni);
  }
  // One pixel is the larger of the two ratios, so the whole plant fits.
  const Double pixel = std::max(fSirka / w, fVyska / h);
  const tPlatno platno;
  GlPlatno->Vykresli(aKde, aCilRect.left(), aCilRect.top(), 1, QRect(0, 0, w, h),
                     [&](const QRect& aOblast, const QRect& aDlazdice) {
                       // The colour has alpha in its top byte, then red, green and blue, and GL
                       // wants fractions: 0xFF800000 clears to opaque red of about 0.5.
                       glClearColor(Single((aBarvaPozadiBgra >> 16) & 0xFF) / 255,
                                    Single((aBarvaPozadiBgra >> 8) & 0xFF) / 255, Single(aBarvaPozadiBgra & 0xFF) / 255,
                                    Single(aBarvaPozadiBgra >> 24) / 255);
                       glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                       // A plant 4 wide and 10 high in a 200 by 100 rectangle gives 0.1 per pixel,
                       // so the view spans -10 to 10 across and 0 to 10 upwards, with the plant's
                       // foot on the bottom edge.
                       NastavProjekciDlazdice(aOblast, aDlazdice, -w * pixel / 2, w * pixel / 2, 0, h * pixel, -1, 1,
                                              false);
                       glLoadIdentity();
                       // Half the width is passed because the view is centred on x = 0, while the
                       // height is whole because it is measured from y = 0.
                       NastavTvarKorunyVdf(platno, fVdfTvar, fTvarKoruny, fSirka / 2, fVyska, fBarvaListu, fBarvaKury);
                     });
}
