/*
 * Converts lists of trunk girths and diameters item by item, both directions sharing PrevedPolozky
 * and differing in the formula they pass.
 */
#include "inventory/PrevodyKmene.h"

#include "core/Format.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace {

// Empty results at the start leave no separator behind them.
template <class F>
QString PrevedPolozky(const QString& aText, F aPrevod) {
  QString vysledek;
  for (const QString& p : aText.split(u';')) {
    double hodnota = 0;
    if (!vysledek.isEmpty()) vysledek += u';';
    // Other text and numbers from 1e9 up are copied untrimmed; the limit also keeps the rounding
    // to long long in range.
    vysledek += TryStrToFloat(p.trimmed(), hodnota) && std::fabs(hodnota) < 1e9 ? aPrevod(hodnota) : p;
  }
  return vysledek;
}

}  // namespace

QString PrevedObvodyKmeneNaPrumery(const QString& aText) {
  return PrevedPolozky(aText, [](double g) { return Format(QStringLiteral("%.2f"), {g / (100 * std::numbers::pi)}); });
}

QString PrevedPrumeryKmeneNaObvody(const QString& aText, Integer aDelitel) {
  return PrevedPolozky(aText, [aDelitel](double d) {
    // 0.25 with divisor 1 gives 78.54, so "79".
    return QString::number(static_cast<long long>(std::nearbyint(d * 100 * std::numbers::pi / aDelitel)));
  });
}
