// Ways in a large garden: path ends following their junctions and paved areas while
// 500 of 2,000 ends move, and a plan at 1 : 500 of 5,000 paths and paved areas redrawn
// on a full-HD image and whole.
#include "bench/SpusteniBenchmarku.h"
#include "canvas/CastiObrazu.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/Cesta.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/TovarnaPrvku.h"
#include "platform/PreruseniVstupu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
constexpr double kPixeluNaMetr = 96 / 25.4 * 2;

template <class T>
T& Pridej(tProjekt& aProjekt, int& aId, T* aPrvek) {
  aPrvek->SetIdPrvku(++aId);
  static_cast<tPrvky&>(*aProjekt.VsechnyPrvky).Add(aPrvek, true);
  return *aPrvek;
}

// Cells of 12 × 12 m: a paved area, a path from it to a junction and on from the
// junction, every path joined at one end.
std::vector<tCesta*> Zahrada(tProjekt& aProjekt, int aBunek) {
  std::vector<tCesta*> cesty;
  int id = 0;
  const int radek = 50;
  for (int i = 0; i < aBunek; ++i) {
    const double x = (i % radek) * 12.0, y = (i / radek) * 12.0;
    auto& plocha = Pridej(aProjekt, id, new tZpevnenaPlocha(&aProjekt));
    plocha.X = x + 2;
    plocha.Y = y + 2;
    plocha.Srafovani->NastavPlneSrafovani();
    auto& kri = Pridej(aProjekt, id, new tKrizovatka(&aProjekt));
    kri.X = x + 9;
    kri.Y = y + 2;
    for (const auto& [x1, y1, x2, y2] : {std::array{x + 4, y + 2, x + 8, y + 2}, {x + 9, y + 3, x + 9, y + 10}}) {
      auto& c = Pridej(aProjekt, id, new tCesta(&aProjekt));
      c.DejLomenouCaru(0).Vrcholy = {{x1, y1, 0}, {x2, y2, 0}};
      cesty.push_back(&c);
    }
  }
  for (tCesta* c : cesty) c->Changed(chPresunBodu, 0, 0);
  return cesty;
}

void UdrzbaNapojeni(benchmark::State& state) {
  tProjekt projekt;
  std::vector<tCesta*> cesty = Zahrada(projekt, 500);
  double posun = 0.05;
  for (auto _ : state) {
    // Every other path of the first 1,000 moves its joined end a little.
    for (size_t i = 0; i < 1000; i += 2) {
      tVrchol& v = cesty[i]->DejLomenouCaru(0).Vrcholy[i % 4 == 0 ? 1 : 0];
      v.yy += posun;
      cesty[i]->Changed(chPresunBodu, 0, 0);
    }
    posun = -posun;
  }
  state.SetItemsProcessed(state.iterations() * 500);
}

// Second argument 0: a full-HD view on a corner of the garden; 1: a picture that holds
// all of it, every path and area drawn.
void PrekresleniCest(benchmark::State& state) {
  const Boolean cela = state.range(1) != 0;
  const int sirka = cela ? static_cast<int>(50 * 12 * kPixeluNaMetr) + 1 : kSirka;
  const int vyska = cela ? static_cast<int>((state.range(0) / 50 + 1) * 12 * kPixeluNaMetr) + 1 : kVyska;
  QImage obraz(sirka, vyska, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  tProjekt projekt;
  // 1,666 cells make 5,000 paths and areas besides their junctions.
  Zahrada(projekt, static_cast<int>(state.range(0)));
  obraz.fill(Qt::white);
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.Projekt = &projekt;
  platno.fKX = kPixeluNaMetr;
  platno.fKY = -kPixeluNaMetr;
  platno.TransPrjXy(0, vyska, platno.LimX1, platno.LimY1);
  platno.TransPrjXy(sirka, 0, platno.LimX2, platno.LimY2);
  platno.SpocitejTloustkyCar(false, 500);
  for (auto _ : state) {
    tUniCanvas& c = *platno.UniCanvas;
    c.DeleteCache();
    c.BeginDraw();
    c.Clear(0xFFFFFFFF);
    Boolean prerusil = false;
    projekt.PrekresliNove(&platno, coPrazdnaPlocha, obraz.rect(), false, prerusil, nullptr, false, false, 500, false, true);
    c.EndDraw();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}

}  // namespace

BENCHMARK(UdrzbaNapojeni)->Unit(benchmark::kMillisecond);
BENCHMARK(PrekresleniCest)->Args({1'666, 0})->Args({1'666, 1})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    ZapniSledovaniVstupu();
  });
}
