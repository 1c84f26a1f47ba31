// The outline of a hedge or a group collected as plan points: a line walked in chords
// of a set length, each chord becoming a straight piece, a motif of the hedge kind or a
// Bézier scallop. The points then serve for the hatching and for the drawn outline.
#pragma once

#include "canvas/VlnLine.h"
#include "core/Typy.h"

struct tKrokMotivu;

class tObrysVysadby {
public:
  enum tDruh : Byte { obRovne, obMotiv, obOblouky };

  tObrysVysadby(tPlatno* aKde, tDruh aDruh, Double aDelkaTetivy, Boolean aZkracovatRohy);

  // The motif of obMotiv: steps 0 to aNejvyssiKrok.
  void NastavMotiv(const tKrokMotivu* aMotiv, Integer aNejvyssiKrok);
  // Continues the walk to b (the first call sets the start).
  void Pokracuj(const tBod& b);
  // Ends the walk and adds the point as it is; the next Pokracuj walks on from it.
  void PridejRovne(const tBod& b);
  // Closes the outline to its first point with the remainder shorter than a chord.
  void Uzavri();
  // A line handler of ProjdiCaru continuing tObrysVysadby* Data.
  static void PokracujUsekem(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2);
  // Draws the collected points as one polyline.
  void Kresli(tPlatno& Kde) const;

  tArrayOfBod Body;

private:
  static void Tetiva(tPlatno* Kde, void* Data, Integer Poradi, Double x1, Double y1, Double x2, Double y2);
  void PridejTetivu(const tBod& A, const tBod& B);

  tPlatno* fKde;
  tDruh fDruh;
  const tKrokMotivu* fMotiv = nullptr;
  Integer fNejvyssiKrok = 0;
  tVlnLine fVln;
  Boolean fZacal = false;
  tBod fStart{};
};
