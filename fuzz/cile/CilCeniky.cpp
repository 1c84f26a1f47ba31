// Feeds arbitrary bytes to the price-list catalogue as Ceniky.dat and to the
// specification list as Specifikace.dat, then does with what was read what the price
// window and the plant dialog do: sorting, lookups by every item, and a save.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

void FuzzCeniky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString souborCeniku = UlozVstupFuzz(aData, QStringLiteral("Ceniky.dat"));
  const QString souborSpecifikaci = UlozVstupFuzz(aData, QStringLiteral("Specifikace.dat"));
  if (souborCeniku.isEmpty() || souborSpecifikaci.isEmpty()) return;
  tSpecifikaceList specifikace;
  try {
    specifikace.Nacti(souborSpecifikaci);
  } catch (const Exception&) {
    // Refused with a message; the default entry stands in.
  }
  tCeniky ceniky;
  try {
    ceniky.NactiCeniky(souborCeniku);
  } catch (const Exception&) {
    // Refused with a message; the lists before the damage are kept and used below.
  }
  for (Integer i = 0; i < ceniky.Count(); ++i) {
    tCenik& c = ceniky[i];
    c.Serad();
    for (Integer j = 0; j < c.Count(); ++j) {
      tPolozkaCeniku p = c.Dej(j);
      (void)c.Najdi(p.Rost, p.Spec, p.vOd, p.vDo);
      (void)c.Vyhledej(p.Rost, p.Spec, p.vOd, j % 2 == 0, p);
    }
  }
  TMemoryStream s;
  for (Integer i = 0; i < ceniky.Count(); ++i) ceniky[i].Put(s);
  for (Integer i = 0; i < specifikace.Count(); ++i) specifikace[i].Put(s);
}
