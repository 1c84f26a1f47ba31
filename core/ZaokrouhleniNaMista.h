// Rounding to decimal places.
#pragma once

#include <cmath>
#include <cstdint>

// Rounded (halves to even) to a multiple of 10^aMocnina: -6 keeps six decimals.
inline double RoundTo(double x, int32_t aMocnina) {
  const double f = std::pow(10.0, aMocnina);
  return std::nearbyint(x / f) * f;
}
