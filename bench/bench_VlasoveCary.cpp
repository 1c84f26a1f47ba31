// Hairlines drawn straight into a picture's pixels as a hatch hands them over: pieces of
// every direction, most of them shorter than a pixel (gravel, paving, grass at a usual
// scale), each set up on its own. What a piece costs by its length, in an opaque and a
// half transparent pen.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/VlasoveCary.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr size_t kKusu = 200'000;

// Pieces of aDelka pixels at random places and turns in the cells of a pattern 8 pixels
// across laid over squares of the picture, cell by cell as a hatch plays them back; the
// same in every run.
std::vector<QLineF> Kusy(double aDelka) {
  constexpr int kBunka = 8, kStrana = 160, kVBunce = 3;
  std::mt19937 nahoda(87);
  std::uniform_real_distribution<double> x(0, kSirka - kStrana), y(0, kVyska - kStrana), vBunce(0, kBunka),
      uhel(0, 2 * std::numbers::pi);
  std::vector<QLineF> kusy;
  kusy.reserve(kKusu);
  while (kusy.size() < kKusu) {
    const QPointF roh(x(nahoda), y(nahoda));
    for (int r = 0; r < kStrana; r += kBunka)
      for (int s = 0; s < kStrana; s += kBunka)
        for (int i = 0; i < kVBunce; ++i) {
          const QPointF p = roh + QPointF(s + vBunce(nahoda), r + vBunce(nahoda));
          const double u = uhel(nahoda);
          kusy.emplace_back(p, p + QPointF(std::cos(u), std::sin(u)) * aDelka);
        }
  }
  return kusy;
}

// Arguments: the pieces' length in tenths of a pixel, the pen's opacity in percent.
void KusySrafy(benchmark::State& aStav) {
  const std::vector<QLineF> kusy = Kusy(static_cast<double>(aStav.range(0)) / 10);
  QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 90, 30, static_cast<int>(aStav.range(1) * 255 / 100)), 0));
  const std::optional<tVlasoveCary> cary = tVlasoveCary::ProCary(p);
  if (!cary) {
    aStav.SkipWithError("the painter draws these lines itself");
    return;
  }
  for (auto _ : aStav) cary->Cary(kusy.data(), static_cast<int>(kusy.size()));
  aStav.SetItemsProcessed(static_cast<int64_t>(aStav.iterations()) * static_cast<int64_t>(kusy.size()));
}

}  // namespace

BENCHMARK(KusySrafy)
    ->ArgsProduct({{3, 8, 30}, {100, 60}})
    ->ArgNames({"desetin_pixelu", "kryti"})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
