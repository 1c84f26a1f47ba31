/*
 * Converts each number in a ";" list between trunk girth and diameter, keeping the count and order
 * of items.
 */
#include "editors/PrevodyKmene.h"

#include "core/Format.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace {

template <class F>
QString PrevedPolozky(const QString& aText, F aPrevod) {
  QStringList polozky = aText.split(u';');
  for (QString& p : polozky) {
    double hodnota = 0;
    // The bound also keeps the girth, at most about 3.1e11, within long long.
    if (TryStrToFloat(p.trimmed(), hodnota) && std::fabs(hodnota) < 1e9) p = aPrevod(hodnota);
  }
  return polozky.join(u';');
}

}  // namespace

QString PrevedObvodyKmeneNaPrumery(const QString& aText) {
  return PrevedPolozky(aText, [](double g) { return Format(QStringLiteral("%.2f"), {g / (100 * std::numbers::pi)}); });
}

QString PrevedPrumeryKmeneNaObvody(const QString& aText) {
  return PrevedPolozky(aText, [](double d) {
    // Rounding loses detail: girth 80 becomes 0.25, which returns as 79.
    return QString::number(static_cast<long long>(std::nearbyint(d * 100 * std::numbers::pi)));
  });
}
