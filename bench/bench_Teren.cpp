// Terrain models: height queries over a large network without a triangle hint, and the
// automatic joining of random points.
#include "bench/SpusteniBenchmarku.h"
#include "core/Nahoda.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/PropojeniBodu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

tBodTerenu* PridejBod(tProjekt& pr, tTeren& t, Double x, Double y, Double z) {
  auto b = std::make_unique<tBodTerenu>(&pr);
  b->X = x;
  b->Y = y;
  b->Z = z;
  b->SetIdPrvku(t.Prvky->DejVolneIdPrvku());
  return static_cast<tBodTerenu*>(t.Prvky->Pridej(std::move(b)));
}

// A grid of n x n cells, two triangles each, on a gentle wave.
tTeren* Mrizka(tProjekt& pr, Integer n) {
  auto* t = static_cast<tTeren*>(pr.Teren->Pridej(std::make_unique<tTeren>(&pr)));
  std::vector<Integer> id;
  for (Integer j = 0; j <= n; ++j)
    for (Integer i = 0; i <= n; ++i) id.push_back(PridejBod(pr, *t, i, j, 0.01 * ((i * 7 + j * 3) % 11))->IdPrvku());
  const auto v = [&](Integer i, Integer j) { return id[static_cast<size_t>(j * (n + 1) + i)]; };
  for (Integer j = 0; j < n; ++j)
    for (Integer i = 0; i < n; ++i)
      for (const std::array<Integer, 3>& k : {std::array<Integer, 3>{v(i, j), v(i + 1, j), v(i + 1, j + 1)},
                                              std::array<Integer, 3>{v(i, j), v(i + 1, j + 1), v(i, j + 1)}}) {
        auto troj = std::make_unique<tTrojuhelnikTerenu>(&pr);
        troj->MakeNew(k[0], k[1], k[2]);
        troj->SetIdPrvku(t->Prvky->DejVolneIdPrvku());
        t->Prvky->Pridej(std::move(troj));
      }
  t->SeradTrojuhelniky();
  return t;
}

void VyskyBezNapovedy(benchmark::State& state) {
  tProjekt pr;
  tTeren* t = Mrizka(pr, 100);  // 20,000 triangles
  tGeneratorNahody nahoda(5);
  std::vector<std::pair<Double, Double>> body;
  for (Integer i = 0; i < 100'000; ++i) body.emplace_back(nahoda.Random() * 100, nahoda.Random() * 100);
  for (auto _ : state) {
    Double soucet = 0;
    for (const auto& [x, y] : body) {
      Boolean chyba = false;
      soucet += t->ZjistiVysku(x, y, nullptr, true, chyba);
    }
    benchmark::DoNotOptimize(soucet);
  }
}
BENCHMARK(VyskyBezNapovedy)->Unit(benchmark::kMillisecond);

void PropojeniNahodnychBodu(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tProjekt pr;
    auto* t = static_cast<tTeren*>(pr.Teren->Pridej(std::make_unique<tTeren>(&pr)));
    tGeneratorNahody nahoda(9);
    std::vector<tBodTerenu*> body;
    for (Integer i = 0; i < state.range(0); ++i)
      body.push_back(PridejBod(pr, *t, nahoda.Random() * 100, nahoda.Random() * 100, nahoda.Random() * 5));
    auto u = std::make_unique<tUseckaTerenu>(&pr);
    u->b1 = body[0]->IdPrvku();
    u->b2 = body[1]->IdPrvku();
    u->SetIdPrvku(t->Prvky->DejVolneIdPrvku());
    auto* prvni = static_cast<tUseckaTerenu*>(t->Prvky->Pridej(std::move(u)));
    body[0]->PridejUseckuDoSeznamu(prvni->IdPrvku(), true);
    body[1]->PridejUseckuDoSeznamu(prvni->IdPrvku(), true);
    state.ResumeTiming();
    PropojVsechnyBody(
        pr, nullptr, *t, [](Integer, Integer, tVolbyPropojeni&) { return true; }, [] { return false; });
    Integer trojuhelniku = 0;
    for (Integer i = 0; i < t->Prvky->GetCount(); ++i)
      trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(t->Prvky->GetItem(i)) != nullptr;
    state.counters["trojuhelniku"] = trojuhelniku;
  }
}
BENCHMARK(PropojeniNahodnychBodu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
