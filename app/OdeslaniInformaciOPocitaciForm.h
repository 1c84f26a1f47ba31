// "Odeslání diagnostických informací o počítači": the computer facts and two live
// graphics tests, the user's choice to send the report or not and whether to be asked
// again in a year. The report goes as a multipart form to the address and with the
// access token of the start-up INI (section [Diagnostika]), over https or to this
// computer only; without such an address the send choice is disabled.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class tInformaceOPocitaci;
class tInformaceOPocitaciNastaveni;
class tKresliciPanel;

class TOdeslaniInformaciOPocitaciForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TOdeslaniInformaciOPocitaciForm)
public:
  explicit TOdeslaniInformaciOPocitaciForm(QWidget* aParent = nullptr);
  ~TOdeslaniInformaciOPocitaciForm() override;

  void aOkOdeslatExecute();
  void aOkNeodesilatExecute();
  // Binds btnOk to the action the choice asks for.
  void NastavTlacitkoOk();
  void tmGrafikaInicializaceTimer();
  void tmGrafikaKrokyTimer();
  // Before a change of the screen's resolution: the tests stop and start again 50 ms later.
  void FormBeforeMonitorDpiChanged();

  QLabel *Label2, *Label3;
  QGroupBox* grVyber;
  QRadioButton *eOdeslat1, *eOdeslat0;
  QCheckBox* eDotazatPriste;
  QPushButton* btnOk;
  QLabel *eOpenGl1, *eOpenGl2, *eOpenGl3, *eDirect2D1;
  tKresliciPanel *pOpenGl, *pDirect2D;
  QLabel *eProcesor1, *eProcesor2, *ePamet, *eMonitor, *eWindows;
  // What goes to the server when the user sends it.
  QPlainTextEdit* eOdesilanaData;
  QAction *aOkOdeslat, *aOkNeodesilat, *aNic;
  QTimer *tmGrafikaInicializace, *tmGrafikaKroky;

  tInformaceOPocitaci& Info() { return *fInfo; }
  // The facts into the value labels and the data that would be sent.
  void ZobrazInformace();

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;

private:
  // Whether the server took the report (its answer starts with "1"); network errors raise.
  bool OdesliInformace();
  void ZobrazInformaceOpenGl();
  void ZobrazInformaceDirect2D();
  void ZobrazOdesilanaData();
  void ZapisPlan();
  void SledujZmenyObrazovky();

  std::unique_ptr<tInformaceOPocitaci> fInfo;
  std::unique_ptr<tInformaceOPocitaciNastaveni> fNastaveni;
  QAction* fAkceOk = nullptr;
};

// The address the report may go to; empty when none is set or it is not https (nor
// on this computer).
QString AdresaDiagnostiky();
