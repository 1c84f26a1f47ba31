// Terrain models: height queries over a large network without a triangle hint, the
// automatic joining of random points, moving one point of a joined model, the import of
// a large point list with its lines, cut and fill of two models, a long cross-section,
// and the redraw of a terrain window.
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
#include "terrain3d/TerenPrurez.h"
#include "terrain3d/TerenVykopy.h"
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
tTeren* NahodneBody(tProjekt& pr, Integer aPocet, Integer aSeminko = 9) {
  auto* t = static_cast<tTeren*>(pr.Teren->Pridej(std::make_unique<tTeren>(&pr)));
  tGeneratorNahody nahoda(aSeminko);
  std::vector<tBodTerenu*> body;
  // x, y and z in this order: CGAL below and the joining's golden files take the same.
  for (Integer i = 0; i < aPocet; ++i) {
    const Double x = nahoda.Random() * 100, y = nahoda.Random() * 100;
    body.push_back(PridejBod(pr, *t, x, y, nahoda.Random() * 5));
  }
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
BENCHMARK(PropojeniNahodnychBodu)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
BENCHMARK(DelaunayCgal)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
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

// The ground as surveyed and as designed, each 10,000 random points over 100 x 100 m
// joined: gentle waves, and the design with a mound, a pond and a slope across.
struct tDvaSpojeneModely {
  tProjekt Pr;
  tTeren *Vychozi, *Novy;
  tDvaSpojeneModely() : Vychozi(NahodneBody(Pr, 10'000, 9)), Novy(NahodneBody(Pr, 10'000, 21)) {
    const auto vlny = [](Double x, Double y) { return 2 * std::sin(x / 15) * std::cos(y / 20); };
    const auto kopec = [](Double x, Double y, Double cx, Double cy) {
      return std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / 150);
    };
    for (tTeren* t : {Vychozi, Novy}) {
      for (Integer i = 0; i < t->Prvky->GetCount(); ++i)
        if (auto* b = dynamic_cast<tBodTerenu*>(t->Prvky->GetItem(i)))
          b->Z = vlny(b->X, b->Y) + (t == Novy ? 1.5 * kopec(b->X, b->Y, 30, 60) - 2 * kopec(b->X, b->Y, 70, 30) +
                                                     0.01 * (b->X - 50)
                                               : 0);
      Propoj(Pr, *t);
    }
  }
};

tDvaSpojeneModely& DvaSpojeneModely() {
  static tDvaSpojeneModely m;
  return m;
}

void VypocetVykopu(benchmark::State& state) {
  tDvaSpojeneModely& m = DvaSpojeneModely();
  for (auto _ : state) {
    ++m.Pr.CisloPosledniOperace;
    m.Novy->Vykopy->Priprav(m.Pr);
    state.counters["klinu"] = m.Novy->Vykopy->Count();
  }
}
BENCHMARK(VypocetVykopu)->Unit(benchmark::kMillisecond);

// Drawing and the status line ask again and again while nothing changes.
void OpakovanePripraveniVykopu(benchmark::State& state) {
  tDvaSpojeneModely& m = DvaSpojeneModely();
  m.Novy->Vykopy->Priprav(m.Pr);
  for (auto _ : state) m.Novy->Vykopy->Priprav(m.Pr);
}
BENCHMARK(OpakovanePripraveniVykopu)->Unit(benchmark::kMicrosecond);

// A full-HD picture of a canvas spanning aSirka metres across its width.
struct tObrazFullHd {
  QImage Obraz{1920, 1080, QImage::Format_ARGB32_Premultiplied};
  tPlatno Kde;
  tObrazFullHd(tProjekt& pr, Double aSirka) {
    Kde.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    Kde.Projekt = &pr;
    Kde.fKX = 1920.0 / aSirka;
    Kde.fKY = -Kde.fKX;
    Kde.TransPrjXy(0, 1080, Kde.LimX1, Kde.LimY1);
    Kde.TransPrjXy(1920, 0, Kde.LimX2, Kde.LimY2);
    Kde.SpocitejTloustkyCar(false, 100);
  }
  void PrekresliTeren(tProjekt& pr, tTeren* t) {
    tUniCanvas& c = *Kde.UniCanvas;
    c.BeginDraw();
    c.Clear(0xFFFFFFFF);
    c.DeleteCache();
    Boolean prerusil = false;
    PrekresliTerenNove(pr, &Kde, coPrazdnaPlocha, Obraz.rect(), t, false, prerusil, nullptr, false, false, 100, false,
                       true);
    c.EndDraw();
  }
};

// The cut and fill of the two models in a full-HD terrain window, areas and lines.
void KresleniVykopu(benchmark::State& state) {
  tDvaSpojeneModely& m = DvaSpojeneModely();
  tTerenZobrazit& z = m.Novy->Zobrazit2D;
  z.ZobrazitBody = z.ZobrazitUsecky = z.ZobrazitPrechody = false;
  z.ZobrazitVykopy = true;
  m.Novy->KrokCarVykopu = state.range(0) / 100.0;
  m.Novy->Vykopy->Priprav(m.Pr);
  tObrazFullHd obraz(m.Pr, 100);
  for (auto _ : state) obraz.PrekresliTeren(m.Pr, m.Novy);
}
BENCHMARK(KresleniVykopu)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// A section line of 50 segments zigzagging over 20,000 triangles, cut into its parts and
// drawn with its table as a print layout draws it, 200 mm across a full-HD picture. With
// argument 0 the defaults' fixed scales make the section about 15 m long, so the picture
// shows its start as a zoomed layout window does; with 1 the section fits 180 mm and
// every one of its labels lands in the picture.
void PrurezPadesatiUseku(benchmark::State& state) {
  tProjekt pr;
  tTeren* t = Mrizka(pr, 100);
  tObrazFullHd obraz(pr, 200);
  tTerenPrurezParametryZobrazeni parametry;
  parametry.PevneMeritkoDelka = state.range(0) == 0;
  const auto prurez = [&] {
    tTerenPrurezCely p(t);
    Double pozice = 0;
    for (Integer i = 0; i < 50; ++i) {
      const Double x1 = 1 + 1.96 * i, x2 = x1 + 1.96;
      const Double y1 = i % 2 ? 80 : 20, y2 = i % 2 ? 20 : 80;
      pozice += p.PridejSegment(i, pozice, x1, y1, x2, y2)->fDelka;
    }
    p.Casti().Serad();
    p.Casti().SpojStejneSklony();
    tUniCanvas& c = *obraz.Kde.UniCanvas;
    c.BeginDraw();
    c.Clear(0xFFFFFFFF);
    Double sirka = 0, vyska = 0;
    p.Zobraz(obraz.Kde, 10, 100, 190, 10, parametry, 0xFFFFFFFF, QStringLiteral("A"), sirka, vyska);
    c.EndDraw();
    return p.Casti().size();
  };
  // The fonts are read once a run, before the first drawing.
  prurez();
  for (auto _ : state) state.counters["casti"] = static_cast<double>(prurez());
}
BENCHMARK(PrurezPadesatiUseku)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
  // 160 m across the width of the picture.
  tObrazFullHd obraz(pr, 160);
  for (auto _ : state) obraz.PrekresliTeren(pr, t);
}
BENCHMARK(PrekresleniTerenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
