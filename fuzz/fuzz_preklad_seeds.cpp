// Writes the starting corpus of fuzz_preklad into the folder given: the translation the
// build makes of the program (the file named second), and its first half.
#include "fuzz/cile/ZarodkyFuzz.h"

#include <QFile>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv, 1, "<tvl_en.qm>");
  QFile f(QString::fromLocal8Bit(argv[2]));
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QByteArray preklad = f.readAll();
  UlozZarodek(slozka, QStringLiteral("tvl_en.qm"), preklad);
  UlozZarodek(slozka, QStringLiteral("tvl_en-pulka.qm"), preklad.left(preklad.size() / 2));
  return 0;
}
