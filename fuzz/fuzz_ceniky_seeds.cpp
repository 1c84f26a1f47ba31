// Writes the starting corpus of fuzz_ceniky into the folder given: a price-list file of
// two lists with items and a specification file of two entries.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "platform/Proud.h"

#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  TMemoryStream s;
  s.WriteValue<Integer>(2);
  for (int i = 0; i < 2; ++i) {
    tCenik c;
    c.Jmeno = QStringLiteral("Školka %1").arg(i);
    c.Zkratka = QStringLiteral("S%1").arg(i);
    for (SmallInt r = 0; r < 3; ++r) {
      tPolozkaCeniku p;
      p.Rost = r;
      p.vOd = 100;
      p.vDo = 150;
      p.Cena = 39900;
      c.Pridej(p);
    }
    c.Put(s);
  }
  UlozZarodek(slozka, QStringLiteral("ceniky"), s.DejByteArray());
  QTemporaryDir docasna;
  tSpecifikaceList l;
  auto k = std::make_unique<tSpecifikaceObj>();
  k->Zkratka = QStringLiteral("K9");
  k->Nazev = QStringLiteral("kontejner 9 l");
  l.Pridej(std::move(k));
  const QString soubor = docasna.filePath(QStringLiteral("Specifikace.dat"));
  l.Uloz(soubor);
  QFile f(soubor);
  if (f.open(QIODevice::ReadOnly)) UlozZarodek(slozka, QStringLiteral("specifikace"), f.readAll());
  return 0;
}
