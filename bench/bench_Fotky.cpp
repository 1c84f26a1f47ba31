// Plant photos: 100 photos of 12 megapixels loaded into the photo strip (when the first
// thumbnail shows, when all have, and the longest the user interface waited meanwhile),
// 500 thumbnails drawn again from the photo cache, a 24-megapixel photo opened in the
// picture viewer, and the frames a second the camera window keeps up with at 720p.
#include "bench/Fotografie.h"
#include "bench/SpusteniBenchmarku.h"
#include "databanks/PripojeneFotky.h"
#include "inventory/FotoaparatForm.h"
#include "inventory/ProhlizecObrazkuForm.h"
#include "inventory/tests/SyntetickySnimek.h"
#include "resources/FotoCache.h"
#include "widgets/frFotografieRostliny.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <thread>

namespace {

QTemporaryDir& Slozka() {
  static QTemporaryDir slozka;
  return slozka;
}

// aPocet names of one photo of the size (hard links: one file on the disk, a name each).
QStringList SouboryFotky(int aSirka, int aVyska, int aPocet) {
  const QString prvni = Slozka().filePath(QStringLiteral("foto_%1x%2_0.jpg").arg(aSirka).arg(aVyska));
  QStringList soubory{prvni};
  if (!QFile::exists(prvni)) {
    QFile f(prvni);
    if (!f.open(QIODevice::WriteOnly) || f.write(FotografieJpg(aSirka, aVyska)) < 0) return {};
  }
  for (int i = 1; i < aPocet; ++i) {
    soubory << QStringLiteral("%1_%2.jpg").arg(prvni.chopped(6)).arg(i);
    if (!QFile::exists(soubory.back()))
      std::filesystem::create_hard_link(prvni.toStdString(), soubory.back().toStdString());
  }
  return soubory;
}

double Ms(qint64 aNs) { return static_cast<double>(aNs) / 1e6; }

// The strip of the plant databank window, 100 pixels high, with the user's own photos.
void PasFotek(benchmark::State& state) {
  tFotkyVlastni sbirka(QStringLiteral("Vlastní fotografie"), QStringLiteral("Fotky2"), QString());
  tListOfFotka seznam;
  for (const QString& soubor : SouboryFotky(4000, 3000, 100)) {
    auto f = std::make_unique<tFotkaVlastni>(&sbirka);
    f->NastavVlastnosti(soubor, QString(), tfHabitus);
    seznam.push_back(f.get());
    sbirka.AddItem(std::move(f));
  }
  double prvni = 0, vse = 0, nejdelsiCekani = 0;
  for (auto _ : state) {
    TfrFotografieRostlinyFrame pas;
    pas.resize(1000, 100);
    pas.show();
    QCoreApplication::processEvents();
    // A beat every 5 ms: the longest gap between two is the longest the user waited.
    QElapsedTimer cas;
    qint64 minulyTep = 0, mezera = 0, prvniNahled = -1;
    QTimer tep;
    tep.setTimerType(Qt::PreciseTimer);
    tep.setInterval(5);
    QObject::connect(&tep, &QTimer::timeout, [&] {
      const qint64 ted = cas.nsecsElapsed();
      mezera = std::max(mezera, ted - minulyTep);
      minulyTep = ted;
    });
    cas.start();
    tep.start();
    pas.NechNacistFotky(1, seznam);
    while (pas.FotkyNactenyPro != 1) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (prvniNahled < 0 && pas.PocetNahledu() > 0) prvniNahled = cas.nsecsElapsed();
    }
    vse += Ms(cas.nsecsElapsed());
    prvni += Ms(prvniNahled);
    nejdelsiCekani = std::max(nejdelsiCekani, Ms(mezera));
    if (pas.PocetNahledu() != 100) state.SkipWithError("not every photo made a thumbnail");
  }
  state.counters["prvni_ms"] = benchmark::Counter(prvni, benchmark::Counter::kAvgIterations);
  state.counters["vse_ms"] = benchmark::Counter(vse, benchmark::Counter::kAvgIterations);
  state.counters["max_cekani_ms"] = nejdelsiCekani;
}

// The thumbnails of an element's photo list (188 × 112) all drawn again from the cache,
// as when the list is refilled after a photo was added.
void NahledyZCache(benchmark::State& state) {
  const QStringList soubory = SouboryFotky(1600, 1200, 500);
  tFotoCache cache;
  cache.PozadovaneRozmery(188, 112, true);
  for (const QString& s : soubory)
    if (!cache.DejNactenouFotku(s)) state.SkipWithError("a thumbnail did not load");
  QImage seznam(1920, 112 * 50, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    seznam.fill(Qt::white);
    QPainter p(&seznam);
    int i = 0;
    for (const QString& s : soubory) {
      if (const QImage* nahled = cache.DejNactenouFotku(s)) p.drawImage((i % 10) * 192, (i / 10) * 112, *nahled);
      ++i;
    }
  }
  state.SetItemsProcessed(state.iterations() * soubory.size());
}

// The viewer opened on a photo of 6000 × 4000 pixels until its first paint.
void ProhlizecFotografie(benchmark::State& state) {
  const QString soubor = SouboryFotky(6000, 4000, 1).front();
  for (auto _ : state) {
    TProhlizecObrazkuForm v;
    v.Nastav(0, soubor, QStringLiteral("Fotografie"), nullptr);
    v.show();
    v.repaint();
    if (v.Obrazek().width() < 3000) state.SkipWithError("the photo did not load");
  }
}

// A 720p camera offering a frame of its format every millisecond: the window takes one
// whenever it is ready, so the frames it shows in a second are the rate it keeps up with.
class tKamera720p : public iZdrojKamery {
public:
  explicit tKamera720p(tFormatSnimku aFormat) : fSnimek(SyntetickySnimek(aFormat, 1280, 720)) {}
  ~tKamera720p() override { Zastav(); }
  std::vector<std::pair<QString, QString>> Zarizeni() override { return {{"/dev/video0", "Kamera"}}; }
  bool Otevri(const QString&, QString&) override { return true; }
  std::vector<tFormatKamery> Formaty() override { return {{1280, 720, 30, "NV12", "NV12"}}; }
  bool NastavFormat(const tFormatKamery&) override { return true; }
  void Spust(std::function<void(const tSnimekKamery&)> aPriSnimku) override {
    Zastav();
    fBezi = true;
    fVlakno = std::thread([this, aPriSnimku] {
      while (fBezi) {
        aPriSnimku(fSnimek);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  void Zastav() override {
    fBezi = false;
    if (fVlakno.joinable()) fVlakno.join();
  }

private:
  const tSnimekKamery fSnimek;
  std::atomic<bool> fBezi{false};
  std::thread fVlakno;
};

void SnimkyKamery(benchmark::State& state) {
  const auto format = static_cast<tFormatSnimku>(state.range(0));
  TFotoaparatForm okno(nullptr, QStringLiteral("SOFTWARE\\TVL\\Camera"), std::make_unique<tKamera720p>(format));
  okno.resize(1300, 800);
  okno.show();
  const auto bezi = [](int aMs) {
    QEventLoop smycka;
    QTimer::singleShot(aMs, &smycka, &QEventLoop::quit);
    smycka.exec();
  };
  bezi(200);
  if (okno.MinulySnimek.size() != QSize(1280, 720)) state.SkipWithError("no 720p frame was shown");
  int snimku = 0;
  QElapsedTimer cas;
  cas.start();
  for (auto _ : state) {
    const int pred = okno.PocetSnimku;
    bezi(1000);
    snimku += okno.PocetSnimku - pred;
  }
  state.counters["snimku_za_s"] = snimku / (static_cast<double>(cas.elapsed()) / 1000);
}

}  // namespace

BENCHMARK(PasFotek)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(NahledyZCache)->Unit(benchmark::kMillisecond);
BENCHMARK(ProhlizecFotografie)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnimkyKamery)
    ->ArgName("format")
    ->Arg(static_cast<int>(tFormatSnimku::Nv12))
    ->Arg(static_cast<int>(tFormatSnimku::Yuyv))
    ->Arg(static_cast<int>(tFormatSnimku::Xrgb))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  // The camera window remembers its device and resolution: not in the user's settings.
  const QString nastaveni = Slozka().filePath(QStringLiteral("config"));
  QDir().mkpath(nastaveni);
  setenv("XDG_CONFIG_HOME", nastaveni.toLocal8Bit().constData(), 1);
  return SpustBenchmarky(argc, argv);
}
