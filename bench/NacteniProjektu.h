// A project file opened as the program opens it, once per run: the fresh project is made
// and freed outside the measured time.
#pragma once

#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

// The number of elements read.
inline Integer OtevriProjektMereno(benchmark::State& state, const QString& aSoubor) {
  state.PauseTiming();
  auto p = std::make_unique<tProjekt>();
  state.ResumeTiming();
  NactiProjektZeSouboru(*p, aSoubor, false);
  state.PauseTiming();
  const Integer pocet = p->VsechnyPrvky->GetCount();
  p.reset();
  state.ResumeTiming();
  return pocet;
}
