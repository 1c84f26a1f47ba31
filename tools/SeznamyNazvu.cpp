/*
 * Sorts the plant list into three lists of species names and writes each to its own text file.
 * SeznamyNazvuZeSeznamuDrevin does the sorting on text alone, and VytvorSeznamyNazvu adds the
 * reading and writing around it. Errors in the input or the files are raised as exceptions.
 */
#include "tools/SeznamyNazvu.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/Vyjimky.h"
#include "tools/CsvSoubor.h"

namespace {

// The species of a name: the name without its cultivar.
QString DruhNazvu(const QString& aNazev) {
  // "Acer palmatum 'Atropurpureum'" becomes "Acer palmatum"; a name that starts with the
  // apostrophe becomes empty and is skipped by the caller.
  const qsizetype apostrof = aNazev.indexOf(u'\'');
  return (apostrof < 0 ? aNazev : aNazev.left(apostrof)).trimmed();
}

}  // namespace

std::map<QString, QStringList> SeznamyNazvuZeSeznamuDrevin(const QString& aCsvText) {
  const std::vector<tRadekCsv> radky = RozdelCsv(aCsvText);
  if (radky.empty()) throw Exception(QStringLiteral("Seznam rostlin je prázdný."));
  const QStringList hlavicka = radky.front().Pole;
  // Columns are found by their heading, so their order in the file may change.
  const qsizetype typPolozky = hlavicka.indexOf(QStringLiteral("TypPolozky"));
  const qsizetype nazev = hlavicka.indexOf(QStringLiteral("NazevVedecky"));
  const qsizetype typ = hlavicka.indexOf(QStringLiteral("Typ"));
  if (typPolozky < 0 || nazev < 0 || typ < 0)
    throw Exception(QStringLiteral("Seznamu rostlin chybí sloupce TypPolozky, NazevVedecky a Typ."));
  // Created up front, so a list without names still gets its file.
  std::map<QString, QStringList> seznamy{{QStringLiteral("Jehličnany"), {}},
                                         {QStringLiteral("Listnáče"), {}},
                                         {QStringLiteral("Trvalky"), {}}};
  for (size_t i = 1; i < radky.size(); ++i) {
    const QStringList& p = radky[i].Pole;
    // Rows too short to reach the three columns are skipped.
    if (p.size() <= std::max({typPolozky, nazev, typ})) continue;
    const QString druh = DruhNazvu(p[nazev]);
    if (druh.isEmpty()) continue;
    QString seznam;
    // Tested first, so item type 10 decides whatever the Typ column says.
    if (p[typPolozky] == QStringLiteral("10"))
      seznam = QStringLiteral("Trvalky");
    else if (p[typ] == QStringLiteral("0"))
      seznam = QStringLiteral("Jehličnany");
    else if (p[typ] == QStringLiteral("1"))
      seznam = QStringLiteral("Listnáče");
    else
      continue;
    QStringList& nazvy = seznamy[seznam];
    // Cultivars of one species fall together here, and names keep the order of their first
    // appearance.
    if (!nazvy.contains(druh)) nazvy << druh;
  }
  return seznamy;
}

Integer VytvorSeznamyNazvu(const QString& aCsv, const QString& aSlozka) {
  QFile csv(aCsv);
  if (!csv.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Soubor %1 nelze otevřít.").arg(aCsv));
  const auto seznamy = SeznamyNazvuZeSeznamuDrevin(QString::fromUtf8(csv.readAll()));
  QDir().mkpath(aSlozka);
  Integer pocet = 0;
  for (const auto& [jmeno, nazvy] : seznamy) {
    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous list
    // in place. Lists already committed in this run stay.
    QSaveFile f(QDir(aSlozka).filePath(jmeno + QStringLiteral(".txt")));
    if (!f.open(QIODevice::WriteOnly)) throw EFOpenError(QStringLiteral("Soubor %1 nelze vytvořit.").arg(f.fileName()));
    f.write((nazvy.join(u'\n') + u'\n').toUtf8());
    if (!f.commit()) throw EWriteError(QStringLiteral("Soubor %1 nelze zapsat.").arg(f.fileName()));
    pocet += static_cast<Integer>(nazvy.size());
  }
  return pocet;
}
