// Feeds arbitrary bytes to the readers of the diagnostics and the cache upkeep: as the
// report XML read back and written again, as the schedule Diagnostika.dat, and as the
// record of the last clean-ups Udrzba.ini from which the next ones are planned.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "core/Slozky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "web/DmUdrzba.h"
#include "web/InformaceOPocitaci.h"
#include "web/InformaceOPocitaciNastaveni.h"

#include <QByteArray>

void FuzzDiagnostika(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));

  tInformaceOPocitaci info;
  TMemoryStream xml(data);
  try {
    info.NactiHodnotyZXml(&xml);
  } catch (const Exception&) {
    // A document that does not parse is refused with a message.
  }
  TMemoryStream zpet;
  info.DejHodnotyXml(&zpet);

  tInformaceOPocitaciNastaveni plan;
  TMemoryStream datum(data);
  plan.NactiNastaveni(datum);
  (void)plan.JePristiOdeslaniZakazano();

  const QString puvodni = SlozkaDat;
  SlozkaDat = SlozkaFuzz();
  if (!UlozVstupFuzz(aData, QStringLiteral("Udrzba.ini")).isEmpty()) {
    TdmUdrzba udrzba;
    (void)udrzba.HttpCachePristiUklid();
  }
  SlozkaDat = puvodni;
}
