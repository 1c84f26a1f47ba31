// Surveyed points read from text point lists (and the PBD and DMB point files), the
// connecting lines of their PSP and DMH companions, and their import into a terrain.
#pragma once

#include "core/Typy.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class tTeren;
class tProjekt;
class tOkno;

// One point as read: number, JTSK X (vertical), JTSK Y (horizontal), height and note.
struct tJtskBodObj {
  Double n = 0, x = 0, y = 0, z = 0;
  QString Poznamka;
};

// A connecting line between two point numbers.
struct tJtskSpojniceObj {
  Integer CisloBodu1 = 0, CisloBodu2 = 0;
};

// 1-based columns; 0 or less: not in the file.
struct tSloupceBodu {
  Integer Cislo = 1, SloupecY = 2, SloupecX = 3, Vyska = 4, Poznamka = 5;
};

// More fields on a line are ignored.
constexpr Integer MaxPolozekNaRadku = 100;

// Empty when the columns can be read; else the message for the user.
QString OverSloupceImportu(const tSloupceBodu& aSloupce);

// The points of a text point list in file order; bad lines are counted and dropped.
void NactiBodyZTextu(const QByteArray& aData, const tSloupceBodu& aSloupce, std::vector<tJtskBodObj>& aBody,
                     Integer& aChybnych);
// The connecting lines of a PSP file (".L" starts a line, two numbers make it) and of a
// DMH file (two different numbers on a line).
void NactiSpojnicePsp(const QByteArray& aData, std::vector<tJtskSpojniceObj>& aSpojnice);
void NactiSpojniceDmh(const QByteArray& aData, std::vector<tJtskSpojniceObj>& aSpojnice);
// The companion of a PBD (PSP) or DMB (DMH) point file that exists; empty for none.
QString SouborSpojnic(const QString& aSoubor);

struct tVolbyImportuBodu {
  Boolean VsechnyJenPomocne = false;
  Boolean NuloveJenPomocne = true;
  Boolean ImportovatUsecky = true;
  Boolean Vyhladit = false;
  Double PosunVyska = 0;
  // A point without a height (within 0.0001 of 0) lies at 0, not at minus PosunVyska.
  Boolean BezVyskyNaNule = false;
  // The lines name their points by position in the list (1 for the first), not by
  // number: for points that have no numbers.
  Boolean SpojnicePodlePoradi = false;
};
// A file point to plan x and y; false when it cannot be converted (it is skipped).
using tPrevodBodu = std::function<Boolean(const tJtskBodObj& aBod, Double& x, Double& y)>;

// Adds the points and the lines allowed between them to the terrain as one undo step
// of the window; how many points were added, aPomocnych how many of them auxiliary. The
// height limits are recomputed.
Integer ImportujBody(tProjekt& aProjekt, tOkno* aOkno, tTeren& aTeren, const std::vector<tJtskBodObj>& aBody,
                     const std::vector<tJtskSpojniceObj>& aSpojnice, const tVolbyImportuBodu& aVolby,
                     const tPrevodBodu& aPrevod, Integer* aPomocnych = nullptr);
