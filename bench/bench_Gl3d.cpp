// The 3D helpers on the software rasteriser: a frame of many boxes and cylinders, a
// large polygon with holes through the tessellator, the colour adjustment of a large
// texture and the straight skeleton of a star of many points.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "core/HsvUtil.h"
#include "gl3d/Kostra.h"
#include "gl3d/KontextGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// 5,000 boxes and 2,000 cylinders on a 512² frame with depth.
void KresliTelesa(benchmark::State& state, const tObjektOpengl& gl, const tPlatno& p) {
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-60, 60, -10, 110, -200, 200);
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glRotatef(30, 1, 0, 0);
  for (int i = 0; i < 5000; ++i) {
    const double x = i % 100 - 50, y = i / 100 * 2.0;
    KresliKvadr(p, x, y, x + 0.8, y, x + 0.8, y + 0.8, x, y + 0.8, true, 0, 0.5, 0.5, 0, 1, 2, 3, 0, false, 0, false);
  }
  for (int i = 0; i < 2000; ++i) {
    glPushMatrix();
    glTranslated(i % 50 - 25, 0, -(i / 50) * 2.0);
    KresliValec(p, 0.3, 0.3, 2, false, false, 12, 1);
    glPopMatrix();
  }
  glFinish();
}

// A frame redrawn, as a view is while it is turned.
void TelesaSnimku(benchmark::State& state) {
  tObjektOpengl gl(512, 512);
  tPlatno p;
  // The first frame of a context also compiles the rasteriser's shaders; it is measured below.
  KresliTelesa(state, gl, p);
  for (auto _ : state) KresliTelesa(state, gl, p);
}
BENCHMARK(TelesaSnimku)->Unit(benchmark::kMillisecond);

// A view opened: a new context and its first frame.
void TelesaPrvnihoSnimku(benchmark::State& state) {
  tPlatno p;
  for (auto _ : state) {
    tObjektOpengl gl(512, 512);
    KresliTelesa(state, gl, p);
  }
}
BENCHMARK(TelesaPrvnihoSnimku)->Unit(benchmark::kMillisecond);

void TeselaceSDirami(benchmark::State& state) {
  tObjektOpengl gl(256, 256);
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  tPlatno p;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-110, 110, -110, 110, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  // An outline of 7,500 points and 50 square holes of 50 points each.
  tmglDynAxyz_D obrys;
  for (int i = 0; i < 7500; ++i) {
    const double a = 2 * M_PI * i / 7500, r = 100 + 3 * std::sin(40 * a);
    obrys.LineToXZ(r * std::cos(a), -r * std::sin(a));
  }
  std::vector<tmglDynAxyz_D> diry(50);
  for (int d = 0; d < 50; ++d) {
    const double cx = (d % 10) * 14 - 63, cy = (d / 10) * 14 - 28;
    for (int i = 0; i < 50; ++i) {
      const double a = 2 * M_PI * i / 50;
      diry[size_t(d)].LineToXZ(cx + 5 * std::cos(a), cy + 5 * std::sin(a));
    }
  }
  std::vector<const tmglDynAxyz_D*> ukazatele;
  for (const auto& d : diry) ukazatele.push_back(&d);
  for (auto _ : state) {
    KresliPolygonTeselaci(p, obrys, {0, 1, 0}, ukazatele, false);
    glFinish();
  }
}
BENCHMARK(TeselaceSDirami)->Unit(benchmark::kMillisecond);

void HsvTextury(benchmark::State& state) {
  QImage o(2048, 2048, QImage::Format_RGB888);
  for (int y = 0; y < 2048; ++y)
    for (int x = 0; x < 2048; ++x) o.scanLine(y)[3 * x] = uint8_t(x ^ y), o.scanLine(y)[3 * x + 1] = uint8_t(x), o.scanLine(y)[3 * x + 2] = uint8_t(y);
  for (auto _ : state) {
    QImage k = o.copy();
    UpravHsvBitmapy(k, 20, -10, 15);
    benchmark::DoNotOptimize(k.constBits());
  }
}
BENCHMARK(HsvTextury)->Unit(benchmark::kMillisecond);

void KostraHvezdy(benchmark::State& state) {
  const int n = int(state.range(0));
  for (auto _ : state) {
    tKostraSLAV s;
    tKostraLAV* k = s.AddLAV(std::make_unique<tKostraLAV>());
    for (int i = 0; i < n; ++i) {
      const double a = 2 * M_PI * i / n, r = i % 2 ? 60 : 100;
      k->AddPoint(r * std::cos(a), r * std::sin(a));
    }
    tKostraSkeleton kostra;
    s.SestavSkeleton(kostra);
    benchmark::DoNotOptimize(kostra.Count());
  }
}
BENCHMARK(KostraHvezdy)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
