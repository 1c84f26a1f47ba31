// Buildings in one 3D frame on the software rasteriser: 200 buildings, each with ten
// windows and doors on its walls (houses with hipped roofs, gazebos and sheds with gable
// and rounded roofs).
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Platno.h"
#include "constructions/JinaStavba.h"
#include "constructions/Stavby.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Ten objects on the walls: windows round the sides, a door on the first.
void Objekty(tObjektyNaZdi& s, Integer aStran) {
  for (Integer i = 0; i < 10; ++i) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = i % aStran;
    o->LevyDolniX = 0.3 + (i / aStran) * 1.1;
    o->Sirka = 0.8, o->Vyska = i == 0 ? 1.9 : 0.9, o->LevyDolniY = i == 0 ? 0 : 0.9;
    o->RamSirkaVlevo = o->RamSirkaVpravo = o->RamSirkaNahore = o->RamSirkaDole = 0.05;
    o->PrickyPocetSvislych = 1, o->PrickyPocetVodorovnych = 1;
    s.Pridej(std::move(o), 0);
  }
}

std::vector<std::unique_ptr<tPrvekPudorysu>> Osada() {
  std::vector<std::unique_ptr<tPrvekPudorysu>> o;
  for (int i = 0; i < 200; ++i) {
    std::unique_ptr<tPrvekPudorysu> p;
    switch (i % 4) {
      case 0:
      case 1: {
        auto s = std::make_unique<tStavba>(nullptr);
        s->TypStrechy = static_cast<Byte>(1 + i % 2);
        Objekty(s->ObjektyNaZdi, 4);
        p = std::move(s);
        break;
      }
      case 2: {
        auto a = std::make_unique<tAltan>(nullptr);
        a->VyskaSten = 2.2;
        Objekty(a->ObjektyNaZdi, 4);
        p = std::move(a);
        break;
      }
      default: {
        auto j = std::make_unique<tJinaStavba>(nullptr);
        j->Sirka = 3, j->Delka = 5, j->Vyska1 = 2.2, j->Vyska2 = 3.2, j->Typ = static_cast<Byte>(i % 8 == 3 ? 1 : 3);
        j->Presah1 = j->Presah2 = j->PresahPodelny1 = j->PresahPodelny2 = 0.3;
        Objekty(j->ObjektyNaZdi, 4);
        p = std::move(j);
        break;
      }
    }
    p->X = (i % 20) * 10.0 - 100;
    p->Y = -(i / 20) * 10.0 + 50;
    o.push_back(std::move(p));
  }
  return o;
}

void Snimek(tPlatno& p, const std::vector<std::unique_ptr<tPrvekPudorysu>>& prvky) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-110, 110, -70, 70, -300, 300);
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glRotatef(40, 1, 0, 0);
  for (const auto& prvek : prvky) prvek->Zobraz_GL(p);
  glFinish();
}

// A frame redrawn, as a view is while it is turned.
void StavbySnimku(benchmark::State& state) {
  tObjektOpengl gl(1024, 768);
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  MglTexturyCache().GenTextures();
  tPlatno p;
  p.Co = tZobrazitCasti{zc3D};
  const auto prvky = Osada();
  Snimek(p, prvky);
  for (auto _ : state) Snimek(p, prvky);
  MglTexturyCache().DeleteTextures();
}
BENCHMARK(StavbySnimku)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
