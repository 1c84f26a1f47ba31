// Writes the starting corpus of fuzz_ceniky into the folder given: an empty catalogue,
// one with two priced lists, the same cut short, and a specification list.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Reads aSoubor back from disk and stores it as seed aNazev. A negative aDelka keeps the whole
// file, otherwise just its first aDelka bytes. A file that cannot be opened gives no seed and no
// message.
void Uloz(const QString& aSlozka, const QString& aNazev, const QString& aSoubor, qsizetype aDelka = -1) {
  QFile f(aSoubor);
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray data = f.readAll();
    UlozZarodek(aSlozka, aNazev, aDelka < 0 ? data : data.left(aDelka));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  QTemporaryDir docasna;
  const QString soubor = docasna.filePath(QStringLiteral("Ceniky.dat"));
  tCeniky ceniky;
  ceniky.UlozCeniky(soubor);
  Uloz(slozka, QStringLiteral("prazdne"), soubor);
  for (const char* jmeno : {"Školka u lesa", "Okrasné dřeviny"}) {
    auto c = std::make_unique<tCenik>();
    c->Jmeno = QString::fromUtf8(jmeno);
    // Cut after the decoding from UTF-8, so this counts characters: "Ško" and "Okr".
    c->Zkratka = c->Jmeno.left(3);
    c->PorizNaklady = 1500;
    // For i = 3 the item starts 21, 1, 150, 210, 3000.
    for (SmallInt i = 0; i < 4; ++i)
      c->Pridej({static_cast<SmallInt>(i * 7), static_cast<SmallInt>(i % 2), static_cast<SmallInt>(50 * i),
                 static_cast<SmallInt>(50 * i + 60), 1000 * i, 12, 1, 3, 40});
    ceniky.Pridej(std::move(c));
  }
  // Goes to the same path as the empty catalogue, which therefore has to be copied before this.
  ceniky.UlozCeniky(soubor);
  Uloz(slozka, QStringLiteral("dva-ceniky"), soubor);
  // If the file were shorter than 120 bytes, this seed would equal the whole one.
  Uloz(slozka, QStringLiteral("dva-ceniky-pulka"), soubor, 120);

  const QString specifikace = docasna.filePath(QStringLiteral("Specifikace.dat"));
  tSpecifikaceList s;
  s.Pridej({QStringLiteral("K10"), QStringLiteral("kontejner 10 l"), 500});
  s.Uloz(specifikace);
  Uloz(slozka, QStringLiteral("specifikace"), specifikace);
  return 0;
}
