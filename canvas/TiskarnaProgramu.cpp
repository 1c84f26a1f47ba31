#include "canvas/TiskarnaProgramu.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct tTiskarnaProgramu {
  tTiskarnaProgramu() {
    if (QPrinterInfo::availablePrinters().isEmpty()) Tiskarna.setOutputFormat(QPrinter::PdfFormat);
  }
  QPrinter Tiskarna{QPrinter::HighResolution};
};

}  // namespace

QPrinter& TiskarnaProgramu() {
  static tTiskarnaProgramu tiskarna;
  return tiskarna.Tiskarna;
}

void PrevezmiTiskarnuProgramu(QPrinter& aTiskarna) {
  const QPrinter& p = TiskarnaProgramu();
  aTiskarna.setOutputFormat(p.outputFormat());
  if (p.outputFormat() == QPrinter::NativeFormat) aTiskarna.setPrinterName(p.printerName());
  aTiskarna.setPageLayout(p.pageLayout());
  aTiskarna.setColorMode(p.colorMode());
  aTiskarna.setDuplex(p.duplex());
}
