// "Vložení souboru ve formátu PDF": a page of a PDF file chosen by its number, shown in a
// preview rendered by the worker process at the resolution that fits the preview, and
// made on OK into a JPEG or PNG picture at the chosen resolution (or the smaller of the
// two). The window answers while a page renders; a page that fails shows why instead.
#pragma once

#include "exchange/StrankyPdf.h"
#include "exchange/StrankyPdfProces.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

class TImportPdfForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TImportPdfForm(QWidget* aParent = nullptr);
  // A preview still rendering is killed, not waited for.
  ~TImportPdfForm() override;

  QLabel* eSoubor;
  QLabel* ePocetStranek;
  QLineEdit* eStranka;
  QLabel* eSirka;
  QLabel* eVyska;
  QComboBox* ePouzitRozliseni;
  QRadioButton* eFormatJpg;
  QRadioButton* eFormatPng;
  QRadioButton* eFormatAutomaticky;
  QGroupBox* pNahled;
  QLabel* imgNahled;
  QPushButton* btnOtevrit;
  QAction* aOtevrit;
  QTimer* tmZobrazitNahled;

  std::unique_ptr<tPdfVProcesu> Pdf;
  // The page the preview should show and the one it shows (-1 none).
  Integer PotrebujiNahled = -1, AktualniNahled = -1;
  // The page whose preview is being rendered (-1 none); only the wanted page renders.
  Integer PripravujeSeStranka = -1;
  Boolean PrvniNacteni = true;

  // After OK: the picture and the page's size in millimetres.
  std::unique_ptr<tObrazekStrankyPdf> vyb_Vystup;
  Double vyb_PuvodniSirkaMm = 0, vyb_PuvodniVyskaMm = 0;

  void aOtevritExecute();
  // Opens the file as the file dialog would have given it.
  void OtevriSoubor(const QString& aSoubor);
  void aOkExecute() override;
  void ZobrazInformace();
  void AktualizujAkce();
  void PripravNahledVybraneStranky();
  // The preview runs not finished yet (0 or 1).
  int BeziciNahledy() const;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  // The page number of the edit, or -1 when its text is no page of the document.
  Integer VybranaStranka() const;
  void DokonciNahled(const QImage& aBitmapa, const QString& aChyba);
  void ZrusNahled();

  std::unique_ptr<tPracovniUloha> fNahled;
  // The resolution the running preview renders at.
  Double fDpiNahledu = 0;
  Boolean fPrvniZobrazeni = true;
};

// The page of a PDF the user picks, with its size in millimetres; nothing and 0, 0 on
// Storno.
std::unique_ptr<tObrazekStrankyPdf> NactiStrankuZPdf(Double& aPuvodniSirkaMm, Double& aPuvodniVyskaMm);
