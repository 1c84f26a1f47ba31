// Each export of a report of 2,000 table rows (a plant list: name, count, price) into
// the formats beside PDF.
#include "bench/SpusteniBenchmarku.h"
#include "printing/ExportReportu.h"
#include "printing/Report.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRadku = 2000;

// The report is filled on the first call only and shared by every later format, so building the
// table stays outside the timed loop.
tReport& VelkyReport() {
  static tReport r;
  if (r.Dokument.isEmpty()) {
    QTextCursor c(&r.Dokument);
    c.insertText(QStringLiteral("Seznam rostlin"));
    c.insertBlock();
    QTextTable* t = c.insertTable(kRadku, 3);
    for (int i = 0; i < kRadku; ++i) {
      t->cellAt(i, 0).firstCursorPosition().insertText(QStringLiteral("Javor mléč %1").arg(i));
      t->cellAt(i, 1).firstCursorPosition().insertText(QString::number(i % 17 + 1));
      // The remainder is padded with zeros to three digits, so row 7 reads "1 007,50" and row 1999
      // reads "1 999,50".
      t->cellAt(i, 2).firstCursorPosition().insertText(QStringLiteral("1 %1,50").arg(i % 1000, 3, 10, QLatin1Char('0')));
    }
  }
  return r;
}

void BM_ExportReportu(benchmark::State& state) {
  // The benchmark's argument is used as an index without a bounds check.
  const tPopisFormatuReportu& f = FormatyReportu()[static_cast<size_t>(state.range(0))];
  state.SetLabel(f.Pripona);
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("report") + QLatin1String(f.Pripona));
  tReport& r = VelkyReport();
  for (auto _ : state) UlozReport(r, soubor, f.Format);
}
// Both ends are included, giving seven runs, so FormatyReportu() must hold at least seven entries.
BENCHMARK(BM_ExportReportu)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return SpustBenchmarky(argc, argv); }
