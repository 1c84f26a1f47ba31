/*
 * A context's `AktTeren` counts only if its class implements `iTerenVysky`.
 */
#include "elements/TerenVysky.h"

#include "canvas/Platno.h"

const iTerenVysky* TerenKontextu(const tPlatno* Kde) {
  return Kde ? dynamic_cast<const iTerenVysky*>(Kde->AktTeren) : nullptr;
}
