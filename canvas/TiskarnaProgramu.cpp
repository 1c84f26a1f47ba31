/*
 * Keeps one printer for the whole run, made on first use, and carries its settings to and from
 * other printers through one shared helper.
 */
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

namespace {

// The printer, paper, orientation, colour and duplex; a PDF file's name is asked for anew.
void PrenesVolbuTiskarny(const QPrinter& p, QPrinter& aDo) {
  aDo.setOutputFormat(p.outputFormat());
  // PDF output has no system printer behind it, so a name is copied for the native format alone.
  if (p.outputFormat() == QPrinter::NativeFormat) aDo.setPrinterName(p.printerName());
  aDo.setPageLayout(p.pageLayout());
  aDo.setColorMode(p.colorMode());
  aDo.setDuplex(p.duplex());
}

}  // namespace

void PrevezmiTiskarnuProgramu(QPrinter& aTiskarna) { PrenesVolbuTiskarny(TiskarnaProgramu(), aTiskarna); }

void NastavTiskarnuProgramu(const QPrinter& aTiskarna) {
  // Handed the program's own printer, there is nothing to carry over.
  if (&aTiskarna != &TiskarnaProgramu()) PrenesVolbuTiskarny(aTiskarna, TiskarnaProgramu());
}
