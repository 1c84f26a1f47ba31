/*
 * Loads a picture file, shrinks it to a requested box and keeps the result under the file's name,
 * so that a repeated request needs no decoding. The cache calls the free loader on the first
 * request for a name, with the box and the shrink flag it holds at that moment, then converts the
 * picture for painting. One box serves the whole cache, so PozadovaneRozmery belongs before the
 * first DejNactenouFotku and again after Clear, which puts the box back to 16 x 16.
 */
#include "resources/FotoCache.h"

#include "canvas/Kresleni2DBitmapy.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"

#include <QFileInfo>
#include <algorithm>

QImage NactiZmensenouFotku(const QString& aSoubor, int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensovat,
                           int32_t& aSirka, int32_t& aVyska) {
  aSirka = 0;
  aVyska = 0;
  QImage bmp;
  try {
    if (!QFileInfo(aSoubor).isFile()) return {};
    const QString pripona = QFileInfo(aSoubor).suffix().toUpper();
    if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG")) {
      NactiJpg(aSoubor, bmp, aMaxSirka, aMaxVyska, aSirka, aVyska);
    } else {
      int32_t w = 0, h = 0;
      NactiBitmapuZeSouboru(aSoubor, bmp, w, h);
    }
    if (bmp.isNull()) return {};
    if (aZmensovat && bmp.width() > 0 && bmp.height() > 0 && (bmp.width() > aMaxSirka || bmp.height() > aMaxVyska)) {
      // The conversion drops alpha, so a shrunk picture comes back opaque while one that already
      // fits keeps its transparency.
      bmp = bmp.convertToFormat(QImage::Format_RGB888);
      // The smaller ratio keeps both sides inside the box: 4000 x 3000 into 200 x 100 gives
      // min(0.05, 0.033), so the height decides.
      ZmensiBitmapu(&bmp, std::min(static_cast<double>(aMaxSirka) / bmp.width(),
                                   static_cast<double>(aMaxVyska) / bmp.height()));
    }
    return bmp;
  } catch (const Exception&) {
    return {};
  }
}

void tFotoCache::PozadovaneRozmery(int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensitNaZadane) {
  // Clear also resets the three fields, so it has to run before they are assigned.
  if (aMaxSirka != fPozadovanaSirka || aMaxVyska != fPozadovanaVyska || aZmensitNaZadane != fZmensovat) Clear();
  fPozadovanaSirka = aMaxSirka;
  fPozadovanaVyska = aMaxVyska;
  fZmensovat = aZmensitNaZadane;
}

const QImage* tFotoCache::DejNactenouFotku(const QString& aSoubor) {
  auto i = fData.find(aSoubor);
  if (i == fData.end()) {
    int32_t w = 0, h = 0;
    QImage foto = NactiZmensenouFotku(aSoubor, fPozadovanaSirka, fPozadovanaVyska, fZmensovat, w, h);
    // Kept in the format painting takes without a conversion: lists redraw from it often.
    if (!foto.isNull())
      foto.convertTo(foto.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    i = fData.insert(aSoubor, std::move(foto));
  }
  return i->isNull() ? nullptr : &*i;
}

void tFotoCache::Clear() {
  fData.clear();
  fPozadovanaSirka = 16;
  fPozadovanaVyska = 16;
  fZmensovat = true;
}
