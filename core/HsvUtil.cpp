/*
 * Converts colours between RGB and two HSV forms, packed integers and floats, and recolours single
 * colours and bitmaps. The packed path rests on RgbNaHsv and HsvNaRgb, with the shifts applied
 * between them. UpravHsvBitmapy runs all three steps pixel by pixel in place, while tHsvImage
 * keeps the packed pixels, so ConvertFromRgb must come before ApplyTransform and ConvertToRgb. The
 * float functions have arithmetic of their own. The reciprocal table is constant, so the
 * recolouring threads read it without a lock.
 */
#include "core/HsvUtil.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int Omez(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Quotients of the conversions by a reciprocal: a non-integral quotient of numbers below
// 2^24 by a divisor up to 255 lies at least 1/255 from an integer, far more than the
// rounding of the product, and the small push keeps integral ones from falling short.
struct tPrevracene {
  double Hodnota[256];
  tPrevracene() {
    Hodnota[0] = 0;
    for (int d = 1; d < 256; ++d) Hodnota[d] = 1.0 / d;
  }
};
const tPrevracene Prevracene;

// Truncates towards zero like integer division, for d from 1 to 255. The largest numerator used
// here is 255 * 65536, just under 2^24.
inline int Podil(int a, int d) {
  const double q = a * Prevracene.Hodnota[d];
  return static_cast<int>(a >= 0 ? q + 1e-7 : q - 1e-7);
}

tHsvPixel RgbNaHsv(int r, int g, int b) {
  int mx = std::max(r, g);
  int mn = std::min(r, g);
  if (b > mx)
    mx = b;
  else if (b < mn)
    mn = b;
  const int v = mx;
  // Zero only for greys: a difference of 1 at the maximum 255 still gives 1. A nonzero s therefore
  // also guarantees d > 0 below.
  const int s = mx == 0 ? 0 : Podil((mx - mn) * 255, mx);
  int h = 0;
  if (s != 0) {
    const int d = mx - mn;
    // Each sector spans 65536 before the division by 6; green starts at 2 * 65536 and blue at 4 *
    // 65536. For 255, 128, 0 this gives 32896 / 6 = 5482.
    if (r == mx)
      h = Podil((g - b) * 65536, d) / 6;
    else if (g == mx)
      h = (Podil((b - r) * 65536, d) + 131072) / 6;
    else
      h = (Podil((r - g) * 65536, d) + 262144) / 6;
  }
  // The mask wraps the negative hues of reds that lean to blue: 255, 0, 128 gives -5482, stored as
  // 60054.
  return SlozHsv(static_cast<uint16_t>(h & 0xFFFF), static_cast<uint8_t>(s), static_cast<uint8_t>(v));
}

// Red, green, blue of a packed HSV pixel.
void HsvNaRgb(tHsvPixel p, int& r, int& g, int& b) {
  const int h = HsvH(p), s = HsvS(p), v = HsvV(p);
  if (s == 0) {
    r = g = b = v;
    return;
  }
  // Sector starts, k * 65536 / 6 rounded down. As h is at most 65535, k stays within 0 to 5.
  static constexpr int Zacatky[6] = {0, 10922, 21845, 32768, 43690, 54613};
  const int k = 6 * h / 65536;
  const int t = 6 * (h - Zacatky[k]);
  const int low = Omez(v * (255 - s) / 255);
  // Truncation makes the round trip inexact: 255, 128, 0 packs to hue 5482, so t = 32892 and rise
  // = 127, not 128.
  const int rise = Omez(static_cast<int>(((int64_t(255 - s) * 65536 + int64_t(s) * t) / 255) * v / 65536));
  const int fall = Omez(static_cast<int>(((int64_t(255) * 65536 - int64_t(s) * t) / 255) * v / 65536));
  switch (k) {
    case 0: r = v, g = rise, b = low; break;
    case 1: r = fall, g = v, b = low; break;
    case 2: r = low, g = v, b = rise; break;
    case 3: r = low, g = fall, b = v; break;
    case 4: r = rise, g = low, b = v; break;
    default: r = v, g = low, b = fall; break;
  }
}

// Hue shifted round the circle, saturation scaled, value shifted.
inline tHsvPixel PosunHsv(tHsvPixel p, int32_t aHShift, int32_t aSShift, int32_t aVShift) {
  int h = HsvH(p), s = HsvS(p), v = HsvV(p);
  if (aHShift != 0) h = (h + aHShift) & 0xFFFF;
  // A shift of 0 keeps the saturation, -255 removes it and 255 doubles it up to the limit; s = 100
  // with a shift of 51 gives 120. Greys stay grey.
  if (aSShift != 0 && s > 0) s = Omez(s * (aSShift + 255) / 255);
  if (aVShift != 0) v = Omez(v + aVShift);
  return SlozHsv(static_cast<uint16_t>(h), static_cast<uint8_t>(s), static_cast<uint8_t>(v));
}

// Checks the depth only, not the channel order, which the caller has to ensure.
bool JePodporovanyFormat(const QImage& aBitmapa) {
  return !aBitmapa.isNull() && (aBitmapa.depth() == 24 || aBitmapa.depth() == 32);
}

}  // namespace

tHsvPixel PrevedRgbNaHsv(TColor aBarva) {
  return RgbNaHsv(aBarva & 0xFF, (aBarva >> 8) & 0xFF, (aBarva >> 16) & 0xFF);
}

TColor PrevedHsvNaRgb(tHsvPixel aHsv) {
  int r, g, b;
  HsvNaRgb(aHsv, r, g, b);
  return Rgb(r, g, b);
}

tHsvPixelFloat PrevedRgbNaHsvFloat(TColor aBarva) {
  const int r = aBarva & 0xFF, g = (aBarva >> 8) & 0xFF, b = (aBarva >> 16) & 0xFF;
  int mx = std::max(r, g);
  int mn = std::min(r, g);
  if (b > mx)
    mx = b;
  else if (b < mn)
    mn = b;
  tHsvPixelFloat p;
  p.V = float(mx / 255.0);
  p.S = mx == 0 ? 0.0f : float(double(mx - mn) / mx);
  if (p.S != 0) {
    const double d = mx - mn;
    double h;
    if (r == mx) {
      h = (g - b) / d / 6;
      // A negative hue moves up by a full turn, so 255, 0, 128 gives about 0.916. Greys skip this
      // block and keep H = 0.
      if (h < 0) h += 1;
    } else if (g == mx) {
      h = ((b - r) / d + 2) / 6;
    } else {
      h = ((r - g) / d + 4) / 6;
    }
    p.H = float(h);
  }
  return p;
}

TColor PrevedHsvFloatNaRgb(tHsvPixelFloat aHsv) {
  double h = std::clamp(double(aHsv.H), 0.0, 1.0);
  // A full turn is red again. Left at 1, it would give k = 6 and fall into the last case with f =
  // 0, which yields magenta.
  if (h == 1.0) h = 0;
  const double s = std::clamp(double(aHsv.S), 0.0, 1.0);
  const double v = std::clamp(double(aHsv.V), 0.0, 1.0);
  auto bajt = [](double x) { return Omez(static_cast<int>(std::nearbyint(x))); };
  if (s == 0) {
    const int c = bajt(v * 255);
    return Rgb(c, c, c);
  }
  const int k = static_cast<int>(std::trunc(6 * h));
  const double f = 6 * h - k;
  const int full = bajt(v * 255);
  const int low = bajt(v * 255 * (1 - s));
  const int rise = bajt((1 - s + s * f) * 255 * v);
  const int fall = bajt((1 - s * f) * 255 * v);
  switch (k) {
    case 0: return Rgb(full, rise, low);
    case 1: return Rgb(fall, full, low);
    case 2: return Rgb(low, full, rise);
    case 3: return Rgb(low, fall, full);
    case 4: return Rgb(rise, low, full);
    default: return Rgb(full, low, fall);
  }
}

void UpravHsvBitmapy(QImage& aBitmapa, int32_t aDh, int32_t aDs, int32_t aDv) {
  // Returning here keeps the pixels exact, since even a zero shift would lose units in the round
  // trip. Degrees are multiplied by 65536 in 32 bits, so aDh must stay within ±32767; 90 becomes
  // 16384.
  if (aDh == 0 && aDs == 0 && aDv == 0) return;
  if (!JePodporovanyFormat(aBitmapa)) return;
  // Each pixel on its own, in one pass and with the rows shared among threads: the
  // result is the same as converting the whole picture, shifting and converting back.
  const int32_t dh = aDh * 65536 / 360, ds = aDs * 255 / 100, dv = aDv * 255 / 100;
  const int krok = aBitmapa.depth() / 8, w = aBitmapa.width(), h = aBitmapa.height();
  const qsizetype radek = aBitmapa.bytesPerLine();
  // bits() detaches a shared image, so it is called once, before the threads start writing through
  // the pointer.
  uchar* bity = aBitmapa.bits();
  auto pas = [=](int aOd, int aDo) {
    for (int y = aOd; y < aDo; ++y) {
      uchar* px = bity + y * radek;
      for (int x = 0; x < w; ++x, px += krok) {
        int r, g, b;
        HsvNaRgb(PosunHsv(RgbNaHsv(px[0], px[1], px[2]), dh, ds, dv), r, g, b);
        px[0] = static_cast<uchar>(r);
        px[1] = static_cast<uchar>(g);
        px[2] = static_cast<uchar>(b);
      }
    }
  };
  // One thread per 262144 pixels, at most one per core: 2000 x 1000 asks for 7.
  // hardware_concurrency may return 0, hence the lower bound of 1.
  const int vlaken = int(std::clamp<int64_t>(int64_t(w) * h / 262144, 1, std::max(1u, std::thread::hardware_concurrency())));
  std::vector<std::thread> vlakna;
  // Neighbouring bands share the same rounded bound, so no row is missed or done twice: 10 rows in
  // 4 bands split at 2, 5 and 7. The calling thread takes the first band.
  for (int i = 1; i < vlaken; ++i) vlakna.emplace_back(pas, h * i / vlaken, h * (i + 1) / vlaken);
  pas(0, h / vlaken);
  // The threads write into the caller's image, so all must end before the return.
  for (std::thread& t : vlakna) t.join();
}

TColor UpravHsvBarvy(TColor aBarva, int32_t aDh, int32_t aDs, int32_t aDv) {
  if (aDh == 0 && aDs == 0 && aDv == 0) return aBarva;
  const tHsvPixel p = PrevedRgbNaHsv(aBarva);
  int h = HsvH(p), s = HsvS(p), v = HsvV(p);
  if (aDh != 0) h = (h + aDh * 65536 / 360) & 0xFFFF;
  // Added rather than scaled, so a grey gains colour, at hue 0 unless shifted: 128, 128, 128 with
  // aDs = 20 becomes 128, 102, 102.
  if (aDs != 0) s = Omez(s + aDs * 255 / 100);
  if (aDv != 0) v = Omez(v + aDv * 255 / 100);
  return PrevedHsvNaRgb(SlozHsv(static_cast<uint16_t>(h), static_cast<uint8_t>(s), static_cast<uint8_t>(v)));
}

tHsvImage::~tHsvImage() { Clear(); }

// The same size keeps the buffer and zeroes it; a new size leaves the pixels uninitialised, to be
// filled before they are read. The dimensions are set after the allocation, so if that throws, the
// object stays empty.
void tHsvImage::Alocate(int32_t aWidth, int32_t aHeight) {
  if (aWidth == fWidth && aHeight == fHeight) {
    if (fData) std::fill_n(fData, size_t(fWidth) * size_t(fHeight), tHsvPixel(0));
    return;
  }
  Clear();
  if (aWidth > 0 && aHeight > 0) fData = new tHsvPixel[size_t(aWidth) * size_t(aHeight)];
  fWidth = std::max(aWidth, 0);
  fHeight = std::max(aHeight, 0);
}

// Pointers obtained earlier from GetScanLine or Data are invalid after this.
void tHsvImage::Clear() {
  delete[] fData;
  fData = nullptr;
  fWidth = 0;
  fHeight = 0;
}

// Row 0 is the top of the picture and lies last in the buffer: with a height of 3 it starts at 2 *
// fWidth. Gives null outside the image or without a buffer.
tHsvPixel* tHsvImage::GetScanLine(int32_t y) const {
  if (!fData || y < 0 || y >= fHeight) return nullptr;
  return fData + size_t(fHeight - 1 - y) * size_t(fWidth);
}

// An unsupported bitmap leaves the previous contents in place.
void tHsvImage::ConvertFromRgb(const QImage& aBitmapa) {
  if (!JePodporovanyFormat(aBitmapa)) return;
  Alocate(aBitmapa.width(), aBitmapa.height());
  const int krok = aBitmapa.depth() / 8;
  for (int y = 0; y < fHeight; ++y) {
    const uchar* src = aBitmapa.constScanLine(y);
    tHsvPixel* dst = GetScanLine(y);
    for (int x = 0; x < fWidth; ++x, src += krok) dst[x] = RgbNaHsv(src[0], src[1], src[2]);
  }
}

// A target of another size is replaced by a new image in its own format; a null one is left alone,
// as it has no format to keep.
void tHsvImage::ConvertToRgb(QImage* aBitmapa) const {
  if (!aBitmapa || !JePodporovanyFormat(*aBitmapa)) return;
  if (aBitmapa->width() != fWidth || aBitmapa->height() != fHeight)
    *aBitmapa = QImage(fWidth, fHeight, aBitmapa->format());
  const int krok = aBitmapa->depth() / 8;
  for (int y = 0; y < fHeight; ++y) {
    uchar* dst = aBitmapa->scanLine(y);
    const tHsvPixel* src = GetScanLine(y);
    for (int x = 0; x < fWidth; ++x, dst += krok) {
      int r, g, b;
      HsvNaRgb(src[x], r, g, b);
      dst[0] = static_cast<uchar>(r);
      dst[1] = static_cast<uchar>(g);
      dst[2] = static_cast<uchar>(b);
    }
  }
}

// Takes shifts in packed units, not degrees or percent: a quarter turn is 16384. Pixels are
// independent, so the bottom-up row order does not matter.
void tHsvImage::ApplyTransform(int32_t aHShift, int32_t aSShift, int32_t aVShift) {
  const size_t n = size_t(fWidth) * size_t(fHeight);
  for (size_t i = 0; i < n; ++i) fData[i] = PosunHsv(fData[i], aHShift, aSShift, aVShift);
}
