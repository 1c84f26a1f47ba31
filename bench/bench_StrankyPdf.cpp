// A PDF page as a picture: an A4 drawing of our own PDF export rendered at 300 dpi, its
// preview in a box of 400 × 560 pixels, and the choice of the smaller of JPEG and PNG at
// 300 dpi, each as the page import does it.
#include "bench/SpusteniBenchmarku.h"
#include "exchange/StrankyPdf.h"
#include "printing/PdfDokument.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double kSirkaA4 = 595.28, kVyskaA4 = 841.89;

// A plan sheet: a grid of lines and circles at 150 dpi over the page.
const tPdfSoubor& KresbaA4() {
  static QTemporaryDir slozka;
  static tPdfSoubor pdf;
  if (pdf.PocetStranek() == 0) {
    QImage kresba(1240, 1754, QImage::Format_RGB32);
    kresba.fill(Qt::white);
    QPainter p(&kresba);
    p.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < 1240; i += 40) p.drawLine(i, 0, i, 1753);
    for (int i = 0; i < 1754; i += 40) p.drawLine(0, i, 1239, i);
    for (int i = 0; i < 30; ++i) p.drawEllipse(40 * i, 50 * i, 200, 200);
    p.end();
    tNastaveniPdf n;
    tPdfDokument zapis(n);
    zapis.PridejStranku(kSirkaA4, kVyskaA4);
    zapis.VlozObrazek(kresba, 0, 0, kSirkaA4, kVyskaA4);
    const QString soubor = slozka.filePath(QStringLiteral("kresba.pdf"));
    zapis.Uloz(soubor);
    pdf.Otevri(soubor);
  }
  return pdf;
}

void BM_StrankaA4Pri300Dpi(benchmark::State& state) {
  const tPdfSoubor& pdf = KresbaA4();
  for (auto _ : state) benchmark::DoNotOptimize(pdf.DejBitmapuStranky(1, 300));
}
BENCHMARK(BM_StrankaA4Pri300Dpi)->Unit(benchmark::kMillisecond);

void BM_NahledStrankyA4(benchmark::State& state) {
  const tPdfSoubor& pdf = KresbaA4();
  for (auto _ : state) benchmark::DoNotOptimize(pdf.DejBitmapuStranky(1, std::max(50, pdf.DejDpiProRozmer(1, 400, 560))));
}
BENCHMARK(BM_NahledStrankyA4)->Unit(benchmark::kMillisecond);

void BM_AutomatickyFormatPri300Dpi(benchmark::State& state) {
  const tPdfSoubor& pdf = KresbaA4();
  for (auto _ : state) benchmark::DoNotOptimize(pdf.DejMensiStranku(1, 300));
}
BENCHMARK(BM_AutomatickyFormatPri300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
