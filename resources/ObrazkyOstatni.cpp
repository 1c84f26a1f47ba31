// Pictures in the formats Qt reads (PNG above all) as 32-bit bitmaps; pixel density
// in encoded JPEG and PNG data.
#include "resources/Obrazky.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/CteniObrazku.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace {

// With aPodleAlfy a picture without an alpha channel becomes 24-bit RGB888; otherwise the result
// is ARGB32. The callers clear the outputs first, so they stay empty when this throws.
void NactiBitmapuZDat(const QByteArray& aData, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska, bool aPodleAlfy) {
  if (aData.isEmpty()) Abort();
  tCteniObrazku cteni(aData);
  QImageReader& ctenar = cteni.Ctenar();
  // Asked before reading, so that a failure can name the format.
  const QByteArray format = ctenar.format().toUpper();
  QImage obraz;
  if (!ctenar.read(&obraz)) {
    throw Exception(format.isEmpty()
                        ? QCoreApplication::translate("ObrazkyOstatni", "Chyba při zpracování obrázku.")
                        : QCoreApplication::translate("ObrazkyOstatni", "Chyba při zpracování obrázku ve formátu %1.")
                              .arg(QString::fromLatin1(format)));
  }
  if (obraz.width() <= 0 || obraz.height() <= 0) Abort();
  aBitmapa = obraz.convertToFormat(aPodleAlfy && !obraz.hasAlphaChannel() ? QImage::Format_RGB888 : QImage::Format_ARGB32);
  // Lets go of the decoded original before VratPametPoDekodovani is called; only the converted
  // bitmap is still needed.
  obraz = QImage();
  VratPametPoDekodovani(cteni.Pamet());
  aSirka = aBitmapa.width();
  aVyska = aBitmapa.height();
}

uint32_t Crc(const char* aData, size_t aDelka) {
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(aData), static_cast<uInt>(aDelka)));
}

}  // namespace

void NactiBitmapuZeStreamu(TStream& aProud, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  QByteArray data(static_cast<qsizetype>(std::max<int64_t>(aProud.Zbyva(), 0)), Qt::Uninitialized);
  aProud.ReadBuffer(data.data(), data.size());
  NactiBitmapuZDat(data, aBitmapa, aSirka, aVyska, false);
}

void NactiBitmapuZeSouboru(const QString& aSoubor, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  NactiBitmapuZDat(NactiCelySoubor(aSoubor), aBitmapa, aSirka, aVyska, false);
}

void NactiObrazekVeSvemFormatu(const QByteArray& aData, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  NactiBitmapuZDat(aData, aBitmapa, aSirka, aVyska, true);
}

void NastavDpiJpg(QByteArray& aJpg, uint16_t aDpiX, uint16_t aDpiY) {
  // "JFIF" and its zero byte lie at offset 6, after the start marker, the APP0 marker and the
  // segment length. A JPEG that does not begin so is left unchanged.
  if (aJpg.size() < 20 || aJpg.mid(6, 5) != QByteArray("JFIF", 5)) return;
  // Unit 1 means dots per inch. The densities follow with the high byte first: 300 is stored as 01
  // 2C.
  aJpg[13] = 1;
  qToBigEndian(aDpiX, aJpg.data() + 14);
  qToBigEndian(aDpiY, aJpg.data() + 16);
}

void NastavDpiPng(QByteArray& aPng, int32_t aDpi) {
  static const QByteArray Podpis("\x89PNG\r\n\x1a\n", 8);
  if (!aPng.startsWith(Podpis)) return;
  // PNG stores pixels per metre: 300 DPI / 0.0254 rounds to 11811.
  const uint32_t ppm = static_cast<uint32_t>(std::nearbyint(aDpi / 0.0254));
  QByteArray chunk(4 + 4 + 9 + 4, '\0');
  qToBigEndian<uint32_t>(9, chunk.data());
  std::memcpy(chunk.data() + 4, "pHYs", 4);
  qToBigEndian(ppm, chunk.data() + 8);
  qToBigEndian(ppm, chunk.data() + 12);
  // Unit 1 is the metre.
  chunk[16] = 1;
  // The CRC covers the type and the nine data bytes, 13 in all, but not the length. It must be
  // computed after they are all filled in.
  qToBigEndian(Crc(chunk.constData() + 4, 13), chunk.data() + 17);
  // Chunks: length, type, data, CRC. An existing pHYs is replaced in place, else the
  // new one goes right after IHDR.
  qsizetype p = Podpis.size();
  qsizetype poIhdr = -1;
  while (p + 12 <= aPng.size()) {
    const uint32_t delka = qFromBigEndian<uint32_t>(aPng.constData() + p);
    const QByteArray typ = aPng.mid(p + 4, 4);
    const qsizetype konec = p + 12 + static_cast<qsizetype>(delka);
    // A chunk reaching past the end means damaged data, which is left as it was.
    if (konec > aPng.size()) return;
    if (typ == "pHYs") {
      aPng.replace(p, konec - p, chunk);
      return;
    }
    if (typ == "IHDR") poIhdr = konec;
    // pHYs must stand before the first IDAT, so there is no point in searching further.
    if (typ == "IDAT" || typ == "IEND") break;
    p = konec;
  }
  if (poIhdr > 0) aPng.insert(poIhdr, chunk);
}
