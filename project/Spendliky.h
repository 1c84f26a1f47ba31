// Pins of the plant-number label: a pin switched on in the dialog of a new element
// carries its control's value into the dialog of the next new element of the same
// project. The dialog connects the pins to its toggle actions and controls while it is
// open; the project keeps and stores them.
#pragma once

#include "core/Typy.h"

class QAction;
class QWidget;
class TStream;

class tSpendlik : public TObject {
public:
  // Not owned; nullptr while no dialog is connected.
  QAction* AkceSpendliku = nullptr;
  QWidget* ObjektSpendliku = nullptr;
  Boolean fZapnuty = false;

  // With aHnedNastavit the pin is applied to the dialog at once.
  void Pripoj(QAction* aAkceSpendliku, QWidget* aSpojitSObjektem, Boolean aHnedNastavit);
  // With aZiskat the pin first takes the dialog's state.
  void Odpoj(Boolean aZiskat);
  // The action shows the pin's state; a pin that is on puts its value into the control.
  virtual void NastavData();
  // The pin takes the action's state; when on, also the control's value.
  virtual void ZiskejData();
};

class tSpendlikCheckbox : public tSpendlik {
public:
  // 0 unchecked, 1 checked, 2 grey.
  Byte fMinulaHodnota = 0;

  void NastavData() override;
  void ZiskejData() override;
};

class tSpendlikCombobox : public tSpendlik {
public:
  Integer fMinulaHodnotaItemIndex = 0;

  void NastavData() override;
  void ZiskejData() override;
};

class tSpendlikyProjektu : public TObject {
public:
  tSpendlikCheckbox KotaVynesena;
  tSpendlikCheckbox KotaBezVynaseci;
  tSpendlikCheckbox KotaBezPodtrzeni;
  tSpendlikCombobox KotaZarovnani;

  void Put(TStream& s) const;
  void Get(TStream& s);
};
