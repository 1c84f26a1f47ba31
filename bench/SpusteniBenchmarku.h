// The main of the benchmark programs: a Qt application with widgets (the 3D export and the
// editors make windows) on the offscreen platform unless QT_QPA_PLATFORM names another,
// the program's own preparation, then the benchmarks asked for, then what has to go
// while the application still stands (its windows). OpenGL off screen goes
// through GLX, which needs an X server but no screen of the user's: bench/run-all.sh
// gives every program an Xvfb of its own; without one the 3D benchmarks report that
// there is no context and the rest run.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>

inline int SpustBenchmarky(int argc, char** argv, const std::function<void()>& aPriprava = {},
                           const std::function<void()>& aUklid = {}) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (aPriprava) aPriprava();
  benchmark::Initialize(&argc, argv);
  const bool chybne = benchmark::ReportUnrecognizedArguments(argc, argv);
  if (!chybne) {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  if (aUklid) aUklid();
  return chybne ? 1 : 0;
}
