// Writes the starting corpus of fuzz_zavlahy into the folder given: an empty databank,
// the shipped catalogue and the same cut short.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "databanks/ZavlahyDb.h"
#include "platform/Proud.h"
#include "tools/VychoziZavlahy.h"

#include <QFile>

namespace {

void Zapis(const tZavlahyDbPostrikovace& aDb, const QString& aSoubor, qint64 aDelka = -1) {
  TMemoryStream s;
  aDb.ZapisSoubor(s);
  const QByteArray data = s.DejByteArray();
  QFile f(aSoubor);
  if (f.open(QIODevice::WriteOnly)) f.write(aDelka < 0 ? data : data.left(aDelka));
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv, 1, "<sprinkler list Zavlahy.csv>");
  tZavlahyDbPostrikovace db;
  Zapis(db, slozka + QStringLiteral("prazdna.dat"));
  NactiVychoziZavlahy(QString::fromLocal8Bit(argv[2]), db);
  Zapis(db, slozka + QStringLiteral("katalog.dat"));
  Zapis(db, slozka + QStringLiteral("katalog-pulka.dat"), 400);
  return 0;
}
