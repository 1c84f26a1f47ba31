// A plan view window of 1600 x 1000 pixels at 1:500 with 5,000 and 20,000 elements: the
// complete paint, the paint of the selected elements over the cached picture, and how
// soon a key press stops a paint.
#include "app/MalovaniZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "platform/PreruseniVstupu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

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

// Segments, circles and closed curves spread over the visible area, the same every run;
// one circle in the middle of the list presses the key.
struct tOknoPlanu {
  // Outlives the window, which only refers to it.
  std::unique_ptr<tProjekt> Projekt = std::make_unique<tProjekt>();
  TZobrazeniForm* Okno;
  tKruzniceSKlavesou* Spoust = nullptr;

  explicit tOknoPlanu(int aPocet) {
    tProjekt* projekt = Projekt.get();
    Okno = new TZobrazeniForm(*projekt);
    Okno->resize(kSirka, kVyska);
    // Shown (off the screen), so that the layout gives the view the window's size.
    Okno->setAttribute(Qt::WA_DontShowOnScreen);
    Okno->show();
    QCoreApplication::processEvents();
    Okno->NastavMeritko(500);
    const tPlatno& k = *Okno->Platno();
    std::mt19937 nahoda(20261213);
    std::uniform_real_distribution<double> x(k.LimX1, k.LimX2), y(k.LimY1, k.LimY2),
        uhel(0, 2 * std::numbers::pi), velikost(0.3, 2);
    for (int i = 0; i < aPocet; ++i) {
      const double d = velikost(nahoda);
      tPrvekPudorysu* p = nullptr;
      if (i == aPocet / 2) {
        Spoust = new tKruzniceSKlavesou(projekt);
        p = Spoust;
      } else if (i % 3 == 0) {
        auto* u = new tKresleniUsecka(projekt);
        u->ZacatekX = -d;
        u->KonecX = d;
        p = u;
      } else if (i % 3 == 1) {
        auto* kr = new tKresleniKruznice(projekt);
        kr->Polomer = d;
        p = kr;
      } else {
        auto* krivka = new tKresleniKrivka(projekt);
        tVrchol vrcholy[8];
        for (int j = 0; j < 8; ++j) {
          const double a = 2 * std::numbers::pi * j / 8;
          vrcholy[j] = {d * std::cos(a), d * std::sin(a), static_cast<Byte>(j % 2)};
        }
        krivka->OdstranCary();
        krivka->VytvorCaru(8, vrcholy, tcUzavrena);
        p = krivka;
      }
      p->X = x(nahoda);
      p->Y = y(nahoda);
      p->Uhel = uhel(nahoda);
      Boolean ok = false;
      projekt->PridejPrvek(*projekt->VsechnyPrvky, std::unique_ptr<tObjektTV>(p), true, ok);
      if (i % (aPocet / kPocetVybranych) == 1) projekt->Select(p, Okno, true);
    }
  }
  ~tOknoPlanu() { delete Okno; }

  void Cely() {
    if (tUniCanvas* c = Okno->Platno()->UniCanvas) c->DeleteCache();
    Okno->PrekreslitOdCasti = coPozadi;
    Okno->Malovani().Vykresli();
  }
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
BENCHMARK(KlavesaPreruseniMalovani)->Arg(5'000)->Arg(20'000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  NastavTovarnuPrvku(&TovarnaVsechPrvku());
  ZapniSledovaniVstupu();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
