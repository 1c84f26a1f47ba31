// Saving and loading projects of 25,000 and 100,000 elements (segments, circles and
// curves of 20 vertices) in memory and through a file, the file read as the program
// opens a project.
#include "bench/NacteniProjektu.h"
#include "bench/SpusteniBenchmarku.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "elements/ObjektTV.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// Times ZapisProjekt and the reading back of its output on generated plans. Projekt() builds a
// plan at the first request for a size and hands the same object to later benchmarks of that size,
// so a benchmark must leave it unchanged. The loading benchmarks first write that plan to a stream
// or file of their own and then read only this copy.
constexpr int kVrcholuKrivky = 20;

// Element i takes its kind from i % 3 and its place from a grid 400 elements wide with a step of
// 2.5: element 401 is a curve at (2.5, 2.5).
std::unique_ptr<tProjekt> VelkyProjekt(int aPocet) {
  auto p = std::make_unique<tProjekt>();
  std::vector<tVrchol> vrcholy(kVrcholuKrivky);
  for (int i = 0; i < kVrcholuKrivky; ++i)
    vrcholy[static_cast<size_t>(i)] = {i * 0.5, std::sin(i * 0.3), static_cast<Byte>(i % 3 == 1)};
  for (int i = 0; i < aPocet; ++i) {
    std::unique_ptr<tObjektTV> prvek;
    switch (i % 3) {
      case 0: prvek = std::make_unique<tKresleniUsecka>(p.get()); break;
      case 1: prvek = std::make_unique<tKresleniKruznice>(p.get()); break;
      default: {
        auto krivka = std::make_unique<tKresleniKrivka>(p.get());
        krivka->VytvorCaru(kVrcholuKrivky, vrcholy.data(), 1);
        prvek = std::move(krivka);
      }
    }
    prvek->Move((i % 400) * 2.5, (i / 400) * 2.5);
    Boolean ok = false;
    p->PridejPrvek(*p->VsechnyPrvky, std::move(prvek), true, ok);
  }
  return p;
}

// Made once per size for every benchmark of that size.
tProjekt& Projekt(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<tProjekt>> projekty;
  // A new size inserts an empty pointer, which the next line fills. As p is a reference, the plan
  // stays in the static map until the program ends.
  std::unique_ptr<tProjekt>& p = projekty[state.range(0)];
  if (!p) p = VelkyProjekt(static_cast<int>(state.range(0)));
  return *p;
}

void UlozeniDoPameti(benchmark::State& state) {
  tProjekt& p = Projekt(state);
  int64_t bajtu = 0;
  for (auto _ : state) {
    // A new stream in each pass, so the growth of its memory is timed too.
    TMemoryStream s;
    ZapisProjekt(p, s);
    bajtu = s.Size();
  }
  state.counters["MB"] = bajtu / 1e6;
}
BENCHMARK(UlozeniDoPameti)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void UlozeniDoSouboru(benchmark::State& state) {
  tProjekt& p = Projekt(state);
  QTemporaryDir slozka;
  const QString nazev = slozka.filePath(QStringLiteral("velky.prj"));
  for (auto _ : state) {
    // The stream is destroyed at the end of each pass, within the measured time.
    TFileStream s(nazev, TFileStream::fmCreate);
    ZapisProjekt(p, s);
  }
}
BENCHMARK(UlozeniDoSouboru)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void NacteniZPameti(benchmark::State& state) {
  TMemoryStream data;
  ZapisProjekt(Projekt(state), data);
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<tProjekt>();
    // Each pass reads the same stream, so it must go back to the start; creating and destroying
    // the project stay outside the time.
    data.SetPosition(0);
    state.ResumeTiming();
    NactiProjekt(*p, data, false);
    benchmark::DoNotOptimize(p->VsechnyPrvky->GetCount());
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(NacteniZPameti)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void NacteniZeSouboru(benchmark::State& state) {
  QTemporaryDir slozka;
  const QString nazev = slozka.filePath(QStringLiteral("velky.prj"));
  {
    // The inner block destroys the writing stream before the first read opens the file.
    TFileStream s(nazev, TFileStream::fmCreate);
    ZapisProjekt(Projekt(state), s);
  }
  for (auto _ : state) OtevriProjektMereno(state, nazev);
}
BENCHMARK(NacteniZeSouboru)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, [] { NastavTovarnuPrvku(&TovarnaVsechPrvku()); }); }
