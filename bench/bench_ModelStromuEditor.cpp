// The tree model tools: one preview frame of the model editor with its foliage (the
// default model, 800 × 600 on the software renderer), and the batch preparation growing
// 16 individuals on 8 threads and on 1, with the longest wait of its 50 ms timer.
#include "bench/SpusteniBenchmarku.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuForm.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelStromuPripravaForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

tDrevina StromProMereni(Word aCislo) {
  tDrevina d = PrazdnaDrevina();
  d.TypPolozky = tpDrevina;
  d.Cislo = aCislo;
  d.NastavNazevVedecky(QStringLiteral("Tilia %1").arg(aCislo));
  d.Cha.Vyska = 1200;
  d.Cha.Sirka = 900;
  d.Cha.Vek = 80;
  d.Cha.Koruna = {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};
  d.Cha.Kura = 136;
  for (int i = 0; i < 10; ++i) d.Cha.Rust[i] = static_cast<Byte>(10 * (i + 1));
  return d;
}

void SnimekEditoruSOlistenim(benchmark::State& state) {
  QTemporaryDir slozka;
  SlozkaDat = slozka.path() + u'/';
  const tDrevina d = StromProMereni(1);
  TModelStromuForm f;
  f.Nastav(&d);
  f.aZobrazitOlisteni->setChecked(true);
  f.tmObnovTimer();
  if (!f.AktModelJedinec->JeZadany()) {
    state.SkipWithError("no tree grown");
    return;
  }
  if (f.VykresliSnimek(QSize(800, 600)).isNull()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(f.VykresliSnimek(QSize(800, 600)));
  state.counters["model_ms"] = f.eCasVykresleni->text().replace(u',', u'.').toDouble();
}
BENCHMARK(SnimekEditoruSOlistenim)->Unit(benchmark::kMillisecond)->UseRealTime();

// 16 woody plants, each with a model of its own, in a data folder of the run.
struct tDatabankaModelu {
  QTemporaryDir Slozka;
  tDatabankaModelu() {
    SlozkaDat = Slozka.path() + u'/';
    QDir().mkpath(SlozkaDat + QStringLiteral("Modely01"));
    const QString soubor = SlozkaDat + QStringLiteral("Dreviny.dat");
    ZalozDatabankuDrevin(soubor, 0);
    Dreviny = std::make_unique<tDreviny>(soubor);
    for (Word i = 0; i < 16; ++i) {
      const tDrevina d = StromProMereni(static_cast<Word>(100 + i));
      Dreviny->WStrom(i, d);
      // The default model, each a little apart so that no two individuals are alike.
      tModelStromuDefinice m;
      m.SetAtraktoryPocet(1000 + i);
      m.UlozDoSouboru(SlozkaDat + QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(d));
    }
  }
  ~tDatabankaModelu() { Dreviny.reset(); }
};

void SestnactJedincu(benchmark::State& state) {
  const tDatabankaModelu databanka;
  double nejdelsiMezera = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QDir(SlozkaDat + QStringLiteral("Modely-c")).removeRecursively();
    TModelStromuPripravaForm f(nullptr, static_cast<int>(state.range(0)));
    f.VolneMisto = [] { return qint64(1) << 40; };
    QElapsedTimer mezera;
    QObject::connect(f.tminfo, &QTimer::timeout, &f, [&] {
      nejdelsiMezera = std::max(nejdelsiMezera, double(mezera.restart()));
    });
    state.ResumeTiming();
    mezera.start();
    f.aStartExecute();
    // Sleeps between events as the program's event loop does: polling would keep a core
    // the workers need.
    while (f.NejakeVlaknoBezi()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (f.PocetNovych != 16) state.SkipWithError("not 16 individuals");
  }
  state.counters["timer_max_ms"] = nejdelsiMezera;
}
BENCHMARK(SestnactJedincu)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
