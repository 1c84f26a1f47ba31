/*
 * Looks up a plant by a name written in free form and scores how alike two plant records are. A
 * search normalises the name, finds by bisection in the Latin order where it would stand, then
 * walks on from there and returns the first plant whose normal form matches word by word. The
 * bisection and the walk use two different spellings of a plant's name, each made on first use and
 * kept by plant index. Both caches hold until the databank is sorted again or its number of plants
 * changes.
 */
#include "databanks/PodobnostNazvu.h"

#include "core/Texty.h"
#include "databanks/Dreviny.h"
#include "databanks/RazeniDrevin.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the letters a..z: other letters keep their case, as in the names they are matched to.
QString VelkaPismenaAZ(const QString& aNazev) {
  QString s = aNazev;
  for (QChar& c : s)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return s;
}

QString JednouMezerou(const QString& aText) {
  qsizetype od = 0, po = aText.size();
  while (od < po && aText.at(od).unicode() <= u' ') ++od;
  while (po > od && aText.at(po - 1).unicode() <= u' ') --po;
  QString s;
  s.reserve(po - od);
  for (qsizetype i = od; i < po; ++i)
    if (aText.at(i) != u' ' || s.isEmpty() || s.back() != u' ') s += aText.at(i);
  return s;
}

// The first word (to the first space, or all) is taken off the name.
QStringView OddelSlovo(QStringView& aNazev) {
  const qsizetype mezera = aNazev.indexOf(u' ');
  QStringView slovo = mezera < 0 ? aNazev : aNazev.left(mezera);
  aNazev = mezera < 0 ? QStringView() : aNazev.mid(mezera + 1);
  return slovo;
}

// With a dot in either word only the letters before the earlier dot count: "PI." against "PINUS"
// compares "PI" with "PI". Words without dots must be equal.
bool SlovaOdpovidaji(QStringView a, QStringView b) {
  const qsizetype p = a.indexOf(u'.'), q = b.indexOf(u'.');
  if (p < 0 && q < 0) return a == b;
  const qsizetype n = p < 0 ? q : q < 0 ? p : std::min(p, q);
  return a.left(n) == b.left(n);
}

// Equal sizes above zero give 1, 10 against 30 gives 20 / 40 = 0.5, and two zeros give 0 instead
// of a division by zero.
double PodilVelikosti(Integer x, Integer y) { return x + y > 0 ? 2.0 * std::min(x, y) / (x + y) : 0.0; }

}  // namespace

QString NormalizujNazevRostliny(const QString& aNazev) {
  QString s = VelkaPismenaAZ(aNazev);
  // The space put after each dot makes "P.MUGO" two words. The markers carry a leading space so
  // that only a whole word goes: the end of "CV." stays.
  static const std::pair<const char16_t*, const char16_t*> nahrady[] = {
      {u".", u". "},  {u"*", u" * "}, {u"\u00B4", u" "}, {u"'", u" "},    {u" V.", u" "},
      {u" F.", u" "}, {u" X ", u" "}, {u" SSP.", u" "},  {u" VAR.", u" "},
  };
  for (const auto& [co, cim] : nahrady) s.replace(QString::fromUtf16(co), QString::fromUtf16(cim));
  for (;;) {
    const qsizetype zavorka = s.indexOf(u'('), konec = s.indexOf(u')');
    // Each pass takes out one pair; a parenthesis left open, or a closing one before the first
    // opening one, ends the loop and stays in the name.
    if (zavorka < 0 || konec < zavorka) break;
    s.replace(zavorka, konec - zavorka + 1, QStringLiteral(" "));
  }
  return JednouMezerou(s);
}

bool NazvyRostlinOdpovidaji(QStringView a, QStringView b) {
  for (;;) {
    const QStringView slovoA = OddelSlovo(a), slovoB = OddelSlovo(b);
    if (slovoA == u"*" || slovoB == u"*") return true;
    // A name that has run out gives an empty word here, so "PINUS" does not match "PINUS MUGO".
    if (!SlovaOdpovidaji(slovoA, slovoB)) return false;
    if (a.isEmpty() && b.isEmpty()) return true;
  }
}

Integer PodobnostRostlin(const tDrevina* a, const tDrevina* b) {
  if (!a || !b) return 0;
  // The weights add up to the divisors below: 5 for the name, 5 for Typ, 1 for Stalezel and 1 for
  // each size compared, which makes 14 with three sizes and 12 with one.
  double s = 5 * PodobnostTextu(a->DejNazevVedecky(), b->DejNazevVedecky());
  if (a->JeDrevina() && b->JeDrevina()) {
    if (a->Cha.Typ == b->Cha.Typ) s += 5;
    if (a->Cha.Stalezel == b->Cha.Stalezel) s += 1;
    s += PodilVelikosti(a->Cha.Vyska, b->Cha.Vyska) + PodilVelikosti(a->Cha.Sirka, b->Cha.Sirka) +
         PodilVelikosti(a->Cha.Vek, b->Cha.Vek);
    return static_cast<Integer>(std::nearbyint(s / 14 * 1000000));
  }
  if (a->JeTrvalka() && b->JeTrvalka()) {
    if (a->TrvCha.Typ == b->TrvCha.Typ) s += 5;
    if (a->TrvCha.Stalezel == b->TrvCha.Stalezel) s += 1;
    s += PodilVelikosti(a->TrvCha.VyskaOd + a->TrvCha.VyskaDo, b->TrvCha.VyskaOd + b->TrvCha.VyskaDo);
    return static_cast<Integer>(std::nearbyint(s / 12 * 1000000));
  }
  return 0;
}

tHledaniPodobnychDrevin::tHledaniPodobnychDrevin(tDreviny& aDreviny) : fDreviny(aDreviny) {}

void tHledaniPodobnychDrevin::Zapomen() {
  const size_t n = static_cast<size_t>(fDreviny.PocetPolozekCelkem());
  fVelkeNazvy.assign(n, QString());
  fNormalniTvary.assign(n, QString());
  fMaVelky.assign(n, false);
  fMaNormalni.assign(n, false);
}

const QString& tHledaniPodobnychDrevin::VelkyNazev(SmallInt aIndex) {
  const size_t i = static_cast<size_t>(aIndex);
  if (!fMaVelky[i]) {
    // Compared as the Latin order was sorted: the normal form has no apostrophes, and
    // with them the cultivars would sort before their place and be passed over.
    fVelkeNazvy[i] = VelkaPismenaAZ(UpravNazevProRazeni(fDreviny.RStrom_P(aIndex)->DejNazevVedecky()));
    fMaVelky[i] = true;
  }
  return fVelkeNazvy[i];
}

const QString& tHledaniPodobnychDrevin::NormalniTvar(SmallInt aIndex) {
  const size_t i = static_cast<size_t>(aIndex);
  if (!fMaNormalni[i]) {
    fNormalniTvary[i] = NormalizujNazevRostliny(fDreviny.RStrom_P(aIndex)->DejNazevVedecky());
    fMaNormalni[i] = true;
  }
  return fNormalniTvary[i];
}

Integer tHledaniPodobnychDrevin::NajdiNejpodobnejsi(const QString& aNazev) {
  const QString nazev = NormalizujNazevRostliny(aNazev);
  // A write since the last sort may have changed names: sort, and keep the list the
  // user sees in step with the new order.
  if (fDreviny.Seradit()) {
    fDreviny.Serad();
    fDreviny.PripravAktKey();
    // Emptied so that the size check below calls Zapomen() even when the number of plants stayed
    // the same.
    fVelkeNazvy.clear();
  }
  const Integer n = fDreviny.PocetPolozekCelkem();
  if (static_cast<Integer>(fVelkeNazvy.size()) != n) Zapomen();
  if (n == 0 || nazev.isEmpty()) return -1;

  const tRazeniDrevin& lat = fDreviny.LatKey;
  Integer od = 0, po = n - 1;
  while (od <= po) {
    const Integer stred = (od + po) / 2;
    if (PorovnejNazvyDrevin(VelkyNazev(lat[static_cast<size_t>(stred)]), nazev) < 0)
      od = stred + 1;
    else
      po = stred - 1;
  }
  // od is the first position whose name is not below the searched one, or n when all are below,
  // hence the min.
  for (Integer pozice = std::min(od, n - 1); pozice < n; ++pozice) {
    const SmallInt index = lat[static_cast<size_t>(pozice)];
    const QString& tvar = NormalniTvar(index);
    if (!tvar.isEmpty() && NazvyRostlinOdpovidaji(nazev, tvar)) return index;
  }
  return -1;
}

Integer NajdiNejpodobnejsi(tDreviny& aDreviny, const QString& aNazev) {
  return tHledaniPodobnychDrevin(aDreviny).NajdiNejpodobnejsi(aNazev);
}
