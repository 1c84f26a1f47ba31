// The property dialog of scale bars: length, label size, font and place, the smallest
// division, the double line and coloured divisions, and on a layout the scale shown.
#pragma once

#include "editors/VecForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TMeritkoForm : public TVecForm {
  Q_OBJECT
public:
  explicit TMeritkoForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLabel* lSirka;
  QLineEdit* eSirka;
  QLabel* lVelikostPisma;
  QLineEdit* eVelikostPisma;
  QComboBox* ePismo;
  QButtonGroup* eUmisteni;
  QLabel* lNejmensiDilek;
  QLineEdit* eNejmensiDilek;
  QCheckBox* eDvojitaCara;
  QCheckBox* eVybarvitPrvnich10;
  QLabel* lPouzitMeritko;
  QLineEdit* ePouzitMeritko;

protected:
  void OKClick() override;
};
