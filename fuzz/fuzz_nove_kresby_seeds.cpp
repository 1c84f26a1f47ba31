// Writes the starting corpus of fuzz_nove_kresby into the folder given: the shipped
// new-style drawings of the list data/NoveKresby/NoveKresby.csv, painted at the smallest
// size, and their parameter files.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "platform/Proud.h"
#include "tools/NoveKresby.h"

#include <QBuffer>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv, 1, "<list of drawings .csv>");
  for (const tDruhNoveKresby& d : PrevedDruhyNovychKreseb(NactiCsv(QString::fromLocal8Bit(argv[2])))) {
    const tNamalovanaNovaKresba k = NamalujNovouKresbu(d, 256);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    k.Obraz.save(&b, "PNG");
    UlozZarodek(slozka, QStringLiteral("n%1.png").arg(d.Id), png);
    TMemoryStream s;
    k.Parametry.Put(s);
    UlozZarodek(slozka, QStringLiteral("n%1.dat").arg(d.Id), s.DejByteArray());
  }
  return 0;
}
