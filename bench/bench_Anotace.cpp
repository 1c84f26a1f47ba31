// A plan at 1 : 500 labelled as designers do: 5,000 free texts and 2,000 dimensions in
// view on a full-HD image, redrawn from the bottom.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/CastiObrazu.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/KotaVykresu.h"
#include "elements/TovarnaPrvku.h"
#include "elements/VolnyText.h"
#include "platform/PreruseniVstupu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <numbers>
#include <random>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
// 1 : 500 at 96 dots per inch: a metre is 2 mm, 7.56 pixels.
constexpr double kPixeluNaMetr = 96 / 25.4 * 2;

// The seed is fixed, so each run draws the same plan. Positions cover the image's own extent,
// about 254 × 143 m, and ids run on from the texts to the dimensions without repeating.
void NaplnProjekt(tProjekt& aProjekt, int aTextu, int aKot) {
  std::mt19937 nahoda(20261214);
  std::uniform_real_distribution<double> x(0, kSirka / kPixeluNaMetr), y(0, kVyska / kPixeluNaMetr), uhel(0, 0.5),
      delka(2, 12);
  tPrvky& plan = *aProjekt.VsechnyPrvky;
  int id = 0;
  for (int i = 0; i < aTextu; ++i) {
    auto* t = new tVolnyText(&aProjekt);
    t->X = x(nahoda);
    t->Y = y(nahoda);
    // Only every fourth text draws an angle from the generator, so changing this condition also
    // shifts the positions of everything made afterwards.
    t->Uhel = i % 4 == 0 ? uhel(nahoda) : 0;
    t->MaxSirka = 8;
    t->MaxVyska = 2.5;
    // Every third text has two lines, so both single-line and multi-line layout are measured.
    t->Text = i % 3 == 0 ? QStringLiteral("Žlutý kůň\r\n%1 ks").arg(i) : QStringLiteral("Břečťan %1").arg(i);
    t->SetIdPrvku(++id);
    plan.Add(t, true);
  }
  for (int i = 0; i < aKot; ++i) {
    auto* k = new tKotaVykresu(&aProjekt);
    k->X = x(nahoda);
    k->Y = y(nahoda);
    k->Uhel = uhel(nahoda) * 6;
    const double d = delka(nahoda);
    // The measured points lie evenly about the element's origin and are numbered from 1: a length
    // of 10 gives -5 and 5.
    k->BodyKoty[1] = {-d / 2, 0};
    k->BodyKoty[2] = {d / 2, 0};
    k->SetIdPrvku(++id);
    plan.Add(k, true);
  }
}

void PrekresleniPopisu(benchmark::State& state) {
  QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  tProjekt projekt;
  NaplnProjekt(projekt, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  obraz.fill(Qt::white);
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.Projekt = &projekt;
  platno.fKX = kPixeluNaMetr;
  // Image rows grow downwards and project y upwards, hence the negative factor.
  platno.fKY = -kPixeluNaMetr;
  // The bottom left pixel gives the lower limits and the top right one the upper limits. Both
  // factors must be set before this conversion.
  platno.TransPrjXy(0, kVyska, platno.LimX1, platno.LimY1);
  platno.TransPrjXy(kSirka, 0, platno.LimX2, platno.LimY2);
  platno.SpocitejTloustkyCar(false, 500);
  for (auto _ : state) {
    tUniCanvas& c = *platno.UniCanvas;
    // Without dropping the cache, later rounds could reuse earlier drawing instead of doing the
    // whole work again.
    c.DeleteCache();
    c.BeginDraw();
    c.Clear(0xFFFFFFFF);
    Boolean prerusil = false;
    projekt.PrekresliNove(&platno, coPrazdnaPlocha, obraz.rect(), false, prerusil, nullptr, false, false, 500, false, true);
    c.EndDraw();
  }
  // Texts and dimensions count alike, 7,000 items a round.
  state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}

}  // namespace

BENCHMARK(PrekresleniPopisu)->Args({5'000, 2'000})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The preparation runs once the Qt application exists and before the first benchmark, so the
  // element factory is set before a project is built.
  return SpustBenchmarky(argc, argv, [] {
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    ZapniSledovaniVstupu();
  });
}
