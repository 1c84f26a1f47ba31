// Marks at the end of a line: arrows, dots, ticks, squares and diamonds, drawn at a
// line end and pointing along the line. Filled and hollow marks tell the caller how far
// to pull its line back so that the line does not run through them.
#pragma once

#include "core/Typy.h"

class tPlatno;

// Stored as one byte; a value above skKosyCtverecPrazdnySCarou (a damaged file) means no mark.
enum tSipkaKoty : Byte {
  skNic,
  skSipkaUzkaPlna,
  skSipkaUzkaPrazdna,
  skSipkaUzkaPrazdnaSCarou,
  skSipkaUzkaOtevrena,
  skTeckaPlna,
  skTeckaPrazdna,
  skTeckaPrazdnaSCarou,
  skCarkaSlaba,
  skCarkaSilna,
  skSipkaStredniPlna,
  skSipkaStredniPrazdna,
  skSipkaStredniPrazdnaSCarou,
  skSipkaStredniOtevrena,
  skCtverecPlny,
  skCtverecPrazdny,
  skCtverecPrazdnySCarou,
  skKosyCtverecPlny,
  skKosyCtverecPrazdny,
  skKosyCtverecPrazdnySCarou
};

// Draws aZnacka at the line end (aX, aY) of a line coming from (aOdX, aOdY), in world
// coordinates with the pen the caller has set. aZkraceni answers how far the caller
// moves its line end towards (aOdX, aOdY) before it draws the line.
void ZobrazZnackuNaKonciCary(tPlatno& Kde, tSipkaKoty aZnacka, Double aX, Double aY, Double aOdX,
                             Double aOdY, Double aVelikost, Double& aZkraceni);

// The shortening of ZobrazZnackuNaKonciCary without drawing.
void ZkraceniCaryProZnacku(tSipkaKoty aZnacka, Double aVelikost, Double& aZkraceni);
