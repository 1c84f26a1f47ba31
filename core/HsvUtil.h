// HSV forms of colours and the HSV recolouring of colours and bitmaps.
#pragma once

#include "core/Barvy.h"

#include <cstdint>

class QImage;

// Packed HSV: bits 0-15 hue in 1/65536 of a turn, 16-23 saturation, 24-31 value.
using tHsvPixel = uint32_t;

inline uint16_t HsvH(tHsvPixel p) { return static_cast<uint16_t>(p & 0xFFFF); }
inline uint8_t HsvS(tHsvPixel p) { return static_cast<uint8_t>(p >> 16); }
inline uint8_t HsvV(tHsvPixel p) { return static_cast<uint8_t>(p >> 24); }
inline tHsvPixel SlozHsv(uint16_t h, uint8_t s, uint8_t v) {
  return static_cast<tHsvPixel>(h) | (static_cast<tHsvPixel>(s) << 16) | (static_cast<tHsvPixel>(v) << 24);
}

// Each component 0..1; H = 1 is a full turn.
struct tHsvPixelFloat {
  float H = 0, S = 0, V = 0;
  static tHsvPixelFloat Create(float aH, float aS, float aV) { return {aH, aS, aV}; }
  bool IsEqual(const tHsvPixelFloat& o) const { return H == o.H && S == o.S && V == o.V; }
};

tHsvPixel PrevedRgbNaHsv(TColor aBarva);
tHsvPixelFloat PrevedRgbNaHsvFloat(TColor aBarva);
TColor PrevedHsvNaRgb(tHsvPixel aHsv);
TColor PrevedHsvFloatNaRgb(tHsvPixelFloat aHsv);

// Hue shift in degrees, saturation and value in percent. The bitmap version scales
// saturation, the colour version shifts it.
void UpravHsvBitmapy(QImage& aBitmapa, int32_t aDh, int32_t aDs, int32_t aDv);
TColor UpravHsvBarvy(TColor aBarva, int32_t aDh, int32_t aDs, int32_t aDv);

// An image as packed HSV pixels, rows stored bottom-up. Bitmaps of 24 and 32 bits
// only; their first three bytes of a pixel are taken as red, green, blue.
class tHsvImage {
public:
  tHsvImage() = default;
  ~tHsvImage();
  tHsvImage(const tHsvImage&) = delete;
  tHsvImage& operator=(const tHsvImage&) = delete;

  void Alocate(int32_t aWidth, int32_t aHeight);
  void Clear();
  void ConvertFromRgb(const QImage& aBitmapa);
  void ConvertToRgb(QImage* aBitmapa) const;
  void ApplyTransform(int32_t aHShift, int32_t aSShift, int32_t aVShift);
  tHsvPixel* GetScanLine(int32_t y) const;

  tHsvPixel* Data() const { return fData; }
  int32_t Width() const { return fWidth; }
  int32_t Height() const { return fHeight; }
  tHsvPixel* ScanLine(int32_t y) const { return GetScanLine(y); }

private:
  tHsvPixel* fData = nullptr;
  int32_t fWidth = 0;
  int32_t fHeight = 0;
};
