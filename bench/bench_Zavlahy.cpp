// Re-attaching pipe ends: a plan of 5,000 pipes between 2,500 sprinklers and couplings,
// of which 1,000 pipes move by half a metre and back, each end then finding its nearest
// sprinkler or coupling within reach.
#include "bench/SpusteniBenchmarku.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "elements/ZavlahaSpojka.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Rows of points 4 m apart, alternately sprinklers and couplings, each joined to the next
// in its row by a pipe whose ends lie 0.3 m short of the points.
std::unique_ptr<tProjekt> Sit(int aPotrubi, std::vector<tZavlahaPotrubi*>& aPotrubiSeznam) {
  auto p = std::make_unique<tProjekt>();
  const int radek = 50;
  Boolean ok = false;
  for (int i = 0; i < aPotrubi / 2; ++i) {
    std::unique_ptr<tZavlahaNapojovanyPrvek0> bod;
    if (i % 2)
      bod = std::make_unique<tZavlahaSpojka>(p.get());
    else
      bod = std::make_unique<tZavlahaPostrikovac>(p.get());
    bod->X = (i % radek) * 4.0;
    bod->Y = (i / radek) * 4.0;
    p->PridejPrvek(*p->VsechnyPrvky, std::move(bod), true, ok);
  }
  for (int i = 0; i < aPotrubi; ++i) {
    const int bod = i / 2;
    const Double x = (bod % radek) * 4.0, y = (bod / radek) * 4.0;
    auto t = std::make_unique<tZavlahaPotrubi>(p.get());
    t->X = x;
    t->Y = y;
    t->OdstranCary();
    // Along the row, or up to the next row.
    const tVrchol v[2] = {{0.3, 0.1, 0}, i % 2 ? tVrchol{0.1, 3.7, 0} : tVrchol{3.7, 0.1, 0}};
    t->VytvorCaru(2, v, 0xF003);
    aPotrubiSeznam.push_back(static_cast<tZavlahaPotrubi*>(p->PridejPrvek(*p->VsechnyPrvky, std::move(t), true, ok)));
  }
  for (tZavlahaPotrubi* t : aPotrubiSeznam) t->Changed(chPresun, 0, 0);
  return p;
}

void PresunKoncuPotrubi(benchmark::State& state) {
  std::vector<tZavlahaPotrubi*> potrubi;
  auto p = Sit(5'000, potrubi);
  Double posun = 0.5;
  for (auto _ : state) {
    for (size_t i = 0; i < 1'000; ++i) {
      tZavlahaPotrubi* t = potrubi[i * 5];
      t->X += posun;
      t->Changed(chPresun, posun, 0);
    }
    posun = -posun;
  }
  state.SetItemsProcessed(state.iterations() * 1'000);
}
BENCHMARK(PresunKoncuPotrubi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
