// Writes the starting corpus of fuzz_obrazky into the folder given: a small picture in
// each format FreeImage writes (with transparency where the format keeps it), among them
// formats the program refuses, and pictures whose header states far more pixels than
// they hold; each after the selector byte of the display options.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "canvas/FiBitmapa.h"

#include <FreeImage.h>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <zlib.h>

namespace {

QByteArray FreeImageZapis(FREE_IMAGE_FORMAT aFormat, int aBitu) {
  tFiBitmapa b(FreeImage_Allocate(21, 13, 32));
  for (unsigned y = 0; y < 13; ++y) {
    BYTE* r = FreeImage_GetScanLine(b.get(), static_cast<int>(y));
    for (unsigned x = 0; x < 21; ++x, r += 4) {
      r[FI_RGBA_RED] = static_cast<BYTE>(x * 12);
      r[FI_RGBA_GREEN] = static_cast<BYTE>(y * 19);
      r[FI_RGBA_BLUE] = 90;
      r[FI_RGBA_ALPHA] = static_cast<BYTE>(x < 10 ? 255 : 60);
    }
  }
  tFiBitmapa prevedena(aBitu == 32   ? FreeImage_Clone(b.get())
                       : aBitu == 24 ? FreeImage_ConvertTo24Bits(b.get())
                       : aBitu == 8  ? FreeImage_ColorQuantize(tFiBitmapa(FreeImage_ConvertTo24Bits(b.get())).get(), FIQ_WUQUANT)
                                     : FreeImage_Threshold(b.get(), 128));
  FIMEMORY* pamet = FreeImage_OpenMemory();
  QByteArray data;
  if (prevedena && FreeImage_SaveToMemory(aFormat, prevedena.get(), pamet, 0)) {
    BYTE* obsah = nullptr;
    DWORD delka = 0;
    FreeImage_AcquireMemory(pamet, &obsah, &delka);
    data = QByteArray(reinterpret_cast<const char*>(obsah), static_cast<qsizetype>(delka));
  }
  FreeImage_CloseMemory(pamet);
  return data;
}

QByteArray QtZapis(const char* aFormat) {
  QImage o(21, 13, QImage::Format_ARGB32);
  o.fill(QColor(200, 120, 40, 180));
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  QImageWriter(&b, aFormat).write(o);
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  const auto uloz = [&](const char* aNazev, char aVolba, const QByteArray& aData) {
    if (!aData.isEmpty()) UlozZarodek(slozka, QString::fromLatin1(aNazev), QByteArray(1, aVolba) + aData);
  };
  const struct {
    const char* Nazev;
    FREE_IMAGE_FORMAT Format;
    int Bitu;
  } formaty[] = {{"png", FIF_PNG, 32},   {"jpg", FIF_JPEG, 24}, {"bmp", FIF_BMP, 24},  {"gif", FIF_GIF, 8},
                 {"tif", FIF_TIFF, 32},  {"tga", FIF_TARGA, 32}, {"ico", FIF_ICO, 32},  {"ppm", FIF_PPM, 24},
                 {"webp", FIF_WEBP, 32}, {"j2k", FIF_J2K, 24},  {"jp2", FIF_JP2, 24},  {"wbmp", FIF_WBMP, 1},
                 {"psd", FIF_PSD, 24},   {"xpm", FIF_XPM, 24},  {"pgm", FIF_PGMRAW, 8}};
  for (size_t i = 0; i < std::size(formaty); ++i)
    uloz(formaty[i].Nazev, static_cast<char>(i), FreeImageZapis(formaty[i].Format, formaty[i].Bitu));
  uloz("xbm", 3, QtZapis("xbm"));
  // A few bytes that claim 30000 × 30000 pixels.
  QByteArray jpg = FreeImageZapis(FIF_JPEG, 24), png = FreeImageZapis(FIF_PNG, 24);
  const qsizetype sof = jpg.indexOf(QByteArray("\xFF\xC0", 2));
  if (sof > 0) {
    jpg[sof + 5] = jpg[sof + 7] = static_cast<char>(30000 >> 8);
    jpg[sof + 6] = jpg[sof + 8] = static_cast<char>(30000 & 0xFF);
    uloz("jpg-30000", 0, jpg.left(sof + 300));
  }
  png[16] = png[20] = 0;
  png[17] = png[21] = 0;
  png[18] = png[22] = static_cast<char>(30000 >> 8);
  png[19] = png[23] = static_cast<char>(30000 & 0xFF);
  // The header chunk's checksum, over its type and data, follows it.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  uloz("png-30000", 0, png);
  // Texts and metadata between the header and the pixels, one of them compressed.
  QByteArray texty = FreeImageZapis(FIF_PNG, 32);
  const auto chunk = [](const char* aTyp, const QByteArray& aData) {
    QByteArray c;
    for (int i = 0; i < 4; ++i) c += static_cast<char>(aData.size() >> (24 - 8 * i));
    c += QByteArray(aTyp, 4) + aData;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(c.constData() + 4), static_cast<uInt>(c.size() - 4));
    for (int i = 0; i < 4; ++i) c += static_cast<char>(crc >> (24 - 8 * i));
    return c;
  };
  QByteArray zTXt = QByteArray("Comment", 8);
  zTXt += '\0';
  zTXt += qCompress(QByteArray(4000, 'a')).mid(4);
  texty.insert(33, chunk("tEXt", QByteArray("Title\0Zahrada", 13)) + chunk("zTXt", zTXt) +
                       chunk("iCCP", QByteArray("icc\0\0x", 6)));
  uloz("png-texty", 0, texty);
  return 0;
}
