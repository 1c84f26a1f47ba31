// The axis-parallel bounding envelope that plan elements keep for quick rejection.
#pragma once

#include "core/Typy.h"

#include <span>

struct tObalka {
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  tBod Roh1() const { return {x1, y1}; }
  tBod Roh2() const { return {x2, y2}; }

  void NastavPrazdnouObalku(Double x, Double y);
  void NastavObdelnikovou_Stred(Double x, Double y, Double Sirka, Double Delka);
  // The rectangle hangs down and to the right from its upper-left corner (x, y).
  void NastavObdelnikovou_LevyHorni(Double x, Double y, Double Sirka, Double Vyska);
  void NastavObdelnikovouOtocenou_Stred(Double x, Double y, Double UhelRad, Double Sirka, Double Delka);
  // Turned by UhelRad about the upper-left corner (x, y).
  void NastavObdelnikovouOtocenou_LevyHorni(Double x, Double y, Double UhelRad, Double Sirka,
                                            Double Delka);
  void ZvetsiOBod(Double x, Double y);
  void ZvetsiOKruh(Double x, Double y, Double Polomer);
  void ZvetsiOObalku(const tObalka& PridatObalku);
  // Grows by the circle round a Sirka × Delka rectangle, for elements that turn freely.
  void ZvetsiOOkoli(Double x, Double y, Double Sirka, Double Delka);
  // True also for envelopes that only touch.
  Boolean ObalkySeProtinaji(const tObalka& Obalka2) const;
  Double StredX() const { return (x1 + x2) / 2; }
  Double StredY() const { return (y1 + y2) / 2; }
  // Out-codes shared by all points: X −1 when all lie left, +1 when all lie right,
  // else 0; Y likewise below and above. An object may be skipped when Celkova() ≠ 0.
  void KlasifikujBody(std::span<const tDoublePoint> Body, tKlasifikaceBodu& Klasifikace) const;

private:
  void NastavZRohu(Double x, Double y, Double UhelRad, const tDoublePoint (&aRohy)[4]);
};
