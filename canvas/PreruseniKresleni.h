// Stopping a long redraw when the user presses a key or a mouse button. A redraw takes
// the input service's mark (ZnackaVstupu) when it starts and hands it to its loops; a
// loop polls every (mask + 1) items and stops at once when input came since.
#pragma once

#include "core/Typy.h"
#include "platform/Vyjimky.h"

#include <cstdint>

// Raised with an empty message by a loop that has seen an interruption; the redraw that
// started the loop catches exactly this one.
class ExKresleniPreruseno : public Exception {
public:
  ExKresleniPreruseno() : Exception(QString()) {}
};

// A loop over Pocet items polls when (index AND mask) = 0: about 128 times a pass and
// never more often than every 8 items.
Integer DejMaskuTestuPreruseni(Integer Pocet);

// True, and Preruseno set, when a key (modifiers alone excepted), a mouse button or the
// wheel was used since aZnacka; otherwise false and Preruseno untouched. Nothing is taken
// out of the event queue.
Boolean ZjistiPreruseniKresleni(uint64_t aZnacka, Boolean& Preruseno);
