/*
 * Reads a cadastral exchange file into a document the dialog owns, lists what it covers and passes
 * it to the parcel import. fXmlData is the state the methods share: whether it is set decides
 * which actions are enabled. Opening a file runs from the path edit through OtevriXml to the two
 * lists and then AktualizujAkce. The import uses the document already in memory and closes the
 * dialog with OK only when ImportujParcely returns true. The project and its window must be given
 * through Nastav before the dialog is shown.
 */
#include "editors/ImportRuianForm.h"

#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "exchange/CuzkVfr.h"
#include "exchange/ImportRuian.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TImportRuianForm::TImportRuianForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("ImportRuianForm"));
  setWindowTitle(tr("Import podkladů z RÚIAN / ČÚZK"));
  aImport = VytvorAkci(this, "aImport", tr("Provést import"), {}, QKeySequence(Qt::Key_F9));
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  aOtevritSoubor = VytvorAkci(this, "aOtevritSoubor", tr("Otevřít soubor"), {}, QKeySequence(Qt::Key_F3));
  aZavritSoubor = VytvorAkci(this, "aZavritSoubor", tr("Zavřít soubor"));
  aNajitSoubor = VytvorAkci(this, "aNajitSoubor", tr("Najít soubor"));
  // The handlers run inside SHlasenimChyb, which is where the exception rethrown by
  // aOtevritSouborExecute arrives.
  connect(aImport, &QAction::triggered, this, SHlasenimChyb([this] { aImportExecute(); }));
  connect(aStorno, &QAction::triggered, this, SHlasenimChyb([this] { aStornoExecute(); }));
  connect(aOtevritSoubor, &QAction::triggered, this, SHlasenimChyb([this] { aOtevritSouborExecute(); }));
  connect(aZavritSoubor, &QAction::triggered, this, SHlasenimChyb([this] { aZavritSouborExecute(); }));
  connect(aNajitSoubor, &QAction::triggered, this, SHlasenimChyb([this] { aNajitSouborExecute(); }));

  auto* vysvetleni =
      new QLabel(tr("Importovat je možné data z výměnného formátu RÚIAN. Příslušné soubory poskytuje bezplatně Český "
                    "úřad zeměměřičský a katastrální pomocí veřejného dálkového přístupu."),
                 pHlavni);
  vysvetleni->setWordWrap(true);
  eSoubor = new QLineEdit(pHlavni);
  eSoubor->setObjectName(QStringLiteral("eSoubor"));
  eSoubor->setMinimumWidth(360);
  eBoxKatastralniUzemi = new QListWidget(pHlavni);
  eBoxKatastralniUzemi->setObjectName(QStringLiteral("eBoxKatastralniUzemi"));
  eBoxObce = new QListWidget(pHlavni);
  eBoxObce->setObjectName(QStringLiteral("eBoxObce"));

  auto* soubor = new QHBoxLayout;
  soubor->addWidget(new QLabel(tr("Soubor:"), pHlavni));
  soubor->addWidget(eSoubor, 1);
  for (QAction* a : {aNajitSoubor, aOtevritSoubor, aZavritSoubor}) soubor->addWidget(TlacitkoAkce(a, pHlavni));
  auto* m = new QGridLayout(pHlavni);
  m->addWidget(vysvetleni, 0, 0, 1, 2);
  m->addLayout(soubor, 1, 0, 1, 2);
  m->addWidget(new QLabel(tr("Katastrální území:"), pHlavni), 2, 0);
  m->addWidget(new QLabel(tr("Obce:"), pHlavni), 2, 1);
  m->addWidget(eBoxKatastralniUzemi, 3, 0);
  m->addWidget(eBoxObce, 3, 1);
  m->setRowStretch(3, 1);

  // The bottom buttons are the dialog's two actions.
  btnOk->hide();
  btnStorno->hide();
  // The cast is unchecked: pPravyDolni must already have a layout and it must be a QHBoxLayout, or
  // adding the buttons is undefined behaviour.
  auto* tlacitka = static_cast<QHBoxLayout*>(pPravyDolni->layout());
  tlacitka->addWidget(TlacitkoAkce(aImport, pPravyDolni));
  tlacitka->addWidget(TlacitkoAkce(aStorno, pPravyDolni, "tl"));
}

// Defined here because the header only forward-declares tVfrDokument, and unique_ptr needs the
// complete type to delete it.
TImportRuianForm::~TImportRuianForm() = default;

// Keeps plain pointers without owning them, so the project and the window must outlive the dialog.
void TImportRuianForm::Nastav(tProjekt* aProjekt, tOkno* aOkno) {
  fProjekt = aProjekt;
  fOkno = aOkno;
}

void TImportRuianForm::aOtevritSouborExecute() {
  // An empty path asks for a file first. When that is cancelled the edit stays empty, and the
  // check below returns before the current document is touched.
  if (eSoubor->text().trimmed().isEmpty()) aNajitSouborExecute();
  const QString soubor = eSoubor->text().trimmed();
  if (soubor.isEmpty()) return;
  const tPresypaciHodiny hodiny;
  try {
    OtevriXml(soubor);
  } catch (...) {
    // The dialog is left without a file, and its actions say so.
    ZobrazObceAUzemi();
    AktualizujAkce();
    throw;
  }
  ZobrazObceAUzemi();
  AktualizujAkce();
}

void TImportRuianForm::aNajitSouborExecute() {
  const QString text = eSoubor->text().trimmed();
  // A path already typed decides where the file dialog starts: "/data/obec.xml" opens in "/data"
  // with "obec.xml" preselected.
  const QFileInfo dosavadni(text);
  QFileDialog dialog(this, tr("Otevřít"), text.isEmpty() ? SlozkaProjektu : dosavadni.path());
  dialog.setObjectName(QStringLiteral("dlgOpen"));
  dialog.setNameFilters({tr("Soubory XML (*.xml *.xml.gz)"), tr("Všechny soubory (*)")});
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!text.isEmpty()) dialog.selectFile(dosavadni.fileName());
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  eSoubor->setText(dialog.selectedFiles().constFirst());
  AktualizujAkce();
}

void TImportRuianForm::aZavritSouborExecute() {
  ZavriXml();
  AktualizujAkce();
}

void TImportRuianForm::OtevriXml(const QString& aSoubor) {
  // The old document goes before the new one is read. When ZeSouboru throws, the assignment never
  // happens and fXmlData stays null.
  ZavriXml();
  fXmlData = tVfrDokument::ZeSouboru(aSoubor);
}

void TImportRuianForm::ZavriXml() { fXmlData.reset(); }

void TImportRuianForm::ZobrazObceAUzemi() {
  eBoxKatastralniUzemi->clear();
  eBoxObce->clear();
  // Without a document the lists stay cleared, which is how a failed opening empties them.
  if (!fXmlData) return;
  eBoxObce->addItems(fXmlData->Obce());
  eBoxKatastralniUzemi->addItems(fXmlData->KatastralniUzemi());
}

// Open and Find are enabled exactly when Close and Import are not. The path is read-only while a
// document is held, so the text cannot drift from the file it came from.
void TImportRuianForm::AktualizujAkce() {
  const bool otevreny = fXmlData != nullptr;
  aZavritSoubor->setEnabled(otevreny);
  aImport->setEnabled(otevreny);
  aOtevritSoubor->setEnabled(!otevreny);
  aNajitSoubor->setEnabled(!otevreny);
  eSoubor->setReadOnly(otevreny);
}

bool TImportRuianForm::ImportujParcely() {
  if (!fXmlData || !fProjekt) return true;
  // The leading :: is needed: the member of the same name would hide the free function and the
  // call would not compile.
  return ::ImportujParcely(*fProjekt, fOkno, *fXmlData);
}

void TImportRuianForm::aImportExecute() {
  // A refused parcel leaves the dialog open with its document still loaded.
  if (!ImportujParcely()) return;
  NastavModalResult(mrOk);
}

void ImportovatPodkladyRuian(tProjekt& aProjekt, tOkno* aOkno) {
  TImportRuianForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aOkno);
  if (f.ShowModal() == mrOk) aProjekt.PrekresliVsechny(false);
}
