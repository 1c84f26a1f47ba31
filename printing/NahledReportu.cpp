/*
 * Previews a prepared report in a modal window and prints it, saves it as PDF or exports it from
 * there. ZobrazReportVNahledu prepares the report, hands it to the form, sets a starting zoom that
 * fits the monitor and runs the dialog. The preview widget asks for its pages by a signal, and the
 * form answers by having the report draw itself, the same way it draws to a real printer. Zoom
 * values are relative to 96 pixels per inch and are converted on the way to and from the widget,
 * whose own factor depends on its resolution.
 */
#include "printing/NahledReportu.h"

#include "canvas/TiskarnaProgramu.h"
#include "platform/KontextNapovedy.h"
#include "printing/TextyReportu.h"

#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "printing/ExportReportu.h"
#include "printing/Report.h"
#include "core/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// 96 / 25.4, the pixels in a millimetre at 96 per inch; a page 210 mm wide is about 794 pixels at
// zoom 1.
constexpr double PixeluNaMm = 3.77953;
constexpr double MinZoom = 0.25, MaxZoom = 4;

// The preview's own texts in the language the reports are set to.
struct tTextyNahledu : tTextyReportu {
  // The tables below are filled by position, so the order of these fields must match theirs; all
  // being of one type, a swap would still compile.
  const char *Tisk, *Pdf, *Export, *Zvetsit, *Zmensit, *CelaStrana, *Zavrit, *Strana;
};

const tTextyNahledu& TextyNahledu() {
  static constexpr tTextyNahledu cesky{{"TNahledReportuForm"},
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "&Tisk..."),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "Uložit do &PDF..."),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "&Exportovat..."),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "Zvětšit"),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "Zmenšit"),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "Celá stránka"),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "&Zavřít"),
                                       QT_TRANSLATE_NOOP("TNahledReportuForm", "Strana %1 z %2")};
  // The Slovak and English reports keep their own language whatever the interface's.
  static constexpr tTextyNahledu slovensky{{nullptr}, "&Tlač...", "Uložiť do &PDF...", "&Exportovať...",  // NOI18N
                                           "Zväčšiť", "Zmenšiť", "Celá stránka", "&Zavrieť", "Strana %1 z %2"};  // NOI18N
  static constexpr tTextyNahledu anglicky{{nullptr}, "&Print...", "Save as &PDF...", "&Export...", "Zoom in",  // NOI18N
                                          "Zoom out", "Whole page", "&Close", "Page %1 of %2"};                // NOI18N
  // The language is looked up at each call, and one that is neither Czech nor Slovak gets the
  // English texts. The tables are static, so the returned reference stays valid.
  const QString& jazyk = LokalizaceReportu().Jazyk;
  if (jazyk == QLatin1String("Czech")) return cesky;
  if (jazyk == QLatin1String("Slovak")) return slovensky;
  return anglicky;
}


}  // namespace

tMonitorNahledu DejMonitorNahledu() {
  tMonitorNahledu m;
  // Without an application, a main window or its screen, the result is returned with Je not set
  // here, and SpocitejZoomNahledu then leaves the monitor out of its sums.
  if (!qApp) return m;
  const QMainWindow* hlavni = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if ((hlavni = qobject_cast<const QMainWindow*>(w))) break;
  const QScreen* obrazovka = hlavni ? hlavni->screen() : nullptr;
  if (!obrazovka) return m;
  m.Je = true;
  // The cast drops any fraction, so 143.9 becomes 143.
  m.Ppi = static_cast<Integer>(obrazovka->logicalDotsPerInchX());
  m.SirkaPracovniPlochy = obrazovka->availableGeometry().width();
  m.SirkaSvislehoPosuvniku = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return m;
}

double SpocitejZoomNahledu(double aNejsirsiStrankaMm, const tMonitorNahledu& aMonitor, Boolean aMeritkoObrazovky,
                           double aZoom) {
  // A width of zero or less would spoil the division below, so the width of an A4 page stands in.
  const double stranka = aNejsirsiStrankaMm > 0 ? aNejsirsiStrankaMm : 210;
  // With no monitor known the limit stays 1, so a requested zoom of 2 comes out as 1.
  double vejdeSe = 1;
  if (aMonitor.Je) {
    const Integer osnova = aMonitor.SirkaOsnovy * aMonitor.Ppi / 96;
    const double pixelu = aMonitor.SirkaPracovniPlochy - osnova - aMonitor.SirkaSvislehoPosuvniku - 26;
    // With 1920 pixels, no outline, a 17-pixel scroll bar and a 210 mm page, 1877 pixels remain
    // and the limit is about 2.36: a zoom of 1 is kept, a zoom of 3 is cut to 2.36.
    vejdeSe = pixelu / stranka / PixeluNaMm;
  }
  double zoom = aZoom;
  // At 144 pixels per inch a zoom of 1 becomes 1.5. A resolution below 50 is not used for scaling.
  if (aMeritkoObrazovky && aMonitor.Je && aMonitor.Ppi >= 50) zoom *= aMonitor.Ppi / 96.0;
  // The lower bound is applied last, so a page too wide for the monitor is still shown at no less
  // than 0.25 and has to be scrolled.
  return std::clamp(std::min(zoom, vejdeSe), MinZoom, MaxZoom);
}

TNahledReportuForm::TNahledReportuForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("TNahledReportuForm"));
  NastavKontextNapovedy(*this, 420);
  const tTextyNahledu& t = TextyNahledu();
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  auto* lista = new QToolBar(this);
  rozlozeni->addWidget(lista);
  Nahled = new QPrintPreviewWidget(this);
  rozlozeni->addWidget(Nahled, 1);
  // The action is appended to the toolbar, so the order of the calls and separators below is the
  // order on screen. An empty key sequence leaves the action without a shortcut.
  auto akce = [&](const char* aJmeno, const char* aText, const QKeySequence& aKlavesa) {
    QAction* a = lista->addAction(t.Text(aText));
    a->setObjectName(QString::fromLatin1(aJmeno));
    a->setShortcut(aKlavesa);
    return a;
  };
  aTisk = akce("aTisk", t.Tisk, QKeySequence::Print);
  aPdf = akce("aPdf", t.Pdf, QKeySequence());
  aExport = akce("aExport", t.Export, QKeySequence());
  lista->addSeparator();
  aZvetsit = akce("aZvetsit", t.Zvetsit, QKeySequence::ZoomIn);
  aZmensit = akce("aZmensit", t.Zmensit, QKeySequence::ZoomOut);
  aCelaStrana = akce("aCelaStrana", t.CelaStrana, QKeySequence());
  lista->addSeparator();
  lStrana = new QLabel(this);
  lista->addWidget(lStrana);
  lista->addSeparator();
  aZavrit = akce("aZavrit", t.Zavrit, QKeySequence());
  connect(aTisk, &QAction::triggered, this, SHlasenimChyb([this] { aTiskExecute(); }));
  connect(aPdf, &QAction::triggered, this, SHlasenimChyb([this] { aPdfExecute(); }));
  connect(aExport, &QAction::triggered, this, SHlasenimChyb([this] { aExportExecute(); }));
  // The steps are inverse, so 1 goes to 1.25 and back to 1, except at the bounds: 3.5 is enlarged
  // to 4, not 4.375, and reduced from there to 3.2.
  connect(aZvetsit, &QAction::triggered, this, [this] { NastavZoom(Zoom() * 1.25); });
  connect(aZmensit, &QAction::triggered, this, [this] { NastavZoom(Zoom() / 1.25); });
  connect(aCelaStrana, &QAction::triggered, Nahled, &QPrintPreviewWidget::fitInView);
  connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
  // The widget may ask for pages before Nastav has supplied a report; Vykresli then draws nothing.
  connect(Nahled, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { Vykresli(p); });
  connect(Nahled, &QPrintPreviewWidget::previewChanged, this, [this] { UkazStranu(); });
}

void TNahledReportuForm::Nastav(tReport* aReport) {
  // Stored before updatePreview, which asks for the pages through Vykresli and would otherwise get
  // the previous report. The form does not own the report, which must live as long as it is shown.
  fReport = aReport;
  setWindowTitle(aReport ? aReport->Nazev : QString());
  Nahled->updatePreview();
}

void TNahledReportuForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  // The zoom is set before the window has its size, which leaves the view wherever the
  // small window had its middle: the report is read from the top of its first page.
  QTimer::singleShot(0, this, [this] { NaZacatek(); });
}

void TNahledReportuForm::NaZacatek() {
  // The preview widget offers no scrolling of its own, so its inner view is found by type; if
  // there is none, the position is left alone.
  if (auto* pohled = Nahled->findChild<QGraphicsView*>())
    pohled->verticalScrollBar()->setValue(pohled->verticalScrollBar()->minimum());
}

void TNahledReportuForm::Vykresli(QPrinter* aTiskarna) {
  if (fReport) fReport->Vykresli(*aTiskarna);
}

void TNahledReportuForm::UkazStranu() {
  const tTextyNahledu& t = TextyNahledu();
  lStrana->setText(t.Text(t.Strana).arg(Nahled->currentPage()).arg(Nahled->pageCount()));
}

double TNahledReportuForm::PixeluNaMmPriZoomu1() const {
  // The widget shows its zoom 1 at the physical size of its screen's logical resolution.
  return Nahled->logicalDpiX() / 25.4;
}

// Inverse of NastavZoom: on a screen with 120 logical pixels per inch a widget factor of 0.8 is a
// zoom of 1.
double TNahledReportuForm::Zoom() const { return Nahled->zoomFactor() * PixeluNaMmPriZoomu1() / PixeluNaMm; }

void TNahledReportuForm::NastavZoom(double aZoom) {
  // In a fitting mode, as set by the whole-page command, the widget would fit the pages again at
  // its next resize and lose the factor set below.
  Nahled->setZoomMode(QPrintPreviewWidget::CustomZoom);
  Nahled->setZoomFactor(std::clamp(aZoom, MinZoom, MaxZoom) * PixeluNaMm / PixeluNaMmPriZoomu1());
}

void TNahledReportuForm::aTiskExecute() {
  if (!fReport) return;
  QPrinter tiskarna(QPrinter::HighResolution);
  PrevezmiTiskarnuProgramu(tiskarna);
  tiskarna.setDocName(fReport->Nazev);
  // Set after PrevezmiTiskarnuProgramu, so the report's own page layout replaces whatever layout
  // the printer had by then.
  tiskarna.setPageLayout(fReport->Rozvrzeni);
  QPrintDialog dialog(&tiskarna, this);
  // The dialog works on the same printer object, so the choices made in it apply to the drawing
  // that follows; cancelling prints nothing.
  if (SpustModalne(dialog) != mrOk) return;
  fReport->Vykresli(tiskarna);
}

void TNahledReportuForm::aPdfExecute() {
  if (!fReport) return;
  QFileDialog dialog(this, TextyNahledu().Text(TextyNahledu().Pdf).remove(QLatin1Char('&')), QString(),
                     QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets this one, so "plan" is saved as "plan.pdf".
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(fReport->Nazev + QStringLiteral(".pdf"));
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  fReport->UlozPdf(dialog.selectedFiles().constFirst());
}

void TNahledReportuForm::aExportExecute() {
  if (!fReport) return;
  QStringList filtry;
  // Filters are added in the order of FormatyReportu, so the position of the chosen filter is also
  // the index of its format.
  for (const tPopisFormatuReportu& f : FormatyReportu())
    filtry << QCoreApplication::translate("ExportReportu", f.Filtr);
  QFileDialog dialog(this,
                     TextyNahledu().Text(TextyNahledu().Export).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
  dialog.setNameFilters(filtry);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(fReport->Nazev);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  // A filter not found in the list gives -1, which is raised to 0 and so selects the first format.
  const tPopisFormatuReportu& f = FormatyReportu()[static_cast<size_t>(std::max<qsizetype>(filtry.indexOf(dialog.selectedNameFilter()), 0))];
  QString soubor = dialog.selectedFiles().constFirst();
  // The format's ending is added unless the name already has it in upper or lower case, so it is
  // not doubled.
  if (!soubor.endsWith(QLatin1String(f.Pripona), Qt::CaseInsensitive)) soubor += QLatin1String(f.Pripona);
  const tPresypaciHodiny hodiny;
  UlozReport(*fReport, soubor, f.Format);
}

TNahledReportuForm* VytvorFormularNahledu(QWidget* aVlastnik) { return new TNahledReportuForm(aVlastnik); }

void PrizpusobZoomNahledu(tReport& aReport, TNahledReportuForm& aNahled, Boolean aMeritkoObrazovky, double aZoom) {
  // Every page of a report has its layout's width.
  const double sirka = aReport.Rozvrzeni.fullRect(QPageLayout::Millimeter).width();
  aNahled.NastavZoom(SpocitejZoomNahledu(sirka, DejMonitorNahledu(), aMeritkoObrazovky, aZoom));
}

void ZobrazReportVNahledu(tReport& aReport, Boolean aMeritkoObrazovky, double aZoom) {
  // The form is deleted when this function returns, although it may have a parent; a deleted child
  // removes itself from its parent, so it is not deleted twice.
  const std::unique_ptr<TNahledReportuForm> nahled(VytvorFormularNahledu(QApplication::activeWindow()));
  nahled->setWindowState(nahled->windowState() | Qt::WindowMaximized);
  // The report has to be prepared before Nastav, which makes the preview draw it at once.
  aReport.Priprav();
  nahled->Nastav(&aReport);
  PrizpusobZoomNahledu(aReport, *nahled, aMeritkoObrazovky, aZoom);
  SpustModalne(*nahled);
}
