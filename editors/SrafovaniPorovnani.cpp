/*
 * Compares hatching values with a tolerance and formats angles for display.
 */
#include "editors/SrafovaniPorovnani.h"

#include "core/Format.h"

#include <algorithm>
#include <cmath>

Boolean SkoroStejne(Double aA, Double aB) {
  // Near zero the fixed 1e-12 applies; for two values around 1000 the tolerance grows to 1e-9.
  const Double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(aA), std::fabs(aB)));
  return std::fabs(aA - aB) <= tolerance;
}

Boolean StejneKrytiSrafy(Single aA, Single aB) { return std::fabs(aA - aB) <= 1e-5f; }

QString TextUhluSrafy(Double aUhel) {
  QString text = FloatToStrF(aUhel, ffFixed, 18, 10);
  const QChar oddelovac = FormatSettings().DecimalSeparator;
  // Zeros are cut just after a separator: 45.5000000000 becomes 45.5, but 100 keeps its zeros.
  if (text.contains(oddelovac)) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(oddelovac)) text.chop(1);
  }
  // A tiny negative angle rounds to -0.0000000000 and is trimmed to -0, hence this last step.
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}
