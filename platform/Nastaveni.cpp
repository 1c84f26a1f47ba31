/*
 * Stores settings in an INI file through QSettings, addressed by a registry-style key and a value
 * name. Cesta joins the two into one path, so reading, writing and deleting agree on its form.
 * Changes may stay in memory until a sync: Uloz forces one and throws on an error, while the
 * destructor syncs without reporting.
 */
#include "platform/Nastaveni.h"

#include <QSettings>
#include <QStandardPaths>

#include "platform/Vyjimky.h"

namespace {

// Reduces "\SOFTWARE\TVL\" to "SOFTWARE/TVL"; slashes at the ends go because the value name is
// joined with one of its own.
QString Cesta(const QString& aKlic) {
  QString k = aKlic;
  k.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (k.endsWith(QLatin1Char('/'))) k.chop(1);
  while (k.startsWith(QLatin1Char('/'))) k.remove(0, 1);
  return k;
}

QString Cesta(const QString& aKlic, const QString& aHodnota) { return Cesta(aKlic) + QLatin1Char('/') + aHodnota; }

}  // namespace

QString SouborNastaveniProgramu() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/TVL/Tvl.conf");
}

tNastaveni::tNastaveni() : tNastaveni(SouborNastaveniProgramu()) {}

tNastaveni::tNastaveni(const QString& aSoubor) : fSettings(std::make_unique<QSettings>(aSoubor, QSettings::IniFormat)) {
  // A crash while saving must never leave a half-written store: write a temporary file
  // and rename it over the old one.
  fSettings->setAtomicSyncRequired(true);
}

tNastaveni::~tNastaveni() {
  // Changes not saved explicitly are still written; errors cannot be raised here.
  fSettings->sync();
}

// A key exists only through values at any depth below it. beginGroup must be paired with endGroup,
// or later paths would be resolved inside this group.
bool tNastaveni::ExistujeKlic(const QString& aKlic) const {
  fSettings->beginGroup(Cesta(aKlic));
  bool ano = !fSettings->allKeys().isEmpty();
  fSettings->endGroup();
  return ano;
}

bool tNastaveni::ExistujeHodnota(const QString& aKlic, const QString& aHodnota) const {
  return fSettings->contains(Cesta(aKlic, aHodnota));
}

// Lists only the values directly under the key, not those of its subkeys.
QStringList tNastaveni::Hodnoty(const QString& aKlic) const {
  fSettings->beginGroup(Cesta(aKlic));
  QStringList hodnoty = fSettings->childKeys();
  fSettings->endGroup();
  return hodnoty;
}

QString tNastaveni::CtiRetezec(const QString& aKlic, const QString& aHodnota, const QString& aVychozi) const {
  return fSettings->value(Cesta(aKlic, aHodnota), aVychozi).toString();
}

// The INI file holds text: "12" reads as 12, while a missing, non-numeric or out-of-range value
// gives aVychozi.
int32_t tNastaveni::CtiCislo(const QString& aKlic, const QString& aHodnota, int32_t aVychozi) const {
  bool ok = false;
  int32_t v = fSettings->value(Cesta(aKlic, aHodnota)).toInt(&ok);
  return ok ? v : aVychozi;
}

void tNastaveni::ZapisRetezec(const QString& aKlic, const QString& aHodnota, const QString& aData) {
  fSettings->setValue(Cesta(aKlic, aHodnota), aData);
}

void tNastaveni::ZapisCislo(const QString& aKlic, const QString& aHodnota, int32_t aData) {
  fSettings->setValue(Cesta(aKlic, aHodnota), aData);
}

void tNastaveni::SmazHodnotu(const QString& aKlic, const QString& aHodnota) { fSettings->remove(Cesta(aKlic, aHodnota)); }

// Removes the key's whole subtree, subkeys included.
void tNastaveni::SmazKlic(const QString& aKlic) { fSettings->remove(Cesta(aKlic)); }

// The status is read after sync(), which is when a failed write shows.
void tNastaveni::Uloz() {
  fSettings->sync();
  if (fSettings->status() != QSettings::NoError)
    throw EWriteError(tr("Nastavení nelze uložit do souboru %1.").arg(fSettings->fileName()));
}

QString tNastaveni::Soubor() const { return fSettings->fileName(); }
