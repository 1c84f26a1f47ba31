/*
 * Works out the program's, temporary, data and documents folders afresh on each call, from Qt and
 * the XDG variables. Paths found at run time pass through Cista, which normalises them and keeps
 * an empty one empty.
 */
#include "platform/ZnameSlozky.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString Cista(const QString& aSlozka) { return aSlozka.isEmpty() ? QString() : QDir::cleanPath(aSlozka); }

// An XDG variable when it holds an absolute path, else the home folder's default.
QString XdgSlozka(const char* aPromenna, const QString& aVychozi) {
  QString hodnota = qEnvironmentVariable(aPromenna);
  // An unset, empty or relative value fails this test and gives way to the default under the home
  // folder.
  if (QDir::isAbsolutePath(hodnota)) return Cista(hodnota);
  QString domov = QDir::homePath();
  return domov.isEmpty() ? QString() : Cista(domov + QLatin1Char('/') + aVychozi);
}

}  // namespace

QString ZnamaSlozkaProgramu() {
  QDir bin(QCoreApplication::applicationDirPath());
  // From /opt/tvl/bin this goes to /opt/tvl.
  bin.cdUp();
  return Cista(bin.absolutePath());
}

QString ZnamaSlozkaDocasna() {
  QString docasna = QDir::tempPath();
  QString kanonicka = QDir(docasna).canonicalPath();
  // canonicalPath is empty for a folder that does not exist, so the unresolved path is kept then.
  return Cista(kanonicka.isEmpty() ? docasna : kanonicka);
}

QString ZnamaSlozkaSpolecnychDat() {
  const QStringList slozky = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // Relative entries are skipped, not resolved.
  for (const QString& s : slozky)
    if (QDir::isAbsolutePath(s)) return Cista(s);
  return QStringLiteral("/usr/local/share");
}

QString ZnamaSlozkaUzivatele() { return XdgSlozka("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString ZnamaSlozkaUzivateleMistni() { return XdgSlozka("XDG_STATE_HOME", QStringLiteral(".local/state")); }

QString ZnamaSlozkaDokumentu() {
  return Cista(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
