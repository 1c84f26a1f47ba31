// A garden plan (plants of the shipped databank at age 10, areas hatched with shipped
// patterns, free texts of one or two lines, a third each) beside a plan of segments,
// circles and curves in the same places, at 20,000, 50,000 and 100,000 elements, in
// one run so that the ratio of the two is what is read, not the machine's speed. The
// first argument names the plan: 0 the lines, 1 the garden. In a plan window of
// 1920 x 1080 at 1:500 off the screen, the program's data read as at its start:
// opening the file in a process just started (reading, the first paint and both to a
// painted window), then in this process the full paint, selecting everything, pressing
// on it, dragging and releasing, and taking that drag back, each with its paint.
#include "app/Spusteni.h"
#include "app/VstupZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "bench/PlanVOkne.h"
#include "bench/SpusteniBenchmarku.h"
#include "elements/StavProgramu.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/ProjektSoubor.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "testing/ZahradniPlan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;
// The switch that makes the program a child that opens one project and reports.
constexpr char kPrepinacOtevreni[] = "--otevrit_plan=";

// The program's data as its start reads them, with the user's folders of a run of its own.
void PripravProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("TVL"));
  QCoreApplication::setApplicationName(QStringLiteral("Tarvolin"));
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  InicializujStavProgramu({});
  PripravBehProgramu();
  NactiDatabankyAKatalogy();
}

// Paints and timers due now.
void DokonciUdalosti() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

tPrvekPlanu PrvekPlanu(bool aZahrada) {
  if (!aZahrada) return {};
  return [](tProjekt* p, int i, double d) { return PrvekZahradnihoPlanu(p, i, d); };
}

std::unique_ptr<tPlanVOkne> Plan(const benchmark::State& state) {
  auto p = std::make_unique<tPlanVOkne>(static_cast<int>(state.range(1)), kSirka, kVyska, 0, nullptr,
                                        PrvekPlanu(state.range(0) != 0));
  p->Projekt->VymazUndoRedo();
  DokonciUdalosti();
  return p;
}

// The project file of each plan, made once.
const QString& SouborPlanu(const benchmark::State& state) {
  static QTemporaryDir slozka;
  static std::map<std::pair<int64_t, int64_t>, QString> soubory;
  QString& nazev = soubory[{state.range(0), state.range(1)}];
  if (nazev.isEmpty()) {
    nazev = slozka.filePath(QStringLiteral("plan%1_%2.prj").arg(state.range(0)).arg(state.range(1)));
    auto p = Plan(state);
    // A project file keeps its windows only with the main window's help.
    delete p->Okno;
    p->Okno = nullptr;
    TFileStream s(nazev, TFileStream::fmCreate);
    ZapisProjekt(*p->Projekt, s);
  }
  return nazev;
}

// In a process just started: reading the file, then the window made and painted.
void Otevreni(benchmark::State& state) {
  const QString& soubor = SouborPlanu(state);
  double cteni = 0, malovani = 0;
  for (auto _ : state) {
    QProcess dite;
    dite.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrepinacOtevreni) + soubor});
    if (!dite.waitForFinished(300000) || dite.exitCode() != 0) return state.SkipWithError("the child did not open the plan");
    const QList<QByteArray> casy = dite.readAllStandardOutput().trimmed().split(' ');
    if (casy.size() != 2) return state.SkipWithError("the child reported no time");
    cteni += casy[0].toDouble();
    malovani += casy[1].toDouble();
    state.SetIterationTime((casy[0].toDouble() + casy[1].toDouble()) / 1000);
  }
  const auto n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["cteni_ms"] = cteni / n;
  state.counters["prvni_malovani_ms"] = malovani / n;
}

// The child: prints the milliseconds of reading the plan and of its window's first paint.
int OtevriPlan(int argc, char** argv, const QString& aSoubor) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication aplikace(argc, argv);
  PripravProgram();
  QElapsedTimer cas;
  cas.start();
  auto projekt = std::make_unique<tProjekt>();
  NactiProjektZeSouboru(*projekt, aSoubor, false);
  const double cteni = static_cast<double>(cas.nsecsElapsed()) / 1e6;
  cas.restart();
  auto* okno = new TZobrazeniForm(*projekt);
  okno->resize(kSirka, kVyska);
  okno->setAttribute(Qt::WA_DontShowOnScreen);
  okno->show();
  okno->NastavMeritko(500);
  DokonciUdalosti();
  const double malovani = static_cast<double>(cas.nsecsElapsed()) / 1e6;
  if (projekt->VsechnyPrvky->GetCount() == 0 || okno->Malovani().Obraz().isNull()) return 1;
  std::printf("%.3f %.3f\n", cteni, malovani);
  delete okno;
  return 0;
}

void CeleMalovani(benchmark::State& state) {
  auto p = Plan(state);
  for (auto _ : state) p->Cely();
}

void VyberVse(const tPlanVOkne& aPlan) {
  aPlan.Projekt->Select_Viditelne(aPlan.Okno);
  DokonciUdalosti();
}

// Nothing selected and no step to take back or do again: the next round starts as this
// one did.
void Zapomen(const tPlanVOkne& aPlan) {
  aPlan.Projekt->Deselect(aPlan.Okno);
  aPlan.Projekt->VymazUndoRedo();
  DokonciUdalosti();
}

// "Vybrat vše" and its paint.
void VyberVseho(benchmark::State& state) {
  auto p = Plan(state);
  for (auto _ : state) {
    VyberVse(*p);
    state.PauseTiming();
    if (p->Projekt->Vyber->GetCount() != state.range(1)) return state.SkipWithError("not all selected");
    Zapomen(*p);
    state.ResumeTiming();
  }
}

// The mouse as the window system gives it to the view.
void Mys(const tPlanVOkne& aPlan, QEvent::Type aTyp, QPoint aKde, Qt::MouseButtons aDrzena) {
  QWidget* plocha = aPlan.Okno->PaintBox;
  QMouseEvent udalost(aTyp, QPointF(aKde), QPointF(plocha->mapToGlobal(aKde)),
                      aTyp == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, aDrzena, Qt::NoModifier);
  QCoreApplication::sendEvent(plocha, &udalost);
}

// Everything selected and the move forced, as the user does where a plan is so dense
// that wherever the mouse rests it is on some element's vertex.
void VyberVseKPresunu(const tPlanVOkne& aPlan) {
  aPlan.Projekt->Select_Viditelne(aPlan.Okno);
  aPlan.Projekt->VynutTypAkce(aPlan.Okno, aPresun);
  DokonciUdalosti();
}

// Where the user grips everything selected to move it: an element's place in the view
// where the pointer shows the hand. The undo puts copies of the same shape in the same
// places, so the place stays.
std::optional<QPoint> Uchop(const tPlanVOkne& aPlan) {
  VyberVseKPresunu(aPlan);
  std::optional<QPoint> uchop;
  for (Integer i = 0; i < aPlan.Projekt->VsechnyPrvky->GetCount() && !uchop; ++i) {
    const tObjektTV* p = aPlan.Projekt->VsechnyPrvky->GetItem(i);
    Integer x = 0, y = 0;
    aPlan.Okno->ProjektNaPixel(p->GetX(), p->GetY(), x, y);
    if (!aPlan.Okno->PaintBox->rect().contains(x, y)) continue;
    Mys(aPlan, QEvent::MouseMove, {x, y}, Qt::NoButton);
    if (aPlan.Okno->Vstup().Kurzor() == kzRuka) uchop = QPoint(x, y);
  }
  aPlan.Projekt->Deselect(aPlan.Okno);
  DokonciUdalosti();
  return uchop;
}

// Pressed at od, dragged in four steps and released: the undo step and the paints
// included.
void Tahni(const tPlanVOkne& aPlan, QPoint od) {
  Mys(aPlan, QEvent::MouseButtonPress, od, Qt::LeftButton);
  for (int i = 1; i <= 4; ++i) {
    Mys(aPlan, QEvent::MouseMove, od + QPoint(10 * i, 5 * i), Qt::LeftButton);
    DokonciUdalosti();
  }
  Mys(aPlan, QEvent::MouseButtonRelease, od + QPoint(40, 20), Qt::NoButton);
  DokonciUdalosti();
}

bool PresunutoVse(const tPlanVOkne& aPlan, int64_t aPocet) {
  return aPlan.Projekt->UndoData->AktPozice == 1 &&
         aPlan.Projekt->UndoData->GetItem(0)->Polohy.size() == static_cast<size_t>(aPocet);
}

// Everything selected with the move forced (unmeasured), dragged and released, then taken
// back: aZpet measures the undo, else the drag.
void TazeniAZpet(benchmark::State& state, bool aZpet) {
  auto p = Plan(state);
  const std::optional<QPoint> uchop = Uchop(*p);
  if (!uchop) return state.SkipWithError("no place to grip");
  for (auto _ : state) {
    state.PauseTiming();
    VyberVseKPresunu(*p);
    if (!aZpet) state.ResumeTiming();
    Tahni(*p, *uchop);
    if (!aZpet) state.PauseTiming();
    if (!PresunutoVse(*p, state.range(1))) return state.SkipWithError("no undo step of moving everything");
    if (aZpet) state.ResumeTiming();
    p->Projekt->Undo(*p->Okno);
    DokonciUdalosti();
    if (aZpet) state.PauseTiming();
    Zapomen(*p);
    state.ResumeTiming();
  }
}
void TazeniVseho(benchmark::State& state) { TazeniAZpet(state, false); }
void ZpetTazeni(benchmark::State& state) { TazeniAZpet(state, true); }

void Plany(benchmark::internal::Benchmark* b) {
  b->ArgNames({"zahrada", "prvku"});
  for (const int n : {20'000, 50'000, 100'000})
    for (const int zahrada : {0, 1}) b->Args({zahrada, n});
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(Otevreni)->Apply(Plany)->UseManualTime()->Iterations(3);
BENCHMARK(CeleMalovani)->Apply(Plany)->Iterations(3);
BENCHMARK(VyberVseho)->Apply(Plany)->Iterations(3);
BENCHMARK(TazeniVseho)->Apply(Plany)->Iterations(3);
BENCHMARK(ZpetTazeni)->Apply(Plany)->Iterations(3);

int main(int argc, char** argv) {
  // Parents and children share the user's folders of the run.
  static QTemporaryDir uzivatel;
  if (!getenv("TVL_BENCH_UZIVATEL")) {
    setenv("TVL_BENCH_UZIVATEL", uzivatel.path().toLocal8Bit().constData(), 1);
    for (const char* promenna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
      setenv(promenna, (uzivatel.path() + QLatin1Char('/') + QLatin1String(promenna)).toLocal8Bit().constData(), 1);
  }
  for (int i = 1; i < argc; ++i)
    if (const QString a = QString::fromLocal8Bit(argv[i]); a.startsWith(QLatin1String(kPrepinacOtevreni)))
      return OtevriPlan(1, argv, a.mid(static_cast<int>(std::strlen(kPrepinacOtevreni))));
  return SpustBenchmarky(argc, argv, PripravProgram);
}
