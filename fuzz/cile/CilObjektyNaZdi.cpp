// Feeds arbitrary bytes to the archive of windows and doors as Onz1.dat: reading it as
// the program starts, then what the editor does with an item: its preview, its copy and
// the archive written back.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "editors/ObjektyNaZdiArchiv.h"
#include "platform/Proud.h"

#include <QDir>
#include <QFile>

void FuzzObjektyNaZdi(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString slozka = SlozkaFuzz() + QStringLiteral("onz/");
  QDir(slozka).removeRecursively();
  QDir().mkpath(slozka);
  const QString soubor = slozka + QStringLiteral("Onz1.dat");
  {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
  }
  // A damaged file is reported (to the test sink) and keeps the items before the damage.
  tObjektyNaZdiArchiv archiv;
  archiv.NactiZeSouboru(soubor);
  tObjektyNaZdi seznam;
  for (const auto& p : archiv.Polozky) {
    (void)(p->fObjektNaZdi.SirkaObjektuCelkem() + p->fObjektNaZdi.VyskaObjektuCelkem());
    seznam.Pridej(std::make_unique<tObjektNaZdi>(p->fObjektNaZdi), -1);
  }
  seznam.Serad();
  TMemoryStream s;
  archiv.Put(s);
}
