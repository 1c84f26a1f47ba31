/*
 * Runs one print job at a time: the painter is opened on the printer with the job, stays open
 * across page breaks, and is closed by FinalizePrintJob, or by the destructor when the job was
 * left open.
 */
#include "canvas/Tisk.h"

#include <QPainter>
#include <QPrinter>

tPainterPrint::~tPainterPrint() {
  if (fPrintControl) FinalizePrintJob();
}

bool tPainterPrint::InitializePrintJob(QPrinter* aPrinter, const QString& aJobName) {
  if (!aPrinter || !aPrinter->isValid()) VyvolejChybuPainter();
  aPrinter->setDocName(aJobName);
  if (!CreateRenderTargetOnly_Dc(aPrinter, aPrinter->pageLayout().paintRectPixels(aPrinter->resolution())) ||
      !ResourcesValid() || !BeginDraw()) {
    DiscardDeviceResources();
    VyvolejChybuPainter();
  }
  fPrintControl = aPrinter;
  fPocetStran = 1;
  return true;
}

bool tPainterPrint::AddPage() {
  if (!fPrintControl) return false;
  if (!fPrintControl->newPage()) return false;
  ++fPocetStran;
  return true;
}

bool tPainterPrint::FinalizePrintJob() {
  if (!fPrintControl) return false;
  // EndDraw runs first, so the printer's state is read after the painter has ended.
  const bool vysledek = EndDraw() && fPrintControl->printerState() != QPrinter::Error;
  DiscardDeviceResources();
  fPrintControl = nullptr;
  return vysledek;
}
