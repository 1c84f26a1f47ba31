// Opening and sorting a full plant databank of 6000 records, and matching 5000 names of
// an inventory list against it.
#include "bench/PlnaDatabanka.h"
#include "bench/SpusteniBenchmarku.h"
#include "databanks/Dreviny.h"
#include "databanks/PodobnostNazvu.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int kNazvuInventare = 5000;

// Names as inventory lists spell them: upper case, abbreviated genera, variety markers
// and authors, quotes of other kinds, and a fifth of names the databank lacks.
std::vector<QString> NazvyInventare() {
  std::mt19937 nahoda(20261213);
  std::uniform_int_distribution<int> rostlina(0, kRostlin - 1), zpusob(0, 4);
  std::vector<QString> nazvy;
  for (int i = 0; i < kNazvuInventare; ++i) {
    QString n = NazevRostliny(rostlina(nahoda));
    switch (zpusob(nahoda)) {
      case 0: n = n.toUpper(); break;
      case 1: n = n.left(1) + QStringLiteral(". ") + n.mid(n.indexOf(u' ') + 1); break;
      case 2: n += QStringLiteral(" (L.)"); break;
      case 3: n.replace(u'\'', QChar(0xB4)); break;
      default: n = QStringLiteral("Nonexistia ") + n; break;
    }
    nazvy.push_back(n);
  }
  return nazvy;
}

void OtevreniASerazeni(benchmark::State& state) {
  QTemporaryDir slozka;
  const QString soubor = ZalozPlnouDatabanku(slozka.path());
  for (auto _ : state) {
    tDreviny dreviny(soubor);
    benchmark::DoNotOptimize(dreviny.LatKey[0]);
  }
  state.SetItemsProcessed(state.iterations() * kRostlin);
}

void PrirazeniNazvuInventare(benchmark::State& state) {
  QTemporaryDir slozka;
  tDreviny dreviny(ZalozPlnouDatabanku(slozka.path()));
  const std::vector<QString> nazvy = NazvyInventare();
  int nalezeno = 0;
  for (auto _ : state) {
    tHledaniPodobnychDrevin hledani(dreviny);
    nalezeno = 0;
    for (const QString& n : nazvy) nalezeno += hledani.NajdiNejpodobnejsi(n) >= 0;
    benchmark::DoNotOptimize(nalezeno);
  }
  state.counters["nalezeno"] = nalezeno;
  state.SetItemsProcessed(state.iterations() * kNazvuInventare);
}

}  // namespace

BENCHMARK(OtevreniASerazeni)->Unit(benchmark::kMillisecond);
BENCHMARK(PrirazeniNazvuInventare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    // Plant names sort as a Czech user sees them.
    QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
  });
}
