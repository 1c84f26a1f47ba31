// The plant databank window on a full databank of 6000 records: a screenful of its grid,
// one keystroke of the search, switching the woody-plant filter and opening the record
// editor; and the project's plant overview of 10,000 plant elements with a name filter
// of 50 lines.
#include "bench/PlnaDatabanka.h"
#include "bench/SpusteniBenchmarku.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/DbfDrevinyMrizka.h"
#include "editors/Dreviny1Form.h"
#include "gl3d/KontextGl.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "project/NastaveniProjektu.h"
#include "project/PrehledRostlin.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The full databank installed as the program's, and the window shown off the screen.
struct tOknoDatabanky {
  QTemporaryDir Slozka;
  TDbfDrevinyForm Okno;

  tOknoDatabanky() {
    Dreviny = std::make_unique<tDreviny>(ZalozPlnouDatabanku(Slozka.path()));
    Okno.setAttribute(Qt::WA_DontShowOnScreen);
    Okno.resize(800, 600);
    Okno.show();
    QCoreApplication::processEvents();
  }
  ~tOknoDatabanky() {
    Okno.hide();
    Dreviny.reset();
  }
};

void ObrazovkaMrizky(benchmark::State& state) {
  tOknoDatabanky o;
  int radek = 1;
  for (auto _ : state) {
    // Each paint a screenful further down, so that no row is painted from before.
    o.Okno.NastavRadek(radek);
    o.Okno.DrGrid->scrollTo(o.Okno.DrGrid->currentIndex(), QAbstractItemView::PositionAtTop);
    benchmark::DoNotOptimize(o.Okno.DrGrid->viewport()->grab());
    radek = radek + 30 > kRostlin ? 1 : radek + 30;
  }
}

void UhozDoHledani(benchmark::State& state) {
  tOknoDatabanky o;
  const QString texty[] = {QStringLiteral("Prunus sy"), QStringLiteral("Prunus syl"), QStringLiteral("Acer r"),
                           QStringLiteral("Acer ru")};
  size_t i = 0;
  for (auto _ : state) {
    o.Okno.eHledat->setText(texty[i++ % std::size(texty)]);
    benchmark::DoNotOptimize(o.Okno.Radek());
  }
}

void PrepnutiFiltru(benchmark::State& state) {
  tOknoDatabanky o;
  tDrevinaFiltr filtr = PrazdnyFiltrDrevin();
  filtr.Lat.Nastav(QStringLiteral("Acer"));
  Dreviny->ZapniFiltr(filtr);
  o.Okno.eFiltrovatDr->setEnabled(true);
  for (auto _ : state) {
    o.Okno.eFiltrovatDr->click();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(o.Okno.Model->rowCount());
  }
}

void OtevreniEditoru(benchmark::State& state) {
  // The editor draws the plant's old drawing through OpenGL.
  if (!tObjektOpengl(1, 1).Pripraveno()) return state.SkipWithError("no OpenGL context");
  tOknoDatabanky o;
  TDreviny1Form editor;
  editor.setAttribute(Qt::WA_DontShowOnScreen);
  tDrevina d = PrazdnaDrevina();
  Integer r = 0;
  for (auto _ : state) {
    Dreviny->RStrom(r, d);
    editor.Nastav(d, r, -1, false);
    editor.show();
    benchmark::DoNotOptimize(editor.grab());
    editor.hide();
    r = (r + 97) % kRostlin;
  }
}

void PrehledProjektu(benchmark::State& state) {
  QTemporaryDir slozka;
  Dreviny = std::make_unique<tDreviny>(ZalozPlnouDatabanku(slozka.path()));
  tProjekt projekt;
  for (int i = 0; i < 10000; ++i) {
    auto p = std::make_unique<tRostlina>(&projekt);
    p->r->Rost = static_cast<SmallInt>((i * 37) % kRostlin);
    p->r->Vyska = static_cast<SmallInt>(100 + i % 400);
    Boolean ok = false;
    projekt.PridejPrvek(*projekt.VsechnyPrvky, std::move(p), true, ok);
  }
  tRostlinyFiltr filtr;
  for (int i = 0; i < 50; ++i) filtr.Nazvy += NazevRostliny(i * 113).section(u' ', 0, 1) + u'\n';
  size_t vybrano = 0;
  for (auto _ : state) {
    const tPrehledRostlin p = VyberRostlinyPrehledu(projekt, &filtr);
    vybrano = p.Vybrane.size();
    benchmark::DoNotOptimize(vybrano);
  }
  state.counters["vybrano"] = static_cast<double>(vybrano);
  Dreviny.reset();
}

}  // namespace

BENCHMARK(ObrazovkaMrizky)->Unit(benchmark::kMillisecond);
BENCHMARK(UhozDoHledani)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepnutiFiltru)->Unit(benchmark::kMillisecond);
BENCHMARK(OtevreniEditoru)->Unit(benchmark::kMillisecond);
BENCHMARK(PrehledProjektu)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    // Plant names sort as a Czech user sees them.
    QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
  });
}
