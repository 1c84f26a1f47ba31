// Walks along a polyline in pieces of a set length and hands every piece to a
// callback, which decides what the piece becomes (scalloped edges of plant groups,
// fence posts, steps...).
#pragma once

#include "core/Typy.h"

class tPlatno;

// A piece from (x1, y1) to (x2, y2). Poradi is positive for a whole piece, negative for
// either part of a piece split by a vertex and for the closing piece.
using tLine = void (*)(tPlatno* Kde, void* Data, Integer Poradi, Double x1, Double y1, Double x2,
                       Double y2);

class tVlnLine : public TObject {
public:
  tPlatno* Kde = nullptr;
  tLine Line = nullptr;
  tLine CloseLine = nullptr;
  Boolean ObJednu = false;
  Boolean Proporcionalne = false;
  Double Delka = 0;
  Double DelkaZbyva = 0;
  Double DelkaProUsek = 0;
  void* Data = nullptr;
  Double AktX = 0, AktY = 0;
  Double LastX = 0, LastY = 0;
  Boolean TedKreslit = false;
  Integer PocetUsecek = 0;
  Integer PoradiUsecky = 0;
  Integer Poradi = 0;
  // A piece that would turn at a vertex is replaced by a chord of length Delka.
  Boolean ZkracovatRohy = false;

  Boolean ZadanStart() const { return fZadanStart; }

  void Init(tPlatno* aKde, Boolean aZadanStart, Double aAktX, Double aAktY, tLine aLine, tLine aCloseLine,
            Boolean aZkracovatRohy, Boolean aObJednu, Boolean aProporcionalne, Double aDelka,
            Integer aPocetUsecek, void* aData);
  void Reset();
  void ZadejStart(Double aAktX, Double aAktY);
  void OznacStart();
  void LineTo(Double x2, Double y2);
  void Close();

private:
  Boolean fZadanStart = false;
};
