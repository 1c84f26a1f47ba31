#include "databanks/HledaniDrevin.h"

#include "databanks/Dreviny.h"
#include "databanks/RazeniDrevin.h"

#include <QLocale>
#include <algorithm>

namespace {

bool JeMezera(QChar c) { return c.unicode() <= u' '; }

void OdstranUvodniMezery(QString& s) {
  qsizetype i = 0;
  while (i < s.size() && JeMezera(s.at(i))) ++i;
  s.remove(0, i);
}

bool JeUvozovka(QChar c) {
  const char16_t u = c.unicode();
  return u == 34 || u == 39 || u == 96 || u == 180;
}

// Scientific names list hybrids as "Abies x koreana" and sort without the sign; the
// searches leave it out of names and typed text alike.
QString BezZnakuKrizence(QString aNazev) {
  while (aNazev.contains(QLatin1String(" x "), Qt::CaseInsensitive))
    aNazev.replace(QLatin1String(" x "), QLatin1String(" "), Qt::CaseInsensitive);
  return aNazev;
}

}  // namespace

int PorovnejZacatkySlov(const QString& aText, const QString& aNazev) {
  const QLocale lokal;
  QString a = aText + u' ', b = aNazev + u' ';
  for (;;) {
    if (a.isEmpty() || b.isEmpty()) return b.isEmpty() && !a.isEmpty() ? 1 : 0;
    OdstranUvodniMezery(a);
    OdstranUvodniMezery(b);
    if (a.isEmpty() || b.isEmpty()) continue;
    const qsizetype k = a.indexOf(u' ');
    // Words that differ only in case are the same word; the later words still count.
    const int r = PorovnejNazvyDrevin(lokal.toUpper(a.left(k)), lokal.toUpper(b.left(k)));
    if (r != 0) return r;
    a.remove(0, k + 1);
    const qsizetype mezera = b.indexOf(u' ');
    b.remove(0, mezera + 1);
  }
}

QString UpravHledanyText(const QString& aText, bool aCes) {
  QString vysledek;
  vysledek.reserve(aText.size() + 4);
  int uvozovek = 0;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar c = aText.at(i);
    const QChar predchozi = i > 0 ? aText.at(i - 1) : QChar(u' ');
    if (c == u' ') {
      if (i > 0 && predchozi != u' ') vysledek += c;
    } else if (JeUvozovka(c)) {
      // An opening quote is set off from the species as names write it; a closing one
      // (or an apostrophe inside a cultivar) stays where it is, or the whole name typed
      // would match no name.
      const bool konciSlovo = i + 1 == aText.size() || aText.at(i + 1) == u' ';
      if (i > 0 && predchozi != u' ' && uvozovek % 2 == 0 && !konciSlovo) vysledek += u' ';
      ++uvozovek;
      vysledek += u'\'';
    } else if (i == 0) {
      vysledek += aCes ? c : c.toUpper();
    } else if (predchozi == u' ' || JeUvozovka(predchozi)) {
      vysledek += c;
    } else {
      vysledek += c.toLower();
    }
  }
  return vysledek;
}

namespace {

// The first letter of an upper-cased text; in Czech and Slovak "CH" is one letter that
// sorts after "H", which shows as the pair sorting after every other pair from "C".
QString PrvniPismeno(const QString& aText) {
  if (aText.size() >= 2 && PorovnejNazvyDrevin(aText.left(2), aText.left(1) + QStringLiteral("ZZ")) > 0)
    return aText.left(2);
  return aText.left(1);
}

QString NazevNaPozici(const tDreviny& aDreviny, const tRazeniDrevin& aKlice, Integer aPozice, bool aCes) {
  const tDrevina* d = aDreviny.RStrom_P(aKlice[static_cast<size_t>(aPozice)]);
  if (!d) return {};
  return aCes ? d->DejNazevCesky() : d->DejNazevVedecky();
}

// The name as its order was sorted.
QString NazevProHledani(const tDreviny& aDreviny, Integer aPozice, bool aCes) {
  const QString nazev = NazevNaPozici(aDreviny, *aDreviny.UseKey, aPozice, aCes);
  return aCes ? nazev : BezZnakuKrizence(nazev);
}

}  // namespace

Integer tDreviny::NajdiPrvni(const QString& aText, bool aCes) {
  if (PocetPolozekAkt() == 0) return -1;
  if (fSeradit) {
    Serad();
    // The sort leaves the full Latin order; the search walks the list the user sees.
    PripravAktKey();
  }
  const Integer pocet = PocetPolozekAkt();
  if (pocet == 0) return -1;
  const QLocale lokal;
  // Compared as the order was sorted: a hybrid met halfway would send the search astray.
  const QString text = lokal.toUpper(aCes ? aText : BezZnakuKrizence(aText));
  Integer od = 0, po = pocet - 1;
  while (od <= po) {
    const Integer stred = (od + po) / 2;
    if (PorovnejNazvyDrevin(text, lokal.toUpper(NazevProHledani(*this, stred, aCes))) > 0)
      od = stred + 1;
    else
      po = stred - 1;
  }
  const Integer pozice = std::min(od, pocet - 1);
  const QString nazev = lokal.toUpper(NazevProHledani(*this, pozice, aCes));
  return nazev.left(text.size()) == text ? pozice : -1;
}

Integer tDreviny::NajdiObecny(const QString& aText, bool aCes) {
  if (aText.isEmpty()) return -1;
  const QLocale lokal;
  const QString text = aCes ? aText : BezZnakuKrizence(aText);
  const QString prvniPismeno = PrvniPismeno(lokal.toUpper(aText));
  // A letter of two characters is searched whole: "C" alone would start before "Ch".
  const Integer od = NajdiPrvni(aText.left(prvniPismeno.size()), aCes);
  if (od < 0) return -1;
  const Integer pocet = PocetPolozekAkt();
  for (Integer pozice = od; pozice < pocet; ++pozice) {
    const QString nazev = NazevProHledani(*this, pozice, aCes);
    const int r = PorovnejZacatkySlov(text, nazev);
    if (r == 0) return pozice;
    if (r != 1 && PorovnejNazvyDrevin(prvniPismeno, PrvniPismeno(lokal.toUpper(nazev))) < 0) return -1;
  }
  return -1;
}

Integer tDreviny::NajdiKultivar(const QString& aText, Integer aOd, bool aDolu, bool aPreskocit,
                                const tRazeniDrevin& aKlice) {
  const Integer pocet = PocetPolozekAkt();
  if (pocet == 0) return -1;
  const Integer krok = aDolu ? 1 : -1;
  for (Integer pozice = aPreskocit ? aOd + krok : aOd; pozice >= 0 && pozice < pocet; pozice += krok) {
    const QString nazev = NazevNaPozici(*this, aKlice, pozice, false);
    const qsizetype apostrof = nazev.indexOf(u'\'');
    if (PorovnejZacatkySlov(aText, apostrof >= 0 ? nazev.mid(apostrof) : nazev) == 0) return pozice;
  }
  return -1;
}

Integer tDreviny::NajdiRostlinu(Integer aIndex) const {
  const Integer pocet = PocetPolozekAkt();
  for (Integer pozice = 0; pozice < pocet; ++pozice)
    if ((*UseKey)[static_cast<size_t>(pozice)] == aIndex) return pozice;
  return -1;
}
