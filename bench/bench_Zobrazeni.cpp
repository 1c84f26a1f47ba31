// A plan view window of 1600 x 1000 pixels at 1:500 with 5,000 and 20,000 elements: the
// complete paint, the paint of the selected elements over the cached picture, and how
// soon a key press stops a paint.
#include "app/MalovaniZobrazeni.h"
#include "bench/PlanVOkne.h"
#include "bench/SpusteniBenchmarku.h"
#include "editors/TovarnaVsechPrvku.h"
#include "platform/PreruseniVstupu.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kPocetVybranych = 20;
constexpr int kSirka = 1600, kVyska = 1000;

// A circle that, when armed, presses a key while it draws and notes the moment.
class tKruzniceSKlavesou : public tKresleniKruznice {
public:
  using tKresleniKruznice::tKresleniKruznice;
  QWidget* Prijemce = nullptr;
  std::chrono::steady_clock::time_point Stisknuto;

  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    tKresleniKruznice::Zobraz(Kde, ax, ay, au);
    if (!Prijemce) return;
    QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    Stisknuto = std::chrono::steady_clock::now();
    QCoreApplication::sendEvent(Prijemce, &klavesa);
    Prijemce = nullptr;
  }
};

// The plan of 1600 x 1000 pixels with every (aPocet / kPocetVybranych)-th element selected;
// one circle in the middle of the list presses the key.
struct tOknoPlanu : tPlanVOkne {
  explicit tOknoPlanu(int aPocet)
      : tPlanVOkne(aPocet, kSirka, kVyska, aPocet / kPocetVybranych,
                   [](tProjekt* aProjekt) { return new tKruzniceSKlavesou(aProjekt); }),
        Spoust(static_cast<tKruzniceSKlavesou*>(Projekt->VsechnyPrvky->GetItem(aPocet / 2))) {}
  tKruzniceSKlavesou* Spoust;
};

void CeleMalovani(benchmark::State& state) {
  tOknoPlanu p(static_cast<int>(state.range(0)));
  for (auto _ : state) p.Cely();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["pixelu"] = static_cast<double>(p.Okno->PaintBox->width()) * p.Okno->PaintBox->height();
}

// Moving or editing the selection: the elements under it come from the cache.
void MalovaniVybranych(benchmark::State& state) {
  tOknoPlanu p(static_cast<int>(state.range(0)));
  p.Cely();
  for (auto _ : state) {
    p.Okno->PrekreslitOdCasti = coPrvkyVybrane;
    p.Okno->Malovani().Vykresli();
  }
}

// From the key press inside a complete paint to the paint's return.
void KlavesaPreruseniMalovani(benchmark::State& state) {
  tOknoPlanu p(static_cast<int>(state.range(0)));
  QWidget jinde;
  for (auto _ : state) {
    p.Spoust->Prijemce = &jinde;
    p.Cely();
    const auto konec = std::chrono::steady_clock::now();
    if (p.Okno->PrekreslitOdCasti == coPopredi) state.SkipWithError("the key did not stop the paint");
    state.SetIterationTime(std::chrono::duration<double>(konec - p.Spoust->Stisknuto).count());
  }
}

BENCHMARK(CeleMalovani)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MalovaniVybranych)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
// Only the moments after the key press count, so a fixed number of paints: left to
// gather its usual half second it would paint for minutes.
BENCHMARK(KlavesaPreruseniMalovani)->Arg(5'000)->Arg(20'000)->UseManualTime()->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    ZapniSledovaniVstupu();
  });
}
