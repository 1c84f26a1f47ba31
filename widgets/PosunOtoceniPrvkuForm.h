// The dialogs that ask for a move, a turn or a scale of the selected elements, or for a
// text to add beside each of them: "Posun prvků", "Otočení prvků", "Změna velikosti
// prvků" and "Text k označeným prvkům".
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QCheckBox;
class QLineEdit;
class tVyber;

class TPosunPrvkuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TPosunPrvkuForm(QWidget* aParent = nullptr);
  void Nastav(tVyber* aVyber) { fVyber = aVyber; }
  void aOkExecute() override;
  // The offset that brings the middle of the selection's envelope to the origin.
  void aPosunAutomatickyExecute();

  QLineEdit *ePosunX, *ePosunY;
  QCheckBox *ePosunoutDxf, *ePosunoutTeren;
  QAction* aPosunAutomaticky;
  Double PosunX = 0, PosunY = 0;
  Boolean PosunoutDxf = false, PosunoutTeren = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tVyber* fVyber = nullptr;
};

class TOtoceniPrvkuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TOtoceniPrvkuForm(QWidget* aParent = nullptr);
  void Nastav(tVyber* aVyber) { fVyber = aVyber; }
  void aOkExecute() override;
  // The middle of the selection's envelope as the centre.
  void aStredDlePrvkuExecute();

  QLineEdit *eUhel, *eStredX, *eStredY;
  QCheckBox* eOtocitTeren;
  QAction* aStredDlePrvku;
  Double UhelStupnu = 0, StredX = 0, StredY = 0;
  Boolean OtocitTeren = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tVyber* fVyber = nullptr;
};

class TZmenaVelikostiPrvkuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZmenaVelikostiPrvkuForm(QWidget* aParent = nullptr);
  void Nastav(tVyber* aVyber) { fVyber = aVyber; }
  // The coefficient is the new size over the starting size; the coefficient box itself
  // only helps to fill the new size.
  void aOkExecute() override;

  QLineEdit *eVelikostPuvodni, *eVelikostNova, *eKoeficient;
  QCheckBox *eZmenaVelikostiDxf, *eZmenaVelikostiTeren;
  Double Koeficient = 1;
  Boolean ZmenaVelikostiDxf = false, ZmenaVelikostiTeren = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void KoeficientZVelikosti();
  tVyber* fVyber = nullptr;
};

class TTextKPrvkumForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TTextKPrvkumForm(QWidget* aParent = nullptr);
  void aOkExecute() override;

  QLineEdit *eText, *eVelikostPisma;
  QString vyb_Text;
  Double vyb_VelikostPisma = 1;
};
