/*
 * Turns a walked line into the points of Body. Pokracuj feeds fVln, which reports each finished
 * chord to Tetiva, and PridejTetivu then adds a straight piece, a motif or a scallop. Uzavri
 * belongs last, because it joins the walker's current position to the start remembered in fStart.
 */
#include "elements/ObrysVysadby.h"

#include "canvas/KrivkyNaUsecky.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/ProchazeniCar.h"
#include "elements/SymbolyRostlin.h"

tObrysVysadby::tObrysVysadby(tPlatno* aKde, tDruh aDruh, Double aDelkaTetivy, Boolean aZkracovatRohy)
    : fKde(aKde), fDruh(aDruh) {
  // The walker gets this as its callback data, so the object must stay at its address while
  // walking.
  fVln.Init(aKde, false, 0, 0, Tetiva, nullptr, aZkracovatRohy, false, false, aDelkaTetivy, 0, this);
}

void tObrysVysadby::NastavMotiv(const tKrokMotivu* aMotiv, Integer aNejvyssiKrok) {
  fMotiv = aMotiv;
  fNejvyssiKrok = aNejvyssiKrok;
}

void tObrysVysadby::Tetiva(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  static_cast<tObrysVysadby*>(Data)->PridejTetivu({x1, y1}, {x2, y2});
}

void tObrysVysadby::PridejTetivu(const tBod& A, const tBod& B) {
  if (fDruh == obMotiv && fMotiv && fKde) {
    KresliMotivUseku(*fKde, PridejUsekDoBodu, &Body, A, B, fMotiv, fNejvyssiKrok);
  } else if (fDruh == obOblouky && fKde) {
    // The control point lies one chord to the right of the chord's middle.
    const tBod ridici{(A.xx + B.xx) / 2 + (B.yy - A.yy), (A.yy + B.yy) / 2 - (B.xx - A.xx)};
    // From A (0,0) to B (2,0) the control point is (1,-2), so the scallop bulges by 1, half the
    // chord.
    RozlozBezierNaUsecky(fKde, &Body, 0, A, ridici, B, fKde->BezierNLQ1, PridejUsekDoBodu);
  } else {
    PridejUsekDoBodu(fKde, &Body, 0, A.xx, A.yy, B.xx, B.yy);
  }
}

void tObrysVysadby::Pokracuj(const tBod& b) {
  if (!fZacal) {
    fZacal = true;
    fStart = b;
  }
  if (!fVln.ZadanStart())
    fVln.ZadejStart(b.xx, b.yy);
  else
    fVln.LineTo(b.xx, b.yy);
}

void tObrysVysadby::PridejRovne(const tBod& b) {
  if (!fZacal) {
    fZacal = true;
    fStart = b;
  }
  // A piece of zero length adds b without shaping a chord; restarting the walker there measures
  // the next chord from b.
  PridejUsekDoBodu(fKde, &Body, 0, b.xx, b.yy, b.xx, b.yy);
  fVln.ZadejStart(b.xx, b.yy);
}

void tObrysVysadby::Uzavri() {
  if (!fZacal) return;
  const tBod akt{fVln.AktX, fVln.AktY};
  if (!(akt == fStart)) PridejTetivu(akt, fStart);
}

void tObrysVysadby::PokracujUsekem(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& o = *static_cast<tObrysVysadby*>(Data);
  // Only the first segment's start is used, so later segments must join end to start.
  if (!o.fZacal) o.Pokracuj({x1, y1});
  o.Pokracuj({x2, y2});
}

void tObrysVysadby::Kresli(tPlatno& Kde) const {
  for (size_t i = 1; i < Body.size(); ++i) Kde.UniCanvas->Line(Body[i - 1].xx, Body[i - 1].yy, Body[i].xx, Body[i].yy);
}
