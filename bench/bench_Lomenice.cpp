// Walking and measuring long vertex lines, hatching many outlines with a pattern of four
// line families through the painter canvas onto a full-HD image, and painting the kept
// hatch lines of many areas again.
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
  // The vertices step round the full turn without repeating the first one: the last angle is one
  // step short of 2π. The radius swings between 995 and 1005.
  std::vector<tVrchol> v(kVrcholuCary);
  for (int i = 0; i < kVrcholuCary; ++i) {
    const double u = 2 * std::numbers::pi * i / kVrcholuCary;
    const double r = 1000 + 5 * std::sin(i * 0.7);
    // Indexes 3, 7, 11 and so on get the flag. The count divides by 4, so the last vertex,
    // 999,999, is flagged too and has only the closing segment after it.
    v[static_cast<size_t>(i)] = {r * std::cos(u), r * std::sin(u), static_cast<Byte>(i % 4 == 3)};
  }
  return v;
}

void ProchazeniAMereni(benchmark::State& state) {
  const std::vector<tVrchol> cara = DlouhaCara();
  for (auto _ : state) {
    // Fresh accumulators in each pass, so no area, length or nearest distance carries over from
    // the pass before.
    tVypocetPlochy plocha;
    tVypocetDelky delka;
    tHledaniMinVzdalenosti nejblizsi;
    nejblizsi.Init(nullptr, 3, 1001);
    nejblizsi.AktCara = 0;
    // The same walk runs three times; only the accumulator and the matching segment callback at
    // the end differ, and the two must be changed together.
    ProjdiCaru(nullptr, &plocha, 0, 0, 0, 0, kVrcholuCary, cara.data(), 0x0008, 0, false, false, PlochaUseku);
    ProjdiCaru(nullptr, &delka, 0, 0, 0, 0, kVrcholuCary, cara.data(), 0x0008, 0, false, false, DelkaUseku);
    ProjdiCaru(nullptr, &nejblizsi, 0, 0, 0, 0, kVrcholuCary, cara.data(), 0x0008, 0, false, false,
               MinVzdalenostUseku);
    // Using all three results keeps the compiler from dropping any of the walks.
    benchmark::DoNotOptimize(plocha.DejPlochu() + delka.DejDelku() + nejblizsi.Delka);
  }
  // A vertex counts once per pass though it is walked three times, so the rate covers all three
  // measurements together.
  state.SetItemsProcessed(state.iterations() * kVrcholuCary);
}

// Random outlines centred on the image. The fixed seed gives both hatching benchmarks the same
// areas.
struct tOblasti {
  std::vector<std::vector<tBod>> Polygony;

  tOblasti() {
    std::mt19937 nahoda(20261213);
    std::uniform_real_distribution<double> x(0, kSirka), y(0, kVyska), polomer(10, 40), zvlneni(0.7, 1.0);
    for (int i = 0; i < kPocetOblasti; ++i) {
      const double sx = x(nahoda), sy = y(nahoda), r = polomer(nahoda);
      std::vector<tBod> p(kVrcholuOblasti);
      for (int k = 0; k < kVrcholuOblasti; ++k) {
        // The angle only grows, by 3.6° a vertex, so the outline never crosses itself however the
        // radius varies: with r = 20 the vertices lie 14 to 20 from the centre.
        const double u = 2 * std::numbers::pi * k / kVrcholuOblasti, rk = r * zvlneni(nahoda);
        p[static_cast<size_t>(k)] = {sx + rk * std::cos(u), sy + rk * std::sin(u)};
      }
      Polygony.push_back(std::move(p));
    }
  }
};

void SrafovaniOblasti(benchmark::State& state) {
  // A name line, then one line per family: angle, origin, offset to the next line, dashes. In the
  // third family 3,-1,0,-1 is a dash of 3, a gap, a dot and a gap.
  static const QStringList definice = {"*TVLBENCH,four families", "0, 0,0, 0,4",         "90, 0,0, 0,4, 2,-1",
                                       "45, 0,0, 0,6, 3,-1,0,-1", "135, 1,0, 0,6, 1,-2"};
  SrafovaniSeznam.NactiDefinice(&definice, "bench", 1, false);
  const tOblasti oblasti;
  // Declared before the canvas that paints on it, so it is destroyed after it.
  QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  // One object serves all the areas and meets a different outline at each call, unlike the objects
  // in PrehraniSrafovani.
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

// Areas of lawn and gravel, each keeping its hatch lines, painted again and again as a plan
// at 1:500 paints them: dashes and dots of a pixel or two.
void PrehraniSrafovani(benchmark::State& state) {
  // In the lawn each line is shifted by half a period, which staggers the blades: 0.08 + 0.786025
  // = 0.866025, twice the shift of 0.433013.
  static const QStringList definice = {"*TVLBENCH_TRAVA,lawn",
                                       "90, 0,0, 0.433013,0.25, 0.08,-0.786025",
                                       "60, 0,0, 0.25,0.433013, 0.06,-0.44",
                                       "120, 0,0, 0.25,0.433013, 0.06,-0.44",
                                       "*TVLBENCH_STERK,gravel",
                                       "0, 0,0, 0.13,0.09, 0.04,-0.16",
                                       "0, 0.07,0.045, 0.13,0.09, 0,-0.12",
                                       "0, 0.02,0.03, 0.09,0.11, 0,-0.17"};
  SrafovaniSeznam.NactiDefinice(&definice, "bench", 1, false);
  const tOblasti oblasti;
  QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  // One object per area, living through all the passes, because the kept hatch lines belong to it.
  std::vector<tSrafovaniVPudoryseObj> srafy(oblasti.Polygony.size());
  for (size_t i = 0; i < srafy.size(); ++i) {
    srafy[i].Typ = srVzor;
    srafy[i].NazevSrafy = i % 2 ? "TVLBENCH_TRAVA" : "TVLBENCH_STERK";
    // Pattern and angle both follow the index: even areas are gravel at 0° or 30°, odd ones lawn
    // at 15° or 45°.
    srafy[i].UhelSrafDeg = 15.0 * static_cast<double>(i % 4);
    srafy[i].Meritko = 20;
  }
  const auto maluj = [&] {
    obraz.fill(Qt::white);
    platno.UniCanvas->BeginDraw();
    platno.UniCanvas->VyhlazovaniNastavit(true);
    for (size_t i = 0; i < srafy.size(); ++i)
      srafy[i].VysrafujZadanouOblast(platno, kVrcholuOblasti, oblasti.Polygony[i].data(), nullptr, 0);
    platno.UniCanvas->EndDraw();
  };
  // An untimed first pass, so that the loop measures repainting and not the first making of the
  // hatch lines.
  maluj();
  for (auto _ : state) maluj();
  state.SetItemsProcessed(state.iterations() * kPocetOblasti);
}

}  // namespace

// The library chooses the number of passes and may call a function several times, so the set-up
// before each loop must bear being repeated.
BENCHMARK(ProchazeniAMereni)->Unit(benchmark::kMillisecond);
BENCHMARK(SrafovaniOblasti)->Unit(benchmark::kMillisecond);
BENCHMARK(PrehraniSrafovani)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
