/*
 * Works out how often a drawing loop polls for input, and records an interruption.
 */
#include "canvas/PreruseniKresleni.h"

#include "core/MocninyDvou.h"
#include "platform/PreruseniVstupu.h"

#include <algorithm>

Integer DejMaskuTestuPreruseni(Integer Pocet) {
  const Cardinal p = Pocet / 128 > 0 ? ZaokrouhliNaMocninuDvou(static_cast<Cardinal>(Pocet / 128)) : 0;
  // 8192 items give 64 and mask 63; under 128, -1 gives way to 7.
  return std::max<Integer>(static_cast<Integer>(p) - 1, 7);
}

Boolean ZjistiPreruseniKresleni(uint64_t aZnacka, Boolean& Preruseno) {
  if (!BylVstupOd(aZnacka)) return false;
  Preruseno = true;
  return true;
}
