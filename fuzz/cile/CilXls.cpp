// Feeds arbitrary bytes to the workbook reader as an old binary workbook (.xls, read by
// FreeXL from a file) and reads every cell it gives.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "inventory/XlsxImport.h"
#include "platform/Vyjimky.h"

void FuzzXls(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = UlozVstupFuzz(aData, QStringLiteral("sesit.xls"));
  if (soubor.isEmpty()) return;
  tXlsxImport t(soubor);
  try {
    t.Pripoj();
  } catch (const Exception&) {
    return;
  }
  QStringList radek;
  for (Integer r = 1; r <= t.PocetRadku(); ++r) t.NactiHodnoty(r, t.PocetSloupcu(), radek);
}
