// The property dialog of north arrows: size, type, label and font, the turn with a
// layout's print area, and the drawing's north, which belongs to the whole project.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TSeverkaForm : public TVecForm {
  Q_OBJECT
public:
  explicit TSeverkaForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLabel* lVelikost;
  QLineEdit* ePrumer;
  QComboBox* eTyp;
  QComboBox* ePismo;
  QCheckBox* eZobrazitOznaceniSeveru;
  QLineEdit* eOznaceniSeveru;
  QCheckBox* eRozvrzeniTiskuPrizpusobitSmer;
  QLineEdit* eUhel;
  QLabel* eVarovaniUhel;
  // The north as stored when the dialog was filled.
  Double MinulySever = 0;

protected:
  void OKClick() override;
};
