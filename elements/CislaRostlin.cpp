/*
 * Keeps a list of plant entries, finds them by plant or by number, and stores them in a stream.
 * The list does not sort itself: additions go to the end, and two lookup paths exist, a binary
 * search for lists ordered by plant and a linear one for any order. Callers choose the order
 * through Serad before using the binary lookups.
 */
#include "elements/CislaRostlin.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <algorithm>

namespace {
// The smallest entry, as older files store it without the abbreviation.
constexpr int64_t NejmensiPolozka = 2 + 3 * 4;
}  // namespace

// A null source leaves a cleared entry. The source has to be a different object, because Clear
// runs before the copy.
void tCisloRostlinyObj::Assign(const tCisloRostlinyObj* aSource) {
  Clear();
  if (aSource) *this = *aSource;
}

void tCisloRostlinyObj::Put(TStream& s) const {
  s.WriteValue<SmallInt>(Rost);
  s.WriteValue<Integer>(Cislo);
  s.WriteValue<Integer>(PocetViditelnych);
  s.WriteValue<Integer>(PocetCelkem);
  ZapisString(s, Zkratka);
}

void tCisloRostlinyObj::Get(TStream& s) {
  Rost = s.ReadValue<SmallInt>();
  Cislo = s.ReadValue<Integer>();
  PocetViditelnych = s.ReadValue<Integer>();
  PocetCelkem = s.ReadValue<Integer>();
  // An older file leaves the abbreviation as it was, which is empty for the fresh entries that the
  // list's Get creates.
  if (s.VerzeSouboru() > 3531) Zkratka = NactiString(s);
}

void tCislaRostlin::PridejKopii(const tCisloRostlinyObj* aPolozka) {
  if (!aPolozka) return;
  auto p = std::make_unique<tCisloRostlinyObj>();
  p->Assign(aPolozka);
  fPolozky.push_back(std::move(p));
}

// Appends without looking for an entry of the same plant and without keeping the order, so sort
// before the binary lookups.
void tCislaRostlin::PridejPolozku(SmallInt aRost, Integer aCislo) {
  auto p = std::make_unique<tCisloRostlinyObj>();
  p->Rost = aRost;
  p->Cislo = aCislo;
  fPolozky.push_back(std::move(p));
}

// The linear search makes this work in any order; with duplicates, the first one goes and the rest
// stay.
void tCislaRostlin::OdstranRostlinu(SmallInt aRost) {
  const Integer i = NajdiPoradi_Nesetrideno(aRost);
  if (i >= 0) fPolozky.erase(fPolozky.begin() + i);
}

void tCislaRostlin::CopyFrom(const tCislaRostlin& Zdroj) {
  // Copying onto itself would otherwise empty the source before the loop reads it.
  if (&Zdroj == this) return;
  Clear();
  for (const auto& p : Zdroj.fPolozky) PridejKopii(p.get());
}

void tCislaRostlin::Put(TStream& s) const {
  s.WriteValue<Integer>(Count());
  for (const auto& p : fPolozky) p->Put(s);
}

void tCislaRostlin::Get(TStream& s) {
  Clear();
  const Integer n = s.ReadValue<Integer>();
  // An entry takes at least 14 bytes, a 2-byte and three 4-byte values, so a count of 100 needs
  // 1400. The check has to come before the reserve, which allocates by that count.
  s.OverZbyvajici(n, NejmensiPolozka);
  fPolozky.reserve(static_cast<size_t>(n));
  for (Integer i = 0; i < n; ++i) {
    auto p = std::make_unique<tCisloRostlinyObj>();
    p->Get(s);
    fPolozky.push_back(std::move(p));
  }
}

Integer tCislaRostlin::NajdiPoradi_Setrideno(SmallInt aRost) const {
  const auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), aRost,
                                   [](const auto& p, SmallInt r) { return p->Rost < r; });
  // lower_bound gives the first entry not below the plant, so equality must still be tested: among
  // 3, 7, 12 a search for 7 gives 1, while 8 lands on 12 and gives -1.
  return it != fPolozky.end() && (*it)->Rost == aRost ? static_cast<Integer>(it - fPolozky.begin()) : -1;
}

Integer tCislaRostlin::NajdiPoradi_Nesetrideno(SmallInt aRost) const {
  const auto it = std::find_if(fPolozky.begin(), fPolozky.end(), [aRost](const auto& p) { return p->Rost == aRost; });
  return it != fPolozky.end() ? static_cast<Integer>(it - fPolozky.begin()) : -1;
}

Integer tCislaRostlin::DejCisloRostliny(SmallInt aRost) const {
  const Integer i = NajdiPoradi_Setrideno(aRost);
  return i >= 0 ? GetItem(i)->Cislo : -1;
}

QString tCislaRostlin::DejZkratkuRostliny(SmallInt aRost) const {
  const Integer i = NajdiPoradi_Setrideno(aRost);
  return i >= 0 ? GetItem(i)->Zkratka : QStringLiteral("?");
}

SmallInt tCislaRostlin::DejRostlinuCislo(Integer aCislo) const {
  for (const auto& p : fPolozky)
    if (p->Cislo == aCislo) return p->Rost;
  return -1;
}

Integer tCislaRostlin::DejNejvyssiCislo() const {
  Integer m = 0;
  for (const auto& p : fPolozky) m = std::max(m, p->Cislo);
  return m;
}

// Sorting by anything other than ascending Rost makes the binary lookups unusable until the list
// is sorted by plant again.
void tCislaRostlin::Serad(const std::function<bool(const tCisloRostlinyObj&, const tCisloRostlinyObj&)>& aMensi) {
  std::stable_sort(fPolozky.begin(), fPolozky.end(),
                   [&](const std::unique_ptr<tCisloRostlinyObj>& a, const std::unique_ptr<tCisloRostlinyObj>& b) {
                     return aMensi(*a, *b);
                   });
}
