// Terrain models: height queries over a large network without a triangle hint, the
// automatic joining of random points, moving one point of a joined model, the import of
// a large point list with its lines, and the redraw of a terrain window.
#include "bench/SpusteniBenchmarku.h"
#include "core/Nahoda.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/ImportBodu.h"
#include "terrain3d/PropojeniBodu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <QImage>
#ifdef TVL_S_CGAL
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif
#include <benchmark/benchmark.h>
#include <cmath>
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

// Random points and one line between the first two, as the joining starts from.
tTeren* NahodneBody(tProjekt& pr, Integer aPocet) {
  auto* t = static_cast<tTeren*>(pr.Teren->Pridej(std::make_unique<tTeren>(&pr)));
  tGeneratorNahody nahoda(9);
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < aPocet; ++i)
    body.push_back(PridejBod(pr, *t, nahoda.Random() * 100, nahoda.Random() * 100, nahoda.Random() * 5));
  auto u = std::make_unique<tUseckaTerenu>(&pr);
  u->b1 = body[0]->IdPrvku();
  u->b2 = body[1]->IdPrvku();
  u->SetIdPrvku(t->Prvky->DejVolneIdPrvku());
  auto* prvni = static_cast<tUseckaTerenu*>(t->Prvky->Pridej(std::move(u)));
  body[0]->PridejUseckuDoSeznamu(prvni->IdPrvku(), true);
  body[1]->PridejUseckuDoSeznamu(prvni->IdPrvku(), true);
  return t;
}

void Propoj(tProjekt& pr, tTeren& t) {
  PropojVsechnyBody(
      pr, nullptr, t, [](Integer, Integer, tVolbyPropojeni&) { return true; }, [] { return false; });
}

void PropojeniNahodnychBodu(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tProjekt pr;
    tTeren* t = NahodneBody(pr, static_cast<Integer>(state.range(0)));
    state.ResumeTiming();
    Propoj(pr, *t);
    Integer trojuhelniku = 0;
    for (Integer i = 0; i < t->Prvky->GetCount(); ++i)
      trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(t->Prvky->GetItem(i)) != nullptr;
    state.counters["trojuhelniku"] = trojuhelniku;
  }
}
BENCHMARK(PropojeniNahodnychBodu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef TVL_S_CGAL
// For comparison: CGAL's Delaunay triangulation of the same random points.
void DelaunayCgal(benchmark::State& state) {
  using tJadro = CGAL::Exact_predicates_inexact_constructions_kernel;
  std::vector<tJadro::Point_2> body;
  tGeneratorNahody nahoda(9);
  for (Integer i = 0; i < state.range(0); ++i) {
    const Double x = nahoda.Random() * 100, y = nahoda.Random() * 100;
    nahoda.Random();
    body.emplace_back(x, y);
  }
  for (auto _ : state) {
    CGAL::Delaunay_triangulation_2<tJadro> t(body.begin(), body.end());
    state.counters["trojuhelniku"] = static_cast<double>(t.number_of_faces());
  }
}
BENCHMARK(DelaunayCgal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
#endif

// A point of a joined model of 10,000 moved a little there and back: its lines and
// triangles are checked and mended each time.
void PresunJednohoBodu(benchmark::State& state) {
  tProjekt pr;
  tTeren* t = NahodneBody(pr, 10'000);
  Propoj(pr, *t);
  tBodTerenu* bod = nullptr;
  for (Integer i = 0; i < t->Prvky->GetCount() && !bod; ++i) bod = dynamic_cast<tBodTerenu*>(t->Prvky->GetItem(i));
  Double krok = 0.001;
  for (auto _ : state) {
    bod->X += krok;
    bod->Changed(chPresun, krok, 0);
    krok = -krok;
  }
}
BENCHMARK(PresunJednohoBodu)->Unit(benchmark::kMillisecond);

// 100,000 surveyed points on a grid of 400 x 250 m and 20,000 lines along its rows.
void ImportVelkehoSouboru(benchmark::State& state) {
  std::vector<tJtskBodObj> body;
  std::vector<tJtskSpojniceObj> spojnice;
  for (Integer j = 0; j < 250; ++j)
    for (Integer i = 0; i < 400; ++i) {
      const Integer n = j * 400 + i + 1;
      body.push_back({static_cast<Double>(n), static_cast<Double>(j), static_cast<Double>(i),
                      300 + std::sin(i * 0.05) + std::cos(j * 0.07), {}});
      if (i % 5 < 4 && spojnice.size() < 20'000) spojnice.push_back({n, n + 1});
    }
  for (auto _ : state) {
    state.PauseTiming();
    auto pr = std::make_unique<tProjekt>();
    auto* t = static_cast<tTeren*>(pr->Teren->Pridej(std::make_unique<tTeren>(pr.get())));
    state.ResumeTiming();
    tVolbyImportuBodu volby;
    volby.PosunVyska = 300;
    ImportujBody(*pr, nullptr, *t, body, spojnice, volby, [](const tJtskBodObj& b, Double& x, Double& y) {
      x = b.y;
      y = b.x;
      return true;
    });
    state.PauseTiming();
    state.counters["bodu"] = t->Prvky->GetCount();
    pr.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(ImportVelkehoSouboru)->Unit(benchmark::kMillisecond)->Iterations(1);

// A terrain window of full-HD showing 51,200 triangles with their height colours and
// contours every 0.1 m.
void PrekresleniTerenu(benchmark::State& state) {
  tProjekt pr;
  tTeren* t = Mrizka(pr, 160);
  for (Integer i = 0; i < t->Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(t->Prvky->GetItem(i))) b->Z = 3 * std::sin(b->X * 0.07) * std::cos(b->Y * 0.05);
  t->KrokVrstevnic = 0.1;
  t->Zobrazit2D.ZobrazitVrstevnice = true;
  t->Zobrazit2D.ZobrazitBody = t->Zobrazit2D.ZobrazitUsecky = false;
  t->ZjistiMeze();
  t->Inicializace(&pr);
  QImage obraz(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  tPlatno kde;
  kde.PripravProPainter(&obraz, obraz.rect(), true, false);
  kde.Projekt = &pr;
  // 160 m across the width of the picture.
  kde.fKX = 1920.0 / 160;
  kde.fKY = -kde.fKX;
  kde.TransPrjXy(0, 1080, kde.LimX1, kde.LimY1);
  kde.TransPrjXy(1920, 0, kde.LimX2, kde.LimY2);
  kde.SpocitejTloustkyCar(false, 100);
  for (auto _ : state) {
    tUniCanvas& c = *kde.UniCanvas;
    c.BeginDraw();
    c.Clear(0xFFFFFFFF);
    c.DeleteCache();
    Boolean prerusil = false;
    PrekresliTerenNove(pr, &kde, coPrazdnaPlocha, obraz.rect(), t, false, prerusil, nullptr, false, false, 100, false,
                       true);
    c.EndDraw();
  }
}
BENCHMARK(PrekresleniTerenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
