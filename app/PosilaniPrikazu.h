// Commands travel one way: from the main window's actions, the panels and a few dialogs
// to the active view window, which carries each out before the call returns.
#pragma once

#include "core/Typy.h"

class iZobrazeniOkna;

// A view window that carries out command numbers. aParametr is 0 except for the few
// commands that carry a value (an angle in degrees for 1181 and 1182).
class iPrijemcePrikazu {
public:
  virtual ~iPrijemcePrikazu() = default;
  virtual void ZpracujPrikaz(Integer aCislo, Integer aParametr) = 0;
  // The window has something to run for the number now; the actions that send one it
  // has not are disabled, so that nothing offered ends silently doing nothing.
  virtual Boolean ZnaPrikaz(Integer aCislo) const { return true; }
};

// The view brings the main window's controls up to date (after the settings or the
// clipboard changed).
constexpr Integer PrikazObnovitOvladace = 1097;

// Sends the command to the window and returns when it is done; nothing for nullptr or a
// window that takes no commands.
void PosliPrikazOknu(iZobrazeniOkna* aOkno, Integer aCislo, Integer aParametr = 0);
