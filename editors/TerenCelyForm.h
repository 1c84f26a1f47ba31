// The dialogs of the commands on a whole terrain model: turning all its points about a
// centre ("Otočení celého terénu"), shifting them ("Posun celého terénu") and the
// options of the automatic joining of its points ("Automatické propojení bodů terénu")
// and the height change of its points ("Hromadná změna výšky bodů terénu").
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QLineEdit;
class QRadioButton;
class QSpinBox;
class QLabel;
class tProjekt;
class tVyber;

class TTerenOtocitCelyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TTerenOtocitCelyForm(QWidget* aParent = nullptr);
  // The first selected terrain point offers its place as the centre.
  void NastavVyber(const tVyber* aVyber) { fVyber = aVyber; }
  void aOkExecute() override;

  QLineEdit *eUhel, *eStredX, *eStredY;
  // Degrees; the centre in plan coordinates.
  Double vyb_Uhel = 0, vyb_StredX = 0, vyb_StredY = 0;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void DoplnStredZVyberu();
  const tVyber* fVyber = nullptr;
};

class TTerenPosunoutCelyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TTerenPosunoutCelyForm(QWidget* aParent = nullptr);
  void aOkExecute() override;

  QLineEdit *ePosunX, *ePosunY;
  Double vyb_PosunX = 0, vyb_PosunY = 0;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};

class TPropojeniTerenuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TPropojeniTerenuForm(QWidget* aParent = nullptr);
  // The counts shown; the options start at the project's last ones (none: the defaults).
  void Nastav(tProjekt* aProjekt, Integer aPocetUsecek, Integer aPocetBodu);
  // The options read back, and remembered in the project.
  void aOkExecute() override;

  QRadioButton *eMetodaBody, *eMetodaVrstevnice, *eVyhladitNe, *eVyhladitAno;
  QSpinBox* eStupne;
  QLabel *ePocetBodu, *ePocetUsecek;
  Boolean Vrstevnice = false, Vyhladit = false;
  Double MinUhel = 5;

private:
  tProjekt* fProjekt = nullptr;
};

class TTerenZmenaVyskyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TTerenZmenaVyskyForm(QWidget* aParent = nullptr);
  // The selected points are offered, and chosen, only when something is selected.
  void Nastav(Boolean aSmiVyber);
  void aOkExecute() override;

  QRadioButton *eBodyVsechny, *eBodyVybrane;
  QLineEdit* eZmena;
  Boolean vyb_Vsechny = true;
  // Metres, up when positive.
  Double vyb_ZmenaVysky = 0;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
