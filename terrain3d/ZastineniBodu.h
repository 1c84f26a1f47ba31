// Lines that hide points from one end of a line the automatic joining is closing. A way
// from the end to a point crosses such a line only within the angle the line spans seen
// from the end, so each line is tested exactly only for the points in that angle, widened
// by far more than any rounding of the crossing test.
#pragma once

#include "core/Typy.h"

#include <array>
#include <vector>

class tBodTerenu;

class tZastineniBodu {
public:
  // Forgets the lines; aOd is the end the ways start from.
  void Vycisti(const tBodTerenu& aOd);
  // A line by the x, y of its ends. aJakoIndex: tested as the grid's crossing query
  // tests (tIndexSiteTerenu::KriziUsecku), else with a margin of 1 µm around its box.
  void Pridej(const std::array<Double, 4>& aUsecka, Boolean aJakoIndex);
  // Whether one of the lines crosses the way from the end to (x, y).
  Boolean Zakryva(Double x, Double y) const;
  // The lines in the order they came, by the x, y of their ends.
  size_t PocetCar() const { return fSteny.size(); }
  const std::array<Double, 4>& Cara(size_t i) const { return fSteny[i].Usecka; }

private:
  struct tStena {
    // The ends seen from the end of the ways, their lengths and the turn from a to b
    // (0 when the line points at the end: then it is always tested).
    Double ax, ay, bx, by, DelkaA, DelkaB, Otoceni;
    // The line's direction and length, the turn from it to the end of the ways, and the
    // largest coordinate of the line and the end.
    Double wx, wy, Delka, OtoceniOdKonce, NejvetsiSouradnice;
    std::array<Double, 4> Usecka;
    Boolean JakoIndex;
  };
  // Whether the way v and the line are long enough and far enough from parallel that the
  // exact test's rounding of their crossing (aChyba per square metre of coordinates, over
  // the sine of their angle) stays below aPodil of the shorter; d gets their cross product.
  static Boolean KrizeniZretelne(const tStena& s, Double vx, Double vy, Double aDelkaCesty, Double aChyba,
                                 Double aPodil, Double& d);
  // Whether the way to (x, y), v from the end, crosses the line, when the turns tell it
  // so clearly that the exact test would say the same: 1 yes, 0 no, -1 left to the exact
  // test.
  static Integer ZjevneKrizi(const tStena& s, Double vx, Double vy, Double aDelkaCesty);
  // Whether the way ends on an end of the line, under an angle clear enough that the exact
  // test finds the crossing at the very end of the way and so none.
  static Boolean KonciNaKonci(const tStena& s, Double x, Double y, Double vx, Double vy, Double aDelkaCesty);
  Double fX = 0, fY = 0;
  std::vector<tStena> fSteny;
};
