// Snapshots of tree models for 500 trees that share 60 keys (elevations, sizes and
// ratios): a hit in memory, and a hit on disk in a cache just made.
#include "bench/SpusteniBenchmarku.h"
#include "plantlook/SnimkyModeluStromuCache.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

tParametrySnimku Strom(int i) {
  tParametrySnimku p;
  p.DefiniceHash = {4, 2};
  p.Seminko = 1;
  // The height differs for each i, from 800 to 4293, so the count of 60 checked below needs trees
  // that differ only in height to share a snapshot.
  p.MaximalniVyskaCm = static_cast<SmallInt>(800 + i * 7);
  p.TvarKoruny = {2, {50, 50}, {0, 70}};
  // 5 elevations × 4 sizes × 3 ratios.
  constexpr SmallInt nadhledy[] = {20, 45, 60, 70, 85};
  // The three indices step like digits, so combinations repeat after 60 trees: i = 47 gives
  // elevation 60, size 50 and ratio 120, as does i = 107.
  p.Nadhled = nadhledy[i % 5];
  p.VelikostProcent = static_cast<SmallInt>(30 + (i / 5 % 4) * 20);
  p.PomerStran = 60 + (i / 20 % 3) * 30;
  p.BarvaOlisteni = 10;
  return p;
}

Boolean Vykresli(const tParametrySnimku&, tModelStromuSnimek& s) {
  s.Obrazek = QImage(tModelStromuSnimek::Strana, tModelStromuSnimek::Strana, QImage::Format_ARGB32);
  s.Obrazek.fill(Qt::darkGreen);
  return true;
}

void ZasahVPameti(benchmark::State& state) {
  QTemporaryDir slozka;
  tModelStromuSnimkyCache c(slozka.path(), Vykresli);
  for (int i = 0; i < 500; ++i) c.DejSnimek(Strom(i));
  // After SkipWithError the timed loop runs no iterations.
  if (c.Count() != 60) state.SkipWithError("not 60 keys");
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.DejSnimek(Strom(i++ % 500)));
}
BENCHMARK(ZasahVPameti)->Unit(benchmark::kMicrosecond);

void ZasahNaDisku(benchmark::State& state) {
  QTemporaryDir slozka;
  // This temporary cache is destroyed before the loop, so only what it left in the folder can
  // serve the reads.
  tModelStromuSnimkyCache(slozka.path(), Vykresli).DejSnimek(Strom(0));
  for (auto _ : state) {
    // A new cache each time starts with empty memory; its construction is timed too.
    tModelStromuSnimkyCache c(slozka.path(), nullptr);
    benchmark::DoNotOptimize(c.DejSnimek(Strom(0)));
  }
}
BENCHMARK(ZasahNaDisku)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
