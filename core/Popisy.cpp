#include "core/Popisy.h"

#include <QStringList>
#include <cmath>

#include "core/Format.h"
#include <QCoreApplication>

const std::array<float, 12> TloustkyCar = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200, 280, 400};

QString PopisTloustkyCary(uint8_t aTloustka, double aMeritko) {
  switch (aTloustka) {
    case 254: return QCoreApplication::translate("Popisy", "dle vrstvy");
    case 253: return QCoreApplication::translate("Popisy", "dle prvku");
    case 252: return QString();
    default: break;
  }
  // Codes beyond the table are drawn as hairlines, so they are named so too.
  if (aTloustka == 0 || aTloustka > TloustkyCar.size()) return QCoreApplication::translate("Popisy", "vlasová");
  double sirka = TloustkyCar[aTloustka - 1];
  if (aMeritko > 0) sirka /= std::sqrt(aMeritko / 100);
  return Format(QStringLiteral("%.2n mm"), {sirka / 100});
}

QString TextMesicu(const std::array<bool, 12>& aMesice, const QString& aOddelovacRozsahu,
                   const QString& aOddelovacSeznamu) {
  static const char* const kMesice[12] = {"I.", "II.", "III.", "IV.", "V.", "VI.",
                                          "VII.", "VIII.", "IX.", "X.", "XI.", "XII."};
  QStringList useky;
  for (int i = 0; i < 12; ++i) {
    if (!aMesice[i]) continue;
    int konec = i;
    while (konec + 1 < 12 && aMesice[konec + 1]) ++konec;
    QString usek = QLatin1String(kMesice[i]);
    if (konec > i) usek += aOddelovacRozsahu + QLatin1String(kMesice[konec]);
    useky << usek;
    i = konec;
  }
  return useky.join(aOddelovacSeznamu);
}
