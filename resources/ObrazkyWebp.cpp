// WebP through libwebp, decoded straight into the bitmap's pixels; the scrambled
// texture files.
#include "resources/Obrazky.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/KodovaniDat.h"

#include <QCoreApplication>
#include <webp/decode.h>
#include <webp/encode.h>

namespace {

QString TextChybaWebp() {
  return QCoreApplication::translate("ObrazkyWebp", "Chyba při zpracování obrázku ve formátu WebP.");
}

}  // namespace

bool JeBitmapa24(const QImage& aBitmapa) { return aBitmapa.format() == QImage::Format_RGB888; }

// Accepts just the 32-bit layouts UlozWebpDoStreamu can encode; others of the same depth, such as
// premultiplied ARGB, give false.
bool JeBitmapa32(const QImage& aBitmapa) {
  switch (aBitmapa.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
    case QImage::Format_RGBA8888: return true;
    default: return false;
  }
}

void NactiWebpZDat(const uint8_t* aData, int64_t aDelka, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska,
                   int64_t aMaxPixelu) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  WebPBitstreamFeatures vlastnosti;
  // Reads only the header, so both limits below are checked before any pixel memory is taken.
  if (!aData || aDelka <= 0 || WebPGetFeatures(aData, static_cast<size_t>(aDelka), &vlastnosti) != VP8_STATUS_OK)
    throw Exception(TextChybaWebp());
  if (int64_t(vlastnosti.width) * vlastnosti.height > aMaxPixelu)
    throw EReadError(TextObrazekPrilisVelky(vlastnosti.width, vlastnosti.height));
  // Decoded straight into the picture: its bytes are what the decoding takes.
  const int64_t pamet = int64_t(vlastnosti.width) * vlastnosti.height * (vlastnosti.has_alpha ? 4 : 3);
  if (pamet > MaxPametiObrazku)
    throw EReadError(TextObrazekPrilisVelkyProPamet(vlastnosti.width, vlastnosti.height, pamet));
  // On a little-endian machine Format_ARGB32 lies in memory as blue, green, red, alpha, which is
  // the order WebPDecodeBGRAInto writes.
  QImage b(vlastnosti.width, vlastnosti.height, vlastnosti.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
  if (b.isNull()) throw Exception(TextChybaWebp());
  const size_t velikost = static_cast<size_t>(b.sizeInBytes());
  // The stride has to be bytesPerLine, as QImage pads rows to four bytes: five RGB pixels are 15
  // bytes in a row of 16. Bad data give a null result.
  const uint8_t* vysledek =
      vlastnosti.has_alpha
          ? WebPDecodeBGRAInto(aData, static_cast<size_t>(aDelka), b.bits(), velikost, static_cast<int>(b.bytesPerLine()))
          : WebPDecodeRGBInto(aData, static_cast<size_t>(aDelka), b.bits(), velikost, static_cast<int>(b.bytesPerLine()));
  if (!vysledek) throw Exception(TextChybaWebp());
  aSirka = b.width();
  aVyska = b.height();
  // Handed over only after successful decoding; until then the caller's picture stays empty and
  // its size zero.
  aBitmapa = std::move(b);
}

void NactiWebpZeStreamu(TStream& aProud, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska) {
  // A memory stream is decoded in place without a copy, and from its beginning whatever its
  // position. Other streams are read from the current position to the end.
  if (auto* pamet = dynamic_cast<TMemoryStream*>(&aProud)) {
    NactiWebpZDat(pamet->Memory(), pamet->Size(), aBitmapa, aSirka, aVyska);
    return;
  }
  std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(aProud.Zbyva(), 0)));
  aProud.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  NactiWebpZDat(data.data(), static_cast<int64_t>(data.size()), aBitmapa, aSirka, aVyska);
}

void NactiWebpZeSouboru(const QString& aSoubor, QImage& aBitmapa, int32_t& aSirka, int32_t& aVyska) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  const QByteArray data = NactiCelySoubor(aSoubor);
  NactiWebpZDat(reinterpret_cast<const uint8_t*>(data.constData()), data.size(), aBitmapa, aSirka, aVyska);
}

// A null picture writes nothing and is no error. aKvalita counts only for lossy encoding.
void UlozWebpDoStreamu(const QImage& aBitmapa, TStream& aProud, bool aBezeZtrat, float aKvalita) {
  if (aBitmapa.isNull()) return;
  const uint8_t* p = aBitmapa.constBits();
  const int w = aBitmapa.width();
  const int h = aBitmapa.height();
  const int radek = static_cast<int>(aBitmapa.bytesPerLine());
  uint8_t* vystup = nullptr;
  size_t delka = 0;
  switch (aBitmapa.format()) {
    case QImage::Format_RGB888:
      // libwebp allocates the output and returns its length, 0 on failure. The encoder must match
      // the byte order of the pixel format, or the colours would be swapped.
      delka = aBezeZtrat ? WebPEncodeLosslessRGB(p, w, h, radek, &vystup) : WebPEncodeRGB(p, w, h, radek, aKvalita, &vystup);
      break;
    case QImage::Format_ARGB32:
    // Qt keeps the fourth byte of Format_RGB32 at 0xFF, so it can be encoded as fully opaque
    // alpha.
    case QImage::Format_RGB32:
      delka = aBezeZtrat ? WebPEncodeLosslessBGRA(p, w, h, radek, &vystup)
                         : WebPEncodeBGRA(p, w, h, radek, aKvalita, &vystup);
      break;
    case QImage::Format_RGBA8888:
      delka = aBezeZtrat ? WebPEncodeLosslessRGBA(p, w, h, radek, &vystup)
                         : WebPEncodeRGBA(p, w, h, radek, aKvalita, &vystup);
      break;
    default:
      // Thrown before anything is encoded, so there is no buffer to release.
      throw Exception(QCoreApplication::translate("ObrazkyWebp",
                                                  "Nepodporovaný formát dat při zpracování obrázku ve formátu WebP."));
  }
  // The buffer belongs to libwebp's allocator and must be freed by WebPFree even if writing to the
  // stream throws.
  try {
    if (delka > 0 && vystup) aProud.WriteBuffer(vystup, static_cast<int64_t>(delka));
  } catch (...) {
    WebPFree(vystup);
    throw;
  }
  WebPFree(vystup);
}

void UlozWebpDoSouboru(const QImage& aBitmapa, const QString& aSoubor, bool aBezeZtrat, float aKvalita) {
  TFileStream soubor(aSoubor, TFileStream::fmCreate);
  UlozWebpDoStreamu(aBitmapa, soubor, aBezeZtrat, aKvalita);
}

void NactiTvtx1(const QString& aSoubor, const tKodovaniDat1& aKodovani, QImage& aBitmapa, int32_t& aSirka,
                int32_t& aVyska) {
  aBitmapa = QImage();
  aSirka = 0;
  aVyska = 0;
  QByteArray data = NactiCelySoubor(aSoubor);
  // Unscrambles the loaded bytes in place, from the first to the last; the result is an ordinary
  // WebP file. The file on disk is not touched.
  aKodovani.ProvedTransformaciDat(data.data(), data.size());
  NactiWebpZDat(reinterpret_cast<const uint8_t*>(data.constData()), data.size(), aBitmapa, aSirka, aVyska);
}
