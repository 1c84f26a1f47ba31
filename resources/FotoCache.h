// Photos loaded from files and shrunk to a requested box: the one loader of photo
// thumbnails, and a cache of them for lists that redraw often.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>

// A JPEG is decoded at the smallest scale that still covers the box, any other picture
// read whole; with aZmensovat a picture larger than the box is shrunk into it keeping its
// proportions. A missing or damaged file gives a null image. aSirka and aVyska receive the
// JPEG's full size (0 for other pictures).
QImage NactiZmensenouFotku(const QString& aSoubor, int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensovat,
                           int32_t& aSirka, int32_t& aVyska);

class tFotoCache {
public:
  // Any change clears the cache.
  void PozadovaneRozmery(int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensitNaZadane);
  // None when the file could not be loaded; a failure is remembered until Clear. The
  // picture stays the cache's until it is cleared.
  const QImage* DejNactenouFotku(const QString& aSoubor);
  void Clear();

private:
  // A null picture when loading failed.
  QHash<QString, QImage> fData;
  int32_t fPozadovanaSirka = 16;
  int32_t fPozadovanaVyska = 16;
  bool fZmensovat = true;
};
