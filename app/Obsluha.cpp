/*
 * Tracks the pressed buttons of a mouse interaction and passes each accepted point to the virtual
 * NoveSouradnice, then asks the window to redraw the overlay. The start point is set by the first
 * button alone; further buttons join the same interaction, which ends when the last is released.
 */
#include "app/Obsluha.h"

#include "app/ZobrazeniForm.h"

#include <cmath>

namespace {
// A move smaller than this in either axis is no move.
constexpr Double MinimalniPosun = 1e-8;
}  // namespace

tObsluha::tObsluha(TZobrazeniForm& aRodic) : Rodic(&aRodic), TypOkna(aRodic.TypOkna()) {}

void tObsluha::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) {
  if (AktButtons == Qt::NoButton) {
    PrvneX = LastX = X;
    PrvneY = LastY = Y;
  }
  AktButtons |= Button;
  Aktivni = AktButtons != Qt::NoButton;
  NoveSouradnice(X, Y);
  VyvolejPrekresleniRodice(coObsluha);
}

// LastX and LastY are not updated here. An override of NoveSouradnice must store them, or moves
// are still measured from the press.
void tObsluha::MouseMove(Qt::KeyboardModifiers Shift, Double X, Double Y) {
  if (AktButtons == Qt::NoButton) return;
  if (std::abs(X - LastX) <= MinimalniPosun && std::abs(Y - LastY) <= MinimalniPosun) return;
  NoveSouradnice(X, Y);
  VyvolejPrekresleniRodice(coObsluha);
}

void tObsluha::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) {
  AktButtons &= ~Qt::MouseButtons(Button);
  Aktivni = AktButtons != Qt::NoButton;
  NoveSouradnice(X, Y);
  VyvolejPrekresleniRodice(coObsluha);
}

void tObsluha::VyvolejPrekresleniRodice(tCastiObrazu aOdCastiObrazu) {
  if (Rodic) Rodic->VyvolejPrekresleni(aOdCastiObrazu);
}
