// Long loops (a redraw) stop when the user presses a key or a mouse button. An event
// filter on the application counts such input, so a loop takes a mark when it starts
// and asks cheaply whether anything came since.
#pragma once

#include <cstdint>

// Installs the filter on the application object; harmless when called again.
void ZapniSledovaniVstupu();

uint64_t ZnackaVstupu();
// Whether a key (other than a modifier or lock key alone), a mouse button or the wheel was used after
// the mark was taken.
bool BylVstupOd(uint64_t aZnacka);
