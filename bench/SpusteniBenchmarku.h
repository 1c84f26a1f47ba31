// The main of the benchmark programs: a Qt application (offscreen when no display is
// named), the program's own preparation, then the benchmarks asked for.
#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>

template <class A = QGuiApplication>
int SpustBenchmarky(int argc, char** argv, const std::function<void()>& aPriprava = {}) {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  A app(argc, argv);
  if (aPriprava) aPriprava();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
