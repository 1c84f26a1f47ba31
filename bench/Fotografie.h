// A photo-like picture for the benchmarks: gradients with sensor noise, saved as JPEG at
// quality 85, so the decoder does the work of a real photograph.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <random>

inline QByteArray FotografieJpg(int aSirka, int aVyska) {
  QImage o(aSirka, aVyska, QImage::Format_RGB888);
  std::mt19937 nahoda(26);
  for (int y = 0; y < o.height(); ++y) {
    uchar* r = o.scanLine(y);
    for (int x = 0; x < o.width(); ++x) {
      const int sum = int(nahoda() % 24);
      r[3 * x] = uchar((x / 24 + sum) & 0xFF);
      r[3 * x + 1] = uchar((y / 16 + sum) & 0xFF);
      r[3 * x + 2] = uchar(((x + y) / 40) & 0xFF);
    }
  }
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  o.save(&buf, "JPG", 85);
  return b;
}
