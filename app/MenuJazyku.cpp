#include "app/MenuJazyku.h"

#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/Nastaveni.h"
#include "platform/ZvolenyJazyk.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

namespace {

const QString Pripona = QString::fromUtf16(PriponaPrekladu);

// The menu's caption of a translation: the language's name as the system gives it, and
// the country in brackets when the abbreviation names one; empty when the abbreviation
// names no language, or a country the system does not know.
QString NazevJazyka(const QString& aZkratka) {
  const QLocale lokal(aZkratka);
  if (lokal.language() == QLocale::C || lokal.language() == QLocale::AnyLanguage) return {};
  QString nazev = QLocale::languageToString(lokal.language());
  nazev = nazev.left(nazev.indexOf(u'(')).trimmed();
  if (!aZkratka.contains(u'_')) return nazev;
  // QLocale takes "de_XX" for German of Germany.
  if (QLocale::territoryToCode(lokal.territory()) != aZkratka.section(u'_', -1)) return {};
  return nazev + QStringLiteral(" (%1)").arg(QLocale::territoryToString(lokal.territory()));
}

}  // namespace

void NaplnMenuJazyku(QMenu& aMenu, const QString& aProgram) {
  aMenu.clear();
  const QFileInfo zaklad(ZakladPrekladu(aProgram));
  const QStringList soubory =
      QDir(zaklad.absolutePath()).entryList({zaklad.fileName() + u'*' + Pripona}, QDir::Files, QDir::Name);
  bool nejaky = false;
  for (const QString& soubor : soubory) {
    const QString zkratka = soubor.mid(zaklad.fileName().size()).chopped(Pripona.size());
    const QString nazev = NazevJazyka(zkratka);
    if (nazev.isEmpty()) continue;
    nejaky = true;
    QAction* a = aMenu.addAction(nazev);
    a->setObjectName(zkratka + u'1');
    QObject::connect(a, &QAction::triggered, &aMenu,
                     SHlasenimChyb([aProgram, zkratka] { ZvolJazyk(aProgram, zkratka); }));
  }
  aMenu.menuAction()->setEnabled(nejaky);
  if (!nejaky) return;
  auto* vychozi = new QAction(QStringLiteral("[výchozí/default]"), &aMenu);  // NOI18N: in both languages
  vychozi->setObjectName(QStringLiteral("Dflt1"));
  QObject::connect(vychozi, &QAction::triggered, &aMenu, SHlasenimChyb([aProgram] { ZvolJazyk(aProgram, {}); }));
  aMenu.insertAction(aMenu.actions().constFirst(), vychozi);
  // The language in use carries the mark; a choice moves it to the language of the next start.
  auto* skupina = new QActionGroup(&aMenu);
  skupina->setExclusive(true);
  const QString pouzity = JazykRozhrani().isEmpty() ? vychozi->objectName() : JazykRozhrani() + u'1';
  for (QAction* a : aMenu.actions()) {
    a->setCheckable(true);
    a->setChecked(a->objectName() == pouzity);
    skupina->addAction(a);
  }
}

void ZvolJazyk(const QString& aProgram, const QString& aZkratka) {
  // The user's own store: a machine-wide one is not writable for an ordinary user.
  tNastaveni nastaveni;
  nastaveni.ZapisRetezec(KlicZvolenehoJazyka(), aProgram, aZkratka);
  nastaveni.Uloz();
  // In both languages: the user may not read the one chosen before.
  ZobrazZpravu(
      QStringLiteral("Změna se projeví při příštím spuštění programu.\n\n"               // NOI18N
                     "This change takes effect the next time you start the program."));  // NOI18N
}
