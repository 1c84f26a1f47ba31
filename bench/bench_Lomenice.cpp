// Walking and measuring long vertex lines, and hatching many outlines with a pattern of
// four line families through the painter canvas onto a full-HD image.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/SrafovaniSeznam.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kVrcholuCary = 1'000'000;
constexpr int kPocetOblasti = 10'000;
constexpr int kVrcholuOblasti = 100;
constexpr int kSirka = 1920, kVyska = 1080;

// A closed wavy ring; every fourth vertex is a curve control vertex.
std::vector<tVrchol> DlouhaCara() {
  std::vector<tVrchol> v(kVrcholuCary);
  for (int i = 0; i < kVrcholuCary; ++i) {
    const double u = 2 * std::numbers::pi * i / kVrcholuCary;
    const double r = 1000 + 5 * std::sin(i * 0.7);
    v[static_cast<size_t>(i)] = {r * std::cos(u), r * std::sin(u), static_cast<Byte>(i % 4 == 3)};
  }
  return v;
}

void ProchazeniAMereni(benchmark::State& state) {
  const std::vector<tVrchol> cara = DlouhaCara();
  for (auto _ : state) {
    tVypocetPlochy plocha;
    tVypocetDelky delka;
    tHledaniMinVzdalenosti nejblizsi;
    nejblizsi.Init(nullptr, 3, 1001);
    nejblizsi.AktCara = 0;
    ProjdiCaru(nullptr, &plocha, 0, 0, 0, 0, kVrcholuCary, cara.data(), 0x0008, 0, false, false, PlochaUseku);
    ProjdiCaru(nullptr, &delka, 0, 0, 0, 0, kVrcholuCary, cara.data(), 0x0008, 0, false, false, DelkaUseku);
    ProjdiCaru(nullptr, &nejblizsi, 0, 0, 0, 0, kVrcholuCary, cara.data(), 0x0008, 0, false, false,
               MinVzdalenostUseku);
    benchmark::DoNotOptimize(plocha.DejPlochu() + delka.DejDelku() + nejblizsi.Delka);
  }
  state.SetItemsProcessed(state.iterations() * kVrcholuCary);
}

struct tOblasti {
  std::vector<std::vector<tBod>> Polygony;

  tOblasti() {
    std::mt19937 nahoda(20261213);
    std::uniform_real_distribution<double> x(0, kSirka), y(0, kVyska), polomer(10, 40), zvlneni(0.7, 1.0);
    for (int i = 0; i < kPocetOblasti; ++i) {
      const double sx = x(nahoda), sy = y(nahoda), r = polomer(nahoda);
      std::vector<tBod> p(kVrcholuOblasti);
      for (int k = 0; k < kVrcholuOblasti; ++k) {
        const double u = 2 * std::numbers::pi * k / kVrcholuOblasti, rk = r * zvlneni(nahoda);
        p[static_cast<size_t>(k)] = {sx + rk * std::cos(u), sy + rk * std::sin(u)};
      }
      Polygony.push_back(std::move(p));
    }
  }
};

void SrafovaniOblasti(benchmark::State& state) {
  static const QStringList definice = {"*TVLBENCH,four families", "0, 0,0, 0,4",         "90, 0,0, 0,4, 2,-1",
                                       "45, 0,0, 0,6, 3,-1,0,-1", "135, 1,0, 0,6, 1,-2"};
  SrafovaniSeznam.NactiDefinice(&definice, "bench", 1, false);
  const tOblasti oblasti;
  QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  tSrafovaniVPudoryseObj sr;
  sr.Typ = srVzor;
  sr.NazevSrafy = "TVLBENCH";
  sr.PodlozeniPouzit = true;
  sr.PodlozeniVlastniBarva = true;
  sr.PodlozeniBarvaBgra = 0xFFE0F0E0u;
  for (auto _ : state) {
    obraz.fill(Qt::white);
    platno.UniCanvas->BeginDraw();
    for (const auto& p : oblasti.Polygony)
      sr.VysrafujZadanouOblast(platno, kVrcholuOblasti, p.data(), nullptr, 0);
    platno.UniCanvas->EndDraw();
  }
  state.SetItemsProcessed(state.iterations() * kPocetOblasti);
}

}  // namespace

BENCHMARK(ProchazeniAMereni)->Unit(benchmark::kMillisecond);
BENCHMARK(SrafovaniOblasti)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
