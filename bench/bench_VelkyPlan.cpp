// The user's whole actions on a large plan in a plan window of 1920 x 1080 pixels at
// 1:500, thirds of segments, circles and closed curves of 8 vertices over the view, at
// 10,000 to 200,000 elements. Each edit is measured as the user waits for it: the command
// with its undo step, the upkeep of the index that picking uses (the next element under
// the mouse) and the redraw request; the paint is measured on its own. Deleting everything,
// moving everything, undoing that move, loading and saving the project (the writing alone
// and the save command with its backup and flush to the disk), the full paint
// with nothing and with everything selected, and the element under the mouse. Moving
// everything is also measured as the mouse does it (select all, drag, release), and the
// first element under the mouse right after opening.
#include "app/ZobrazeniForm.h"
#include "bench/NacteniProjektu.h"
#include "bench/PlanVOkne.h"
#include "bench/SpusteniBenchmarku.h"
#include "editors/TovarnaVsechPrvku.h"
#include "platform/Proud.h"
#include "project/BezpecneUlozeni.h"
#include "project/ProjektSoubor.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kSirka = 1920, kVyska = 1080;

// The plan of state.range(0) elements, everything selected when asked.
std::unique_ptr<tPlanVOkne> Plan(const benchmark::State& state, bool aVseVybrane) {
  auto p = std::make_unique<tPlanVOkne>(static_cast<int>(state.range(0)), kSirka, kVyska, 0);
  if (aVseVybrane) p->Projekt->Select_Viditelne(p->Okno);
  return p;
}

// Places in the view the mouse rests on, the same every run.
class tMys {
public:
  explicit tMys(const tPlanVOkne& aPlan) {
    const tPlatno& k = *aPlan.Okno->Platno();
    std::mt19937 nahoda(5);
    std::uniform_real_distribution<double> x(k.LimX1, k.LimX2), y(k.LimY1, k.LimY2);
    for (int i = 0; i < 1024; ++i) fBody.push_back({x(nahoda), y(nahoda)});
  }
  // The element under the mouse, as the view looks for it while the mouse moves.
  bool Najdi(tPlanVOkne& aPlan) {
    const auto [x, y] = fBody[fDalsi++ % fBody.size()];
    Integer index = -1;
    Double d = 0;
    return aPlan.Projekt->NajdiNejblizsi(x, y, aPlan.Okno->LimitVyberu, 0, true, true, index, aPlan.Okno->Prvky(), d,
                                         nullptr);
  }

private:
  std::vector<std::pair<double, double>> fBody;
  size_t fDalsi = 0;
};

void Pocet(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * state.range(0)); }

// Everything selected and deleted as one undo step, then the next element under the mouse.
void SmazaniVseho(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto p = Plan(state, true);
    tMys mys(*p);
    mys.Najdi(*p);
    state.ResumeTiming();
    p->Projekt->ZrusPrvky(p->Okno, *p->Projekt->Vyber);
    mys.Najdi(*p);
    state.PauseTiming();
    if (p->Projekt->VsechnyPrvky->GetCount() != 0) state.SkipWithError("not all deleted");
    p.reset();
    state.ResumeTiming();
  }
  Pocet(state);
}

// Everything selected moved by a metre as one undo step; the move is taken back between
// the runs, unmeasured.
void PresunVseho(benchmark::State& state) {
  auto p = Plan(state, true);
  for (auto _ : state) {
    p->Projekt->PosunPrvku(p->Okno, 1, 1, false);
    state.PauseTiming();
    p->Projekt->Undo(*p->Okno);
    state.ResumeTiming();
  }
  Pocet(state);
}

// The undo of that move.
void ZpetPresunuVseho(benchmark::State& state) {
  auto p = Plan(state, true);
  for (auto _ : state) {
    state.PauseTiming();
    p->Projekt->PosunPrvku(p->Okno, 1, 1, false);
    state.ResumeTiming();
    p->Projekt->Undo(*p->Okno);
  }
  Pocet(state);
}

// The mouse as the window system gives it to the view.
void Mys(const tPlanVOkne& aPlan, QEvent::Type aTyp, QPoint aKde, Qt::MouseButtons aDrzena) {
  QWidget* plocha = aPlan.Okno->PaintBox;
  QMouseEvent udalost(aTyp, QPointF(aKde), QPointF(plocha->mapToGlobal(aKde)),
                      aTyp == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, aDrzena, Qt::NoModifier);
  QCoreApplication::sendEvent(plocha, &udalost);
}

// Everything selected, pressed on an element, dragged in four steps and released, the
// undo step included; the move is taken back between the runs, unmeasured.
void TazeniVseho(benchmark::State& state) {
  auto p = Plan(state, false);
  for (auto _ : state) {
    p->Projekt->Select_Viditelne(p->Okno);
    // The undo put copies in the place of the elements: the grip is looked up each time.
    const tObjektTV* uchopeny = p->Projekt->VsechnyPrvky->GetItem(0);
    Integer x = 0, y = 0;
    p->Okno->ProjektNaPixel(uchopeny->GetX(), uchopeny->GetY(), x, y);
    const QPoint od(x, y);
    Mys(*p, QEvent::MouseButtonPress, od, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) Mys(*p, QEvent::MouseMove, od + QPoint(10 * i, 5 * i), Qt::LeftButton);
    Mys(*p, QEvent::MouseButtonRelease, od + QPoint(40, 20), Qt::NoButton);
    state.PauseTiming();
    if (p->Projekt->UndoData->AktPozice < 1) state.SkipWithError("no undo step");
    p->Projekt->Undo(*p->Okno);
    p->Projekt->Deselect(p->Okno);
    state.ResumeTiming();
  }
  Pocet(state);
}

// The plan without its window: a project file keeps its windows only with the main
// window's help.
std::unique_ptr<tPlanVOkne> PlanBezOkna(const benchmark::State& state) {
  auto p = Plan(state, false);
  delete p->Okno;
  p->Okno = nullptr;
  return p;
}

// The project file of each size, made once.
const QString& SouborPlanu(const benchmark::State& state) {
  static QTemporaryDir slozka;
  static std::map<int64_t, QString> soubory;
  QString& nazev = soubory[state.range(0)];
  if (nazev.isEmpty()) {
    nazev = slozka.filePath(QStringLiteral("plan%1.prj").arg(state.range(0)));
    auto p = PlanBezOkna(state);
    TFileStream s(nazev, TFileStream::fmCreate);
    ZapisProjekt(*p->Projekt, s);
  }
  return nazev;
}

// Opening the file: from the file to the elements of the project.
void Nacteni(benchmark::State& state) {
  const QString& nazev = SouborPlanu(state);
  for (auto _ : state)
    if (OtevriProjektMereno(state, nazev) != state.range(0)) state.SkipWithError("not all loaded");
  Pocet(state);
}

void Ulozeni(benchmark::State& state) {
  auto p = PlanBezOkna(state);
  QTemporaryDir slozka;
  const QString nazev = slozka.filePath(QStringLiteral("plan.prj"));
  for (auto _ : state) {
    TFileStream s(nazev, TFileStream::fmCreate);
    ZapisProjekt(*p->Projekt, s);
  }
  Pocet(state);
}

// The save command as a whole: written beside the file in blocks, made durable and put in
// its place, the previous file kept as its backup.
void UlozeniPrikazem(benchmark::State& state) {
  auto p = PlanBezOkna(state);
  QTemporaryDir slozka;
  const QString nazev = slozka.filePath(QStringLiteral("plan.prj"));
  for (auto _ : state)
    BezpecneUloz(nazev, true, VelikostBufferuUkladani, [&](TStream& s) { ZapisProjekt(*p->Projekt, s); });
  Pocet(state);
}

void CeleMalovani(benchmark::State& state, bool aVseVybrane) {
  auto p = Plan(state, aVseVybrane);
  for (auto _ : state) p->Cely();
  Pocet(state);
}
void CeleMalovaniNicVybrano(benchmark::State& state) { CeleMalovani(state, false); }
void CeleMalovaniVseVybrano(benchmark::State& state) { CeleMalovani(state, true); }

void PrvekPodMysi(benchmark::State& state) {
  auto p = Plan(state, false);
  tMys mys(*p);
  // The index a view keeps is built by its first search, before any of those measured.
  mys.Najdi(*p);
  int64_t nalezeno = 0;
  for (auto _ : state) nalezeno += mys.Najdi(*p);
  state.counters["nalezeno"] = static_cast<double>(nalezeno) / static_cast<double>(state.iterations());
}

// The first element under the mouse in a plan just opened, which must not wait for the
// index that picking uses.
void PrvniPrvekPodMysi(benchmark::State& state) {
  const QString& nazev = SouborPlanu(state);
  int64_t nalezeno = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<tProjekt>();
    NactiProjektZeSouboru(*p, nazev, false);
    const tObjektTV* prvek = p->VsechnyPrvky->GetItem(p->VsechnyPrvky->GetCount() / 2);
    Integer index = -1;
    Double d = 0;
    state.ResumeTiming();
    nalezeno += p->NajdiNejblizsi(prvek->GetX(), prvek->GetY(), 0.5, 0, true, true, index, p->VsechnyPrvky.get(), d,
                                  nullptr);
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.counters["nalezeno"] = static_cast<double>(nalezeno) / static_cast<double>(state.iterations());
}

void Velikosti(benchmark::internal::Benchmark* b) {
  for (const int n : {10'000, 50'000, 100'000, 200'000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(SmazaniVseho)->Apply(Velikosti)->Iterations(3);
BENCHMARK(PresunVseho)->Apply(Velikosti)->Iterations(5);
BENCHMARK(ZpetPresunuVseho)->Apply(Velikosti)->Iterations(5);
BENCHMARK(TazeniVseho)->Apply(Velikosti)->Iterations(3);
BENCHMARK(Nacteni)->Apply(Velikosti)->Iterations(5);
BENCHMARK(Ulozeni)->Apply(Velikosti)->Iterations(5);
BENCHMARK(UlozeniPrikazem)->Apply(Velikosti)->Iterations(5);
BENCHMARK(CeleMalovaniNicVybrano)->Apply(Velikosti)->Iterations(5);
BENCHMARK(CeleMalovaniVseVybrano)->Apply(Velikosti)->Iterations(5);
BENCHMARK(PrvniPrvekPodMysi)->Apply(Velikosti)->Iterations(3);
BENCHMARK(PrvekPodMysi)->Apply(Velikosti)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return SpustBenchmarky(argc, argv, [] { NastavTovarnuPrvku(&TovarnaVsechPrvku()); });
}
