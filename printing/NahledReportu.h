// The preview window of the reports: the pages at a zoom that fits the screen, with
// zooming, printing, saving as PDF and exporting to other formats.
#pragma once

#include "core/Typy.h"

#include <QDialog>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class tReport;

// What the zoom fitting asks of the monitor the main window is on.
struct tMonitorNahledu {
  Boolean Je = false;
  Integer Ppi = 96;
  Integer SirkaPracovniPlochy = 0;
  Integer SirkaSvislehoPosuvniku = 0;
  // The outline pane with its splitter in 96-dpi pixels; 0 when none is shown.
  Integer SirkaOsnovy = 0;
};

// The monitor of the application's main window (the first top-level main window); none
// without an application or such a window.
tMonitorNahledu DejMonitorNahledu();
// The zoom (1 = 3.77953 pixels a millimetre) at which pages aNejsirsiStrankaMm wide show:
// the requested zoom, scaled by the monitor's pixels per inch when asked, but no more than
// fits the monitor's work area, limited to 0.25 to 4. A width of 0 counts as A4's 210.
double SpocitejZoomNahledu(double aNejsirsiStrankaMm, const tMonitorNahledu& aMonitor, Boolean aMeritkoObrazovky,
                           double aZoom);

class TNahledReportuForm : public QDialog {
public:
  explicit TNahledReportuForm(QWidget* aParent = nullptr);

  // Shows the report's pages (prepared by the caller).
  void Nastav(tReport* aReport);
  // The zoom as defined above.
  double Zoom() const;
  void NastavZoom(double aZoom);

  void aTiskExecute();
  void aPdfExecute();
  // The report as a workbook, a text document, plain text or CSV.
  void aExportExecute();

  QPrintPreviewWidget* Nahled;
  QLabel* lStrana;
  QAction *aTisk, *aPdf, *aExport, *aZvetsit, *aZmensit, *aCelaStrana, *aZavrit;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Vykresli(QPrinter* aTiskarna);
  // The top of the first page in view.
  void NaZacatek();
  void UkazStranu();
  // Screen pixels a millimetre at zoom 1 of the preview widget.
  double PixeluNaMmPriZoomu1() const;

  tReport* fReport = nullptr;
};

TNahledReportuForm* VytvorFormularNahledu(QWidget* aVlastnik);
void PrizpusobZoomNahledu(tReport& aReport, TNahledReportuForm& aNahled, Boolean aMeritkoObrazovky, double aZoom);
// Prepares the report and shows it modally in a new maximised preview window.
void ZobrazReportVNahledu(tReport& aReport, Boolean aMeritkoObrazovky, double aZoom);
