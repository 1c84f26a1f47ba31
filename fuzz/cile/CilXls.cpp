// Feeds arbitrary bytes to the reader of old binary workbooks (.xls) as the program runs
// it: our own structure check and formula reader here, FreeXL in a process of its own,
// as the worker process runs it in the program. FreeXL is not ours and can overrun its
// buffers on a hostile file; in the program that ends the worker with a message, so a
// crash of that process is no find here, while anything wrong in our code is.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "inventory/StrukturaXls.h"
#include "inventory/VzorceXls.h"
#include "inventory/XlsImport.h"
#include "platform/Vyjimky.h"

void FuzzXls(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = UlozVstupFuzz(aData, QStringLiteral("sesit.xls"));
  if (soubor.isEmpty()) return;
  try {
    const QByteArrayView obsah(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
    VzorceXls(KontrolujStrukturuXls(obsah, soubor));
  } catch (const Exception&) {
    return;
  }
  JakoPracovnik([&] {
    tXlsxImport::tBunky bunky;
    Integer radku = 0, sloupcu = 0;
    try {
      NactiXlsPrimo(soubor, bunky, radku, sloupcu);
    } catch (const Exception&) {
    }
  });
}
