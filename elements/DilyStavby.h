// Pieces of the walkway elements (footbridges and steps): the corners of one piece
// between two division points of the walking line, and the schedule that spreads the
// railing posts evenly over the pieces.
#pragma once

#include "core/Typy.h"

class tPlatno;

// The parts a walkway is built of.
enum tCastStavby : Byte { csPrkna = 1, csPostranice = 2, csZabradli = 4, csSloupky = 8 };

struct tRohyDilu {
  tBod StredZ, StredK;
  // Outer and inner (the planks' or treads') corners at the start and at the end.
  tBod VnejsiLevyZ, VnejsiPravyZ, VnitrniLevyZ, VnitrniPravyZ;
  tBod VnejsiLevyK, VnejsiPravyK, VnitrniLevyK, VnitrniPravyK;
  // The side-board fraction of the width at the start and at the end.
  Double kZ = 0, kK = 0;
};

// Where a line through aBod along aSmer meets the line through aPocatek along aHrana;
// aBod itself when they are parallel.
tBod PrusecikSMiterem(const tBod& aPocatek, const tBod& aHrana, const tBod& aBod, const tBod& aSmer);
// The direction of the mitre at D1 between the piece D0→D1 and the next piece D1→D2.
tBod SmerMiteru(const tBod& D0, const tBod& D1, const tBod* D2);
// Aside by d along the left normal of the direction.
tBod Vedle(const tBod& aBod, const tBod& aSmer, Double d);

// Line handlers of the dividers: one feeds the walked segments to the tVlnLine given as
// Data, the other appends each piece's end to the tArrayOfBod given as Data, leaving out
// an end that only the rounding of the walk tells from the last one.
void DoDeliceCary(tPlatno* Kde, void* Data, Integer, Double x1, Double y1, Double x2, Double y2);
void PridejKonecDilu(tPlatno* Kde, void* Data, Integer, Double x1, Double y1, Double x2, Double y2);
// Both side boards of a piece in the plan, each outer start, outer end, then the points
// k of the way from the outer corners to the centres of the edges.
void KresliPostranice(tPlatno& Kde, const tRohyDilu& d);
void KresliUsecku(tPlatno& Kde, const tBod& a, const tBod& b);

// Posts spread over the pieces: the first after aPrvniOdpocet pieces, the rest evenly up
// to the last piece that may carry one.
class tRozvrhSloupku {
public:
  tRozvrhSloupku(Integer aPocetSloupku, Integer aPocetDilu, Integer aPrvniOdpocet);
  // One piece on: true when a post falls on it.
  Boolean DalsiDil();

private:
  Integer fOdpocet, fZbyvaSloupku, fZbyvaDilu, fSloupku, fDilu, fPrvni;
};
