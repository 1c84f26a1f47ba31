// Shapefiles of a surveyor's size: 200 k polylines of 8 to 12 vertices (some of two
// parts), read from the file into the model and written back (.shp, .shx and .prj), as
// an attached GIS background loads and the GIS export saves. With gdal-bin installed
// ogr2ogr's copy of the same file is timed too, for comparison.
#include "bench/SpusteniBenchmarku.h"
#include "exchange/EsriShp.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int PocetCar = 200'000;

QTemporaryDir& Slozka() {
  static QTemporaryDir slozka;
  return slozka;
}

QString VstupniSoubor() { return Slozka().filePath(QStringLiteral("cary.shp")); }

void PripravSoubor() {
  if (QFileInfo::exists(VstupniSoubor())) return;
  std::mt19937 nahoda(53);
  std::uniform_real_distribution<double> u(0, 1);
  tEsriShp m;
  for (int i = 0; i < PocetCar; ++i) {
    auto c = std::make_unique<tEsriPolyline>(i);
    const double x = -740000 + u(nahoda) * 5000, y = -1040000 + u(nahoda) * 5000;
    for (int cast = 0; cast < (i % 10 == 0 ? 2 : 1); ++cast) {
      std::vector<tEsriXYPoint> body(8 + static_cast<size_t>(i % 5));
      for (tEsriXYPoint& b : body) b = {x + u(nahoda) * 20, y + u(nahoda) * 20};
      c->PridejBody(body);
    }
    m.Pridej(std::move(c), true);
  }
  m.ZapisDoSouboru(VstupniSoubor(), {});
}

void Bajty(benchmark::State& aStav) {
  aStav.SetBytesProcessed(static_cast<int64_t>(aStav.iterations() * QFileInfo(VstupniSoubor()).size()));
}

void Cteni(benchmark::State& aStav) {
  PripravSoubor();
  for (auto _ : aStav) {
    tEsriShp m;
    m.NactiZeSouboru(VstupniSoubor());
    benchmark::DoNotOptimize(m.Count());
  }
  Bajty(aStav);
}

void Zapis(benchmark::State& aStav) {
  PripravSoubor();
  tEsriShp m;
  m.NactiZeSouboru(VstupniSoubor());
  const QString cil = Slozka().filePath(QStringLiteral("zapis.shp"));
  for (auto _ : aStav) m.ZapisDoSouboru(cil, {});
  Bajty(aStav);
}

// The whole copy, as ogr2ogr does it below.
void CteniAZapis(benchmark::State& aStav) {
  PripravSoubor();
  const QString cil = Slozka().filePath(QStringLiteral("kopie.shp"));
  for (auto _ : aStav) {
    tEsriShp m;
    m.NactiZeSouboru(VstupniSoubor());
    m.ZapisDoSouboru(cil, {});
  }
  Bajty(aStav);
}

// GDAL's copy of the same file into a new shapefile (it also writes an attribute table
// of one column).
void CteniAZapisOgr2ogr(benchmark::State& aStav) {
  const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
  if (ogr2ogr.isEmpty()) return aStav.SkipWithError("gdal-bin is not installed");
  PripravSoubor();
  const QString cil = Slozka().filePath(QStringLiteral("ogr"));
  for (auto _ : aStav) {
    QDir(cil).removeRecursively();
    QProcess p;
    p.start(ogr2ogr, {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), cil, VstupniSoubor()});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return aStav.SkipWithError("ogr2ogr failed");
  }
  Bajty(aStav);
}

}  // namespace

BENCHMARK(Cteni)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Zapis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CteniAZapis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CteniAZapisOgr2ogr)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
