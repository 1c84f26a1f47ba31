/*
 * Builds a plant's preview in three steps. SlozkyNahleduRostliny turns the plant's record into
 * layer switches and colours, NahledNoveKresby composes and warps a drawing with them, and
 * ZobrazNahledNoveKresbyRostliny joins both for a label. The last fetches the drawing from the
 * shared NoveKresby cache and falls back to plain background. Nothing is kept here between calls.
 */
#include "plantlook/NahledNoveKresby.h"

#include "databanks/Drevina.h"
#include "databanks/NoveKresbyCache.h"
#include "resources/VopaBitmap.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// Gives the colour index found, not the month. Months 0, 0, 7, 9 and then zeros give 7 from the
// front and 9 from the back; twelve zeros give 0, which the caller reads as a missing layer.
Byte PrvniMesicSBarvou(const Byte (&aMesice)[12], Boolean aOdKonce) {
  if (aOdKonce) {
    for (int m = 11; m >= 0; --m)
      if (aMesice[m] != 0) return aMesice[m];
  } else {
    for (Byte b : aMesice)
      if (b != 0) return b;
  }
  return 0;
}

}  // namespace

tSlozkyNahledu SlozkyNahleduRostliny(const tDrevina& d, Boolean aOlisteni, Boolean aKmen, Boolean aKvety,
                                     Boolean aPlody, Boolean aPlodyOdKonce) {
  const Byte kvet = PrvniMesicSBarvou(d.Cha.kKvety, false), plod = PrvniMesicSBarvou(d.Cha.kPlody, aPlodyOdKonce);
  tSlozkyNahledu s;
  // The order of the switches must match that of the colours below. Foliage fills two places, the
  // first and the third, so both follow aOlisteni and share one colour.
  s.Povolene = {aOlisteni, aKmen, aOlisteni, aKvety && kvet != 0, aPlody && plod != 0};
  const TColor list = StandardniPaleta[d.Cha.kListy[4]];
  s.Barvy = {uint32_t(list), uint32_t(StandardniPaleta[d.Cha.Kura]), uint32_t(list), uint32_t(StandardniPaleta[kvet]),
             uint32_t(StandardniPaleta[plod])};
  return s;
}

QImage NahledNoveKresby(const tNovaKresba& aKresba, const tNovaKresbaParametry& aParametry, const tDrevina& d,
                        const tSlozkyNahledu& aSlozky, QSize aVelikost, Integer aStrana, TColor aPozadi) {
  QImage obraz(aVelikost, QImage::Format_RGB32);
  const TColor pozadi = ColorToRGB(aPozadi);
  // TColor holds red in its lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
  obraz.fill(QColor(pozadi & 0xFF, (pozadi >> 8) & 0xFF, (pozadi >> 16) & 0xFF));
  const std::unique_ptr<tVopaBitmap> slozena = aKresba.PripravBitmapuZeSlozek2(aSlozky.Povolene, aSlozky.Barvy);
  tVopaBitmap ctverec(aStrana, aStrana, tVopaRGBA::BlackTransparent());
  tNovaKresba::PripravNahledProTvar2(*slozena, aParametry, d.Cha.Koruna, d.Cha.Sirka / 100.0, d.Cha.Vyska / 100.0,
                                     ctverec);
  // The square starts transparent, so the background goes under the drawing after the warp and
  // before the square is painted.
  ctverec.ApplyBackground(tVopaRGBA::Create(aPozadi));
  QPainter p(&obraz);
  ctverec.Draw(p, QRect((aVelikost.width() - aStrana) / 2, (aVelikost.height() - aStrana) / 2, aStrana, aStrana));
  return obraz;
}

void ZobrazNahledNoveKresbyRostliny(const tDrevina* d, QLabel* aObrazek, Boolean aOlisteni, Boolean aKmen,
                                    Boolean aKvety, Boolean aPlody, TColor aPozadi) {
  if (!aObrazek) return;
  const QSize velikost = aObrazek->contentsRect().size();
  QImage obraz(velikost, QImage::Format_RGB32);
  const TColor pozadi = ColorToRGB(aPozadi);
  obraz.fill(QColor(pozadi & 0xFF, (pozadi >> 8) & 0xFF, (pozadi >> 16) & 0xFF));
  // An empty label would give a square of side 0, so its size is tested before the drawing is
  // fetched.
  if (d && d->TypPolozky < tpTrvalka && velikost.width() > 0 && velikost.height() > 0)
    if (const tNovaKresbaCache* k = NoveKresby().DejKresbu(d->Tva.NovyLetni3D, true))
      obraz = NahledNoveKresby(*k->Kresba(), *k->KresbaParametry(), *d,
                               SlozkyNahleduRostliny(*d, aOlisteni, aKmen, aKvety, aPlody, true), velikost,
                               std::min(velikost.width(), velikost.height()), aPozadi);
  aObrazek->setPixmap(QPixmap::fromImage(obraz));
}
