#include "app/MenuJazyku.h"

#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/Nastaveni.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <memory>

namespace {

const QString KlicJazyka = QStringLiteral("Software\\Borland\\Locales");

// The program file's name up to and including the dot before its extension; a program
// without an extension ("tvl") takes one.
QString ZakladPrekladu(const QString& aProgram) {
  const QFileInfo program(aProgram);
  return program.absolutePath() + u'/' + program.completeBaseName() + u'.';
}

QLocale::Language JazykZkratky(const QString& aZkratka) {
  return QLocale::codeToLanguage(aZkratka.toLower(), QLocale::ISO639Part2 | QLocale::ISO639Part3);
}

QString NazevJazyka(QLocale::Language aJazyk) {
  const QString nazev = QLocale(aJazyk).nativeLanguageName();
  return nazev.isEmpty() ? QLocale::languageToString(aJazyk) : nazev;
}

}  // namespace

void NaplnMenuJazyku(QMenu& aMenu, const QString& aProgram) {
  aMenu.clear();
  const QString zaklad = ZakladPrekladu(aProgram);
  const QFileInfo vzor(zaklad);
  const QStringList soubory = QDir(vzor.absolutePath())
                                  .entryList({vzor.fileName() + QStringLiteral("???")}, QDir::Files, QDir::Name);
  QStringList zkratky;
  for (const QString& soubor : soubory) {
    const QString zkratka = soubor.mid(vzor.fileName().size());
    const QLocale::Language jazyk = JazykZkratky(zkratka);
    if (jazyk == QLocale::AnyLanguage || zkratky.contains(zkratka, Qt::CaseInsensitive)) continue;
    zkratky << zkratka;
    QAction* a = aMenu.addAction(NazevJazyka(jazyk));
    a->setObjectName(zkratka + u'1');
    QObject::connect(a, &QAction::triggered, &aMenu, SHlasenimChyb([aProgram, zkratka] { ZvolJazyk(aProgram, zkratka); }));
  }
  aMenu.menuAction()->setEnabled(!zkratky.isEmpty());
  if (zkratky.isEmpty()) return;
  auto* vychozi = new QAction(QStringLiteral("[výchozí/default]"), &aMenu);
  vychozi->setObjectName(QStringLiteral("Dflt1"));
  QObject::connect(vychozi, &QAction::triggered, &aMenu, SHlasenimChyb([aProgram] { ZvolJazyk(aProgram, {}); }));
  aMenu.insertAction(aMenu.actions().constFirst(), vychozi);
}

void ZvolJazyk(const QString& aProgram, const QString& aZkratka) {
  // The user's own store: a machine-wide one is not writable for an ordinary user.
  tNastaveni nastaveni;
  nastaveni.ZapisRetezec(KlicJazyka, aProgram, aZkratka);
  nastaveni.Uloz();
  ZobrazZpravu(QStringLiteral("Změna se projeví při příštím spuštění programu.\n\n"
                              "This change will take effect when you next time start the program."));
}

bool NactiZvolenyPreklad(const QString& aProgram) {
  const QString zkratka = tNastaveni().CtiRetezec(KlicJazyka, aProgram);
  if (zkratka.isEmpty()) return false;
  auto preklad = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!preklad->load(ZakladPrekladu(aProgram) + zkratka)) return false;
  return QCoreApplication::installTranslator(preklad.release());
}
