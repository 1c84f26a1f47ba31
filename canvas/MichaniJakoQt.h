// Colours blended in 32-bit pixels exactly as Qt's raster engine blends a solid colour:
// what draws straight into a painter's picture must light the same pixels alike.
#pragma once

#include <QImage>
#include <cstdint>

// x * a / 255 in each byte, rounded as Qt rounds it.
inline uint32_t NasobBajty(uint32_t x, uint32_t a) {
  uint64_t t = ((uint64_t{x} | (uint64_t{x} << 24)) & 0x00ff00ff00ff00ffULL) * a;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
  t &= 0x00ff00ff00ff00ffULL;
  return static_cast<uint32_t>(t) | static_cast<uint32_t>(t >> 24);
}

// The premultiplied colour s over the pixel d.
inline uint32_t PresBarvu(uint32_t d, uint32_t s) { return s + NasobBajty(d, 255 - (s >> 24)); }

// A square picture of aFormat on which to compare drawing with Qt's: opaque and, where
// the format has them, half and wholly transparent pixels of many colours.
inline QImage PodkladOvereni(QImage::Format aFormat, int aStrana) {
  QImage obraz(aStrana, aStrana, aFormat);
  for (int y = 0; y < aStrana; ++y)
    for (int x = 0; x < aStrana; ++x)
      obraz.setPixel(x, y,
                     aFormat == QImage::Format_RGB32 || x > aStrana / 2
                         ? qRgb(x * 4, y * 4, (x * y) & 0xff)
                         : (y > aStrana / 2 ? qPremultiply(qRgba(x * 4, y * 3, 90, 128)) : 0u));
  return obraz;
}

// What aOver finds, once per kind of picture, of whether drawing straight into it gives
// Qt's own pixels; only 32-bit pictures are drawn into so.
template <bool (*aOver)(QImage::Format)>
bool OverenoProFormat(QImage::Format aFormat) {
  if (aFormat == QImage::Format_ARGB32_Premultiplied) {
    static const bool overeno = aOver(aFormat);
    return overeno;
  }
  if (aFormat == QImage::Format_RGB32) {
    static const bool overeno = aOver(aFormat);
    return overeno;
  }
  return false;
}
