// Drawing a large plan through the drawing context and the painter canvas onto a
// full-HD image: culling, strokes and fills, the repaint from the cache picture, and
// what the redraw-interruption polling adds to a drawing loop.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "canvas/TvlPainterCanvas.h"
#include "platform/PreruseniVstupu.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr int kPocetUsecek = 100'000;
constexpr int kPocetPolygonu = 20'000;
constexpr int kVrcholuPolygonu = 50;
// Every odd item lies this far right of the view, so half of the plan is culled.
constexpr double kMimoPohled = 5000;

struct tUsecka {
  double x1, y1, x2, y2;
};

// A plan of short strokes (contours, grids) and small closed shapes (plants, paving),
// one world unit to the pixel; the same in every run.
struct tScena {
  std::vector<tUsecka> Usecky;
  std::vector<std::vector<tDoublePoint>> Polygony;
  std::vector<TColor> Barvy;

  tScena() {
    std::mt19937 nahoda(20261213);
    std::uniform_real_distribution<double> x(0, kSirka), y(0, kVyska), uhel(0, 2 * std::numbers::pi),
        delka(5, 40), polomer(5, 25), zvlneni(0.7, 1.0);
    Usecky.reserve(kPocetUsecek);
    for (int i = 0; i < kPocetUsecek; ++i) {
      const double x1 = x(nahoda) + (i % 2 ? kMimoPohled : 0), y1 = y(nahoda);
      const double u = uhel(nahoda), d = delka(nahoda);
      Usecky.push_back({x1, y1, x1 + d * std::cos(u), y1 + d * std::sin(u)});
    }
    Polygony.reserve(kPocetPolygonu);
    for (int i = 0; i < kPocetPolygonu; ++i) {
      const double sx = x(nahoda) + (i % 2 ? kMimoPohled : 0), sy = y(nahoda), r = polomer(nahoda);
      std::vector<tDoublePoint> p(kVrcholuPolygonu);
      for (int k = 0; k < kVrcholuPolygonu; ++k) {
        const double u = 2 * std::numbers::pi * k / kVrcholuPolygonu, rk = r * zvlneni(nahoda);
        p[static_cast<size_t>(k)] = {sx + rk * std::cos(u), sy + rk * std::sin(u)};
      }
      Polygony.push_back(std::move(p));
      Barvy.push_back(static_cast<TColor>(nahoda() & 0xFFFFFF));
    }
  }
};

const tScena& Scena() {
  static const tScena s;
  return s;
}

// A context drawing onto a full-HD image, as a plan view has it.
struct tPohled {
  QImage Obraz{kSirka, kVyska, QImage::Format_ARGB32_Premultiplied};
  tPlatno Platno;
  tTvlPainterCanvas* Canvas;

  tPohled() {
    Obraz.fill(Qt::white);
    Platno.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    Canvas = static_cast<tTvlPainterCanvas*>(Platno.UniCanvas);
  }
};

void KresliUsecky(tUniCanvas& c, const tScena& s) {
  c.XXPen.SetWidth(1);
  for (size_t i = 0; i < s.Usecky.size(); ++i) {
    // A new element (and so a new pen colour) every hundred strokes.
    if (i % 100 == 0) c.XXPen.SetColor(s.Barvy[i / 100 % s.Barvy.size()]);
    const tUsecka& u = s.Usecky[i];
    c.Line(u.x1, u.y1, u.x2, u.y2);
  }
}

void KresliPolygon(tUniCanvas& c, const tScena& s, size_t i) {
  c.Brush.SetColor(s.Barvy[i]);
  c.Polygon(s.Polygony[i].data(), kVrcholuPolygonu);
}

enum tCastPlanu { cpUsecky = 1, cpPolygony = 2, cpCely = 3 };

void KresliPlan(tUniCanvas& c, const tScena& s, int aCasti = cpCely) {
  c.Clear(0xFFFFFFFF);
  if (aCasti & cpUsecky) KresliUsecky(c, s);
  c.XXPen.SetColor(0);
  if (aCasti & cpPolygony)
    for (size_t i = 0; i < s.Polygony.size(); ++i) KresliPolygon(c, s, i);
}

// The whole plan (3), and its strokes (1) and shapes (2) alone to see where time goes;
// the second argument is the antialiasing of 2D views (on by default in the configuration).
void KresleniPlanu(benchmark::State& state) {
  const tScena& s = Scena();
  const int casti = static_cast<int>(state.range(0));
  tPohled p;
  p.Canvas->VyhlazovaniNastavit(state.range(1) != 0);
  for (auto _ : state) {
    p.Canvas->BeginDraw();
    KresliPlan(*p.Canvas, s, casti);
    p.Canvas->EndDraw();
  }
}

// The view shows its last picture again (a window uncovered, a cursor moved) without
// drawing the plan.
void PrekresleniZCache(benchmark::State& state) {
  tPohled p;
  p.Canvas->BeginDraw();
  p.Canvas->SetTargetToCache();
  KresliPlan(*p.Canvas, Scena());
  p.Canvas->SetTargetToMain();
  p.Canvas->EndDraw();
  for (auto _ : state) {
    p.Canvas->BeginDraw();
    p.Canvas->DrawCacheBitmap();
    p.Canvas->EndDraw();
  }
}

// What one poll costs, timed over many so that reading the clock does not count.
double NanosekundNaTest() {
  constexpr int kPocet = 10'000'000;
  const uint64_t znacka = ZnackaVstupu();
  Boolean preruseno = false;
  const auto zacatek = std::chrono::steady_clock::now();
  for (int i = 0; i < kPocet; ++i) benchmark::DoNotOptimize(ZjistiPreruseniKresleni(znacka, preruseno));
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - zacatek).count() /
         kPocet;
}

// The polygon loop of a redraw through the canvas, polling as a redraw does; the share
// of the polls is their count times the cost of one over the time of a pass (timing the
// loop with and without them only measures the machine's noise).
void TestPreruseniVeSmycce(benchmark::State& state) {
  const tScena& s = Scena();
  tPohled p;
  const Integer maska = DejMaskuTestuPreruseni(kPocetPolygonu);
  int64_t testu = 0;
  std::chrono::steady_clock::duration doba{};
  for (auto _ : state) {
    const auto zacatek = std::chrono::steady_clock::now();
    p.Canvas->BeginDraw();
    p.Canvas->Clear(0xFFFFFFFF);
    const uint64_t znacka = ZnackaVstupu();
    Boolean preruseno = false;
    for (size_t i = 0; i < s.Polygony.size(); ++i) {
      KresliPolygon(*p.Canvas, s, i);
      if ((static_cast<Integer>(i) & maska) == 0) {
        ++testu;
        if (ZjistiPreruseniKresleni(znacka, preruseno)) break;
      }
    }
    benchmark::DoNotOptimize(preruseno);
    p.Canvas->EndDraw();
    doba += std::chrono::steady_clock::now() - zacatek;
  }
  const double nsNaTest = NanosekundNaTest();
  state.counters["testu_na_pruchod"] = static_cast<double>(testu) / static_cast<double>(state.iterations());
  state.counters["ns_na_test"] = nsNaTest;
  state.counters["podil_testu_procent"] =
      static_cast<double>(testu) * nsNaTest * 100 / std::chrono::duration<double, std::nano>(doba).count();
}

}  // namespace

BENCHMARK(KresleniPlanu)
    ->ArgsProduct({{cpCely, cpUsecky, cpPolygony}, {1, 0}})
    ->ArgNames({"casti", "vyhlazovani"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniZCache)->Unit(benchmark::kMillisecond);
BENCHMARK(TestPreruseniVeSmycce)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, ZapniSledovaniVstupu); }
