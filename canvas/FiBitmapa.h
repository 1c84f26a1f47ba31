// FreeImage bitmaps owned by a smart pointer, and a picture file read through FreeImage.
#pragma once

#include <QString>

#include <memory>

struct FIBITMAP;

struct tUvolniFiBitmapu {
  void operator()(FIBITMAP* b) const;
};
using tFiBitmapa = std::unique_ptr<FIBITMAP, tUvolniFiBitmapu>;

// The file in the format its contents (or else its extension) tell; null when FreeImage
// cannot read it. A JPEG stands as its camera held it (EXIF orientation).
tFiBitmapa NactiFiSoubor(const QString& aSoubor);
bool JePlatnaFiBitmapa(FIBITMAP* b);
