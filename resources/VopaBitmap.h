// A small 32-bit picture in plain memory, rows bottom-up: the plant drawings compose
// their layers in it and the OpenGL texture cache uploads its pixels as they are.
#pragma once

#include "core/Typy.h"

#include <cstdint>
#include <memory>

class QImage;
class QPainter;
class QRect;

struct tVopaRGBA {
  uint8_t rgbBlue = 0;
  uint8_t rgbGreen = 0;
  uint8_t rgbRed = 0;
  uint8_t rgbAlpha = 0;

  static tVopaRGBA Create(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, uint8_t aAlpha);
  // A TColor (red in the low byte; system colours resolved), opaque.
  static tVopaRGBA Create(TColor aColor);
  // A BGRA colour word: blue the lowest byte, alpha the highest.
  static tVopaRGBA CreateAlpha(TAlphaColor aAlphaColor);
  static tVopaRGBA BlackTransparent() { return {}; }
  static tVopaRGBA BlackOpaque() { return Create(0, 0, 0, 255); }

  uint32_t AsCardinal() const;
  void SetCardinal(uint32_t aHodnota);
  bool operator==(const tVopaRGBA&) const = default;
};
static_assert(sizeof(tVopaRGBA) == 4);

class tVopaBitmap {
public:
  tVopaBitmap() = default;  // CreateUninitialized
  tVopaBitmap(int32_t aWidth, int32_t aHeight, tVopaRGBA aInitColor);

  int32_t Width() const { return fWidth; }
  int32_t Height() const { return fHeight; }
  // Resizing loses the pixels.
  void SetWidth(int32_t aWidth) { SetSize(aWidth, fHeight); }
  void SetHeight(int32_t aHeight) { SetSize(fWidth, aHeight); }
  tVopaRGBA InitColor() const { return fInitColor; }
  void SetInitColor(tVopaRGBA aColor) { fInitColor = aColor; }
  tVopaRGBA* Data() const { return fData.get(); }
  uint64_t DataSize() const { return fDataSize; }

  // A dimension below 1 is kept as 0; the pixels are not filled.
  void SetSize(int32_t aWidth, int32_t aHeight);
  void ClearData();
  void Init();
  void Assign(const tVopaBitmap* aSource);
  // Row 0 is the bottom row; nullptr outside.
  tVopaRGBA* GetScanline(int32_t aRow) const;
  void SetPixel(int32_t x, int32_t y, tVopaRGBA aValue);
  bool GetPixel(int32_t x, int32_t y, tVopaRGBA& aValue) const;
  // Lays the picture over an opaque colour; fully opaque pixels stay as they are.
  void ApplyBackground(tVopaRGBA aBackground);
  // The whole bitmap stretched into the rectangle, without blending or smoothing.
  void Draw(QPainter& aPainter, const QRect& aRect) const;
  // Replaces the content with the picture's pixels (top row last).
  void LoadFromPngImage(const QImage* aInput);

private:
  int32_t fWidth = 0;
  int32_t fHeight = 0;
  std::unique_ptr<tVopaRGBA[]> fData;
  uint64_t fDataSize = 0;
  tVopaRGBA fInitColor;
};
