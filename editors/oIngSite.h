// "Sítě technického vybavení": the property dialog of utility lines: the kind of
// network, underground or overhead, the protection zone (the project's standard width
// or one given) and the scale of the line pattern.
#pragma once

#include "editors/VecForm.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

class TIngSiteForm : public TVecForm {
  Q_OBJECT
public:
  explicit TIngSiteForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QButtonGroup* eTyp;
  QButtonGroup* eVedeni;
  QRadioButton *eStd1, *eStd0;
  QLineEdit* eOchrPasmo;
  QComboBox* eMeritkoCar;

protected:
  void OKClick() override;
};
