#include "core/ObrazkyDat.h"

#include "core/Slozky.h"
#include "platform/ZnameSlozky.h"

#include <QFileInfo>
#include <QHash>
#include <QIcon>

QString SlozkaObrazkuDat(const QString& aPodslozka) {
  if (!SlozkaDat.isEmpty() && QFileInfo(SlozkaDat + aPodslozka).isDir()) return SlozkaDat + aPodslozka;
  const QString program = SlozkaProgramu.isEmpty() ? ZnamaSlozkaProgramu() + QLatin1Char('/') : SlozkaProgramu;
  return program + QStringLiteral("Data/") + aPodslozka;
}

QIcon IkonaZeSouboru(const QString& aSoubor) {
  static QHash<QString, QIcon> nactene;
  auto i = nactene.constFind(aSoubor);
  if (i == nactene.constEnd()) i = nactene.insert(aSoubor, QFileInfo::exists(aSoubor) ? QIcon(aSoubor) : QIcon());
  return *i;
}

QIcon IkonaZDat(const QString& aPodslozka, const QString& aJmeno) {
  return IkonaZeSouboru(SlozkaObrazkuDat(aPodslozka) + aJmeno + QStringLiteral(".svg"));
}

QIcon IkonaMotivu(const QString& aJmeno) {
  // A desktop without a theme (a bare X server) gets the one the program installs, which
  // also fills in the names a desktop theme lacks.
  static const bool pripraven = [] {
    const QString breeze = QStringLiteral("breeze");
    QIcon::setFallbackThemeName(breeze);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) QIcon::setThemeName(breeze);
    return true;
  }();
  (void)pripraven;
  return QIcon::fromTheme(aJmeno);
}
