// Writes the starting corpus of fuzz_seznam_nazvu into the folder given: a list in UTF-8
// with and without its mark, in UTF-16 and in Windows-1250, with headings and comments.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "core/Proudy.h"

#include <QStringEncoder>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  const QString seznam = QStringLiteral("--- Listnáče ---\r\nAcer campestre\r\n; poznámka\r\nFors. int.\r\nTil\r\n");
  UlozZarodek(slozka, QStringLiteral("utf8.txt"), seznam.toUtf8());
  UlozZarodek(slozka, QStringLiteral("utf8-bom.txt"), QByteArray("\xEF\xBB\xBF") + seznam.toUtf8());
  QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  UlozZarodek(slozka, QStringLiteral("utf16.txt"), utf16.encode(seznam));
  UlozZarodek(slozka, QStringLiteral("cp1250.txt"), PrevedNa1250(seznam));
  return 0;
}
