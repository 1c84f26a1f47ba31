// Feeds arbitrary bytes to the reader of the prepared plant name lists (Filtry/*.txt):
// the lines as the plant filter appends them, and the patterns the overview makes of them.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/SeznamyNazvuRostlin.h"
#include "platform/Vyjimky.h"
#include "project/PrehledRostlin.h"

void FuzzSeznamNazvu(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
  QStringList radky;
  try {
    radky = RadkySeznamuNazvu(data, QStringLiteral("seznam.txt"));
  } catch (const Exception&) {
    // A list its marked encoding cannot hold is refused with a message.
    return;
  }
  const QStringList vzory = VzoryNazvuRostlin(radky.join(u'\n'));
  (void)NazevOdpovidaVzorum(QStringLiteral("Forsythia x intermedia 'Lynwood'"), vzory);
}
