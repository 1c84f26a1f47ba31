// Editing a large selection: deleting every selected element, and bringing a selection
// of half the plan to the front, taking back a move of the whole plan, at two sizes so
// that growth with the plan shows. All must grow with the number of elements, not with
// its square. Then the commands as the user gives them, each one undo step: deleting
// 20,000 selected elements, pasting 10,000 into a plan of 10,000 and turning 20,000
// selected elements.
#include "bench/SpusteniBenchmarku.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "platform/Proud.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A plan window as far as these commands need one: its list and a redraw that waits.
class tOknoPlanu : public tOkno {
public:
  explicit tOknoPlanu(tProjekt& aProjekt) : fProjekt(aProjekt) {}
  tProjekt* Projekt() const override { return &fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fProjekt.VsechnyPrvky.get(); }
  tPlatno* Platno() const override { return nullptr; }
  tTypOkna TypOkna() const override { return toPudorys; }
  Integer Ident() const override { return 1; }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return nullptr; }
  void VyvolejPrekresleni(tCastiObrazu) override {}
  void ZobrazObsluhu(tPlatno&) override {}
  void PrepocitejPlatno(Boolean) override {}
  void Prekresli() override {}

private:
  tProjekt& fProjekt;
};

// aPocet segments in a row; every aKrok-th one selected.
std::unique_ptr<tProjekt> Plan(int aPocet, int aKrok) {
  auto p = std::make_unique<tProjekt>();
  for (int i = 0; i < aPocet; ++i) {
    auto u = std::make_unique<tKresleniUsecka>(p.get());
    u->Move(i * 0.5, 0);
    Boolean ok = false;
    tObjektTV* prvek = p->PridejPrvek(*p->VsechnyPrvky, std::move(u), true, ok);
    if (i % aKrok == 0) p->Vyber->Add(prvek, false);
  }
  return p;
}

// The second argument 1: the command, which also keeps the undo step.
void SmazaniVybranych(benchmark::State& state) {
  const int pocet = static_cast<int>(state.range(0));
  const bool prikazem = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = Plan(pocet, 1);
    tOknoPlanu okno(*p);
    state.ResumeTiming();
    if (prikazem)
      p->ZrusPrvky(&okno, *p->Vyber);
    else
      p->Delete(&okno, *p->Vyber);
    state.PauseTiming();
    if (p->VsechnyPrvky->GetCount() != 0) state.SkipWithError("not all deleted");
    p.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * pocet);
}
BENCHMARK(SmazaniVybranych)
    ->Args({50'000, 0})
    ->Args({200'000, 0})
    ->Args({20'000, 1})
    ->Unit(benchmark::kMillisecond);

void PreneseniDoPopredi(benchmark::State& state) {
  const int pocet = static_cast<int>(state.range(0));
  auto p = Plan(2 * pocet, 2);
  tOknoPlanu okno(*p);
  for (auto _ : state) {
    state.PauseTiming();
    p->PrenestDoPozadi(&okno);
    state.ResumeTiming();
    p->PrenestDoPopredi(&okno);
  }
  state.SetItemsProcessed(state.iterations() * pocet);
}
BENCHMARK(PreneseniDoPopredi)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A move of the whole selection taken back: the undo step puts every element back as it
// was before the move.
void ZpetPoPresunu(benchmark::State& state) {
  const int pocet = static_cast<int>(state.range(0));
  auto p = Plan(pocet, 1);
  tOknoPlanu okno(*p);
  for (auto _ : state) {
    state.PauseTiming();
    {
      tOperace operace(*p, &okno);
      operace.Meni(*p->Vyber);
      for (Integer i = 0; i < p->Vyber->GetCount(); ++i) {
        tObjektTV* prvek = p->Vyber->GetItem(i);
        prvek->Move(1, 1);
        prvek->Changed(chPresun, 0, 0);
      }
      operace.Potvrd();
    }
    state.ResumeTiming();
    p->Undo(okno);
  }
  state.SetItemsProcessed(state.iterations() * pocet);
}
BENCHMARK(ZpetPoPresunu)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void VlozeniZeSchranky(benchmark::State& state) {
  const int pocet = static_cast<int>(state.range(0));
  TMemoryStream blok;
  Plan(pocet, 1)->Vyber->Put(blok, false);
  const std::vector<uint8_t> data = blok.Data();
  for (auto _ : state) {
    state.PauseTiming();
    auto p = Plan(pocet, pocet + 1);
    tOknoPlanu okno(*p);
    TMemoryStream s(data);
    state.ResumeTiming();
    p->VlozPrvky(&okno, s);
    state.PauseTiming();
    if (p->VsechnyPrvky->GetCount() != 2 * pocet) state.SkipWithError("not all pasted");
    p.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * pocet);
}
BENCHMARK(VlozeniZeSchranky)->Arg(10'000)->Unit(benchmark::kMillisecond);

void OtoceniVybranych(benchmark::State& state) {
  const int pocet = static_cast<int>(state.range(0));
  auto p = Plan(pocet, 1);
  tOknoPlanu okno(*p);
  for (auto _ : state) p->OtoceniPrvku(&okno, 15, 0, 0);
  state.SetItemsProcessed(state.iterations() * pocet);
}
BENCHMARK(OtoceniVybranych)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv, [] { NastavTovarnuPrvku(&TovarnaVsechPrvku()); }); }
