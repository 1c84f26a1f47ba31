// Output of print layouts: an A0 layout to PDF at rising resolutions, its tiles
// compressed on one thread and on all (time should grow with the pixels, the resident
// memory stay near a tile a thread), a print area over a tenth of a 50,000-element plan
// against one over the whole plan, tiles as dense as photographs into one PDF, twenty
// layouts into one PDF file (memory flat from tile to tile and from layout to layout), a
// layout as a 4000 × 3000 transparent PNG, and a surveyor's DXF drawing attached to a
// plan printed on an A3 PDF page at 300 dpi beside LibreCAD's dxf2pdf of the same lines
// in millimetres, when librecad is installed.
#include "bench/SpusteniBenchmarku.h"
#include "editors/ExportObrazku.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "exchange/Dxf.h"
#include "exchange/DxfSeznam.h"
#include "platform/Proud.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/PdfDokument.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupRozvrzeni.h"
#include "project/PripojeneDxf.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

namespace {

constexpr int kPocetPrvku = 50'000;
// The plan: 400 × 250 m of circles and segments.
constexpr double kSirkaPlanu = 400, kVyskaPlanu = 250;

double PametMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

struct tZahrada {
  tProjekt Projekt;
  tRamec* Ramec;
  tRozvrzeniTisku* RT;
  tOblastTiskuVTisku* Oblast;

  // A layout of aSirkaMm × aVyskaMm whose print area fills it with the frame.
  tZahrada(double aSirkaMm, double aVyskaMm) {
    std::mt19937 nahoda(20261214);
    std::uniform_real_distribution<double> x(0, kSirkaPlanu), y(0, kVyskaPlanu), d(0.3, 2);
    for (int i = 0; i < kPocetPrvku; ++i) {
      std::unique_ptr<tPrvekPudorysu> p;
      if (i % 2) {
        auto k = std::make_unique<tKresleniKruznice>(&Projekt);
        k->Polomer = d(nahoda);
        p = std::move(k);
      } else {
        auto u = std::make_unique<tKresleniUsecka>(&Projekt);
        u->KonecX = d(nahoda);
        p = std::move(u);
      }
      p->X = x(nahoda);
      p->Y = y(nahoda);
      p->SetIdPrvku(i + 1);
      Projekt.VsechnyPrvky->Pridej(std::move(p));
    }
    auto r = std::make_unique<tRamec>(&Projekt);
    r->Y = kVyskaPlanu;
    r->Sirka = kSirkaPlanu;
    r->Vyska = kVyskaPlanu;
    r->SetIdPrvku(kPocetPrvku + 1);
    Ramec = static_cast<tRamec*>(Projekt.VsechnyPrvky->Pridej(std::move(r)));
    RT = static_cast<tRozvrzeniTisku*>(Projekt.Rozvrzeni->Pridej(std::make_unique<tRozvrzeniTisku>(&Projekt)));
    RT->SetIdPrvku(1);
    RT->Sirka = MmNaDelku(aSirkaMm);
    RT->Vyska = MmNaDelku(aVyskaMm);
    auto o = std::make_unique<tOblastTiskuVTisku>(&Projekt);
    o->CisloRamce = Ramec->IdPrvku();
    o->TypMeritka = tmAutomatickyMaximalni;
    o->SirkaMm = aSirkaMm - 20;
    o->VyskaMm = aVyskaMm - 20;
    o->X = -aSirkaMm / 2 + 10;
    o->Y = aVyskaMm / 2 - 10;
    o->SetIdPrvku(1);
    Oblast = static_cast<tOblastTiskuVTisku*>(RT->Prvky->Pridej(std::move(o)));
  }
};

// An A0 sheet at 150, 300 and 600 dpi into a PDF file, its tiles compressed on as many
// threads as the second argument says (0: the pool's own count, one a core).
void A0DoPdf(benchmark::State& state) {
  tZahrada z(841, 1189);
  const int dpi = static_cast<int>(state.range(0));
  QThreadPool& vlakna = *QThreadPool::globalInstance();
  const int puvodne = vlakna.maxThreadCount();
  if (state.range(1) > 0) vlakna.setMaxThreadCount(static_cast<int>(state.range(1)));
  QTemporaryDir slozka;
  for (auto _ : state) {
    tPdfDokument pdf({});
    VytiskniRozvrzeniDoPdf(*z.RT, &z.Projekt, pdf, 0, 0, 0, 0, dpi);
    pdf.Uloz(slozka.filePath(QStringLiteral("a0.pdf")));
  }
  const double pixelu = (841 / 25.4 * dpi) * (1189 / 25.4 * dpi);
  state.counters["Mpx"] = pixelu / 1e6;
  state.counters["ns/px"] = benchmark::Counter(pixelu * state.iterations() / 1e9, benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
  state.counters["maxRSS_MB"] = PametMB();
  state.counters["threads"] = vlakna.maxThreadCount();
  vlakna.setMaxThreadCount(puvodne);
}

// A print area over the whole plan, over a tenth of it (a frame of a third by a third)
// at the same scale, and over that tenth enlarged to the whole area. Only the elements
// in the frame are drawn (5,310 of 50,001), so the tenth at the same scale draws about
// six times less; enlarged, the same elements are 3.16 times larger and their lines,
// which grow with the square root of the scale, pass one pixel, where the painter
// leaves its thin-line stroker for the general one, about ten times dearer an element.
void OblastCastiPlanu(benchmark::State& state) {
  tZahrada z(400, 250);
  if (state.range(0)) {
    z.Ramec->X = kSirkaPlanu / 3;
    z.Ramec->Y = kVyskaPlanu * 2 / 3;
    z.Ramec->Sirka = kSirkaPlanu / 3.16;
    z.Ramec->Vyska = kVyskaPlanu / 3.16;
  }
  if (state.range(0) == 1) {
    z.Oblast->SirkaMm /= 3.16;
    z.Oblast->VyskaMm /= 3.16;
  }
  QImage obraz(3150, 1970, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) ExportujNove(*z.RT, &z.Projekt, obraz, true);
  const char* popisy[] = {"cely plan", "desetina planu", "desetina planu zvetsena"};
  state.SetLabel(popisy[state.range(0)]);
}

// A layout of 508 × 381 mm exported by the picture command at its 200 dpi, 4000 × 3000
// pixels: drawn on a transparent bitmap and written as a PNG with its alpha, as after the
// size dialog's OK.
void RozvrzeniDoPng(benchmark::State& state) {
  tZahrada z(508, 381);
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("rozvrzeni.png"));
  for (auto _ : state) {
    QImage obraz(4000, 3000, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    ExportujNove(*z.RT, &z.Projekt, obraz, false);
    UlozObrazek(obraz, soubor, 3, 92, false, true);
  }
  state.counters["MB"] = QFileInfo(soubor).size() / 1e6;
}

// Twenty A3 layouts into one PDF at 150 dpi; the resident memory is read after each.
void DvacetRozvrzeniDoPdf(benchmark::State& state) {
  tZahrada z(420, 297);
  QTemporaryDir slozka;
  for (auto _ : state) {
    tPdfDokument pdf({});
    double poPrvnim = 0;
    for (int i = 0; i < 20; ++i) {
      VytiskniRozvrzeniDoPdf(*z.RT, &z.Projekt, pdf, 10, 10, 10, 10, 150);
      if (i == 0) poPrvnim = PametMB();
    }
    pdf.Uloz(slozka.filePath(QStringLiteral("dvacet.pdf")));
    state.counters["RSS_growth_MB"] = PametMB() - poPrvnim;
  }
}

// Tiles as dense as a photograph (noise barely compresses, 48 MB a tile) into one PDF:
// the resident memory should grow by no more than a tile or two, however many tiles.
void HusteDlazdiceDoPdf(benchmark::State& state) {
  QImage dilek(4096, 4096, QImage::Format_ARGB32_Premultiplied);
  std::mt19937 nahoda(7);
  for (int y = 0; y < dilek.height(); ++y) {
    auto* radek = reinterpret_cast<uint32_t*>(dilek.scanLine(y));
    for (int x = 0; x < dilek.width(); ++x) radek[x] = 0xFF000000u | (nahoda() & 0xFFFFFFu);
  }
  QTemporaryDir slozka;
  for (auto _ : state) {
    const double pred = PametMB();
    tPdfDokument pdf({});
    pdf.PridejStranku(2384, 3370);
    for (int i = 0; i < state.range(0); ++i) pdf.VlozObrazek(dilek, 0, 0, 100, 100);
    pdf.Uloz(slozka.filePath(QStringLiteral("huste.pdf")));
    state.counters["RSS_growth_MB"] = PametMB() - pred;
  }
}

// A surveyor's drawing of 400 × 280 m (10 k lines, 2 k polylines of 8 vertices, 500
// circles, 200 texts on 10 layers, 2.7 MB), made once by ezdxf into the temporary folder,
// and the same lines with millimetres for their unit for LibreCAD (below).
const char* GeneratorDxf = R"(
import sys, random, ezdxf
random.seed(20261215)
doc = ezdxf.new("R2000")
for i in range(10):
    doc.layers.add(f"Vrstva{i}", color=i % 7 + 1)
msp = doc.modelspace()
r = random.random
for i in range(10000):
    x, y = r() * 400, r() * 280
    msp.add_line((x, y), (x + r() * 4, y + r() * 4), dxfattribs={"layer": f"Vrstva{i % 10}"})
for i in range(2000):
    x, y = r() * 400, r() * 280
    msp.add_lwpolyline([(x + r() * 8, y + r() * 8) for _ in range(8)], dxfattribs={"layer": f"Vrstva{i % 10}"})
for i in range(500):
    msp.add_circle((r() * 400, r() * 280), 0.2 + r() * 2, dxfattribs={"layer": f"Vrstva{i % 10}"})
for i in range(200):
    msp.add_text(f"Bod {i}", dxfattribs={"insert": (r() * 400, r() * 280), "height": 1})
doc.saveas(sys.argv[1])
doc.header["$INSUNITS"] = 4
doc.header["$MEASUREMENT"] = 1
doc.saveas(sys.argv[2])
)";

QString SouborDxf() { return QDir::tempPath() + QStringLiteral("/tvl-bench-tisk/zamereni.dxf"); }
QString SouborDxfMm() { return QDir::tempPath() + QStringLiteral("/tvl-bench-tisk/zamereni-mm.dxf"); }

bool PripravDxf() {
  if (QFileInfo::exists(SouborDxf()) && QFileInfo::exists(SouborDxfMm())) return true;
  QDir().mkpath(QFileInfo(SouborDxf()).path());
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(GeneratorDxf), SouborDxf(), SouborDxfMm()});
  return p.waitForFinished(-1) && p.exitCode() == 0;
}

// The whole user action: a plan with the drawing attached as its background (read from
// the file), a frame round it and an A3 layout whose print area fills the sheet, written
// as a PDF page at 300 dpi.
void DxfDoPdfA3(benchmark::State& state) {
  if (!PripravDxf()) return state.SkipWithError("python3-ezdxf could not make the drawing");
  QTemporaryDir slozka;
  for (auto _ : state) {
    tProjekt projekt;
    auto d = std::make_unique<tDxf>();
    d->pFile.Soubor = SouborDxf();
    dynamic_cast<tDxfList&>(*projekt.PripojeneDXF).Add(std::move(d));
    auto r = std::make_unique<tRamec>(&projekt);
    r->X = 0;
    r->Y = 280;
    r->Sirka = 400;
    r->Vyska = 280;
    r->SetIdPrvku(1);
    tRamec* ramec = static_cast<tRamec*>(projekt.VsechnyPrvky->Pridej(std::move(r)));
    auto* rt = static_cast<tRozvrzeniTisku*>(projekt.Rozvrzeni->Pridej(std::make_unique<tRozvrzeniTisku>(&projekt)));
    rt->SetIdPrvku(1);
    rt->Sirka = MmNaDelku(420);
    rt->Vyska = MmNaDelku(297);
    auto o = std::make_unique<tOblastTiskuVTisku>(&projekt);
    o->CisloRamce = ramec->IdPrvku();
    o->TypMeritka = tmAutomatickyMaximalni;
    o->SirkaMm = 410;
    o->VyskaMm = 287;
    o->X = -205;
    o->Y = 143.5;
    o->SetIdPrvku(1);
    rt->Prvky->Pridej(std::move(o));
    tPdfDokument pdf({});
    VytiskniRozvrzeniDoPdf(*rt, &projekt, pdf, 0, 0, 0, 0, 300);
    pdf.Uloz(slozka.filePath(QStringLiteral("dxf.pdf")));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * QFileInfo(SouborDxf()).size()));
}

// LibreCAD's conversion of the same lines, for comparison. Its dxf2pdf of Debian 12
// (2.2.0) takes no values for paper, resolution and output file: it prints on a page of
// the drawing's size in the drawing's unit, which for the file in metres is a page of
// 420 m and a PDF of 114 MB. The copy in millimetres prints on about A3 like ours, though
// not at our 300 dpi, so the ratio of the two times is only a rough one.
void DxfDoPdfA3LibreCad(benchmark::State& state) {
  const QString librecad = QStandardPaths::findExecutable(QStringLiteral("librecad"));
  if (librecad.isEmpty()) return state.SkipWithError("librecad is not installed");
  if (!PripravDxf()) return state.SkipWithError("python3-ezdxf could not make the drawing");
  for (auto _ : state) {
    QProcess p;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(prostredi);
    p.start(librecad, {QStringLiteral("dxf2pdf"), QStringLiteral("-a"), SouborDxfMm()});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return state.SkipWithError("librecad dxf2pdf failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * QFileInfo(SouborDxf()).size()));
}

}  // namespace

BENCHMARK(A0DoPdf)
    ->Args({150, 0})
    ->Args({300, 1})
    ->Args({300, 0})
    ->Args({600, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(OblastCastiPlanu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(HusteDlazdiceDoPdf)->Arg(12)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(RozvrzeniDoPng)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DvacetRozvrzeniDoPdf)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(DxfDoPdfA3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DxfDoPdfA3LibreCad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    NastavTovarnuPripojenychDxf(&VytvorDxfList);
  });
}
