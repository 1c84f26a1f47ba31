// "Změna velikosti vybraných prvků": one enlargement or reduction in percent, typed or
// chosen on a slider of 25 to 400 %.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QLineEdit;
class QSlider;

class TZmenaVelikostiForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZmenaVelikostiForm(QWidget* aParent = nullptr);
  // Stays open with a message for a value of 0 or less, or of a million or more.
  void aOkExecute() override;

  QLineEdit* eHodnotaCislo;
  QSlider* eHodnotaPosuvnik;
  Double ZmenaProcent = 100;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
