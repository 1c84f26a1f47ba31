// Reading and drawing a surveyor-size DXF drawing: a 270 MB R2000 file
// (1 M lines, 200 k lightweight polylines, 50 k inserts of 2 k blocks, 20 k texts),
// read as text and as binary DXF (170 MB), drawn whole onto a full-HD image, and the extents
// of 5 M points with their median. The files are made once into the temporary folder
// (half a minute), each under a temporary name until it is whole, so a run stopped
// meanwhile leaves nothing half-written; with gdal-bin installed GDAL's reading of the
// same file is timed too, for comparison.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "canvas/UniCanvas.h"
#include "exchange/Dxf.h"
#include "exchange/DxfLimity.h"
#include "platform/PreruseniVstupu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <random>

namespace {

const char* Generator = R"(
import io, os, random, struct, sys, ezdxf
random.seed(20261214)
doc = ezdxf.new("R2000")
for i in range(20):
    doc.layers.add(f"Vrstva{i}", color=i % 7 + 1)
for b in range(2000):
    blk = doc.blocks.new(f"B{b}")
    blk.add_circle((0, 0), 0.5)
    blk.add_line((-0.5, 0), (0.5, 0))
vlastnik = doc.modelspace().block_record_handle
# The model space is written here, tag by tag into both files, not built as ezdxf's
# objects: that would take minutes. Its handles are taken from ezdxf's counter.
pocet = 1000000 + 200000 + 50000 + 20000
handle = int(doc.entitydb.handles.next(), 16)
doc.entitydb.handles.reset(f"{handle + pocet:X}")
asc = io.StringIO()
doc.write(asc)
binar = io.BytesIO()
doc.write(binar, fmt="bin")
asc, binar = asc.getvalue(), binar.getvalue()
ka = asc.index("ENTITIES\n") + len("ENTITIES\n")
kb = binar.index(b"ENTITIES\x00") + len(b"ENTITIES\x00")
t = open(sys.argv[1] + ".part", "w", newline="\n")
b = open(sys.argv[2] + ".part", "wb")
t.write(asc[:ka])
b.write(binar[:kb])
T, B = [], []
def s(k, v):
    T.append(f"{k:>3}\n{v}\n")
    B.append(struct.pack("<h", k) + v.encode() + b"\0")
def d(k, v):
    T.append(f"{k:>3}\n{v}\n")
    B.append(struct.pack("<hd", k, v))
def n(k, v, f):
    T.append(f"{k:>3}\n{v}\n")
    B.append(struct.pack(f, k, v))
def entita(typ, vrstva, trida):
    global handle
    s(0, typ); s(5, f"{handle:X}"); s(330, vlastnik); s(100, "AcDbEntity"); s(8, vrstva); s(100, trida)
    handle += 1
def vypis():
    t.write("".join(T)); b.write(b"".join(B)); T.clear(); B.clear()
r = random.random
for i in range(1000000):
    x, y = r() * 5000, r() * 5000
    entita("LINE", f"Vrstva{i % 20}", "AcDbLine")
    d(10, x); d(20, y); d(30, 0.0); d(11, x + r() * 10); d(21, y + r() * 10); d(31, 0.0)
    if i % 10000 == 0: vypis()
for i in range(200000):
    x, y = r() * 5000, r() * 5000
    entita("LWPOLYLINE", f"Vrstva{i % 20}", "AcDbPolyline")
    n(90, 8, "<hi"); n(70, 0, "<hh")
    for _ in range(8):
        d(10, x + r() * 20); d(20, y + r() * 20)
    if i % 10000 == 0: vypis()
for i in range(50000):
    entita("INSERT", "0", "AcDbBlockReference")
    s(2, f"B{i % 2000}"); d(10, r() * 5000); d(20, r() * 5000); d(30, 0.0); d(50, r() * 360)
for i in range(20000):
    entita("TEXT", "0", "AcDbText")
    d(10, r() * 5000); d(20, r() * 5000); d(30, 0.0); d(40, 1.0); s(1, f"Bod {i}"); s(100, "AcDbText")
vypis()
t.write(asc[ka:])
b.write(binar[kb:])
t.close(); b.close()
os.replace(sys.argv[1] + ".part", sys.argv[1])
os.replace(sys.argv[2] + ".part", sys.argv[2])
)";

QString SlozkaDat() { return QDir::tempPath() + QStringLiteral("/tvl-bench-dxf/"); }
QString TextovySoubor() { return SlozkaDat() + QStringLiteral("velky-r2000.dxf"); }
QString BinarniSoubor() { return SlozkaDat() + QStringLiteral("velky-r2000-bin.dxf"); }

bool PripravSoubory() {
  if (QFileInfo::exists(TextovySoubor()) && QFileInfo::exists(BinarniSoubor())) return true;
  QDir().mkpath(SlozkaDat());
  std::fprintf(stderr, "Making the 270 MB drawing...\n");
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QString::fromUtf8(Generator), TextovySoubor(), BinarniSoubor()});
  return p.waitForFinished(-1) && p.exitCode() == 0;
}

// Resident and peak resident size of the process in MB, from /proc/self/status.
double PametMB(const char* aPolozka) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& r : f.readAll().split('\n'))
    if (r.startsWith(aPolozka)) return r.mid(static_cast<qsizetype>(std::strlen(aPolozka))).trimmed().split(' ')[0].toDouble() / 1e3;
  return 0;
}

// The peak of each load on its own: what earlier loads freed goes back to the system,
// and the peak resident size starts again from the present one.
void ZacniMeritSpicku() {
  malloc_trim(0);
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void Nacteni(benchmark::State& aStav, const QString& aSoubor) {
  if (!PripravSoubory()) return aStav.SkipWithError("python3-ezdxf could not make the drawing");
  const double velikost = static_cast<double>(QFileInfo(aSoubor).size());
  double pamet = 0;
  for (auto _ : aStav) {
    aStav.PauseTiming();
    ZacniMeritSpicku();
    const double pred = PametMB("VmRSS:");
    aStav.ResumeTiming();
    {
      tDxf d;
      d.LoadFromFile(aSoubor, nullptr, false);
      benchmark::DoNotOptimize(d.Entities.Count());
    }
    pamet = std::max(pamet, PametMB("VmHWM:") - pred);
  }
  aStav.SetBytesProcessed(static_cast<int64_t>(aStav.iterations() * velikost));
  aStav.counters["pamet/soubor"] = pamet * 1e6 / velikost;
}

void NacteniTextu(benchmark::State& aStav) { Nacteni(aStav, TextovySoubor()); }
void NacteniBinarni(benchmark::State& aStav) { Nacteni(aStav, BinarniSoubor()); }

// The whole drawing in view, as an attached background is drawn in the plan. The
// counter is how long the drawing runs between two looks for the user's input.
void PrekresleniVykresu(benchmark::State& aStav) {
  if (!PripravSoubory()) return aStav.SkipWithError("python3-ezdxf could not make the drawing");
  tDxf d;
  d.LoadFromFile(TextovySoubor(), nullptr, false);
  tDxfLimitsWithSum l;
  d.GetLimits(l);
  QImage obraz(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  const double k = std::min(1920 / (l.x2 - l.x1), 1080 / (l.y2 - l.y1));
  platno.fKX = k;
  platno.fKY = -k;
  platno.PosunX = l.x1;
  platno.PosunY = l.y2;
  platno.TransPrjXy(0, 1080, platno.LimX1, platno.LimY1);
  platno.TransPrjXy(1920, 0, platno.LimX2, platno.LimY2);
  const uint64_t znacka = ZnackaVstupu();
  QElapsedTimer cas;
  int64_t ns = 0;
  for (auto _ : aStav) {
    obraz.fill(Qt::white);
    cas.start();
    platno.UniCanvas->BeginDraw();
    Boolean prerusil = false;
    d.Zobraz(platno, 0, 0, 0, &znacka, prerusil);
    platno.UniCanvas->EndDraw();
    ns += cas.nsecsElapsed();
  }
  const Integer n = d.EntitiesSorted().Count();
  const double testu = static_cast<double>(n) / (DejMaskuTestuPreruseni(n) + 1);
  aStav.counters["ms mezi testy"] = static_cast<double>(ns) / 1e6 / static_cast<double>(aStav.iterations()) / testu;
}

void LimityAMedian(benchmark::State& aStav) {
  std::mt19937 nahoda(7);
  std::uniform_real_distribution<double> u(-1e6, 1e6);
  std::vector<tDxfVector> body(5'000'000);
  for (tDxfVector& b : body) b = {u(nahoda), u(nahoda), u(nahoda)};
  for (auto _ : aStav) {
    tDxfLimits l(true);
    for (const tDxfVector& b : body) l.PridejSouradnice(b, nullptr);
    benchmark::DoNotOptimize(l.DejMedian());
  }
  aStav.SetItemsProcessed(static_cast<int64_t>(aStav.iterations() * body.size()));
}

// GDAL's summary of every layer of the same file, for comparison.
void NacteniGdal(benchmark::State& aStav) {
  const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
  if (ogrinfo.isEmpty()) return aStav.SkipWithError("gdal-bin is not installed");
  if (!PripravSoubory()) return aStav.SkipWithError("python3-ezdxf could not make the drawing");
  for (auto _ : aStav) {
    QProcess p;
    p.start(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), TextovySoubor()});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return aStav.SkipWithError("ogrinfo failed");
  }
  aStav.SetBytesProcessed(static_cast<int64_t>(aStav.iterations() * QFileInfo(TextovySoubor()).size()));
}

}  // namespace

// Wall-clock times, as GDAL's runs in a process of its own.
BENCHMARK(NacteniTextu)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(NacteniBinarni)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(NacteniGdal)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PrekresleniVykresu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LimityAMedian)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, ZapniSledovaniVstupu); }
