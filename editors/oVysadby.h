// The property dialogs of the row planting (type code 19) and the group planting (type
// code 16). Both are the plant dialog with the planting's spacing, which converts to and
// from the number of plants per metre or square metre as it is typed, the row's type
// and clipped width or the group's pattern and ground cover, the plan marks of the
// single plants and the option to leave the quantity out of the lists.
#pragma once

#include "editors/oRostlina.h"

class QButtonGroup;
class QRadioButton;
class tRadovaVysadba;
class tSkupina;

class TRadovaVysadbaForm : public TRostlinaForm {
  Q_OBJECT
public:
  explicit TRadovaVysadbaForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // After the taxon: a shrub makes a free-growing hedge, a climber a row of climbers.
  void AkceNovehoPrvku() override;
  // Spacing to plants per metre and back, each within its sensible range.
  void eSponChange();
  void eSpon2Change();

  QComboBox* eTypVysadby;
  QLineEdit* eSpon;
  QComboBox* eSpon2;
  QLineEdit* eOmezSirka;

protected:
  void OKClick() override;

private:
  tRadovaVysadba* Vysadba(Integer aIndex) const;

  // A conversion is writing the other box.
  Boolean Programove = false;
};

class TSkupinaForm : public TRostlinaForm {
  Q_OBJECT
public:
  explicit TSkupinaForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // Spacing to plants per square metre and back by the chosen pattern; nothing while
  // no pattern is chosen (groups of different patterns).
  void eSponChange();
  void eSpon2Change();

  QLineEdit* eSpon;
  QRadioButton* eTroj1;
  QRadioButton* eTroj0;
  QCheckBox* ePokryv;
  QComboBox* eSpon2;

protected:
  void OKClick() override;

private:
  tSkupina* Skupina(Integer aIndex) const;

  QButtonGroup* fVzor;
  Boolean Programove = false;
};
