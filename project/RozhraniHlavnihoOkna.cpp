/*
 * Keeps the installed main window pointer and hands out a do-nothing object while it is null.
 */
#include "project/RozhraniHlavnihoOkna.h"

namespace {
tBezHlavnihoOkna BezHlavnihoOkna;
iHlavniOkno* Nainstalovane = nullptr;
}  // namespace

iHlavniOkno& HlavniOkno() { return Nainstalovane ? *Nainstalovane : BezHlavnihoOkna; }

void NastavHlavniOkno(iHlavniOkno* aOkno) { Nainstalovane = aOkno; }
