// The garden constructions in one 3D frame on the software rasteriser: 1,000 m of fences
// (fences on a base wall, plain fences, palisades, low walls and trellises, 200 m each)
// and 500 pieces of furniture and play equipment.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Platno.h"
#include "constructions/Hriste.h"
#include "constructions/Mobiliar.h"
#include "constructions/ObloukProRostliny.h"
#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/TrelazHranice.h"
#include "constructions/ZahradniDoplnky.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<tPrvekPudorysu>> Zahrada() {
  std::vector<std::unique_ptr<tPrvekPudorysu>> o;
  // Five kinds of fence, each 200 m as four runs of a zigzag 50 m across.
  const auto ohrada = [&](std::unique_ptr<tLomenice> p, double y) {
    std::vector<tVrchol> v;
    for (int i = 0; i <= 4; ++i) v.push_back({i * 50.0 - 100, (i % 2) * 5.0 + y, 0});
    const Integer typ = p->DejTypCary(0);
    p->OdstranCary();
    p->VytvorCaru(static_cast<Integer>(v.size()), v.data(), typ);
    if (auto* a = dynamic_cast<tPalisada*>(p.get())) a->Changed(chVlastnosti, 0, 0);
    o.push_back(std::move(p));
  };
  ohrada(std::make_unique<tPodezdenyPlot>(nullptr), 80);
  ohrada(std::make_unique<tPlot>(nullptr), 60);
  ohrada(std::make_unique<tPalisada>(nullptr), 40);
  ohrada(std::make_unique<tZidka>(nullptr), 20);
  ohrada(std::make_unique<tTrelaz>(nullptr), 0);
  for (int i = 0; i < 500; ++i) {
    std::unique_ptr<tPrvekPudorysu> p;
    switch (i % 10) {
      case 0: p = std::make_unique<tLavicka>(nullptr); break;
      case 1: p = std::make_unique<tKos>(nullptr); break;
      case 2: p = std::make_unique<tLampa>(nullptr); break;
      case 3: p = std::make_unique<tObloukProRostliny>(nullptr); break;
      case 4: p = std::make_unique<tKolotoc>(nullptr); break;
      case 5: p = std::make_unique<tHoupacka>(nullptr); break;
      case 6: p = std::make_unique<tProlezacka>(nullptr); break;
      case 7: p = std::make_unique<tSusak>(nullptr); break;
      case 8: p = std::make_unique<tSlunecnik>(nullptr); break;
      default: p = std::make_unique<tPraporek>(nullptr); break;
    }
    p->X = (i % 25) * 8.0 - 100;
    p->Y = -(i / 25) * 6.0 - 10;
    o.push_back(std::move(p));
  }
  return o;
}

void Snimek(const tObjektOpengl& gl, tPlatno& p, const std::vector<std::unique_ptr<tPrvekPudorysu>>& prvky) {
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-110, 110, -130, 90, -300, 300);
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glRotatef(40, 1, 0, 0);
  for (const auto& prvek : prvky) prvek->Zobraz_GL(p);
  glFinish();
}

// A frame redrawn, as a view is while it is turned.
void KonstrukceSnimku(benchmark::State& state) {
  tObjektOpengl gl(1024, 768);
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  MglTexturyCache().GenTextures();
  tPlatno p;
  p.Co = tZobrazitCasti{zc3D};
  const auto prvky = Zahrada();
  Snimek(gl, p, prvky);
  for (auto _ : state) Snimek(gl, p, prvky);
  MglTexturyCache().DeleteTextures();
}
BENCHMARK(KonstrukceSnimku)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
