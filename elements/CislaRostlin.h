// Plant numbers of a project: one entry per plant species with its number, its counts
// and its abbreviation. The project keeps the computed numbers and those the user fixed
// by hand, and stores both in its file.
#pragma once

#include "core/Typy.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TStream;

class tCisloRostlinyObj : public TObject {
public:
  // The databank plant index; -1 when cleared.
  SmallInt Rost = -1;
  // 0 means none assigned.
  Integer Cislo = 0;
  Integer PocetViditelnych = 0;
  Integer PocetCelkem = 0;
  QString Zkratka;
  // Copied, never stored.
  QString PoleProTrideni;

  void Clear() { *this = tCisloRostlinyObj(); }
  void Assign(const tCisloRostlinyObj* aSource);
  void Put(TStream& s) const;
  void Get(TStream& s);
};

// Owns its entries.
class tCislaRostlin : public TObject {
public:
  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  tCisloRostlinyObj* GetItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  void Clear() { fPolozky.clear(); }

  // Nothing for none.
  void PridejKopii(const tCisloRostlinyObj* aPolozka);
  void PridejPolozku(SmallInt aRost, Integer aCislo);
  void OdstranRostlinu(SmallInt aRost);
  void CopyFrom(const tCislaRostlin& Zdroj);
  // Stable: entries that the order does not part keep their places.
  void Serad(const std::function<bool(const tCisloRostlinyObj&, const tCisloRostlinyObj&)>& aMensi);

  // Count, then the entries. Get frees the old entries first.
  void Put(TStream& s) const;
  void Get(TStream& s);

  // The next three need the list sorted by plant: -1 and "?" when there is no entry.
  Integer DejCisloRostliny(SmallInt aRost) const;
  QString DejZkratkuRostliny(SmallInt aRost) const;
  Integer NajdiPoradi_Setrideno(SmallInt aRost) const;
  Integer NajdiPoradi_Nesetrideno(SmallInt aRost) const;
  // The plant of the first entry with that number, -1 when none.
  SmallInt DejRostlinuCislo(Integer aCislo) const;
  // 0 for an empty list or when all numbers are 0 or below.
  Integer DejNejvyssiCislo() const;

private:
  std::vector<std::unique_ptr<tCisloRostlinyObj>> fPolozky;
};
