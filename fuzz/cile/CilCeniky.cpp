// Feeds arbitrary bytes to the readers of the price lists (Ceniky.dat) and of the
// specifications (Specifikace.dat), then looks a plant up in every list read.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "platform/Vyjimky.h"


void FuzzCeniky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = UlozVstupFuzz(aData, QStringLiteral("ceniky.dat"));
  if (soubor.isEmpty()) return;
  // A damaged file only ever leaves the default entry.
  tSpecifikaceList specifikace;
  specifikace.Nacti(soubor);
  tCeniky ceniky;
  try {
    ceniky.NactiCeniky(soubor);
  } catch (const Exception&) {
    // Refused as damaged; the lists read before stay and are looked into below.
  }
  for (Integer i = 0; i < ceniky.Count(); ++i) {
    tPolozkaCeniku p;
    ceniky.GetItem(i)->Vyhledej(1, 0, 100, false, p);
  }
}
