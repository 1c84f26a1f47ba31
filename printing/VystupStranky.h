// Page output of a print layout: the drawing context set up for one sheet of a layout
// cut over several, and the sheet drawn in square tiles, each into a picture of its own
// that a receiver takes (a printer page, a PDF page, a preview, an exported picture).
// Tile pictures are reused from tile to tile: a receiver that passes a tile on to other
// threads keeps one buffer out for each, whatever the paper size and resolution.
#pragma once

#include "printing/InfoOStrance.h"

#include <QRect>
#include <functional>
#include <vector>

class QImage;
class tPlatno;
class tProjekt;
class tRozvrzeniTisku;
class tViditelnostVrstev;

struct tPodkladyKVystupu {
  Integer AktStrankaX = 0, AktStrankaY = 0;
  tPlatno* Platno = nullptr;
  // The layout point at the upper-left corner of what the sheet prints.
  tDelkaMm AktPoziceX = 0, AktPoziceY = 0;
  const tViditelnostVrstev* AktualniViditelnostVrstev = nullptr;
  // Centre lines of the overlaps round the sheet's part: left, top, right, bottom.
  tDelkaMm StredPresahuX1 = 0, StredPresahuY1 = 0, StredPresahuX2 = 0, StredPresahuY2 = 0;
  // How far the sheet advances the position across and down.
  tDelkaMm VytistenoXMm = 0, VytistenoYMm = 0;
  Integer CelkovaSirkaPx = 0, CelkovaVyskaPx = 0;
  // Largest tile edge; 0 or less means 8192.
  Integer MaxVelikostDilku = 0;
  // The composition starts at the page's offset (a PDF page with the margins chosen for
  // the export) instead of where the layout's alignment and smallest margins put it.
  Boolean UmistitNaOffset = false;
};

// Takes one tile: the picture and its place on the page in pixels. False stops the page.
using tPredaniVystupu = std::function<Boolean(const QImage& aDilek, const QRect& aKde)>;

// The tiles of a page, row by row from the top left, each at most aMaxDilek pixels
// along an edge (8192 when not above 0).
std::vector<QRect> DejDilkyStranky(Integer aSirkaPx, Integer aVyskaPx, Integer aMaxDilek);

// The page size in pixels at aRozliseni: the whole part plus one.
Integer VelikostStrankyPx(tDelkaMm aDelka, Integer aRozliseni);

// The used margins and the sheet counts of the layout on the page's paper: the outer
// edges of the grid keep the layout's smallest margins, the inner ones the printer's.
// A count of 0 means the layout cannot be cut (the overlap is too large).
void SpocitejStrankyRozvrzeni(tInfoOStrance& aStranka, const tRozvrzeniTisku& aRT);

// Sets aPodklady.Platno up for sheet (column, row) starting at aPodklady.AktPozice and
// fills the overlap centre lines and the advance.
void NastavPlatnoProTiskStranky(const tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tProjekt* aProjekt,
                                tPodkladyKVystupu& aPodklady);

// Walks the sheets row by row from the top left, setting each up so that later sheets
// start where the earlier ended; aList(n) is called for each sheet number n from 1 and
// stops the walk by answering false.
void ProjdiListy(const tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tProjekt* aProjekt,
                 tPodkladyKVystupu& aPodklady, const std::function<Boolean(Integer)>& aList);

// Draws the prepared sheet tile by tile: sheet frame, A4 folding marks, the items
// clipped to the printable part, the assembly marks. False when a tile could not be
// drawn or the receiver refused it.
Boolean ProvedVystupStranky(const tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tPodkladyKVystupu& aPodklady,
                            const tPredaniVystupu& aPrevzeti, Boolean aPovolitZnackyProSkladani,
                            Boolean aNastavitBilePozadi);

// Every visible item of the layout at its position.
void ZobrazPrvkyRozvrzeni(const tRozvrzeniTisku& aRT, tPlatno& aPlatno, const tViditelnostVrstev* aViditelnost);
