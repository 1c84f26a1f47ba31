// Writes the starting corpus of fuzz_snimky into the folder given: a snapshot file of a
// small picture and one of the full size.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "plantlook/SnimekModeluStromu.h"

#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  QTemporaryDir docasna;
  for (const int strana : {8, tModelStromuSnimek::Strana}) {
    tModelStromuSnimek s;
    s.Hash = {1, 2, 3, 4};
    s.Obrazek = QImage(strana, strana, QImage::Format_ARGB32);
    s.Obrazek.fill(Qt::darkGreen);
    const QString soubor = docasna.filePath(QStringLiteral("s.dat"));
    s.Uloz(soubor);
    QFile f(soubor);
    if (f.open(QIODevice::ReadOnly)) UlozZarodek(slozka, QStringLiteral("snimek%1").arg(strana), f.readAll());
  }
  return 0;
}
