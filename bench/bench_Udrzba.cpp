// The upkeep of the disk caches and the diagnostics report: an HTTP cache clean-up over
// 50,000 files in 500 folders, the timer's tick while it runs, the maintenance made at
// start, 10,000 thumbnail look-ups, 100 thumbnails of 2000 × 1500 photos made anew, and
// the report XML written and read back.
#include "bench/SpusteniBenchmarku.h"
#include "core/Datumy.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "platform/Proud.h"
#include "testing/CasSouboru.h"
#include "web/DmUdrzba.h"
#include "web/InformaceOPocitaci.h"
#include "web/MaleObrazkyCache.h"
#include "web/UklidCache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Made on the first call and shared by the whole run, so files written by one benchmark are still
// there for the next. The folder is deleted when the static is destroyed at exit.
QTemporaryDir& SlozkaBenchmarku() {
  static QTemporaryDir slozka;
  return slozka;
}

// 500 server folders of 100 files each, of 1 to 40 days; a third older than the limit.
QString HttpCache50000() {
  const QString slozka = SlozkaBenchmarku().path() + QStringLiteral("/Http-c/");
  for (int s = 0; s < 500; ++s) {
    const QString server = slozka + QStringLiteral("server%1/").arg(s);
    QDir().mkpath(server);
    for (int f = 0; f < 100; ++f) {
      const QString soubor = server + QStringLiteral("%1.dat").arg(f);
      // The temporary QFile closes at the end of this statement, before the file's age is set.
      // WriteOnly also creates again a file that an earlier clean-up removed.
      QFile(soubor).open(QIODevice::WriteOnly);
      // The remainder is 0 to 39, so ages run from 1 to 40: server 0 gives file 39 the age 40 and
      // file 40 the age 1, and server 1 starts at 21.
      ZestarniSoubor(soubor, 1 + (s * 100 + f) % 40);
    }
  }
  return slozka;
}

void UklidHttpCache(benchmark::State& state) {
  for (auto _ : state) {
    // A clean-up uses up its input, so the files are restored, untimed, before each round.
    state.PauseTiming();
    const QString slozka = HttpCache50000();
    state.ResumeTiming();
    tHttpCacheUklid uklid(slozka, 2000, 30);
    uklid.start(QThread::LowPriority);
    // The thread must have ended before its result is read and before uklid is destroyed at the
    // end of the round.
    uklid.wait();
    benchmark::DoNotOptimize(uklid.VseHotovo());
  }
}

// What the user-interface thread pays each minute while a clean-up runs.
void TikCasovaceUdrzby(benchmark::State& state) {
  SlozkaDat = SlozkaBenchmarku().path() + u'/';
  HttpCache50000();
  Konfigurace().ProgramSpusten = TedJakoTDateTime() - 1;
  TdmUdrzba udrzba;
  // The first call stays outside the timing, so the loop measures only repeated calls.
  udrzba.ProvedUdrzbu(false);
  for (auto _ : state) udrzba.ProvedUdrzbu(false);
}

void VytvoreniUdrzby(benchmark::State& state) {
  SlozkaDat = SlozkaBenchmarku().path() + u'/';
  for (auto _ : state) {
    TdmUdrzba udrzba;
    benchmark::DoNotOptimize(udrzba.HttpCachePristiUklid());
  }
}

QStringList Fotky(int aPocet, int aSirka, int aVyska) {
  QStringList soubory;
  QImage foto(aSirka, aVyska, QImage::Format_RGB32);
  // A gradient that wraps at 256: the pixel at x 300, y 10 gets red 44, green 10 and blue 54.
  for (int y = 0; y < aVyska; ++y)
    for (int x = 0; x < aSirka; ++x) foto.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  // The width keeps the sets apart. Existing files are reused, so a second set of the same width
  // must also have the same height.
  const QString slozka = SlozkaBenchmarku().path() + QStringLiteral("/fotky%1/").arg(aSirka);
  QDir().mkpath(slozka);
  for (int i = 0; i < aPocet; ++i) {
    soubory << slozka + QStringLiteral("foto%1.jpg").arg(i);
    if (!QFile::exists(soubory.back())) foto.save(soubory.back(), "JPEG", 85);
  }
  return soubory;
}

void HledaniMiniatur(benchmark::State& state) {
  SlozkaDat = SlozkaBenchmarku().path() + u'/';
  const QStringList fotky = Fotky(100, 64, 48);
  tMaleObrazkyCache cache;
  QImage vystup;
  // Asks for each thumbnail once beforehand, so the timed loop repeats known requests, 100 for
  // each photo.
  for (const QString& f : fotky) cache.DejMalyObrazek(f, 128, vystup);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) cache.DejMalyObrazek(fotky[i % 100], 128, vystup);
  state.SetItemsProcessed(state.iterations() * 10000);
}

void VytvoreniMiniatur(benchmark::State& state) {
  const QStringList fotky = Fotky(100, 2000, 1500);
  int beh = 0;
  for (auto _ : state) {
    // A new folder and a new cache object in each round, so no thumbnail of the previous round can
    // be found.
    SlozkaDat = SlozkaBenchmarku().path() + QStringLiteral("/miniatury%1/").arg(++beh);
    tMaleObrazkyCache cache;
    QImage vystup;
    for (const QString& f : fotky) cache.DejMalyObrazek(f, 128, vystup);
    benchmark::DoNotOptimize(vystup);
  }
}

void ZpravaXml(benchmark::State& state) {
  tInformaceOPocitaci info;
  info.ZjistiInformace();
  for (auto _ : state) {
    TMemoryStream xml;
    info.DejHodnotyXml(&xml);
    // Writing leaves the position at the end; reading must start from the beginning.
    xml.SetPosition(0);
    tInformaceOPocitaci zpet;
    zpet.NactiHodnotyZXml(&xml);
    benchmark::DoNotOptimize(zpet.CpuPocet());
  }
}

}  // namespace

// The count is fixed because the timed part mostly waits for another thread, while the library
// would otherwise choose it by this thread's processor time.
BENCHMARK(UklidHttpCache)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TikCasovaceUdrzby)->Unit(benchmark::kMillisecond);
BENCHMARK(VytvoreniUdrzby)->Unit(benchmark::kMillisecond);
BENCHMARK(HledaniMiniatur)->Unit(benchmark::kMillisecond);
BENCHMARK(VytvoreniMiniatur)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ZpravaXml)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
