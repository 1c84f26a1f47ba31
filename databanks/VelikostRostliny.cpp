/*
 * Divides the diagonal in metres by 50: 300 by 400 cm gives 5 / 50 = 0.1.
 */
#include "databanks/VelikostRostliny.h"

#include <cmath>

Single DejVelikostniFaktorRostliny(Word aSirka, Word aVyska) {
  const auto metry = [](Word aHodnota) { return (aHodnota & 0x8000) ? 0.0 : aHodnota / 100.0; };
  return static_cast<Single>(std::hypot(metry(aSirka), metry(aVyska)) / 50);
}
