// Writing and reading a million short strings, the commonest item of project files.
#include "core/Proudy.h"
#include "platform/Proud.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PocetRetezcu = 1'000'000;

std::vector<QString> KratkeRetezce() {
  std::vector<QString> r;
  r.reserve(PocetRetezcu);
  for (int i = 0; i < PocetRetezcu; ++i)
    r.push_back(QStringLiteral("Rostlina-%1").arg(i % 100000, 1 + i % 6, 10, QChar('0')));
  return r;
}

void ZapisACteniKratkychRetezcu(benchmark::State& state) {
  const std::vector<QString> texty = KratkeRetezce();
  int64_t bajtu = 0;
  for (const QString& t : texty) bajtu += 4 + 2 * t.size();
  // Sized once, so the loop measures the string helpers rather than the growth of
  // the memory block.
  TMemoryStream s;
  s.SetSize(bajtu);
  for (auto _ : state) {
    s.SetPosition(0);
    for (const QString& t : texty) ZapisString(s, t);
    s.SetPosition(0);
    for (int i = 0; i < PocetRetezcu; ++i) benchmark::DoNotOptimize(NactiString(s, false));
  }
  // Every byte is written once and read once.
  state.SetBytesProcessed(state.iterations() * 2 * bajtu);
}

}  // namespace

BENCHMARK(ZapisACteniKratkychRetezcu)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
