// "Import podkladů z inventarizace": a tree survey workbook into the plan in three
// steps: open the workbook, assign its columns to the data items (proposed from the
// headings), import and read the protocol. Closes with OK once an import has run.
#pragma once

#include "core/Typy.h"
#include "inventory/ImportInventarizace.h"

#include <QCoreApplication>
#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class tOkno;
class tProjekt;
class tXlsxImport;

class TImportInventarizaceForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TImportInventarizaceForm)
public:
  explicit TImportInventarizaceForm(QWidget* aParent = nullptr);
  ~TImportInventarizaceForm() override;

  // The plan window the plants go into: its project's layers and GPS position.
  void Nastav(tOkno* aOkno);
  void NastavKrok(Integer aKrok);

  void aProchazetExecute();
  void aOtevritExecute();
  void aImportovatExecute();
  void aStornoExecute();
  // Esc and the window's close button close as Storno does.
  void reject() override { aStornoExecute(); }

  QLineEdit* eSoubor;
  QGroupBox *pKrok1, *pKrok2, *pKrok3;
  QComboBox *eInvKod, *eLat, *eKmen, *eObvodCiPrumer, *eVyska, *eSirka, *eNasazeniKoruny, *eVek, *ePlocha, *ePocet,
      *eVrstva, *eSadHodnota, *eDidHodnota, *ePrimka, *eSouradniceX, *eSouradniceY, *eGpsSirka, *eGpsDelka,
      *eZdravotniStav, *eDoporucenyZasah, *ePoznamka, *eKladnaX, *eObdelniky;
  QLabel *ePocetRadku, *eGpsVarovani;
  QProgressBar* ePrubeh;
  QTabWidget* Stranky;
  QPlainTextEdit* eProtokol;
  QPushButton *btnOtevrit, *btnStorno;
  QAction *aProchazet, *aOtevrit, *aImportovat, *aStorno;

  Integer AktKrok = 1;
  Boolean Nacetl = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void AktualizujAkce();
  // The column lists with their sheet's headings, each proposed by its fragments.
  void PriradSloupce(const QStringList& aNadpisy);
  tSloupceInventarizace Sloupce() const;

  std::unique_ptr<tXlsxImport> Excel;
  tOkno* pOkno = nullptr;
  tProjekt* pProjekt = nullptr;
};
