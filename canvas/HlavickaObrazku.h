// What a picture file's header tells before any pixel is decoded: its size, how many
// bits a decoder holds for each pixel at the file's depth and channels, and whether a
// JPEG keeps the coefficients of the whole picture while it decodes. The headers are read
// without the library's decoders where those would read more than the header (a PNG's
// compressed texts, a JPEG's first scan).
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

class TStream;

struct tHlavickaObrazku {
  int64_t Sirka = 0, Vyska = 0;
  // As decoded: 48 for a PNG of 16-bit RGB, 8 for a palette, 24 for a colour JPEG.
  int32_t BituNaBod = 0;
  // A progressive JPEG: all its coefficients (two bytes a sample) stay in memory.
  bool Progresivni = false;
  int32_t Slozek = 0;
};

// The header of the picture from the stream's position in a format the program decodes
// (JePovolenyFormatObrazku); aTyp names the file for a format without a signature (its
// extension tells it). False when the bytes are no such picture or their size cannot be
// told. The stream's position is kept.
bool CtiHlavickuObrazku(TStream& aProud, const QString& aTyp, tHlavickaObrazku& aHlavicka);
// The same of bytes in memory, which are not copied.
bool CtiHlavickuObrazku(QByteArrayView aData, tHlavickaObrazku& aHlavicka);

// The PNG from the stream's position without its texts and metadata (tEXt, zTXt, iTXt,
// iCCP, eXIf), which a decoder would inflate and keep though no picture needs them. False,
// aBezMetadat untouched, when it is no PNG or holds none. The stream's position is kept.
bool PngBezMetadat(TStream& aProud, QByteArray& aBezMetadat);
