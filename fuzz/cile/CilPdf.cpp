// Feeds arbitrary bytes to the PDF page import as its worker process reads them: our own
// look at the structure here, then the document opened from them and its first page
// rendered at 50 dpi, as the preview of a small box renders it, in a process of its own
// under the worker's time. The PDF library is not ours: a page it renders for long or a
// file it overruns its buffers on ends the worker in the program with a message, so the
// end of that process is no find here, while anything wrong in our check is.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "exchange/StrankyPdf.h"
#include "exchange/StrukturaPdf.h"
#include "platform/Vyjimky.h"

void FuzzPdf(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
  try {
    KontrolujStrukturuPdf(data, QStringLiteral("(data)"));
  } catch (const Exception&) {
    return;
  }
  // The PDF library starts here once, as the worker starts it once: each input's process
  // takes it started.
  static const tPdfSoubor spustenaKnihovna;
  // Less than the fuzzer's own limit for one input, as the program limits its worker.
  JakoPracovnik(
      [&] {
        tPdfSoubor pdf;
        try {
          pdf.Otevri(data);
          pdf.DejBitmapuStranky(1, 50);
        } catch (const Exception&) {
        }
      },
      5);
}
