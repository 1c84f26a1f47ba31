// Terrain points written as a text point list, one point a line, in the columns the
// import reads back.
#pragma once

#include "core/Typy.h"

#include <QByteArray>
#include <QString>
#include <functional>

class tTeren;

struct tVolbyExportuBodu {
  // 1-based columns; 0: not written.
  Integer Cislo = 1, SloupecY = 2, SloupecX = 3, Vyska = 4;
  QChar Oddelovac = u'\t';
  QString OddelovacDesetin = QStringLiteral(".");
  Boolean PridatPoznamku = true;
  // Numbers given by hand continue after the highest one.
  Boolean PouzitCislaBodu = true;
  // Added to the values: JTSK Y0, JTSK X0, height Z0; the flips are +1 or -1.
  Double PocatekVodorovne = 0, PocatekSvisle = 0, PocatekVyska = 0;
  Double SigVodorovne = 1, SigSvisle = 1;
};

// Plan x, y to the positive S-JTSK pair; false when it fails (the point gets 0, 0).
using tPrevodNaJtsk = std::function<Boolean(Double x, Double y, Double& Y, Double& X)>;

// Empty when the columns can be written; else the message for the user.
QString OverSloupceExportu(const tVolbyExportuBodu& aVolby);
// The file's bytes in Windows-1250, lines ended by CR LF. Without aAutomaticky the
// plan position is shifted by the origin.
QByteArray ExportujBody(const tTeren& aTeren, const tVolbyExportuBodu& aVolby, const tPrevodNaJtsk& aAutomaticky);
