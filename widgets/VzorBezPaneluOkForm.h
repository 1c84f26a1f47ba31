// The common base of the program's dialogs: a main panel above a bottom panel whose
// right part holds the buttons "OK" and "Storno". Enter moves to the next control,
// Esc and the close button count as Storno.
#pragma once

#include <QDialog>

#include "platform/ModalniBeh.h"

class QPushButton;
class QWidget;

class TVzorBezPaneluOkForm : public QDialog {
  Q_OBJECT
public:
  explicit TVzorBezPaneluOkForm(QWidget* aParent = nullptr);
  ~TVzorBezPaneluOkForm() override;

  TModalResult ShowModal();
  // The result the dialog was closed with, mrNone while it is open.
  TModalResult ModalResult() const { return fModalResult; }
  void NastavModalResult(TModalResult aVysledek);

  // Set while the form fills its own controls, so their change handlers do nothing.
  bool Programove = false;
  // Enter presses the default button instead of moving to the next control.
  bool EnterStiskneVychoziTlacitko = false;

  QWidget* pHlavni;
  QWidget* pDolni;
  QWidget* pPravyDolni;
  QPushButton* btnOk;
  QPushButton* btnStorno;

  // The actions of the two buttons; a descendant checks its values before closing.
  virtual void aOkExecute();
  virtual void aStornoExecute();

  void done(int aVysledek) override;
  void reject() override;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  void showEvent(QShowEvent* aUdalost) override;
  void hideEvent(QHideEvent* aUdalost) override;

private:
  TModalResult fModalResult = mrNone;
  bool fFiltrujeKlavesy = false;
};
