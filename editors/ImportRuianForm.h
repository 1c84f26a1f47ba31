// "Import podkladů z RÚIAN / ČÚZK": opens an exchange file of the cadastral register,
// lists the municipalities and cadastral areas it covers and inserts its parcels into
// the plan at their definition points.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

class QAction;
class QLineEdit;
class QListWidget;
class tOkno;
class tProjekt;
class tVfrDokument;

class TImportRuianForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TImportRuianForm(QWidget* aParent = nullptr);
  ~TImportRuianForm() override;

  void Nastav(tProjekt* aProjekt, tOkno* aOkno);

  void aImportExecute();
  void aOtevritSouborExecute();
  void aZavritSouborExecute();
  void aNajitSouborExecute();
  // A file that cannot be read or is no XML raises with the reader's message and
  // leaves the dialog without a document.
  void OtevriXml(const QString& aSoubor);
  void ZavriXml();
  void ZobrazObceAUzemi();
  void AktualizujAkce();
  // Inserts the parcels of the open file; false when the plan refused one.
  bool ImportujParcely();
  const tVfrDokument* XmlData() const { return fXmlData.get(); }

  QLineEdit* eSoubor;
  QListWidget *eBoxKatastralniUzemi, *eBoxObce;
  QAction *aImport, *aStorno, *aOtevritSoubor, *aZavritSoubor, *aNajitSoubor;

private:
  tProjekt* fProjekt = nullptr;
  tOkno* fOkno = nullptr;
  std::unique_ptr<tVfrDokument> fXmlData;
};

// The project command: the dialog for the project and its view window; every window of
// the project redraws when it closes with OK.
void ImportovatPodkladyRuian(tProjekt& aProjekt, tOkno* aOkno);
