// "3D pohled v rozvržení tisku": which saved view a layout shows, its month, size,
// place, frame, background and how an axonometry keeps its scale; several elements show
// what they share.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TPohledVTiskuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TPohledVTiskuForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QComboBox *ePohled, *eMesic, *eDodrzetMeritkoAxon;
  QLineEdit *eSirka, *eVyska, *eX, *eY;
  QCheckBox *eRamecek, *eTisknoutBezPozadi;

protected:
  void OKClick() override;
};
