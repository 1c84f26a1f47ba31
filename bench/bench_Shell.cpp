// The program's shell: the settings dialog opened, and OK with every page changed but
// no cache to clear; the welcome screen with the shipped examples; an example garden
// opened from its bytes; the code page of 10,000 small XML documents.
#include "app/ConfigForm.h"
#include "app/MainForm.h"
#include "app/UvodniObrazovkaForm.h"
#include "bench/SpusteniBenchmarku.h"
#include "core/ArchivZip.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/XmlDom.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "widgets/frKryti.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Times parts of the user interface on real forms, and the XML code page detection on documents
// held in memory. The data and the examples are found relative to the parent of the executable's
// folder, which this function returns with a trailing slash. The callback in main sets the
// folders, the element factory and the databank for the whole run. The settings benchmarks work on
// the one shared Konfigurace(), so what they set there outlasts them.
QString SlozkaSestaveni() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../"); }

// Both the construction and the destruction of the dialog are timed, as nothing pauses the clock.
void OtevreniNastaveni(benchmark::State& state) {
  Konfigurace().AutoSaveCfg = false;
  for (auto _ : state) {
    TConfigForm f(nullptr);
    benchmark::DoNotOptimize(f.pg);
  }
}

// Only aOkExecute is timed; a new dialog is filled in before it and destroyed after it with the
// clock stopped.
void OkNastaveni(benchmark::State& state) {
  Konfigurace().AutoSaveCfg = false;
  int krok = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<TConfigForm>(nullptr);
    // The step starts at 1 and varies the values below: step 1 gives the width 301 and button 1,
    // step 2 gives 302 and button 2, step 3 gives 303 and button 0. Fields using krok % 2 flip at
    // every step.
    ++krok;
    f->SirkaMonitoru->setText(QString::number(300 + krok % 100));
    f->d2->button(krok % 3)->setChecked(true);
    f->eNejmensiTloustkaCaryPx->setText(QStringLiteral("0.5"));
    f->eBarevneSchemaPudorys->setCurrentIndex(krok % 2);
    f->ePismoText->setCurrentText(QStringLiteral("DejaVu Sans"));
    f->eTazeniLimit->setValue(krok % 20);
    f->eVodiciCaryMaxKruznic->setValue(1 + krok % 5);
    f->eTiskRozliseni->setCurrentText(QStringLiteral("300"));
    f->eAutoSaveCfg->setChecked(false);
    f->eSlozka_Projekty->setText(QStringLiteral("Projekty%1").arg(krok % 2));
    f->ePovolitLesvir->setChecked(krok % 2);
    f->eOpenGL_Mipmap->setChecked(krok % 2);
    // A larger cache, the same texture size: nothing to clear.
    f->eTexturyCacheSize->setValue(std::min(500, Konfigurace().TexturyCacheSize + 1));
    f->eSkryvatMys3D->setChecked(krok % 2);
    f->eJazykSestavy->setCurrentIndex(krok % 2);
    f->eHttpCacheVelikostMB->setText(QStringLiteral("3000"));
    state.ResumeTiming();
    f->aOkExecute();
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
}

void UvodniObrazovka(benchmark::State& state) {
  // A static member, so one assignment before the loop serves every form created in it.
  TUvodniObrazovkaForm::ZdrojUkazek = SlozkaSestaveni() + QStringLiteral("Ukazky/Ukazky.zip");
  for (auto _ : state) {
    TUvodniObrazovkaForm f;
    f.Nastav(true, true, true);
    f.show();
    benchmark::DoNotOptimize(f.Tlacitka.size());
    f.hide();
  }
}

void OtevreniUkazky(benchmark::State& state) {
  QFile soubor(SlozkaSestaveni() + QStringLiteral("Ukazky/Ukazky.zip"));
  if (!soubor.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the examples are not built");
    return;
  }
  const QByteArray zip = soubor.readAll();
  const std::vector<tUvodniObrazovkaUkazka> ukazky = TUvodniObrazovkaForm::NactiUkazky(zip);
  QByteArray bajty;
  tArchivZip archiv(&zip);
  // The count is tested first, so index 2, the third example, is read only when it exists. The
  // bytes are unpacked once, before the loop, and unpacking the outer archive is not timed.
  if (ukazky.size() < 3 || archiv.PrectiPolozku(ukazky[2].PoradiVZipu, 64 << 20, bajty) != tArchivZip::tStav::Ok) {
    state.SkipWithError("example C is missing");
    return;
  }
  TMainForm hlavni;
  for (auto _ : state) {
    hlavni.FileOpen0({}, false, bajty);
    state.PauseTiming();
    tProjekt* p = DejStavOkna(hlavni.AktivniOkno())->Projekt();
    // The changed flag is cleared before the project is closed. Closing it in each pass, off the
    // clock, keeps open projects from piling up in the one main window.
    p->SetZmeneno(false);
    hlavni.ZrusProjekt(p);
    state.ResumeTiming();
  }
}

void KodovaniXml(benchmark::State& state) {
  std::vector<std::unique_ptr<TMemoryStream>> dokumenty;
  dokumenty.reserve(10000);
  // Four cases in turn, 2,500 documents of each: a code page in double quotes, one in single
  // quotes, a byte order mark without a named encoding, and no declaration at all.
  const char* const deklarace[] = {"<?xml version=\"1.0\" encoding=\"windows-1250\"?><a/>",
                                   "<?xml version='1.0' encoding='UTF-8'?><WMS_Capabilities/>",
                                   "\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>", "<a>bez deklarace</a>"};
  for (int i = 0; i < 10000; ++i) dokumenty.push_back(std::make_unique<TMemoryStream>(QByteArray(deklarace[i % 4])));
  for (auto _ : state) {
    // The sum uses every result, so the calls cannot be dropped as unused.
    int32_t soucet = 0;
    for (const auto& d : dokumenty) {
      bool zTabulky = false;
      soucet += ZjistiKodovaniXml(*d, zTabulky);
    }
    benchmark::DoNotOptimize(soucet);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

BENCHMARK(OtevreniNastaveni)->Unit(benchmark::kMillisecond);
BENCHMARK(OkNastaveni)->Unit(benchmark::kMillisecond);
BENCHMARK(UvodniObrazovka)->Unit(benchmark::kMillisecond);
BENCHMARK(OtevreniUkazky)->Unit(benchmark::kMillisecond);
BENCHMARK(KodovaniXml)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] {
    // SlozkaDat must be set first, as the texture folder and the databank path are derived from
    // it. The paths are made in this callback because applicationDirPath needs an existing
    // application object, which main itself does not create.
    SlozkaDat = SlozkaSestaveni() + QStringLiteral("Data/");
    SlozkaTextur = SlozkaDat;
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    Dreviny = std::make_unique<tDreviny>(SlozkaDat + QStringLiteral("Dreviny.dat"));
  });
}
