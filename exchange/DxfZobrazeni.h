// How an attached DXF drawing is placed and shown, and which file it comes from. A
// drawing point is divided by Delitel (drawing units per metre), moved by minus the
// offsets and turned clockwise by Rotace degrees about the project origin.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QCoreApplication>

class TStream;
class tDxfInternalReader;
class tDxfInternalWriter;

class tDxfZobrazeni {
public:
  tDxfZobrazeni();

  // The project stream; Get reads the fields the stream's version holds.
  void Put(TStream& s) const;
  void Get(TStream& s);
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

  Double PosunX = 0, PosunY = 0, PosunZ = 0;
  Double Delitel = 1;
  Double Rotace = 0;
  Boolean Zobrazovat2D = true;
  Boolean Zobrazovat3D = false;
  Boolean PotlacitBarvy2D = false;
  Boolean PotlacitBarvy3D = false;
  TAlphaColor Barva2DBgra;
  TAlphaColor Barva3DBgra = 0xFF000000;
  // In the plan, over the elements instead of under them.
  Boolean ZobrazitVPoprediVe2D = false;
  Byte MinTloustkaCary2D = 3;

  template <class P>
  void Pole(P& p);
};

class tDxfFile {
  Q_DECLARE_TR_FUNCTIONS(tDxfFile)
public:
  void Put(TStream& s) const;
  void Get(TStream& s);

  QString Soubor;
  QString Komentar = tr("Podklad ve formátu DXF");
};
