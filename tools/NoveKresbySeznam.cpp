// The two lists of data/NoveKresby: the drawings' kinds and the assignment to plants.
#include "tools/NoveKresby.h"

#include "platform/Vyjimky.h"
#include "tools/HodnotyDrevin.h"
#include "tools/VychoziDreviny.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

// Reads one row of a list by column name. It holds references to the row and the header, so both
// must outlive it; the two Preved functions below build one per row inside their loop, while
// aRadky stays in place.
class tRadekSeznamuKreseb {
public:
  // Equal field counts let Text use a position found in the header as an index into Pole without a
  // further check.
  tRadekSeznamuKreseb(const tRadekCsv& aRadek, const QStringList& aHlavicka) : fRadek(aRadek), fHlavicka(aHlavicka) {
    if (aRadek.Pole.size() != aHlavicka.size())
      throw Exception(QStringLiteral("line %1: %2 fields where the header names %3")
                          .arg(aRadek.Cislo).arg(aRadek.Pole.size()).arg(aHlavicka.size()));
  }

  // The header is searched on each call, so the columns may stand in any order, but their names
  // must match exactly, case included. A missing column shows up only once a row asks for it.
  QString Text(const char* aSloupec) const {
    const qsizetype i = fHlavicka.indexOf(QLatin1String(aSloupec));
    if (i < 0) throw Exception(QStringLiteral("the column \"%1\" is missing").arg(QLatin1String(aSloupec)));
    return fRadek.Pole[i].trimmed();
  }
  // Being noreturn, it lets callers go straight on to use the value they have just checked, as
  // Koruna does with *t.
  [[noreturn]] void Chyba(const char* aSloupec, const QString& aText) const {
    throw Exception(QStringLiteral("line %1, column %2: %3").arg(fRadek.Cislo).arg(QLatin1String(aSloupec), aText));
  }
  // An empty field is -1 where aPrazdne allows it.
  Integer Cislo(const char* aSloupec, Integer aOd, Integer aDo, bool aPrazdne = false) const {
    const QString t = Text(aSloupec);
    // Without aPrazdne an empty field fails toInt below and is reported as out of range.
    if (aPrazdne && t.isEmpty()) return -1;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v < aOd || v > aDo) Chyba(aSloupec, QStringLiteral("\"%1\" is not %2..%3").arg(t).arg(aOd).arg(aDo));
    return v;
  }
  Single Zlomek(const char* aSloupec) const {
    bool ok = false;
    const double v = Text(aSloupec).toDouble(&ok);
    if (!ok || !(v > 0 && v < 1)) Chyba(aSloupec, QStringLiteral("\"%1\" is no fraction 0..1").arg(Text(aSloupec)));
    return Single(v);
  }
  // The name comes apart from the column because one field may hold several names; aSloupec serves
  // only the error message.
  tTvar Koruna(const QString& aNazev, const char* aSloupec) const {
    const std::optional<tTvar> t = TvarKorunyPodleNazvu(aNazev);
    if (!t) Chyba(aSloupec, QStringLiteral("unknown crown shape \"%1\"").arg(aNazev));
    return *t;
  }

private:
  const tRadekCsv& fRadek;
  const QStringList& fHlavicka;
};

// A style added here also needs its own case in tMalirNoveKresby::Namaluj.
const std::pair<const char*, tStylNoveKresby> StylyNovychKreseb[] = {
    {"listnac", tStylNoveKresby::Listnac},   {"jehlican", tStylNoveKresby::Jehlican},
    {"borovice", tStylNoveKresby::Borovice}, {"previsly", tStylNoveKresby::Previsly},
    {"ker", tStylNoveKresby::Ker},           {"plazivy", tStylNoveKresby::Plazivy},
    {"popinavy", tStylNoveKresby::Popinavy},
};

// Compares whole structures, so bytes beyond the points that Pocet counts must match too.
bool StejnaKoruna(const tTvar& a, const tTvar& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool PlodiDrevina(const tDrevina& d) {
  return std::any_of(std::begin(d.Cha.kPlody), std::end(d.Cha.kPlody), [](Byte b) { return b != 0; });
}

}  // namespace

// Row 0 is the header; a list with nothing after it gives an empty result, not an error.
std::vector<tDruhNoveKresby> PrevedDruhyNovychKreseb(const std::vector<tRadekCsv>& aRadky) {
  if (aRadky.empty()) throw Exception(QStringLiteral("the list of drawings is empty"));
  std::vector<tDruhNoveKresby> druhy;
  for (size_t i = 1; i < aRadky.size(); ++i) {
    const tRadekSeznamuKreseb r(aRadky[i], aRadky[0].Pole);
    tDruhNoveKresby d;
    d.Id = r.Cislo("Id", 1, 99);
    // The Id names the files ZapisNoveKresby writes, so a second drawing with the same one would
    // overwrite the first.
    if (std::any_of(druhy.begin(), druhy.end(), [&](const tDruhNoveKresby& k) { return k.Id == d.Id; }))
      r.Chyba("Id", QStringLiteral("drawing %1 is listed twice").arg(d.Id));
    d.Druh = r.Text("Druh");
    const QString styl = r.Text("Styl");
    const auto s = std::find_if(std::begin(StylyNovychKreseb), std::end(StylyNovychKreseb),
                                [&](const auto& p) { return styl == QLatin1String(p.first); });
    if (s == std::end(StylyNovychKreseb)) r.Chyba("Styl", QStringLiteral("unknown style \"%1\"").arg(styl));
    d.Styl = s->second;
    d.Koruna = r.Koruna(r.Text("Koruna"), "Koruna");
    d.Sirka = r.Zlomek("Sirka");
    d.Vrsek = r.Zlomek("Vrsek");
    d.Kmen = r.Zlomek("Kmen");
    // Equal values are refused too: the silhouette divides by the crown's height, which is a share
    // of Kmen - Vrsek and would be zero.
    if (d.Vrsek >= d.Kmen) r.Chyba("Vrsek", QStringLiteral("the crown's top lies below the foot"));
    d.Kvety = r.Cislo("Kvety", 0, 1) == 1;
    d.Plody = r.Cislo("Plody", 0, 1) == 1;
    druhy.push_back(d);
  }
  return druhy;
}

std::vector<tPrirazeniNoveKresby> PrevedPrirazeniNovychKreseb(const std::vector<tRadekCsv>& aRadky) {
  if (aRadky.empty()) throw Exception(QStringLiteral("the assignment of drawings is empty"));
  std::vector<tPrirazeniNoveKresby> pravidla;
  for (size_t i = 1; i < aRadky.size(); ++i) {
    const tRadekSeznamuKreseb r(aRadky[i], aRadky[0].Pole);
    tPrirazeniNoveKresby p;
    p.Vzrust = r.Cislo("Vzrust", 0, 2, true);
    p.Jehlicnan = r.Cislo("Jehlicnan", 0, 1, true);
    p.Stalezeleny = r.Cislo("Stalezeleny", 0, 1, true);
    p.Plody = r.Cislo("Plody", 0, 1, true);
    // Names are separated by spaces; an empty field leaves Koruny empty, and the rule then fits
    // any crown.
    for (const QString& k : r.Text("Koruny").split(u' ', Qt::SkipEmptyParts)) p.Koruny.push_back(r.Koruna(k, "Koruny"));
    // 0 is kept for "no rule fits", and the upper limit keeps the cast to Byte lossless.
    p.Id = r.Cislo("Id", 1, 255);
    pravidla.push_back(p);
  }
  return pravidla;
}

// Rules are tried in list order, so a narrow rule must stand before a broader one that would also
// fit.
Byte DejNovouKresbuDreviny(const std::vector<tPrirazeniNoveKresby>& aPravidla, const tDrevina& d) {
  // -1 fits either value; 0 fits only false, since (0 == 1) == false holds; 1 fits only true.
  auto plati = [](Integer aPodminka, bool aHodnota) { return aPodminka < 0 || (aPodminka == 1) == aHodnota; };
  for (const tPrirazeniNoveKresby& p : aPravidla) {
    if (p.Vzrust >= 0 && p.Vzrust != d.Cha.Vzrust) continue;
    // Only Typ 0 counts as a conifer and only Stalezel 2 as evergreen; other values answer a
    // condition of 0.
    if (!plati(p.Jehlicnan, d.Cha.Typ == 0) || !plati(p.Stalezeleny, d.Cha.Stalezel == 2) ||
        !plati(p.Plody, PlodiDrevina(d)))
      continue;
    if (!p.Koruny.empty() && std::none_of(p.Koruny.begin(), p.Koruny.end(),
                                          [&](const tTvar& t) { return StejnaKoruna(t, d.Cha.Koruna); }))
      continue;
    return Byte(p.Id);
  }
  return 0;
}

// Plants with JeTrvalka keep their NovyLetni3D. The first plant without a fitting rule ends the
// run, with those before it already set.
void PriradNoveKresby(std::vector<tVychoziDrevina>& aDreviny, const std::vector<tPrirazeniNoveKresby>& aPravidla) {
  for (tVychoziDrevina& v : aDreviny) {
    if (v.Drevina.JeTrvalka()) continue;
    v.Drevina.Tva.NovyLetni3D = DejNovouKresbuDreviny(aPravidla, v.Drevina);
    if (v.Drevina.Tva.NovyLetni3D == 0)
      throw Exception(QStringLiteral("line %1: no new-style drawing fits %2").arg(v.Radek).arg(v.Drevina.DejNazevVedecky()));
  }
}
