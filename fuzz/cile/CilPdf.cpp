// Feeds arbitrary bytes to the PDF page import as its worker process reads them: the
// document is opened from them and its first page rendered at 50 dpi, as the preview of
// a small box renders it.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "exchange/StrankyPdf.h"
#include "platform/Vyjimky.h"

void FuzzPdf(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
  tPdfSoubor pdf;
  try {
    pdf.Otevri(data);
    pdf.DejBitmapuStranky(1, 50);
  } catch (const Exception&) {
  }
}
