// The 3D views of a garden on the software rasteriser: a project of 500 trees, 200 paths
// and 10 houses with the sun's shadows, one frame of the perspective and of the
// axonometry, and an export of 8000 × 6000 pixels put together from screen-sized tiles
// (its peak memory reported as the process's maximum resident size).
#include "bench/SpusteniBenchmarku.h"
#include "bench/StromyVRadach.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "constructions/Stavby.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/Koruna3D.h"
#include "elements/Cesta.h"
#include "elements/Lomenice.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "gl3d/KontextGl.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Scena3D.h"
#include "terrain3d/VelkyObraz3D.h"

#include <GL/gl.h>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// A lime of the databank the benchmark installs: 6 m tall, its crown 4 m wide.
void PripravDatabanku() {
  static QTemporaryDir slozka;
  const QString soubor = QDir(slozka.path()).filePath(QStringLiteral("Dreviny.dat"));
  ZalozDatabankuDrevin(soubor, 0);
  Dreviny = std::make_unique<tDreviny>(soubor);
  tDrevina d = PrazdnaDrevina();
  d.Cislo = 1;
  d.NastavNazevVedecky(QStringLiteral("Tilia cordata"));
  d.Cha.Typ = 1;
  d.Cha.Vyska = 600, d.Cha.Sirka = 400, d.Cha.Vek = 40;
  d.Cha.Plnost = 90;
  d.Cha.Koruna = VychoziTvarKoruny();
  for (Byte& b : d.Cha.kListy) b = 10;
  VychoziRustovaKrivka(d.Cha.Rust);
  Dreviny->WStrom(0, d);
}

// Trees in rows 5 m apart over 100 × 125 m, a path along every row and across, and a
// house in every tenth row, on a midsummer morning.
std::unique_ptr<tProjekt> Zahrada() {
  auto p = std::make_unique<tProjekt>();
  p->Vykres->AktMesic = 6;
  p->Vykres->AktDen = 21;
  p->Vykres->OblohaTyp = 0;
  p->Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  p->Vykres->OblohaBarvaBgra = 0xFF3070E0;
  p->Stiny.Akt = true;
  p->Stiny.Cas = {10, 0};
  Boolean ok = false;
  auto pridej = [&](tObjektTV* aPrvek) { p->PridejPrvek(*p->VsechnyPrvky, std::unique_ptr<tObjektTV>(aPrvek), true, ok); };
  VysadStromyVRadach(*p);
  for (int i = 0; i < 200; ++i) {
    auto* c = new tCesta(p.get());
    const Double k = (i % 100) * 1.25 - 62;
    if (i < 100)
      c->DejLomenouCaru(0).Vrcholy = {{-52, k, 0}, {48, k, 0}};
    else
      c->DejLomenouCaru(0).Vrcholy = {{k * 0.8, -62, 0}, {k * 0.8, 62, 0}};
    pridej(c);
  }
  for (int i = 0; i < 10; ++i) {
    auto* s = new tStavba(p.get());
    s->SetX(i % 2 ? 58.0 : -62.0);
    s->SetY(i * 12.0 - 55);
    pridej(s);
  }
  return p;
}

struct tScena {
  tScena() : Projekt(Zahrada()) {
    Kde.Projekt = Projekt.get();
    Kde.Meritko = 500;
    Persp.StredY = -75;
    Persp.StredZ = 12;
    Persp.SetSklonPohledu(15);
    Projekt->PrepocitejAxon(Axon);
  }
  std::unique_ptr<tProjekt> Projekt;
  tPlatno Kde;
  tParPerspektivaObj Persp;
  tParAxonometrieObj Axon;
};

void Snimek(benchmark::State& state, Boolean aPerspektiva) {
  tScena s;
  tObjektOpengl gl(1280, 720);
  if (!gl.Pripraveno()) return state.SkipWithError("no OpenGL context");
  const QRect r = gl.GlRect();
  auto snimek = [&] {
    Boolean prerusil = false;
    if (aPerspektiva)
      Prekresli_GL_Persp(*s.Projekt, s.Kde, r, r, r, s.Persp, false, prerusil, 24, nullptr, false);
    else
      Prekresli_GL_Axon(*s.Projekt, s.Kde, r, r, 0.3, r, s.Axon, false, prerusil, 24, nullptr, false);
    glFinish();
  };
  // The first frame builds the rasteriser's shaders and the crown textures.
  snimek();
  for (auto _ : state) snimek();
}

void SnimekPerspektivy(benchmark::State& state) { Snimek(state, true); }
BENCHMARK(SnimekPerspektivy)->Unit(benchmark::kMillisecond);

void SnimekAxonometrie(benchmark::State& state) { Snimek(state, false); }
BENCHMARK(SnimekAxonometrie)->Unit(benchmark::kMillisecond);

void Export8000x6000(benchmark::State& state) {
  if (!tObjektOpengl(1, 1).Pripraveno()) return state.SkipWithError("no OpenGL context");
  tScena s;
  for (auto _ : state) {
    QImage obraz(8000, 6000, QImage::Format_RGB32);
    QPainter malir(&obraz);
    VykresliVelke_GL(*s.Projekt, s.Kde, malir, 0, 0, 1, obraz.rect(), 0.3, obraz.rect(), s.Persp, false, true, nullptr,
                     {}, QSize(1920, 1080));
    malir.end();
    benchmark::DoNotOptimize(obraz.constBits());
  }
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  state.counters["maxRSS_MB"] = r.ru_maxrss / 1024.0;
}
BENCHMARK(Export8000x6000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, PripravDatabanku); }
