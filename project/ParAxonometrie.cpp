#include "project/ParAxonometrie.h"

#include <algorithm>

void tParAxonometrie0Obj::SetNadhled(Double aHodnota) { fNadhled = std::clamp(aHodnota, 0.0, 90.0); }

void tParAxonometrie0Obj::SetMeritko(Double aHodnota) { fMeritko = std::clamp(aHodnota, 10.0, 1000000.0); }

void tParAxonometrie0Obj::Vynuluj() {
  fNadhled = 30;
  fMeritko = 100;
  StredX = StredY = 0;
  Otoceni = 30;
  RezZapnout = false;
  Rez = {tBod{-10, 0}, tBod{10, 0}};
  RezDelka = 3;
}
