#include "platform/ZvolenyJazyk.h"

#include "platform/Aplikace.h"
#include "platform/Nastaveni.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

QString KlicZvolenehoJazyka() { return QStringLiteral("Software\\Borland\\Locales"); }

QString ZakladPrekladu(const QString& aProgram) {
  const QFileInfo program(aProgram);
  return program.absolutePath() + u'/' + program.completeBaseName() + u'_';
}

bool NactiZvolenyPreklad(const QString& aProgram) {
  static QTranslator preklad;
  QCoreApplication::removeTranslator(&preklad);
  const QString zkratka = tNastaveni().CtiRetezec(KlicZvolenehoJazyka(), aProgram);
  // An exact file only: QTranslator would fall back from "tvl_pt_BR" to "tvl_pt" or "tvl".
  const QString soubor = ZakladPrekladu(aProgram) + zkratka + QString::fromUtf16(PriponaPrekladu);
  const bool nacten = !zkratka.isEmpty() && QFileInfo(soubor).isFile() && preklad.load(soubor) &&
                      QCoreApplication::installTranslator(&preklad);
  NactiPrekladyQt(nacten ? zkratka : QStringLiteral("cs"));
  return nacten;
}
