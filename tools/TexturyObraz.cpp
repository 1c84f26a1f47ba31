/*
 * Turns a seed and a position into repeatable colour material: hashing feeds lattice noise and
 * cell patterns, and a finished float picture is rounded to 8-bit RGB at the end. The patterns
 * keep no state between calls, since each lattice value is hashed from its wrapped index, so
 * pixels can be computed in any order. The generator does carry state, and there the order of
 * draws matters.
 */
#include "tools/TexturyObraz.h"

#include <algorithm>
#include <cmath>

tRgb Smichej(const tRgb& a, const tRgb& b, float t) {
  return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

tRgb Nasob(const tRgb& a, float k) { return {a[0] * k, a[1] * k, a[2] * k}; }

uint64_t tNahoda::Dalsi() {
  uint64_t z = (fStav += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t HashTextu(const QString& aText) {
  uint64_t h = 1469598103934665603ull;
  for (QChar c : aText) h = (h ^ c.unicode()) * 1099511628211ull;
  return h;
}

uint64_t Hash3(uint64_t aSemeno, int64_t a, int64_t b) {
  tNahoda n(aSemeno ^ (uint64_t(a) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(b) * 0xC2B2AE3D27D4EB4Full));
  return n.Dalsi();
}

namespace {

// C++ keeps the sign of the dividend, so -1 % 4 is -1; adding n and reducing again gives 3.
int Mod(int a, int n) { return ((a % n) + n) % n; }
float Hladce(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Sum(uint64_t aSemeno, float u, float v, int px, int py) {
  const float x = u * px, y = v * py;
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = Hladce(x - fx), ty = Hladce(y - fy);
  // Wrapping makes column px the same as column 0, which closes the seam.
  auto h = [&](int a, int b) { return Hash01(aSemeno, Mod(a, px), Mod(b, py)); };
  const float a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * tx;
  const float b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

float Fbm(uint64_t aSemeno, float u, float v, int px, int py, int aOktavy, float aUtlum) {
  float s = 0, a = 1, norma = 0;
  for (int o = 0; o < aOktavy; ++o) {
    // Shifting the whole-number period doubles the frequency and still repeats at the edge.
    s += a * Sum(aSemeno + o * 7919, u, v, px << o, py << o);
    norma += a;
    a *= aUtlum;
  }
  // Dividing by the summed weights, 1.75 for three octaves at 0.5, keeps the range of one octave.
  return s / norma;
}

tBunka Voronoi(uint64_t aSemeno, float u, float v, int gx, int gy, float aRozptyl) {
  const float x = u * gx, y = v * gy;
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  tBunka b{0, 1e9f, 1e9f, 0, 0};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      // The hash takes the wrapped cell, the position below the unwrapped one, so a neighbour
      // across the edge keeps its true distance.
      const int ax = Mod(cx + i, gx), ay = Mod(cy + j, gy);
      const uint64_t h = Hash3(aSemeno, ax, ay);
      const float px = cx + i + 0.5f + aRozptyl * (((h >> 8) & 0xFFFF) / 65535.f - 0.5f);
      const float py = cy + j + 0.5f + aRozptyl * (((h >> 24) & 0xFFFF) / 65535.f - 0.5f);
      const float dx = x - px, dy = y - py;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < b.F1) {
        b.F2 = b.F1;
        b.F1 = d;
        b.Id = ay * gx + ax;
        b.Dx = dx;
        b.Dy = dy;
      } else if (d < b.F2) {
        b.F2 = d;
      }
    }
  return b;
}

QImage tObraz::NaQImage() const {
  QImage o(W, H, QImage::Format_RGB888);
  for (int y = 0; y < H; ++y) {
    uint8_t* r = o.scanLine(y);
    for (int x = 0; x < W; ++x) {
      const tRgb& c = (*this)(x, y);
      for (int k = 0; k < 3; ++k) r[3 * x + k] = static_cast<uint8_t>(std::clamp(std::lround(c[k] * 255.f), 0l, 255l));
    }
  }
  return o;
}
