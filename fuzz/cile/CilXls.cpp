// Feeds arbitrary bytes to the reader of old binary workbooks (.xls) as the worker
// process runs it: the structure checked, then FreeXL reading every cell from a file.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "inventory/XlsImport.h"
#include "platform/Vyjimky.h"

void FuzzXls(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = UlozVstupFuzz(aData, QStringLiteral("sesit.xls"));
  if (soubor.isEmpty()) return;
  tXlsxImport::tBunky bunky;
  Integer radku = 0, sloupcu = 0;
  try {
    NactiXlsPrimo(soubor, bunky, radku, sloupcu);
  } catch (const Exception&) {
  }
}
