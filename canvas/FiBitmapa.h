// FreeImage bitmaps owned by a smart pointer, and a picture file read through FreeImage.
#pragma once

#include <QString>

#include <memory>

struct FIBITMAP;
struct FreeImageIO;
class TStream;

struct tUvolniFiBitmapu {
  void operator()(FIBITMAP* b) const;
};
using tFiBitmapa = std::unique_ptr<FIBITMAP, tUvolniFiBitmapu>;

// The file in the format its contents (or else its extension) tell; null when it cannot be
// read or decoded (NactiFiProud). A JPEG stands as its camera held it (EXIF orientation).
tFiBitmapa NactiFiSoubor(const QString& aSoubor);
// From the stream's position in the format its contents tell (or else aTyp, the file's
// name), a PNG without its texts and metadata. Bytes that are no picture, a picture of a
// format the program does not decode (JePovolenyFormatObrazku), one whose decoding would
// take more than MaxPametiObrazku, or one its decoder gives up on (damaged, cut short)
// raise EReadError with the cause in the user's language.
tFiBitmapa NactiFiProud(TStream& aProud, const QString& aTyp);

// FreeImage's access to a TStream (the handle is the stream).
const FreeImageIO& IoProudu();
// The format FreeImage reads the stream in (aTyp as above), FIF_UNKNOWN when none.
int TypObrazku(TStream& aProud, const QString& aTyp);
// The user cancelled the decoding running on this thread (DekodujSCekanim).
bool ZrusenoVlakno();
bool JePlatnaFiBitmapa(FIBITMAP* b);
