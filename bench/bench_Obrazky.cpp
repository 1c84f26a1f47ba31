// Pictures in the plan: a 24-megapixel photo inserted and shown at 1 : 100 on a full-HD
// image (decoding included), and 200 metafile pictures played onto one image.
#include "bench/Fotografie.h"
#include "bench/SpusteniBenchmarku.h"
#include "canvas/Metafile.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/tests/MetafileTestu.h"
#include "elements/ObrazekVProjektu.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
// 1 : 100 at 96 dots per inch: a metre is 10 mm, 37.8 pixels.
constexpr double kPixeluNaMetr = 96 / 25.4 * 10;

// A photo of 6000 × 4000 pixels.
std::vector<uint8_t> Fotografie() {
  const QByteArray b = FotografieJpg(6000, 4000);
  return {b.begin(), b.end()};
}

// A full-HD image at 1 : 100 with the photo 45 × 30 m inside it.
struct tPohledNaFotografii {
  QImage Obraz{kSirka, kVyska, QImage::Format_ARGB32_Premultiplied};
  tPlatno Platno;
  tPohledNaFotografii() {
    Obraz.fill(Qt::white);
    Platno.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    Platno.fKX = kPixeluNaMetr;
    Platno.fKY = -kPixeluNaMetr;
    Platno.TransPrjXy(0, kVyska, Platno.LimX1, Platno.LimY1);
    Platno.TransPrjXy(kSirka, 0, Platno.LimX2, Platno.LimY2);
  }
  void Zobraz(tObrazekVProjektu& p) {
    tUniCanvas& c = *Platno.UniCanvas;
    c.BeginDraw();
    p.Zobraz(Platno, p.X, p.Y, 0);
    c.EndDraw();
  }
};

void Vloz(tObrazekVProjektu& p, const std::vector<uint8_t>& aJpeg) {
  p.VlozenyObrazek.NastavRawData(tvoRastr, aJpeg);
  p.Sirka = 45;
  p.Vyska = 30;
  p.X = 25;
  p.Y = 15;
}

// Decoding included: the first paint of a newly inserted photo.
void VlozeniFotografie(benchmark::State& state) {
  const std::vector<uint8_t> jpeg = Fotografie();
  tPohledNaFotografii pohled;
  for (auto _ : state) {
    tObrazekVProjektu p(nullptr);
    Vloz(p, jpeg);
    pohled.Zobraz(p);
  }
}

// The same photo painted again, as panning and redrawing the view do.
void PrekresleniFotografie(benchmark::State& state) {
  const std::vector<uint8_t> jpeg = Fotografie();
  tPohledNaFotografii pohled;
  tObrazekVProjektu p(nullptr);
  Vloz(p, jpeg);
  pohled.Zobraz(p);
  for (auto _ : state) pohled.Zobraz(p);
}

void PrehraniMetafilu(benchmark::State& state) {
  tEmfTestu e(2646, 1323);
  e.Pero(1, 1, 0x000000);
  e.Stetec(2, 0x0000FF);
  e.Vyber(1);
  e.Vyber(2);
  for (int i = 0; i < 20; ++i) {
    e.Obdelnik(5 + i, 5, 45 + i, 45);
    e.Polygon({55, 45, 95, 45, 75, 5 + i});
  }
  e.Text(1, 1, QStringLiteral("Žluť"));
  const TMetafile m(e.Hotovo());
  QImage obraz(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    for (int i = 0; i < state.range(0); ++i) m.Play(p, QRectF((i % 20) * 96, (i / 20) * 100, 96, 48));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(VlozeniFotografie)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniFotografie)->Unit(benchmark::kMillisecond);
BENCHMARK(PrehraniMetafilu)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
