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

  // The number has something to run in a window of that kind; actions whose number has
  // not are shown disabled.
  static Boolean ZnaPrikaz(Integer aCislo, tTypOkna aTyp);
  // The window knows the number and finds now what it works on (a step to undo, an
  // active vertex, guide lines...).
  Boolean LzeProvest(Integer aCislo) const;
  // The command that chose the tool the left button starts now, 0 for another.
  Integer PrikazNastroje() const;

private:
  TZobrazeniForm& fOkno;
};
