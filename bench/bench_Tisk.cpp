// Output of print layouts: an A0 layout to PDF at rising resolutions (time should grow
// with the pixels, the resident memory stay near one tile), a print area over a tenth
// of a 50,000-element plan against one over the whole plan, tiles as dense as photographs
// into one PDF and twenty layouts into one PDF file (memory flat from tile to tile and
// from layout to layout).
#include "bench/SpusteniBenchmarku.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "platform/Proud.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/PdfDokument.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupRozvrzeni.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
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

// An A0 sheet at 150, 300 and 600 dpi into a PDF file.
void A0DoPdf(benchmark::State& state) {
  tZahrada z(841, 1189);
  const int dpi = static_cast<int>(state.range(0));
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

}  // namespace

BENCHMARK(A0DoPdf)->Arg(150)->Arg(300)->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(OblastCastiPlanu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(HusteDlazdiceDoPdf)->Arg(12)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DvacetRozvrzeniDoPdf)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, [] { NastavTovarnuPrvku(&TovarnaVsechPrvku()); }); }
