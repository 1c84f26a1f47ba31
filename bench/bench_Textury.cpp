// Pictures of the texture catalogue: a large photo decoded at 1/8 inside the JPEG
// decoder, a large texture shrunk to a small one, and the previews of the texture
// list filled from the preview cache.
#include "canvas/Kresleni2DBitmapy.h"
#include "platform/Proud.h"
#include "resources/Obrazky.h"
#include "resources/Textury.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The decoder's worst case: a fine XOR pattern in one channel, so that nearly every
// coefficient of every block is coded.
QImage Vzorek(int w, int h) {
  QImage o(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y) {
    uint8_t* r = o.scanLine(y);
    for (int x = 0; x < w; ++x) {
      r[3 * x] = static_cast<uint8_t>(x * 255 / w);
      r[3 * x + 1] = static_cast<uint8_t>(y * 255 / h);
      r[3 * x + 2] = static_cast<uint8_t>(((x * 7) ^ (y * 13)) & 0xFF);
    }
  }
  return o;
}

// A photo-like picture: detail at every scale with amplitude falling as the scale gets
// finer (value noise in octaves), plus a little sensor noise on every pixel.
QImage Fotografie(int w, int h) {
  std::vector<float> jas(size_t(w) * h, 0.5f);
  uint32_t stav = 12345;
  auto nahoda = [&stav] {
    stav = stav * 1664525u + 1013904223u;
    return static_cast<float>(stav >> 8) / float(1 << 24) - 0.5f;
  };
  float amplituda = 0.5f;
  for (int krok = std::max(w, h) / 8; krok >= 2; krok /= 2, amplituda *= 0.75f) {
    const int gw = w / krok + 2, gh = h / krok + 2;
    std::vector<float> mriz(size_t(gw) * gh);
    for (float& v : mriz) v = nahoda() * amplituda;
    for (int y = 0; y < h; ++y) {
      const int gy = y / krok;
      const float fy = float(y % krok) / krok;
      for (int x = 0; x < w; ++x) {
        const int gx = x / krok;
        const float fx = float(x % krok) / krok;
        const float* m = &mriz[size_t(gy) * gw + gx];
        jas[size_t(y) * w + x] += (m[0] * (1 - fx) + m[1] * fx) * (1 - fy) + (m[gw] * (1 - fx) + m[gw + 1] * fx) * fy;
      }
    }
  }
  QImage o(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y) {
    uint8_t* r = o.scanLine(y);
    for (int x = 0; x < w; ++x) {
      const float v = std::clamp(jas[size_t(y) * w + x] + nahoda() * 0.03f, 0.0f, 1.0f) * 255.0f;
      r[3 * x] = static_cast<uint8_t>(v * 0.8f);
      r[3 * x + 1] = static_cast<uint8_t>(v);
      r[3 * x + 2] = static_cast<uint8_t>(v * 0.6f + 40 * float(y) / h);
    }
  }
  return o;
}

void Dekoduj(benchmark::State& state, const QImage& obraz) {
  const int w = obraz.width(), h = obraz.height();
  TMemoryStream jpg;
  UlozJpgDoStreamu(obraz, jpg, 90);
  state.counters["MB"] = static_cast<double>(jpg.Size()) / 1e6;
  for (auto _ : state) {
    jpg.SetPosition(0);
    QImage b;
    int32_t sw, sh;
    NactiJpgZeStreamu(&jpg, b, w / 8, h / 8, sw, sh);
    benchmark::DoNotOptimize(b.constBits());
  }
}

void DekodovaniJpgOsmina(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  Dekoduj(state, Fotografie(w, w * 3 / 4));
}
BENCHMARK(DekodovaniJpgOsmina)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void DekodovaniJpgOsminaNejhorsi(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  Dekoduj(state, Vzorek(w, w * 3 / 4));
}
BENCHMARK(DekodovaniJpgOsminaNejhorsi)->Arg(8000)->Unit(benchmark::kMillisecond);

void ZmenseniTextury(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QImage zdroj = Fotografie(n, n);
  for (auto _ : state) {
    QImage b = zdroj;
    ZmensiBitmapu(&b, 128.0 / n);
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(ZmenseniTextury)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);

// The texture dialog opening: every preview from the cache.
void NahledyZCache(benchmark::State& state) {
  const int pocet = static_cast<int>(state.range(0));
  QTemporaryDir slozka;
  const tSlozkyTextur puvodni = SlozkyTextur;
  SlozkyTextur.Textury = slozka.path() + "/Textury/";
  SlozkyTextur.Dat = slozka.path() + "/Data/";
  QDir().mkpath(SlozkyTextur.Textury);
  const QImage obraz = Fotografie(256, 256);
  for (int i = 0; i < pocet; ++i) UlozJpgDoSouboru(obraz, SlozkyTextur.Textury + QString::number(i) + ".jpg", 80);
  {
    tTextury t;
    for (int i = 0; i < pocet; ++i) t.Pridej3(i + 1, QString::number(i) + ".jpg", "", "", 1, -1);
    for (int i = 0; i < pocet; ++i) t.Dej(i + 1)->DejNahled();
  }
  for (auto _ : state) {
    tTextury t;
    for (int i = 0; i < pocet; ++i) t.Pridej3(i + 1, QString::number(i) + ".jpg", "", "", 1, -1);
    for (int i = 0; i < pocet; ++i) benchmark::DoNotOptimize(t.Dej(i + 1)->DejNahled());
  }
  SlozkyTextur = puvodni;
}
BENCHMARK(NahledyZCache)->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
