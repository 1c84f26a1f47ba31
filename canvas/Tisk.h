// A print run on a printer (or a PDF file through the same printer path): the painter
// is opened on the printer for the whole job and every page after the first is
// started with AddPage.
#pragma once

#include <QString>

#include "canvas/Zarizeni.h"

class QPrinter;

class tPainterPrint : public tPainterMain {
public:
  tPainterPrint() = default;
  ~tPainterPrint() override;

  // Opens the job named aJobName on aPrinter; raises ePainter when the printer cannot
  // be had or refuses the painter.
  bool InitializePrintJob(QPrinter* aPrinter, const QString& aJobName);
  // Starts the next page; the first page needs none.
  bool AddPage();
  // Closes the job; false when it failed or when no job was open.
  bool FinalizePrintJob();

  QPrinter* PrintControl() const { return fPrintControl; }
  Integer PocetStran() const { return fPocetStran; }

private:
  QPrinter* fPrintControl = nullptr;
  Integer fPocetStran = 0;
};
