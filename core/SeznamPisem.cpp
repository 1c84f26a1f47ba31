/*
 * Lists the installed font families without their foundry suffix and finds the family drawn in
 * place of a missing one.
 */
#include "core/SeznamPisem.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

namespace {

QString BezVyrobce(const QString& aRodina) {
  // Only a bracket at the very end goes, with the blanks before it: "Fixed [misc]" gives "Fixed".
  static const QRegularExpression vyrobce(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  return QString(aRodina).remove(vyrobce);
}

}  // namespace

QStringList SeznamPisem() {
  QStringList rodiny;
  for (const QString& r : QFontDatabase::families()) rodiny.append(BezVyrobce(r));
  rodiny.sort(Qt::CaseInsensitive);
  rodiny.removeDuplicates();
  return rodiny;
}

QString NainstalovanePismo(const QString& aNazev) {
  if (QFontDatabase::hasFamily(aNazev)) return aNazev;
  // Qt draws the name with the face fontconfig's substitutes choose for it.
  const QString nahrada = BezVyrobce(QFontInfo(QFont(aNazev)).family());
  return QFontDatabase::hasFamily(nahrada) ? nahrada : QString();
}
