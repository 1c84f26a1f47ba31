// Feeds arbitrary bytes to the sprinkler databank as Zavlahy1.dat: opening it, then what
// its window does with the models: the manufacturers, a filter, the order and a save.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/ZavlahyDb.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>

void FuzzZavlahy(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString slozka = SlozkaFuzz() + QStringLiteral("zavlahy/");
  QDir(slozka).removeRecursively();
  QDir().mkpath(slozka);
  const QString soubor = slozka + SouborZavlahyDb;
  {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
  }
  tZavlahyDbPostrikovace db;
  try {
    db.Nacti(soubor);
  } catch (const Exception&) {
    // Refused with a message: what the databank must do with a bad file.
    return;
  }
  db.DejVyrobce();
  std::vector<tZavlahyDbPostrikovac*> vyber = db.Vyber(QStringLiteral("a"), QStringLiteral("e"));
  tZavlahyDbPostrikovace::SeradVyber(vyber);
  for (const tZavlahyDbPostrikovac* p : vyber) (void)(p->Polomer() + p->Tlak() + p->Prutok() + p->Vysuv());
  TMemoryStream s;
  db.ZapisSoubor(s);
}
