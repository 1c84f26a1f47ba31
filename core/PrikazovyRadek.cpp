/*
 * Sorts command-line parameters into switches, their values and file names. Shoda compares one
 * parameter with one switch; HodnotaPrepinace and JePrepinac use it to answer for a given switch,
 * while PoradiSouboru walks the whole list and keeps the positions that belong to no switch. Both
 * file functions build on those positions, so they agree on what counts as a file.
 */
#include "core/PrikazovyRadek.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

QStringList ParametryProgramu;

namespace {

// The switches that take a value.
const QString kSPrepinacem[] = {QStringLiteral("D"), QStringLiteral("C")};
const QString kBezHodnoty[] = {QStringLiteral("Potlacit3D")};

bool ZacinaPrepinacem(const QString& aParametr) {
  // A lone "/" or "-" is too short to be a switch and so counts as a file.
  return aParametr.size() > 1 && (aParametr[0] == QLatin1Char('/') || aParametr[0] == QLatin1Char('-'));
}

// The parameter as the switch itself ("/D") or with its value appended after ":".
enum class tShoda { Zadna, Samotny, SHodnotou };

tShoda Shoda(const QString& aParametr, const QString& aPrepinac, QString& aPripojena) {
  if (!ZacinaPrepinacem(aParametr)) return tShoda::Zadna;
  QStringView zbytek = QStringView(aParametr).mid(1);
  if (zbytek.compare(aPrepinac, Qt::CaseInsensitive) == 0) return tShoda::Samotny;
  // The colon must follow the name directly: for switch D, "/D:x" gives "x", while "/Data" fails
  // at the "a" and is no match. aPripojena is written only when a value is attached.
  if (zbytek.size() > aPrepinac.size() && zbytek.startsWith(aPrepinac, Qt::CaseInsensitive) &&
      zbytek[aPrepinac.size()] == QLatin1Char(':')) {
    aPripojena = zbytek.mid(aPrepinac.size() + 1).toString();
    return tShoda::SHodnotou;
  }
  return tShoda::Zadna;
}

}  // namespace

bool HodnotaPrepinace(const QStringList& aParametry, const QString& aPrepinac, QString& aHodnota) {
  for (qsizetype i = 0; i < aParametry.size(); ++i) {
    QString pripojena;
    switch (Shoda(aParametry[i], aPrepinac, pripojena)) {
      case tShoda::Zadna:
        continue;
      case tShoda::SHodnotou:
        if (!pripojena.trimmed().isEmpty()) {
          aHodnota = pripojena;
          return true;
        }
        // With nothing after the colon the value is looked for in the next parameter, so "/D:"
        // followed by "data" gives "data".
        [[fallthrough]];
      case tShoda::Samotny:
        if (i + 1 < aParametry.size() && !aParametry[i + 1].trimmed().isEmpty()) {
          aHodnota = aParametry[i + 1];
          return true;
        }
        // The first occurrence decides; a later one that has a value is not looked at.
        return false;
    }
  }
  return false;
}

bool JePrepinac(const QStringList& aParametry, const QString& aPrepinac) {
  QString pripojena;
  for (const QString& p : aParametry)
    if (Shoda(p, aPrepinac, pripojena) == tShoda::Samotny) return true;
  return false;
}

namespace {

// Where the files are among the parameters.
std::vector<qsizetype> PoradiSouboru(const QStringList& aParametry) {
  std::vector<qsizetype> soubory;
  for (qsizetype i = 0; i < aParametry.size(); ++i) {
    const QString& parametr = aParametry[i];
    QString pripojena;
    bool prepinac = false;
    for (const QString& s : kBezHodnoty)
      if (Shoda(parametr, s, pripojena) == tShoda::Samotny) prepinac = true;
    for (const QString& s : kSPrepinacem) {
      if (prepinac) break;
      tShoda shoda = Shoda(parametr, s, pripojena);
      if (shoda == tShoda::Zadna) continue;
      prepinac = true;
      // The value follows as the next parameter unless it was appended.
      if (shoda == tShoda::Samotny || pripojena.trimmed().isEmpty()) ++i;
    }
    if (!prepinac) soubory.push_back(i);
  }
  return soubory;
}

}  // namespace

QStringList SouboryZPrikazoveRadky(const QStringList& aParametry) {
  QStringList soubory;
  for (const qsizetype i : PoradiSouboru(aParametry)) soubory << aParametry[i];
  return soubory;
}

QStringList SouboryZPracovniSlozky(const QStringList& aParametry) {
  QStringList parametry = aParametry;
  // Positions come from the untouched aParametry and only the copy changes, so switch values keep
  // their text. In /work, "a.prj" becomes "/work/a.prj" if that exists; otherwise even its
  // surrounding spaces stay.
  for (const qsizetype i : PoradiSouboru(aParametry)) {
    const QString nazev = aParametry[i].trimmed();
    if (nazev.isEmpty() || QDir::isAbsolutePath(nazev)) continue;
    if (const QFileInfo soubor(QDir::current(), nazev); soubor.exists()) parametry[i] = soubor.absoluteFilePath();
  }
  return parametry;
}
