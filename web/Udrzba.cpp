/*
 * Holds one pointer, null until NastavUdrzbu sets it, without owning it.
 */
#include "web/Udrzba.h"

namespace {

iUdrzba* UdrzbaProgramu = nullptr;

}  // namespace

iUdrzba* Udrzba() { return UdrzbaProgramu; }

void NastavUdrzbu(iUdrzba* aUdrzba) { UdrzbaProgramu = aUdrzba; }
