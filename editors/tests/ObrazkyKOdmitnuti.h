// The picture files the program will not take, each with the words the user must be told:
// pictures whose decoding would take more than the memory allowed, and a PNG cut short.
#pragma once

#include "testing/TestSupport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

struct tOdmitnutyObrazek {
  const char* Nazev;
  QByteArray Data;
  // A part of the message saying why.
  QString Proc;
};

inline std::vector<tOdmitnutyObrazek> OdmitnuteObrazky() {
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  QImage obraz(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) obraz.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 255));
  obraz.save(&b, "PNG");
  const QString velky = QStringLiteral("Obrázek je příliš velký (%1): jeho načtení by potřebovalo");
  return {
      {"rgba16.png", PngSeLzivymiRozmery(16384, 16384, 16, 6), velky.arg(QStringLiteral("16384 × 16384 bodů"))},
      {"rgba16.tif", TiffSeLzivymiRozmery(16384, 16384, 16, 4), velky.arg(QStringLiteral("16384 × 16384 bodů"))},
      {"rgb.webp", WebpSeLzivymiRozmery(16383, 16383, false), velky.arg(QStringLiteral("16383 × 16383 bodů"))},
      {"obri.jpg", JpgSeLzivymiRozmery(65500, 65500, false), velky.arg(QStringLiteral("65500 × 65500 bodů"))},
      {"useknuty.png", png.left(png.size() / 2), QStringLiteral("poškozený nebo useknutý")},
  };
}
