// What polling for an interruption costs a drawing loop: 25,000 and 100,000 segments
// drawn onto a Full HD image with and without the poll every (mask + 1) items.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/PreruseniKresleni.h"
#include "platform/PreruseniVstupu.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<QLineF> Usecky(int aPocet) {
  std::vector<QLineF> u;
  u.reserve(static_cast<size_t>(aPocet));
  uint32_t s = 1;
  auto dalsi = [&s](int aRozsah) {
    s = s * 0x08088405u + 1u;
    return static_cast<qreal>((static_cast<uint64_t>(s) * aRozsah) >> 32);
  };
  for (int i = 0; i < aPocet; ++i) {
    const qreal x = dalsi(1920), y = dalsi(1080);
    u.emplace_back(x, y, x + dalsi(40), y + dalsi(40));
  }
  return u;
}

void Kresli(benchmark::State& aStav, bool aSTestem) {
  const int pocet = static_cast<int>(aStav.range(0));
  const std::vector<QLineF> usecky = Usecky(pocet);
  QImage obraz(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  const Integer maska = DejMaskuTestuPreruseni(pocet);
  for (auto _ : aStav) {
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    const uint64_t znacka = ZnackaVstupu();
    Boolean preruseno = false;
    for (int i = 0; i < pocet; ++i) {
      p.drawLine(usecky[static_cast<size_t>(i)]);
      if (aSTestem && (i & maska) == 0 && ZjistiPreruseniKresleni(znacka, preruseno)) break;
    }
    benchmark::DoNotOptimize(preruseno);
  }
}

void BM_KresleniBezTestu(benchmark::State& aStav) { Kresli(aStav, false); }
void BM_KresleniSTestemPreruseni(benchmark::State& aStav) { Kresli(aStav, true); }

// The poll alone, at every item: the upper bound of what a loop could pay.
void BM_TestPreruseniKazdouPolozku(benchmark::State& aStav) {
  const uint64_t znacka = ZnackaVstupu();
  Boolean preruseno = false;
  for (auto _ : aStav) benchmark::DoNotOptimize(ZjistiPreruseniKresleni(znacka, preruseno));
}

}  // namespace

BENCHMARK(BM_KresleniBezTestu)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KresleniSTestemPreruseni)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestPreruseniKazdouPolozku);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, ZapniSledovaniVstupu); }
