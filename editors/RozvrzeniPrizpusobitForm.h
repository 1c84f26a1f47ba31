// "Rozvržení tisku - přizpůsobení rozměrů": fits a layout's sheet to its items.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QLineEdit;
class tRozvrzeniTisku;

class TRozvrzeniPrizpusobitForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TRozvrzeniPrizpusobitForm(QWidget* aParent = nullptr);

  void Nastav(tRozvrzeniTisku* aRozvrzeniTisku) { RozvrzeniTisku = aRozvrzeniTisku; }
  void aOkExecute() override;

  QLineEdit* eOkraj;
  QCheckBox *ePrizpusobitVodorovne, *ePrizpusobitSvisle;

private:
  tRozvrzeniTisku* RozvrzeniTisku = nullptr;
};
