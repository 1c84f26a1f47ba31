// Plantings in 3D on the software rasteriser: a frame of 2,000 shaded crowns of one
// taxon sharing their texture and compiled drawing, as a large group or avenue draws
// them, and the same crowns each drawn on its own.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Platno.h"
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/Koruna3D.h"
#include "gl3d/KontextGl.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

namespace {

tDrevina Lipa() {
  tDrevina d = PrazdnaDrevina();
  d.Cha.Koruna = VychoziTvarKoruny();
  for (Byte& b : d.Cha.kListy) b = 10;
  d.Cha.Plnost = 80;
  return d;
}

// 2,000 crowns 6 m tall on a 512² frame with depth, seen from above at an angle.
void KresliKoruny(benchmark::State& state, const tObjektOpengl& gl, tPlatno& p, Boolean aSdilet) {
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  static const tDrevina d = Lipa();
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-120, 120, -120, 120, -400, 400);
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glRotatef(30, 1, 0, 0);
  if (aSdilet) ZapniSdilenouTexturuKoruny();
  for (int i = 0; i < 2000; ++i) {
    glPushMatrix();
    glTranslated((i % 50) * 4.0 - 100, 0, -(i / 50) * 4.0 + 80);
    KresliKorunu_GL(p, d.Cha.Koruna, 6, 2, 6, d, tVolbyKoruny{});
    glPopMatrix();
  }
  if (aSdilet) VypniSdilenouTexturuKoruny();
  glFinish();
}

void StinovaneKorunySdilene(benchmark::State& state) {
  tObjektOpengl gl(512, 512);
  tPlatno p;
  KresliKoruny(state, gl, p, true);
  for (auto _ : state) KresliKoruny(state, gl, p, true);
}
BENCHMARK(StinovaneKorunySdilene)->Unit(benchmark::kMillisecond);

void StinovaneKorunyJednotlive(benchmark::State& state) {
  tObjektOpengl gl(512, 512);
  tPlatno p;
  KresliKoruny(state, gl, p, false);
  for (auto _ : state) KresliKoruny(state, gl, p, false);
}
BENCHMARK(StinovaneKorunyJednotlive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
