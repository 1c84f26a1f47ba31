// Feeds arbitrary bytes to the user's plant notes as Poznamky.dat: reading it as the
// program starts, looking a note up, and the notes written back as at the program's end.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/VlastniUdajeORostlinach.h"

void FuzzPoznamky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = UlozVstupFuzz(aData, QStringLiteral("Poznamky.dat"));
  if (soubor.isEmpty()) return;
  // A damaged file is reported (to the test sink) and keeps the notes before the damage.
  tVlastniUdajeORostlinach poznamky;
  poznamky.Nacti(soubor);
  (void)poznamky.GetItem(0, 1, 0);
  poznamky.Zapis(soubor);
}
