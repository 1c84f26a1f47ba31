/*
 * Adds sprinklers and pipes one at a time to running totals. Each addition builds a key, and a
 * shared binary search finds the row of that key or inserts an empty one at its sorted place; the
 * caller then raises the count, length or flow in it. IgnorovatSekce is read at each addition and
 * does not merge rows already made, so set it before the first one.
 */
#include "databanks/ZavlahySouhrny.h"

#include "core/Razeni.h"
#include "resources/Katalogy.h"

#include <algorithm>
#include <cmath>

namespace {

// The item of the key, made with aNovy in its sorted place when the list has none.
template <class T, class P, class N>
T& Polozka(std::vector<T>& aSeznam, P aPorovnej, N aNovy) {
  // The 0 is only a dummy search value; aPorovnej already holds the key and tells whether a row
  // lies before it. It must order rows just as the list is sorted.
  const auto it = std::lower_bound(aSeznam.begin(), aSeznam.end(), 0,
                                   [&](const T& a, int) { return aPorovnej(a) < 0; });
  if (it != aSeznam.end() && aPorovnej(*it) == 0) return *it;
  // The reference points into the vector and is valid only until the next insertion, so callers
  // use it at once.
  return *aSeznam.insert(it, aNovy());
}

}  // namespace

void tZavlahySouhrnPostrikovacu::Pridej(const QString& aSekce, const QString& aVyrobce, const QString& aModel,
                                        Double aCena) {
  const QString sekce = IgnorovatSekce ? QString() : aSekce;
  const auto porovnej = [&](const tZavlahySouhrnPostrikovac& p) {
    for (const int v : {PorovnejNazvyKatalogu(p.Sekce, sekce), PorovnejNazvyKatalogu(p.Vyrobce, aVyrobce),
                        PorovnejNazvyKatalogu(p.Model, aModel)})
      if (v != 0) return v;
    // Price is part of the key: one model at 100 and at 120 makes two rows.
    return PorovnejCisla(p.Cena, aCena);
  };
  ++Polozka(Polozky, porovnej, [&] { return tZavlahySouhrnPostrikovac{sekce, aVyrobce, aModel, aCena, 0}; }).Pocet;
}

void tZavlahySouhrnVsechPotrubi::Pridej(const QString& aSekce, Double aPrumerPotrubi, Double aCenaZaMetr,
                                        Double aDelka) {
  const QString sekce = IgnorovatSekce ? QString() : aSekce;
  const auto porovnej = [&](const tZavlahySouhrnPotrubi& p) {
    if (const int v = PorovnejNazvyKatalogu(p.Sekce, sekce)) return v;
    if (const int v = PorovnejCisla(p.PrumerPotrubi, aPrumerPotrubi)) return v;
    return PorovnejCisla(p.CenaZaMetr, aCenaZaMetr);
  };
  // A new row starts at length 0, so pipes of 3 and 4.5 under one key give 7.5.
  Polozka(Polozky, porovnej, [&] { return tZavlahySouhrnPotrubi{sekce, aPrumerPotrubi, aCenaZaMetr, 0}; }).Delka +=
      aDelka;
}

namespace {
tZavlahySouhrnJednaSekce& Sekce(std::vector<tZavlahySouhrnJednaSekce>& aSeznam, const QString& aSekce) {
  return Polozka(
      aSeznam, [&](const tZavlahySouhrnJednaSekce& s) { return PorovnejNazvyKatalogu(s.Sekce, aSekce); },
      [&] { return tZavlahySouhrnJednaSekce{aSekce}; });
}
}  // namespace

void tZavlahySouhrnVsechSekci::PridejPostrikovac(const QString& aSekce, Double aPrutok) {
  tZavlahySouhrnJednaSekce& s = Sekce(Polozky, IgnorovatSekce ? QString() : aSekce);
  ++s.PocetPostrikovacuCelkem;
  // Flows of 0.5, -1 and 0.25 give a total of 0.75, three sprinklers and one without a flow.
  if (aPrutok > 0)
    s.PrutokCelkem += aPrutok;
  else
    ++s.PocetPostrikovacuBezPrutoku;
}

void tZavlahySouhrnVsechSekci::PridejPotrubi(const QString& aSekce, Double aDelka) {
  Sekce(Polozky, IgnorovatSekce ? QString() : aSekce).DelkaPotrubi += aDelka;
}

Double tZavlahySouhrnVsechSekci::DejMaxPrutok() const {
  Double m = 0;
  for (const tZavlahySouhrnJednaSekce& s : Polozky) m = std::max(m, s.PrutokCelkem);
  return m;
}
