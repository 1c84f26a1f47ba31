// The command numbers a view window carries out: each maps to an operation of the
// window, of its project or of the main window, under conditions on the window kind.
#pragma once

#include "core/Typy.h"

class TZobrazeniForm;

class tPrikazyZobrazeni {
public:
  explicit tPrikazyZobrazeni(TZobrazeniForm& aOkno) : fOkno(aOkno) {}

  // Dropped while a drag runs or the window's tool is active; otherwise carried out (or
  // left alone when the number is not the view's) and ended with the project's EndOp.
  // aParametr carries the angle of 1181 and 1182.
  void Proved(Integer aCislo, Integer aParametr);

private:
  // True when the number was the window's to handle.
  Boolean ProvedOkno(Integer aCislo);
  Boolean ProvedUpravy(Integer aCislo);
  // Guide lines and the snap switches.
  Boolean ProvedPrichytavani(Integer aCislo);
  // The class of the tool the next left press on an empty place makes.
  Boolean ProvedNastroj(Integer aCislo);

  TZobrazeniForm& fOkno;
};
