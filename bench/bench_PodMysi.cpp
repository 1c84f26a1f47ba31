// Finding the element under the mouse in plans of 20,000 and 200,000 elements shown at
// 1:500 (the larger one over a larger garden, as densely drawn): the
// hover and click test of a view, right after the plan changed, and a rectangle
// selection.
#include "bench/SpusteniBenchmarku.h"
#include "core/Konfigurace.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Rostlina.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/SmisenyPlan.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// 20,000 elements over a garden of 500 x 400 m.
constexpr int kPocetZakladni = 20'000;
constexpr double kSirkaZakladniM = 500, kVyskaZakladniM = 400;
constexpr double kMeritko = 500;

// Half plants, then curves of 8 vertices, segments and circles.
void NaplnProjekt(tProjekt& aProjekt, int aPocet, double aSirkaM, double aVyskaM) {
  std::mt19937 nahoda(20261213);
  std::uniform_real_distribution<double> x(0, aSirkaM), y(0, aVyskaM), uhel(0, 2 * std::numbers::pi),
      velikost(0.5, 3);
  tPrvky& plan = *aProjekt.VsechnyPrvky;
  for (int i = 0; i < aPocet; ++i) {
    const double d = velikost(nahoda);
    tPrvekPudorysu* p = nullptr;
    switch (i % 8) {
      case 0:
      case 1:
        p = KrivkaPlanu(&aProjekt, d);
        break;
      case 2:
        p = UsekaPlanu(&aProjekt, d);
        break;
      case 3: {
        auto* kruznice = new tKresleniKruznice(&aProjekt);
        kruznice->Polomer = d;
        p = kruznice;
        break;
      }
      default: p = new tRostlina(&aProjekt);
    }
    p->X = x(nahoda);
    p->Y = y(nahoda);
    p->Uhel = uhel(nahoda);
    p->SetIdPrvku(i + 1);
    plan.Add(p, true);
  }
}

struct tPlan {
  tProjekt Projekt;
  std::vector<std::pair<double, double>> Body;
  double Limit;
  int Pocet;

  explicit tPlan(const benchmark::State& state) : Pocet(static_cast<int>(state.range(0))) {
    const double zvetseni = std::sqrt(static_cast<double>(Pocet) / kPocetZakladni);
    const double sirka = kSirkaZakladniM * zvetseni, vyska = kVyskaZakladniM * zvetseni;
    NaplnProjekt(Projekt, Pocet, sirka, vyska);
    std::mt19937 nahoda(5);
    std::uniform_real_distribution<double> x(0, sirka), y(0, vyska);
    for (int i = 0; i < 1024; ++i) Body.push_back({x(nahoda), y(nahoda)});
    // The picking distance of the settings at 1:500 on a 96 dpi screen.
    const double metruNaPixel = 25.4 / 96 / 1000 * kMeritko;
    const double r = Konfigurace().VzdalenostProVyberPrvkuPx * metruNaPixel;
    Limit = r * r;
    // The index a view keeps is built by its first search, before any of those measured.
    Najdi(0);
  }

  bool Najdi(size_t i) {
    const auto [x, y] = Body[i % Body.size()];
    Integer index = -1;
    double d = 0;
    return Projekt.NajdiNejblizsi(x, y, Limit, 0, true, true, index, Projekt.VsechnyPrvky.get(), d, nullptr);
  }
};

void PrvekPodMysi(benchmark::State& state) {
  tPlan p(state);
  size_t i = 0, nalezeno = 0;
  for (auto _ : state) nalezeno += p.Najdi(i++);
  state.counters["nalezeno"] = static_cast<double>(nalezeno) / static_cast<double>(i);
}

// Every search follows an edit: one element moved, as a drag leaves it.
void PrvekPodMysiPoPosunuti(benchmark::State& state) {
  tPlan p(state);
  tPrvky& plan = *p.Projekt.VsechnyPrvky;
  std::mt19937 nahoda(11);
  std::uniform_int_distribution<int> ktery(0, p.Pocet - 1);
  size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tObjektTV* prvek = plan.GetItem(ktery(nahoda));
    prvek->Move(prvek->GetX() + 1, prvek->GetY());
    prvek->Changed(chPresun, 1, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.Najdi(i++));
  }
}

// The first search after an element was deleted and put back at the end (as its undo
// does): the index moves the others to their new places instead of being built again.
void PrvekPodMysiPoSmazani(benchmark::State& state) {
  tPlan p(state);
  tPrvky& plan = *p.Projekt.VsechnyPrvky;
  size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tObjektTV* prvek = plan.GetItem(0);
    plan.Delete(0);
    plan.Add(prvek, true);
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.Najdi(i++));
  }
}

// A 30 x 30 m rectangle dragged leftwards: crossing elements count.
void ObdelnikovyVyber(benchmark::State& state) {
  tPlan p(state);
  tPrvky nalezene(p.Projekt.VsechnyPrvky.get());
  size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = p.Body[i++ % p.Body.size()];
    p.Projekt.NajdiPrvkyVOblasti(p.Projekt.VsechnyPrvky.get(), x, y, x + 30, y + 30, true, true, true, nalezene);
  }
}

}  // namespace

BENCHMARK(PrvekPodMysi)->Arg(kPocetZakladni)->Arg(200'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrvekPodMysiPoPosunuti)->Arg(kPocetZakladni)->Arg(200'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrvekPodMysiPoSmazani)->Arg(kPocetZakladni)->Arg(200'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ObdelnikovyVyber)->Arg(kPocetZakladni)->Arg(200'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, [] { NastavTovarnuPrvku(&TovarnaVsechPrvku()); }); }
