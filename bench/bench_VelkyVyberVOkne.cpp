// A large plan in the program's main window as the user has it: started as the program
// starts (settings, databanks, catalogues), 1920 x 1080 with its tool bars, panels,
// information bar and status bar, the plan window maximised in it over the plan of
// PlanVOkne.h at the standard scale 1:100, which shows its middle twenty-fifth, as when
// working on a part of a large plan (the paint of a whole plan is measured by
// bench_VelkyPlan). Measured as the user waits, the events the window system would give
// handled and the window painted after them: a move of the mouse over the plan with
// everything selected, and the first such move after selecting everything; selecting everything ("Vybrat vše"), pressing on an element,
// dragging in four steps and releasing, with the undo step; taking that drag back
// ("Zpět"); each at 50,000 to 200,000 elements. Then a project of 100,000 elements
// opened in a program just started, in a process of its own for every run, on an idle
// machine and with every core kept busy meanwhile.
#include "app/MainForm.h"
#include "app/Spusteni.h"
#include "app/VstupZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "bench/PlanVOkne.h"
#include "bench/SpusteniBenchmarku.h"
#include "elements/StavProgramu.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/Proud.h"
#include "project/ProjektSoubor.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

// The switch that makes the program a child that opens one project and reports.
constexpr char kPrepinacOtevreni[] = "--otevrit_projekt=";

TMainForm* gHlavni = nullptr;

// The user's folders of a user who has worked with the program before: the window where
// it was left, no welcome screen. They lie in a folder of the run's own.
void PripravSlozkyUzivatele(const QString& aKoren) {
  for (const char* promenna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
    setenv(promenna, (aKoren + QLatin1Char('/') + QLatin1String(promenna)).toLocal8Bit().constData(), 1);
}

void NastavUzivatele() {
  tNastaveni n;
  const QString okno = QStringLiteral("SOFTWARE\\TVL\\MainForm");
  for (const auto& [hodnota, cislo] : {std::pair{"Left", 0}, {"Top", 0}, {"Width", 1920}, {"Height", 1080}, {"Maximized", 0}})
    n.ZapisCislo(okno, QLatin1String(hodnota), cislo);
  n.ZapisCislo(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"), QStringLiteral("Enabled"), 0);
  n.Uloz();
}

// Whatever the events handled so far asked for: paints, timers due now, a drawing cut
// short and continued.
void DokonciUdalosti() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The program's own start-up, up to the end of the first showing of its window.
std::unique_ptr<TMainForm> SpustProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("TVL"));
  QCoreApplication::setApplicationName(QStringLiteral("Tarvolin"));
  NastavUzivatele();
  // A dialog nobody expects (a message at start-up) must not wait for a user.
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  InicializujStavProgramu({});
  PripravBehProgramu();
  auto hlavni = std::make_unique<TMainForm>();
  NactiDatabankyAKatalogy();
  hlavni->setAttribute(Qt::WA_DontShowOnScreen);
  hlavni->show();
  const QDeadlineTimer limit(60000);
  while (!hlavni->PlneInicializovano && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  DokonciUdalosti();
  return hlavni;
}

QAction& Akce(const char* aJmeno) {
  QAction* a = gHlavni->Akce(QLatin1String(aJmeno));
  if (!a) std::abort();
  return *a;
}

// A new project in the main window with the plan of aPocet elements, and its plan window.
class tPlanVHlavnimOkne {
public:
  // aCely: the whole plan in view, as it is after it was made; else a twenty-fifth.
  explicit tPlanVHlavnimOkne(int aPocet, bool aCely = false) {
    gHlavni->NovyProjekt();
    Okno = dynamic_cast<TZobrazeniForm*>(gHlavni->AktivniOkno());
    if (!Okno) std::abort();
    Projekt = Okno->Projekt();
    // The window has its size before the plan is spread over what it shows.
    DokonciUdalosti();
    NaplnPlan(*Projekt, *Okno, aPocet, 0);
    // The user works on a part of it at the standard scale: a twenty-fifth shows, in the
    // middle.
    if (!aCely) {
      const tPlatno& k = *Okno->Platno();
      const Double stredX = (k.LimX1 + k.LimX2) / 2, stredY = (k.LimY1 + k.LimY2) / 2;
      Okno->NastavMeritko(100);
      Okno->PosunZobrazeni(stredX - (k.LimX1 + k.LimX2) / 2, stredY - (k.LimY1 + k.LimY2) / 2);
    }
    Projekt->VymazUndoRedo();
    // The commands that made the elements would have brought the menus up to date.
    gHlavni->UpravMenu();
    DokonciUdalosti();
    std::mt19937 nahoda(5);
    const QRect plocha = Okno->PaintBox->rect();
    std::uniform_int_distribution<int> x(plocha.left(), plocha.right()), y(plocha.top(), plocha.bottom());
    for (int i = 0; i < 1024; ++i) fBody.emplace_back(x(nahoda), y(nahoda));
    // The mouse has been over the plan before.
    Pohni();
    DokonciUdalosti();
  }
  ~tPlanVHlavnimOkne() {
    Projekt->SetZmeneno(false);
    gHlavni->ZrusProjekt(Projekt);
    DokonciUdalosti();
  }
  tPlanVHlavnimOkne(const tPlanVHlavnimOkne&) = delete;
  tPlanVHlavnimOkne& operator=(const tPlanVHlavnimOkne&) = delete;

  // The mouse as the window system gives it to the view.
  void Mys(QEvent::Type aTyp, QPoint aKde, Qt::MouseButton aTlacitko, Qt::MouseButtons aDrzena) const {
    QWidget* plocha = Okno->PaintBox;
    QMouseEvent udalost(aTyp, QPointF(aKde), QPointF(plocha->mapToGlobal(aKde)), aTlacitko, aDrzena, Qt::NoModifier);
    QCoreApplication::sendEvent(plocha, &udalost);
  }
  // To the next of the places the mouse rests on, the same every run.
  void Pohni() { Mys(QEvent::MouseMove, fBody[fDalsi++ % fBody.size()], Qt::NoButton, Qt::NoButton); }

  // Where the user grips the selected plan to move it: a place in the middle of the view
  // where the pointer shows the hand (a move, not a vertex). The undo puts copies of the
  // same shape in the same places, so the place stays.
  QPoint Uchop() const {
    Akce("aVybratVse").trigger();
    DokonciUdalosti();
    const tPlatno& k = *Okno->Platno();
    const Double sx = (k.LimX2 - k.LimX1) / 4, sy = (k.LimY2 - k.LimY1) / 4;
    std::optional<QPoint> uchop;
    for (Integer i = 0; i < Projekt->VsechnyPrvky->GetCount() && !uchop; ++i) {
      const tObjektTV* p = Projekt->VsechnyPrvky->GetItem(i);
      if (p->GetX() < k.LimX1 + sx || p->GetX() > k.LimX2 - sx || p->GetY() < k.LimY1 + sy || p->GetY() > k.LimY2 - sy)
        continue;
      Integer x = 0, y = 0;
      Okno->ProjektNaPixel(p->GetX(), p->GetY(), x, y);
      Mys(QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::NoButton);
      if (Okno->Vstup().Kurzor() == kzRuka) uchop = QPoint(x, y);
    }
    Akce("aVybratNic").trigger();
    DokonciUdalosti();
    if (!uchop) std::abort();
    return *uchop;
  }

  // Everything selected through the command, pressed at od, dragged in four steps and
  // released: what the user waits for, the paints included.
  void VyberATahni(QPoint od) const {
    Akce("aVybratVse").trigger();
    DokonciUdalosti();
    Mys(QEvent::MouseButtonPress, od, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) Mys(QEvent::MouseMove, od + QPoint(10 * i, 5 * i), Qt::NoButton, Qt::LeftButton);
    Mys(QEvent::MouseButtonRelease, od + QPoint(40, 20), Qt::LeftButton, Qt::NoButton);
    DokonciUdalosti();
  }

  // Nothing selected and no step to take back or do again: the next round starts as this
  // one did.
  void Zapomen() const {
    Akce("aVybratNic").trigger();
    Projekt->VymazUndoRedo();
    DokonciUdalosti();
  }

  tProjekt* Projekt = nullptr;
  TZobrazeniForm* Okno = nullptr;

private:
  std::vector<QPoint> fBody;
  size_t fDalsi = 0;
};

void PohybMysiVseVybrano(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)));
  Akce("aVybratVse").trigger();
  DokonciUdalosti();
  if (plan.Projekt->Vyber->GetCount() != state.range(0)) {
    state.SkipWithError("not all selected");
    return;
  }
  plan.Pohni();
  DokonciUdalosti();
  for (auto _ : state) {
    plan.Pohni();
    DokonciUdalosti();
  }
}

// The first move of the mouse after everything was selected through the command: what
// the selection keeps for the mouse is not there yet.
void PrvniPohybPoVyberuVseho(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Akce("aVybratNic").trigger();
    DokonciUdalosti();
    Akce("aVybratVse").trigger();
    DokonciUdalosti();
    if (plan.Projekt->Vyber->GetCount() != state.range(0)) {
      state.SkipWithError("not all selected");
      break;
    }
    state.ResumeTiming();
    plan.Pohni();
    DokonciUdalosti();
  }
}

// "Vybrat vše" with the whole plan in view, painted.
void VyberVsehoCelyPlan(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    Akce("aVybratVse").trigger();
    DokonciUdalosti();
    state.PauseTiming();
    Akce("aVybratNic").trigger();
    DokonciUdalosti();
    state.ResumeTiming();
  }
}

// Everything selected and deleted, painted.
void OdstraneniVseho(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Akce("aVybratVse").trigger();
    DokonciUdalosti();
    state.ResumeTiming();
    Akce("aOdstranit").trigger();
    DokonciUdalosti();
    state.PauseTiming();
    if (plan.Projekt->VsechnyPrvky->GetCount() != 0) {
      state.SkipWithError("not deleted");
      break;
    }
    Akce("aUndo").trigger();
    plan.Zapomen();
    state.ResumeTiming();
  }
}

// The tool bars brought into agreement with everything selected, as after every change.
void StavOvladacuVseVybrano(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)));
  Akce("aVybratVse").trigger();
  DokonciUdalosti();
  for (auto _ : state) gHlavni->UpravMenu();
}

void TazeniVseho(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)));
  const QPoint uchop = plan.Uchop();
  for (auto _ : state) {
    plan.VyberATahni(uchop);
    state.PauseTiming();
    if (plan.Projekt->UndoData->AktPozice != 1 ||
        plan.Projekt->UndoData->GetItem(0)->Polohy.size() != static_cast<size_t>(state.range(0))) {
      state.SkipWithError("no undo step of moving everything");
      break;
    }
    Akce("aUndo").trigger();
    plan.Zapomen();
    state.ResumeTiming();
  }
}

void ZpetTazeni(benchmark::State& state) {
  tPlanVHlavnimOkne plan(static_cast<int>(state.range(0)));
  const QPoint uchop = plan.Uchop();
  for (auto _ : state) {
    state.PauseTiming();
    plan.VyberATahni(uchop);
    state.ResumeTiming();
    Akce("aUndo").trigger();
    DokonciUdalosti();
    state.PauseTiming();
    if (plan.Projekt->UndoData->AktPozice != 0) {
      state.SkipWithError("not undone");
      break;
    }
    plan.Zapomen();
    state.ResumeTiming();
  }
}

// The project file of that many elements, saved with its plan window as the user left it.
const QString& SouborPlanu(int aPocet) {
  static QTemporaryDir slozka;
  static std::map<int, QString> soubory;
  QString& nazev = soubory[aPocet];
  if (nazev.isEmpty()) {
    nazev = slozka.filePath(QStringLiteral("plan%1.prj").arg(aPocet));
    tPlanVHlavnimOkne plan(aPocet);
    TFileStream s(nazev, TFileStream::fmCreate);
    ZapisProjekt(*plan.Projekt, s);
  }
  return nazev;
}

// Every core kept busy while it lives.
class tZatez {
public:
  explicit tZatez(bool aZapnuto) {
    if (!aZapnuto) return;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
      fVlakna.emplace_back([this] {
        volatile uint64_t n = 0;
        while (!fKonec.load(std::memory_order_relaxed)) n = n + 1;
      });
  }
  ~tZatez() {
    fKonec = true;
    for (std::thread& v : fVlakna) v.join();
  }
  tZatez(const tZatez&) = delete;
  tZatez& operator=(const tZatez&) = delete;

private:
  std::atomic<bool> fKonec = false;
  std::vector<std::thread> fVlakna;
};

// The second argument 1: with every core busy.
void OtevreniVNovemProcesu(benchmark::State& state) {
  const QString& soubor = SouborPlanu(static_cast<int>(state.range(0)));
  const tZatez zatez(state.range(1) != 0);
  double start = 0;
  for (auto _ : state) {
    QProcess dite;
    dite.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrepinacOtevreni) + soubor});
    if (!dite.waitForFinished(120000) || dite.exitCode() != 0) {
      state.SkipWithError("the program did not open the project");
      break;
    }
    const QList<QByteArray> casy = dite.readAllStandardOutput().trimmed().split(' ');
    if (casy.size() != 2) {
      state.SkipWithError("the program reported no time");
      break;
    }
    start += casy[0].toDouble();
    state.SetIterationTime(casy[1].toDouble() / 1000);
  }
  // The program's own start before the opening, for comparison.
  state.counters["start_ms"] = start / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The child: the program started, then the project opened as from "Otevřít" until its
// window is painted. Prints the milliseconds of the start and of the opening.
int OtevriProjekt(int argc, char** argv, const QString& aSoubor) {
  QElapsedTimer cas;
  cas.start();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication aplikace(argc, argv);
  std::unique_ptr<TMainForm> hlavni = SpustProgram();
  const double start = static_cast<double>(cas.nsecsElapsed()) / 1e6;
  cas.restart();
  hlavni->FileOpen0(aSoubor, false);
  DokonciUdalosti();
  const double otevreni = static_cast<double>(cas.nsecsElapsed()) / 1e6;
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni->AktivniOkno());
  if (!okno || okno->Projekt()->VsechnyPrvky->GetCount() == 0) return 1;
  std::printf("%.3f %.3f\n", start, otevreni);
  okno->Projekt()->SetZmeneno(false);
  hlavni.reset();
  return 0;
}

void Velikosti(benchmark::internal::Benchmark* b) {
  for (const int n : {50'000, 100'000, 200'000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(PohybMysiVseVybrano)->Apply(Velikosti)->Iterations(50);
BENCHMARK(PrvniPohybPoVyberuVseho)->Apply(Velikosti)->Iterations(10);
BENCHMARK(VyberVsehoCelyPlan)->Apply(Velikosti)->Iterations(5);
BENCHMARK(OdstraneniVseho)->Apply(Velikosti)->Iterations(3);
BENCHMARK(StavOvladacuVseVybrano)->Apply(Velikosti)->Iterations(20);
BENCHMARK(TazeniVseho)->Apply(Velikosti)->Iterations(3);
BENCHMARK(ZpetTazeni)->Apply(Velikosti)->Iterations(3);
BENCHMARK(OtevreniVNovemProcesu)->Args({100'000, 0})->Args({100'000, 1})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Parents and children share the user's folders of the run.
  static QTemporaryDir uzivatel;
  if (!getenv("TVL_BENCH_UZIVATEL")) {
    setenv("TVL_BENCH_UZIVATEL", uzivatel.path().toLocal8Bit().constData(), 1);
    PripravSlozkyUzivatele(uzivatel.path());
  }
  for (int i = 1; i < argc; ++i)
    if (const QString a = QString::fromLocal8Bit(argv[i]); a.startsWith(QLatin1String(kPrepinacOtevreni)))
      return OtevriProjekt(1, argv, a.mid(static_cast<int>(std::strlen(kPrepinacOtevreni))));
  std::unique_ptr<TMainForm> hlavni;
  return SpustBenchmarky(
      argc, argv,
      [&] {
        hlavni = SpustProgram();
        gHlavni = hlavni.get();
      },
      [&] {
        gHlavni = nullptr;
        hlavni.reset();
      });
}
