// Ways and areas laid out in plan coordinates for the tests of linking and outlines.
#pragma once

#include "elements/Cesta.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"

#include <memory>
#include <vector>

// A straight way from (x1, y1) to (x2, y2), its vertices where the plan points are.
template <class T>
std::unique_ptr<T> PrimaKomunikace(Double x1, Double y1, Double x2, Double y2, Double aSirka = 1) {
  auto k = std::make_unique<T>(nullptr);
  k->DejLomenouCaru(0).Vrcholy = {{x1, y1, 0}, {x2, y2, 0}};
  k->Sirka = aSirka;
  return k;
}

// An axis-parallel rectangle with sharp corners, clockwise.
template <class T>
std::unique_ptr<T> ObdelnikovaPlocha(Double x1, Double y1, Double x2, Double y2) {
  auto p = std::make_unique<T>(nullptr);
  p->DejLomenouCaru(0).Vrcholy = {{x1, y1, 0}, {x1, y2, 0}, {x2, y2, 0}, {x2, y1, 0}};
  return p;
}

inline std::unique_ptr<tKrizovatka> KrizovatkaV(Double x, Double y, Double aDosah = 5) {
  auto k = std::make_unique<tKrizovatka>(nullptr);
  k->X = x;
  k->Y = y;
  k->Dosah = aDosah;
  return k;
}
