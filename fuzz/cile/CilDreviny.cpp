// Feeds arbitrary bytes to the plant databank as Dreviny.dat: opening it (header,
// records, the conversions of older versions and codings, the repairs), then what the
// plant lists do with every record: both sort orders, a filter and the searches.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/Dreviny.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>

void FuzzDreviny(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString slozka = SlozkaFuzz() + QStringLiteral("dreviny/");
  QDir(slozka).removeRecursively();
  QDir().mkpath(slozka);
  const QString soubor = slozka + QStringLiteral("Dreviny.dat");
  {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
  }
  try {
    tDreviny d(soubor);
    tDrevina r;
    for (Integer i = 0; i < d.PocetPolozekCelkem(); ++i) d.RStrom(i, r);
    d.NastavRaditCes(true);
    d.Serad();
    d.NastavRaditCes(false);
    d.Serad();
    d.PrepniFiltry(true, true, true, false, true, false);
    d.Prefiltruj();
    d.PripravAktKey();
    d.NajdiPrvni(QStringLiteral("a"), false);
    d.NajdiPrvni(QStringLiteral("b"), true);
    d.NajdiObecny(QStringLiteral("e"), false);
    d.NajdiRostlinu(d.PocetPolozekCelkem() - 1);
  } catch (const Exception&) {
    // Refused with a message: what the databank must do with a bad file.
  }
}
