// Growing tree individuals: the default model definition (1000 attractors, steps of
// 0.009) in a round crown on one thread, and eight trees of different seeds on eight
// threads at once.
#include "bench/SpusteniBenchmarku.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuPriprava.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace {

const tTvar Kulovita = {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};

void VychoziModel(benchmark::State& state) {
  const tModelStromuDefinice d;
  Integer seminko = 0;
  for (auto _ : state) {
    tModelStromuJedinec j;
    tModelStromuPripravaJedince g;
    g.PripravCelyModel(d, j, Kulovita, 8, 10, seminko++);
    state.counters["kroky"] = g.GenerovaniPoradi;
    state.counters["uzly"] = g.OptimalizovanyPocetUzlu;
  }
}
BENCHMARK(VychoziModel)->Unit(benchmark::kMillisecond)->UseRealTime();

void OsmStromuNaOsmiVlaknech(benchmark::State& state) {
  const tModelStromuDefinice d;
  for (auto _ : state) {
    std::vector<std::jthread> vlakna;
    for (Integer s = 0; s < 8; ++s)
      vlakna.emplace_back([&d, s] {
        tModelStromuJedinec j;
        tModelStromuPripravaJedince g;
        g.PripravCelyModel(d, j, Kulovita, 8, 10, s);
      });
  }
}
BENCHMARK(OsmStromuNaOsmiVlaknech)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
