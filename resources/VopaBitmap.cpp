/*
 * Keeps a bitmap's size, byte count and pixel buffer in step and moves pixels in from and out to
 * Qt images. Every change of size goes through SetSize or ClearData, which drop the old pixels;
 * Init then paints a new buffer with the init colour. Rows are stored bottom-up, so
 * LoadFromPngImage and Draw both flip the picture, as Qt counts rows from the top.
 */
#include "resources/VopaBitmap.h"

#include "core/Barvy.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

tVopaRGBA tVopaRGBA::Create(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, uint8_t aAlpha) {
  return tVopaRGBA{aBlue, aGreen, aRed, aAlpha};
}

tVopaRGBA tVopaRGBA::Create(TColor aColor) {
  const uint32_t c = static_cast<uint32_t>(ColorToRGB(aColor));
  return Create(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255);
}

tVopaRGBA tVopaRGBA::CreateAlpha(TAlphaColor aAlphaColor) {
  tVopaRGBA v;
  v.SetCardinal(aAlphaColor);
  return v;
}

uint32_t tVopaRGBA::AsCardinal() const {
  // The casts to uint32_t keep the shift by 24 out of a signed int's sign bit. Blue 1, green 2,
  // red 3 and alpha 4 give 0x04030201.
  return rgbBlue | (uint32_t(rgbGreen) << 8) | (uint32_t(rgbRed) << 16) | (uint32_t(rgbAlpha) << 24);
}

void tVopaRGBA::SetCardinal(uint32_t aHodnota) {
  rgbBlue = aHodnota & 0xFF;
  rgbGreen = (aHodnota >> 8) & 0xFF;
  rgbRed = (aHodnota >> 16) & 0xFF;
  rgbAlpha = aHodnota >> 24;
}

tVopaBitmap::tVopaBitmap(int32_t aWidth, int32_t aHeight, tVopaRGBA aInitColor) : fInitColor(aInitColor) {
  SetSize(aWidth, aHeight);
  Init();
}

void tVopaBitmap::SetSize(int32_t aWidth, int32_t aHeight) {
  ClearData();
  try {
    fWidth = std::max(aWidth, 0);
    fHeight = std::max(aHeight, 0);
    // The product is formed in 64 bits, because 70000 × 70000 pixels already take 19600000000
    // bytes.
    fDataSize = uint64_t(fWidth) * uint64_t(fHeight) * 4;
    if (fDataSize > 0) fData.reset(new tVopaRGBA[fDataSize / 4]);
  } catch (...) {
    // When the allocation fails, the fields already hold the new size, so they go back to 0 to
    // match the empty buffer.
    ClearData();
    throw;
  }
}

void tVopaBitmap::ClearData() {
  fWidth = 0;
  fHeight = 0;
  fDataSize = 0;
  fData.reset();
}

void tVopaBitmap::Init() {
  if (fWidth > 0 && fHeight > 0) std::fill_n(fData.get(), fDataSize / 4, fInitColor);
}

void tVopaBitmap::Assign(const tVopaBitmap* aSource) {
  ClearData();
  if (!aSource) return;
  SetSize(aSource->fWidth, aSource->fHeight);
  const uint64_t n = std::min(fDataSize, aSource->fDataSize);
  if (n > 0) std::memcpy(fData.get(), aSource->fData.get(), n);
}

tVopaRGBA* tVopaBitmap::GetScanline(int32_t aRow) const {
  // The buffer test matters for a bitmap of width 0 and height above 0, whose rows pass the range
  // test though nothing is allocated.
  if (aRow < 0 || aRow >= fHeight || !fData) return nullptr;
  return fData.get() + int64_t(aRow) * fWidth;
}

void tVopaBitmap::SetPixel(int32_t x, int32_t y, tVopaRGBA aValue) {
  if (x >= 0 && x < fWidth && y >= 0 && y < fHeight) fData[int64_t(y) * fWidth + x] = aValue;
}

bool tVopaBitmap::GetPixel(int32_t x, int32_t y, tVopaRGBA& aValue) const {
  if (x < 0 || x >= fWidth || y < 0 || y >= fHeight) return false;
  aValue = fData[int64_t(y) * fWidth + x];
  return true;
}

void tVopaBitmap::ApplyBackground(tVopaRGBA aBackground) {
  const int64_t n = int64_t(fWidth) * fHeight;
  for (int64_t i = 0; i < n; ++i) {
    tVopaRGBA& p = fData[i];
    const int a = p.rgbAlpha;
    if (a == 255) continue;
    // An integer blend that rounds down: blue 200 with alpha 128 over blue 100 gives (25600 +
    // 12700) / 255 = 150. The background's own alpha is not used.
    p.rgbBlue = static_cast<uint8_t>((p.rgbBlue * a + aBackground.rgbBlue * (255 - a)) / 255);
    p.rgbGreen = static_cast<uint8_t>((p.rgbGreen * a + aBackground.rgbGreen * (255 - a)) / 255);
    p.rgbRed = static_cast<uint8_t>((p.rgbRed * a + aBackground.rgbRed * (255 - a)) / 255);
    p.rgbAlpha = 255;
  }
}

void tVopaBitmap::Draw(QPainter& aPainter, const QRect& aRect) const {
  if (fWidth <= 0 || fHeight <= 0) return;
  // The pixels as BGRX words with the alpha ignored, turned top-down for Qt.
  const QImage obraz = QImage(reinterpret_cast<const uchar*>(fData.get()), fWidth, fHeight, fWidth * 4,
                              QImage::Format_RGB32)
                           .mirrored(false, true);
  aPainter.save();
  aPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  aPainter.setCompositionMode(QPainter::CompositionMode_Source);
  aPainter.drawImage(aRect, obraz);
  aPainter.restore();
}

void tVopaBitmap::LoadFromPngImage(const QImage* aInput) {
  ClearData();
  if (!aInput || aInput->width() <= 0 || aInput->height() <= 0) return;
  try {
    // On a little-endian machine ARGB32 words lie in memory as blue, green, red, alpha, the field
    // order of tVopaRGBA, so whole rows can be copied.
    const QImage obraz = aInput->convertToFormat(QImage::Format_ARGB32);
    SetSize(obraz.width(), obraz.height());
    for (int r = 0; r < fHeight; ++r)
      std::memcpy(GetScanline(fHeight - 1 - r), obraz.constScanLine(r), size_t(fWidth) * 4);
  } catch (...) {
    ClearData();
    throw;
  }
}
