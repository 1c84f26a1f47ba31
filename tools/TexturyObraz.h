// Building blocks of the procedural texture set: a float RGB picture, a seeded random
// source, noise and cell patterns that repeat seamlessly across the picture's edges
// (the catalogue lays every texture side by side).
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

using tRgb = std::array<float, 3>;

inline tRgb Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f}; }
tRgb Smichej(const tRgb& a, const tRgb& b, float t);
tRgb Nasob(const tRgb& a, float k);

// splitmix64: the same numbers on every machine.
class tNahoda {
public:
  explicit tNahoda(uint64_t aSemeno) : fStav(aSemeno) {}
  uint64_t Dalsi();
  float Od0Do1() { return static_cast<float>(Dalsi() >> 40) / 16777216.f; }
  float Mezi(float a, float b) { return a + (b - a) * Od0Do1(); }
  int Cele(int aPocet) { return static_cast<int>(Dalsi() % static_cast<uint64_t>(aPocet)); }

private:
  uint64_t fStav;
};

uint64_t HashTextu(const QString& aText);
uint64_t Hash3(uint64_t aSemeno, int64_t a, int64_t b);
inline float Hash01(uint64_t aSemeno, int64_t a, int64_t b) { return (Hash3(aSemeno, a, b) >> 40) / 16777216.f; }

// Value noise over the unit square, periodic with the whole square; fBm of octaves
// with doubling frequency. u, v in pixels divided by the picture size.
float Sum(uint64_t aSemeno, float u, float v, int aPeriodaX, int aPeriodaY);
float Fbm(uint64_t aSemeno, float u, float v, int aPeriodaX, int aPeriodaY, int aOktavy, float aUtlum = 0.5f);

// Cells around jittered points on a gx × gy grid, periodic.
struct tBunka {
  int Id;            // the nearest point
  float F1, F2;      // distances to the nearest and second nearest, in cell units
  float Dx, Dy;      // from the nearest point, in cell units
};
tBunka Voronoi(uint64_t aSemeno, float u, float v, int gx, int gy, float aRozptyl = 0.8f);

class tObraz {
public:
  tObraz(int w, int h) : W(w), H(h), fData(size_t(w) * h) {}
  int W, H;
  tRgb& operator()(int x, int y) { return fData[size_t(y) * W + x]; }
  const tRgb& operator()(int x, int y) const { return fData[size_t(y) * W + x]; }
  QImage NaQImage() const;

private:
  std::vector<tRgb> fData;
};
