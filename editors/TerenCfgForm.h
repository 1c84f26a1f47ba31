// The manager of a project's terrain models: new (empty or a copy), open for editing,
// rename, remove, and which model is active and which is the base of cut and fill.
#pragma once

#include "core/Typy.h"
#include "platform/ModalniBeh.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class tProjekt;

class TTerenCfgForm : public QDialog {
  Q_OBJECT
public:
  explicit TTerenCfgForm(QWidget* aParent = nullptr);

  // aOtevri opens a terrain window for the model at a position of the project's list.
  void NASTAV(tProjekt* aProjekt, std::function<void(Integer)> aOtevri);

  QListWidget* eSeznam;
  QComboBox* eVychozi;
  QCheckBox* eKopie;
  QPushButton *bPridat, *bUpravit, *bPrejmenovat, *bAktivni, *bOdstranit, *bZavrit;
  TModalResult ModalResult = mrNone;

  void aPridatExecute();
  void aUpravitExecute();
  void aPrejmenovatExecute();
  void aAktivniExecute();
  void aOdstranitExecute();

protected:
  void done(int aVysledek) override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void NaplnSeznamy();
  void NastavPovoleni();
  void Zavri(TModalResult aVysledek);
  tProjekt* Projekt = nullptr;
  std::function<void(Integer)> fOtevri;
  Boolean Programove = false;
  Boolean Zmeneno = false;
};

// The name of a new model and the altitude of zero of the whole project.
class TTerenNovyForm : public QDialog {
  Q_OBJECT
public:
  explicit TTerenNovyForm(QWidget* aParent = nullptr);

  QLineEdit *eNazev, *eNadmorskaVyskaNuly;
  QCheckBox* eNastavitAktivni;
  QString vyb_Nazev;
  Boolean vyb_NastavitAktivni = true;
  Double vyb_NadmorskaVyskaNuly = 0;
  TModalResult ModalResult = mrNone;

  void aOkExecute();

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
