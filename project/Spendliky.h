// Pins of the dimension editor: remembered values that carry into the next dimension
// edited. The editor attaches them to its controls; the project keeps and stores them.
#pragma once

#include "core/Typy.h"

class TStream;

class tSpendlik : public TObject {
public:
  Boolean fZapnuty = false;
};

class tSpendlikCheckbox : public tSpendlik {
public:
  // 0 unchecked, 1 checked, 2 grey.
  Byte fMinulaHodnota = 0;
};

class tSpendlikCombobox : public tSpendlik {
public:
  Integer fMinulaHodnotaItemIndex = 0;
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
