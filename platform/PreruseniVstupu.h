// Long loops (a redraw) stop when the user presses a key or a mouse button. An event
// filter on the application counts such input, so a loop takes a mark when it starts
// and asks cheaply whether anything came since.
//
// Input events wait in the window system's queue while a loop runs on the interface
// thread, so the asking also looks, a few times a second at most, at what the window
// system says is held down right now: a key or button pressed since the mark counts.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>

// Installs the filter on the application object and, on X11, the asking of the
// server; harmless when called again.
void ZapniSledovaniVstupu();

uint64_t ZnackaVstupu();
// Whether a key (other than a modifier or lock key alone), a mouse button or the wheel was used after
// the mark was taken.
bool BylVstupOd(uint64_t aZnacka);

// Keys (by key code, modifier and lock keys left out) and mouse buttons held now.
struct tDrzenyVstup {
  std::bitset<256> Klavesy;
  uint32_t Tlacitka = 0;
};
// Fills what is held now; false when the window system cannot tell.
using tZdrojDrzenehoVstupu = std::function<bool(tDrzenyVstup&)>;
// Replaces where held input is asked for; an empty function stops the asking.
void NastavZdrojDrzenehoVstupu(tZdrojDrzenehoVstupu aZdroj);
// The X11 server of the application's display; empty on other platforms.
tZdrojDrzenehoVstupu ZdrojDrzenehoVstupuX11();
