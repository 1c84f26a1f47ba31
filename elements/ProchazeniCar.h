// Walking the vertex lines of elements. A line mixes corners (flag 0) and quadratic
// curve control vertices; ProjdiCaru places it, optionally offsets or reverses it,
// flattens the curves and hands every straight segment to a line handler. The handler
// decides what a segment becomes: a drawn line, a point of a polygon, a term of an
// area or length, a candidate for the nearest edge, dashes of a hatch.
#pragma once

#include "canvas/VlnLine.h"
#include "core/Typy.h"

#include <vector>

class tPlatno;

// Only the closed bit of TypCary is read. Handlers have the signature tLine (Kde, Data, poradi, x1, y1, x2, y2); poradi is the
// base number plus the index of the vertex where the segment starts (a curve keeps the
// number of its start).
void ProjdiCaru(tPlatno* Kde, void* Data, Integer poradi, Double X, Double Y, Double Uhel,
                Integer PocetVrcholu, const tVrchol* Vrcholy, Integer TypCary, Double Odsazeni,
                Boolean Obracene, Boolean Jemne, tLine Obsluha, Double Tolerance = 0);

// The line offset sideways by Vzdalenost (positive to the left of the direction of
// travel), reversed when asked. Vertices where the line turns back stay in place.
std::vector<tVrchol> OdsadCaru(const tVrchol* Vrcholy, Integer PocetVrcholu, Integer TypCary,
                               Double Vzdalenost, Boolean Obracene);

// Moves the end vertices outward along the end edges; a negative distance shortens.
void ProdluzKonceCary(tVrchol* Vrcholy, Integer PocetVrcholu, Double Vzdalenost, Boolean NaZacatku,
                      Boolean NaKonci);

tBod InterpolujBod(const tBod& A, const tBod& B, Double t);

// Line handlers.
// Draws the segment on the context's canvas.
void KresliUsek(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2);
// Continues the context's wavy line.
void KresliUsekVlnovkou(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                        Double y2);
// Appends both ends to the point list tArrayOfBod* Data, dropping a point equal to the
// last one.
void PridejUsekDoBodu(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                      Double y2);
// Append both ends to the tArrayOfDoublePoint* Data, a pair a segment, for
// tUniCanvas::Usecky.
void PridejUsekDoDvojic(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                        Double y2);
// Append both ends to the shared scratch buffers: as device pixels, as 3D records (z 0,
// the order number, flag 1), and in the x-z plane of the GL buffer.
void PridejUsekDoBoduMon(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                         Double y2);
void PridejUsekDoBodu3D(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                        Double y2);
void PridejUsekDoBoduXZ(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                        Double y2);
// Splits a hatch span into the dashes of tDataSrafovaniObj* Data and adds them to its
// buffers.
void RozdelUsekNaCarky(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                       Double y2);

// Signed area: a counter-clockwise outline (y up) is negative.
class tVypocetPlochy {
public:
  void HandleLine(Double x1, Double y1, Double x2, Double y2);
  void Uzavri();
  Double DejPlochu();

  Boolean zacal = false, uzavren = false;
  Double plocha = 0;
  Double lx = 0, ly = 0, PrvniX = 0, PrvniY = 0;
};

// Length including the gaps between consecutive segments and, unless Neuzavirat, the
// way back to the first point.
class tVypocetDelky {
public:
  void HandleLine(Double x1, Double y1, Double x2, Double y2);
  void Uzavri();
  Double DejDelku();

  Double delka = 0;
  Boolean zacal = false, uzavren = false;
  Double lx = 0, ly = 0, PrvniX = 0, PrvniY = 0;
  Boolean Neuzavirat = false;
};

// The nearest segment to a point over one or more walked lines; the first of equally
// near segments wins.
class tHledaniMinVzdalenosti {
public:
  void Init(tPlatno* aKde, Double aX, Double aY);
  void HandleLine(Double x1, Double y1, Double x2, Double y2, Integer poradi);

  tPlatno* Kde = nullptr;
  Double x = 0, y = 0;
  SmallInt Cara = -1;
  // The line being walked; the caller sets it before each line.
  SmallInt AktCara = -1;
  Integer Bod = 0;
  Double Delka = 1e20;
};

// Adapters handing each segment to the measuring object given as Data.
void PlochaUseku(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2);
void DelkaUseku(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2);
void MinVzdalenostUseku(tPlatno* Kde, void* Data, Integer poradi, Double x1, Double y1, Double x2,
                        Double y2);
