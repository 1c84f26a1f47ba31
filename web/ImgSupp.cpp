/*
 * Recognises a downloaded map picture by its leading bytes and hands the data to the matching
 * decoder, so a wrong declared type does no harm. The second half builds 256-entry tables and runs
 * the colour bytes of a picture through them. VytvorTabulkuJasu turns a brightness into the ends
 * of a line and leaves the filling to VytvorTabulkuUrovni. PouzijTabulkuUrovni then changes a
 * picture in place with the finished table.
 */
#include "web/ImgSupp.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/CteniObrazku.h"
#include "resources/Obrazky.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

void NactiObrazekDleSignatury(const QByteArray& aData, QImage& aBitmapa, int32_t aChciSirku, int32_t aChciVysku,
                              int32_t& aSirka, int32_t& aVyska, QString& aFormat) {
  aBitmapa = QImage();
  aSirka = aVyska = 0;
  aFormat.clear();
  QByteArray z = aData.left(12);
  z.append(12 - z.size(), '\0');
  try {
    // RIFF also wraps sound and video, so bytes 8 to 11 must name WEBP as well.
    if (z.startsWith("RIFF") && z.mid(8, 4) == "WEBP") {
      aFormat = QStringLiteral("WEBP");
      NactiWebpZDat(reinterpret_cast<const uint8_t*>(aData.constData()), aData.size(), aBitmapa, aSirka, aVyska,
                    MaxPixeluMapy);
    } else if (z.startsWith("\xFF\xD8\xFF")) {
      aFormat = QStringLiteral("JPG");
      TMemoryStream s(aData);
      NactiJpgZeStreamu(&s, aBitmapa, aChciSirku, aChciVysku, aSirka, aVyska, MaxPixeluMapy);
    } else if (z.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8))) {
      aFormat = QStringLiteral("PNG");
      TMemoryStream s(aData);
      NactiBitmapuZeStreamu(s, aBitmapa, aSirka, aVyska);
    } else if (z.startsWith("BM")) {
      aFormat = QStringLiteral("BMP");
      tCteniObrazku cteni(aData, "BMP");
      if (!cteni.Ctenar().read(&aBitmapa)) throw EReadError(QCoreApplication::translate("ImgSupp", "Chyba při zpracování obrázku ve formátu BMP."));
      aSirka = aBitmapa.width();
      aVyska = aBitmapa.height();
    }
  } catch (...) {
    // A decoder may have filled part of the outputs before it failed. Only aFormat survives, so
    // the caller can still tell which format was damaged.
    aBitmapa = QImage();
    aSirka = aVyska = 0;
    throw;
  }
}

void VytvorTabulkuUrovni(tTabulkaUrovni& aTabulka, int32_t aVstupMin, int32_t aVstupMax, int32_t aVystupMin,
                         int32_t aVystupMax) {
  // With equal input ends the two outer branches below catch every index, so the slope is unused
  // and only the division must be avoided.
  const float s = aVstupMax == aVstupMin ? 0.0f
                                         : static_cast<float>(aVystupMax - aVystupMin) /
                                               static_cast<float>(aVstupMax - aVstupMin);
  for (int i = 0; i < 256; ++i) {
    int32_t v;
    if (i <= aVstupMin)
      v = aVystupMin;
    else if (i >= aVstupMax)
      v = aVystupMax;
    else
      v = std::clamp(static_cast<int32_t>(std::nearbyint(static_cast<float>(i - aVstupMin) * s)) + aVystupMin,
                     std::min(aVystupMin, aVystupMax), std::max(aVystupMin, aVystupMax));
    aTabulka[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
  }
}

void PouzijTabulkuUrovni(QImage& aBitmapa, const tTabulkaUrovni& aTabulka) {
  const int bajtu = aBitmapa.depth() / 8;
  if (aBitmapa.isNull() || (bajtu != 3 && bajtu != 4)) return;
  // In a 32-bit picture the alpha byte is the fourth in memory.
  for (int y = 0; y < aBitmapa.height(); ++y) {
    // scanLine detaches a shared QImage, so other copies of the picture keep their colours.
    uchar* radek = aBitmapa.scanLine(y);
    for (int x = 0; x < aBitmapa.width(); ++x) {
      uchar* p = radek + x * bajtu;
      p[0] = aTabulka[p[0]];
      p[1] = aTabulka[p[1]];
      p[2] = aTabulka[p[2]];
    }
  }
}

void VytvorTabulkuJasu(tTabulkaUrovni& aTabulka, int32_t aJas) {
  const auto mez = [&](double aPosun) { return static_cast<int32_t>(std::nearbyint(aJas * 255.0 / 100.0 + aPosun)); };
  // Darkening lowers the white end, brightening raises the black end: 50 maps 0..255 onto
  // 128..255, −50 onto 0..128, and 0 changes nothing.
  if (aJas < 1)
    VytvorTabulkuUrovni(aTabulka, 0, 255, 0, mez(255));
  else
    VytvorTabulkuUrovni(aTabulka, 0, 255, mez(0), 255);
}
