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
#include <cmath>

namespace {

// A photo-like picture: gradients and detail, so the encoder does not take shortcuts.
QImage Fotografie(int w, int h) {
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

void DekodovaniJpgOsmina(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 3 / 4;
  TMemoryStream jpg;
  UlozJpgDoStreamu(Fotografie(w, h), jpg, 90);
  for (auto _ : state) {
    jpg.SetPosition(0);
    QImage b;
    int32_t sw, sh;
    NactiJpgZeStreamu(&jpg, b, w / 8, h / 8, sw, sh);
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(DekodovaniJpgOsmina)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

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
