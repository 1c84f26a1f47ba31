// Importing a tree survey of 10,000 rows (name and GPS position) into a plan that holds
// a few utility lines: every new plant is checked against the protection zones, which
// must not cost a walk over every element of the plan per plant; and reading an old .xls
// workbook of 10,000 rows.
#include "bench/SpusteniBenchmarku.h"
#include "core/XlsxExport.h"
#include "databanks/Dreviny.h"
#include "elements/IngSite.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "inventory/ImportInventarizace.h"
#include "inventory/XlsxImport.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRadku = 10000;
constexpr double kSirka = 49.2, kDelka = 16.6;

// Trees on a grid of 5 m, 100 to a row: 500 × 500 m.
QString ZalozSesit(const QString& aSlozka) {
  const QString soubor = aSlozka + QStringLiteral("/inventura.xlsx");
  tXlsxExport e(soubor, 4, QStringLiteral("TTTT"),
                {QStringLiteral("Kód"), QStringLiteral("Název"), QStringLiteral("GPS N"), QStringLiteral("GPS E")});
  e.Pripoj();
  for (int i = 0; i < kRadku; ++i) {
    double n = 0, v = 0;
    PrevedLokalniSouradniceNaGps(kSirka, kDelka, (i % 100) * 5.0, (i / 100) * 5.0, n, v);
    e.ZapisRadek({QStringLiteral("S%1").arg(i), QStringLiteral("Tilia cordata"), QString::number(n, 'f', 8),
                  QString::number(v, 'f', 8)});
  }
  e.Odpoj();
  return soubor;
}

void ImportDesetiTisicStromu(benchmark::State& state) {
  QTemporaryDir slozka;
  const QString databanka = slozka.path() + QStringLiteral("/Dreviny.dat");
  ZalozDatabankuDrevin(databanka, 0);
  Dreviny = std::make_unique<tDreviny>(databanka);
  tDrevina lipa = PrazdnaDrevina();
  lipa.Cislo = 1;
  lipa.TypPolozky = tpDrevina;
  lipa.NastavNazevVedecky(QStringLiteral("Tilia cordata"));
  Dreviny->WStrom(0, lipa);
  tXlsxImport tabulka(ZalozSesit(slozka.path()));
  tabulka.Pripoj();
  tSloupceInventarizace s;
  s.InvKod = 0;
  s.Lat = 1;
  s.GpsSirka = 2;
  s.GpsDelka = 3;
  for (auto _ : state) {
    state.PauseTiming();
    auto pr = std::make_unique<tProjekt>();
    pr->Vykres->GpsPoziceSirka = kSirka;
    pr->Vykres->GpsPoziceDelka = kDelka;
    pr->Vykres->OdlisitChybne = true;
    // Twenty gas mains across the area.
    for (int i = 0; i < 20; ++i) {
      Boolean ok = false;
      auto* sit = static_cast<tIngSite*>(pr->PridejPrvek(*pr->VsechnyPrvky, std::make_unique<tIngSite>(pr.get()), true, ok));
      sit->Typ = 3;
      sit->Move(i * 25.0 + 2, 250);
      sit->Changed(chPresun, 0, 0);
    }
    state.ResumeTiming();
    ImportujInventarizaci(*pr, nullptr, tabulka, s, {}, [](const QString&) {});
    benchmark::DoNotOptimize(pr->VsechnyPrvky->GetCount());
    state.PauseTiming();
    if (pr->VsechnyPrvky->GetCount() != kRadku + 20) state.SkipWithError("rows not imported");
    pr.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
  Dreviny.reset();
}
BENCHMARK(ImportDesetiTisicStromu)->Unit(benchmark::kMillisecond)->Iterations(3);

// An old .xls workbook of 10,000 rows of 20 columns (texts and numbers), made by xlwt.
void CteniXlsDesetiTisicRadku(benchmark::State& state) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("inventura.xls"));
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"), QStringLiteral("import sys, xlwt\n"
                                                     "wb = xlwt.Workbook(encoding='utf-8'); ws = wb.add_sheet('S')\n"
                                                     "for r in range(10000):\n"
                                                     "    for c in range(20): ws.write(r, c, r * 0.5 + c if c % 2 else 'Tilia %d' % r)\n"
                                                     "wb.save(sys.argv[1])\n"),
                soubor});
  if (!python.waitForFinished(120000) || python.exitCode() != 0) return state.SkipWithError("xlwt failed");
  for (auto _ : state) {
    tXlsxImport t(soubor);
    t.Pripoj();
    if (t.PocetRadku() != 10000 || t.PocetSloupcu() != 20) state.SkipWithError("cells missing");
  }
}
BENCHMARK(CteniXlsDesetiTisicRadku)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
