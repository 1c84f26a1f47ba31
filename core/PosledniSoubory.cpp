#include "core/PosledniSoubory.h"

#include "platform/Nastaveni.h"
#include "platform/Vyjimky.h"

#include <QAction>
#include <QLocale>
#include <algorithm>

namespace {

QString HodnotaSouboru(int32_t aPoradi) { return QStringLiteral("File%1").arg(aPoradi); }

}  // namespace

tRecentFiles::tRecentFiles(const QString& aKlicRegistru, int32_t aMaxPocet, std::vector<QAction*> aMenu)
    : fKlicRegistru(aKlicRegistru), fMaxPocet(aMaxPocet), fMenu(std::move(aMenu)) {}

void tRecentFiles::Load() {
  fSoubory.clear();
  const tNastaveni nastaveni;
  // A key without Count (written by hand or cut short) loads as an empty list rather
  // than failing the window that loads it.
  if (nastaveni.ExistujeKlic(fKlicRegistru) &&
      nastaveni.ExistujeHodnota(fKlicRegistru, QStringLiteral("Count"))) {
    const int32_t pocet = std::min(nastaveni.CtiCislo(fKlicRegistru, QStringLiteral("Count")), fMaxPocet);
    for (int32_t i = 1; i <= pocet; ++i) {
      fSoubory.append(nastaveni.CtiRetezec(fKlicRegistru, HodnotaSouboru(i)));
    }
  }
  NastavMenu();
}

void tRecentFiles::Save() const {
  try {
    tNastaveni nastaveni;
    nastaveni.ZapisCislo(fKlicRegistru, QStringLiteral("Count"), Count());
    for (int32_t i = 0; i < Count(); ++i) {
      nastaveni.ZapisRetezec(fKlicRegistru, HodnotaSouboru(i + 1), fSoubory[i]);
    }
    nastaveni.Uloz();
  } catch (const Exception&) {
    // A store that cannot be written keeps the list for this run only.
  }
}

void tRecentFiles::InsertFile(const QString& aFileName) {
  fSoubory.insert(0, aFileName);
  const QLocale locale;
  const QString velke = locale.toUpper(aFileName);
  for (qsizetype i = fSoubory.size() - 1; i >= 1; --i) {
    if (locale.toUpper(fSoubory[i]) == velke) fSoubory.removeAt(i);
  }
  while (fSoubory.size() > std::max(fMaxPocet, 0)) fSoubory.removeAt(std::max(fMaxPocet, 0));
  NastavMenu();
}

void tRecentFiles::NastavMenu() {
  const size_t zobrazeno = std::min(fMenu.size(), static_cast<size_t>(fSoubory.size()));
  for (size_t i = 0; i < fMenu.size(); ++i) {
    if (i < zobrazeno) {
      fMenu[i]->setText(QStringLiteral("&%1. %2").arg(QString::number(i + 1), fSoubory[static_cast<qsizetype>(i)]));
      fMenu[i]->setEnabled(true);
    } else {
      fMenu[i]->setText(QStringLiteral("&%1. -").arg(i + 1));
      fMenu[i]->setEnabled(false);
    }
  }
}
