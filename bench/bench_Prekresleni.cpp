// A plan view of a large project: the full layered redraw of 12,500 and 50,000 elements
// onto a full-HD image (a third of them outside the view), the repaint from the cache
// picture, and selecting every element.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/CastiObrazu.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Konfigurace.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "platform/PreruseniVstupu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "testing/SmisenyPlan.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
// One world metre to ten pixels: the view shows 192 x 108 m.
constexpr double kPixeluNaMetr = 10;

// Segments, circles and curves of 8 vertices in equal numbers, the same in every run;
// every third element lies right of the view.
void NaplnProjekt(tProjekt& aProjekt, int aPocet) {
  std::mt19937 nahoda(20261213);
  std::uniform_real_distribution<double> x(0, kSirka / kPixeluNaMetr), y(0, kVyska / kPixeluNaMetr),
      uhel(0, 2 * std::numbers::pi), velikost(0.5, 3);
  tPrvky& plan = *aProjekt.VsechnyPrvky;
  for (int i = 0; i < aPocet; ++i) {
    const double px = x(nahoda) + (i % 3 == 0 ? 500 : 0), py = y(nahoda), u = uhel(nahoda), d = velikost(nahoda);
    tPrvekPudorysu* p = nullptr;
    switch (i % 3) {
      case 0:
      case 1:
        if (i % 2) {
          p = UsekaPlanu(&aProjekt, d);
        } else {
          auto* kruznice = new tKresleniKruznice(&aProjekt);
          kruznice->Polomer = d;
          p = kruznice;
        }
        break;
      default:
        p = KrivkaPlanu(&aProjekt, d);
    }
    p->X = px;
    p->Y = py;
    p->Uhel = u;
    p->SetIdPrvku(i + 1);
    plan.Add(p, true);
  }
}

struct tPohledNaProjekt {
  QImage Obraz{kSirka, kVyska, QImage::Format_ARGB32_Premultiplied};
  tPlatno Platno;
  tProjekt Projekt;
  int Pocet;

  explicit tPohledNaProjekt(const benchmark::State& state) : Pocet(static_cast<int>(state.range(0))) {
    NaplnProjekt(Projekt, Pocet);
    Obraz.fill(Qt::white);
    Platno.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    Platno.Projekt = &Projekt;
    Platno.fKX = kPixeluNaMetr;
    Platno.fKY = -kPixeluNaMetr;
    Platno.TransPrjXy(0, kVyska, Platno.LimX1, Platno.LimY1);
    Platno.TransPrjXy(kSirka, 0, Platno.LimX2, Platno.LimY2);
    // As the view sets them for its zoom: vertex marks a few pixels across.
    Platno.ZakladniVelikostSymbolu = Platno.TransPrjDouble(Konfigurace().ZakladniVelikostSymboluPx);
    Platno.SpocitejTloustkyCar(false, 500);
  }

  void Prekresli(tCastiObrazu aOd) {
    tUniCanvas& c = *Platno.UniCanvas;
    c.BeginDraw();
    c.Clear(0xFFFFFFFF);
    Boolean prerusil = false;
    Projekt.PrekresliNove(&Platno, aOd, Obraz.rect(), false, prerusil, nullptr, false, false, 500, false, true);
    c.EndDraw();
  }
};

// Everything from the bottom: the cache of the lower parts is built again.
void PrekresleniCelehoPlanu(benchmark::State& state) {
  tPohledNaProjekt p(state);
  for (auto _ : state) {
    p.Platno.UniCanvas->DeleteCache();
    p.Prekresli(coPrazdnaPlocha);
  }
  state.SetItemsProcessed(state.iterations() * p.Pocet);
}

// The same with every element selected: vertex marks and selection colours on top.
void PrekresleniVybranehoPlanu(benchmark::State& state) {
  tPohledNaProjekt p(state);
  p.Projekt.Select_Viditelne(nullptr);
  if (p.Projekt.Vyber->GetCount() != p.Pocet) state.SkipWithError("not all selected");
  for (auto _ : state) {
    p.Platno.UniCanvas->DeleteCache();
    p.Prekresli(coPrazdnaPlocha);
  }
  state.SetItemsProcessed(state.iterations() * p.Pocet);
}

// After a complete redraw the next paint starts at the foreground.
void PrekresleniZCache(benchmark::State& state) {
  tPohledNaProjekt p(state);
  p.Prekresli(coPopredi);
  for (auto _ : state) p.Prekresli(coPopredi);
}

void VyberVsech(benchmark::State& state) {
  tPohledNaProjekt p(state);
  for (auto _ : state) {
    p.Projekt.Select_Viditelne(nullptr);
    state.PauseTiming();
    if (p.Projekt.Vyber->GetCount() != p.Pocet) state.SkipWithError("not all selected");
    p.Projekt.Deselect(nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * p.Pocet);
}

void ZruseniVyberuVsech(benchmark::State& state) {
  tPohledNaProjekt p(state);
  for (auto _ : state) {
    state.PauseTiming();
    p.Projekt.Select_Viditelne(nullptr);
    state.ResumeTiming();
    p.Projekt.Deselect(nullptr);
  }
}

}  // namespace

BENCHMARK(PrekresleniCelehoPlanu)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniVybranehoPlanu)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniZCache)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(VyberVsech)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ZruseniVyberuVsech)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    ZapniSledovaniVstupu();
  });
}
