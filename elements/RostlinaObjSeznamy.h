// Small lists that go with the plant data: the care interventions recorded for a
// specimen, and the two lists of the project's plant legend that keep plant indexes
// (taxa whose photos are suppressed, and single suppressed photos).
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class TStream;
class tPrevodDrevin;

// The plant index that replaces aRost; one that would not fit the 16 bits stored is
// unknown (NeznamaRostlina).
SmallInt PrevedCisloRostliny(const tPrevodDrevin& PrevodDrevin, SmallInt aRost);

class tRostlinaInventarizaceZasah : public TObject {
public:
  tRostlinaInventarizaceZasah() { Vynuluj(); }

  SmallInt ZasahKod;
  Byte NalehavostZasahuKod;
  QString Poznamka;

  void Vynuluj();
  // Nothing for nullptr.
  void Assign(const tRostlinaInventarizaceZasah* Zdroj);
  void Put(TStream& s) const;
  void Get(TStream& s);
};

class tRostlinaInventarizaceZasahy : public TObject {
public:
  tRostlinaInventarizaceZasahy() = default;
  // Copies of every item.
  tRostlinaInventarizaceZasahy(const tRostlinaInventarizaceZasahy& aZdroj) : TObject() { Assign(&aZdroj); }
  tRostlinaInventarizaceZasahy& operator=(const tRostlinaInventarizaceZasahy& aZdroj) {
    if (this != &aZdroj) Assign(&aZdroj);
    return *this;
  }

  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  tRostlinaInventarizaceZasah* GetItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  void Pridej(std::unique_ptr<tRostlinaInventarizaceZasah> aZasah) { fPolozky.push_back(std::move(aZasah)); }
  void Vymaz() { fPolozky.clear(); }
  void Odeber(Integer aIndex) { fPolozky.erase(fPolozky.begin() + aIndex); }
  // Replaces the list by copies of the source's items; nothing for nullptr.
  void Assign(const tRostlinaInventarizaceZasahy* Zdroj);
  void Put(TStream& s) const;
  // Empties the list first; a count of 0 or less reads nothing.
  void Get(TStream& s);

private:
  std::vector<std::unique_ptr<tRostlinaInventarizaceZasah>> fPolozky;
};

// Plant indexes.
class tRostlinaSeznamCisel : public TObject {
public:
  Integer Count() const { return static_cast<Integer>(fCisla.size()); }
  SmallInt GetItem(Integer aIndex) const { return fCisla.at(static_cast<size_t>(aIndex)); }
  void SetItem(Integer aIndex, SmallInt aRost) { fCisla.at(static_cast<size_t>(aIndex)) = aRost; }
  void Add(SmallInt aRost) { fCisla.push_back(aRost); }
  // The first occurrence; nothing when absent.
  void Remove(SmallInt aRost);
  // -1 when absent.
  Integer IndexOf(SmallInt aRost) const;
  void Put(TStream& s) const;
  // Empties the list first.
  void Get(TStream& s);
  void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) const;
  void PrevedRostliny(const tPrevodDrevin& PrevodDrevin);

private:
  std::vector<SmallInt> fCisla;
};

class tBlokovanaFotografie : public TObject {
public:
  SmallInt fRostlina = 1;
  QString fSouborSFotografii;

  // nullptr first, then by plant index, then by file name ignoring letter case.
  static Integer Compare(const tBlokovanaFotografie* Prvek1, const tBlokovanaFotografie* Prvek2);
};

class tSeznamBlokovanychFotografii : public TObject {
public:
  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  tBlokovanaFotografie* GetItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  void Add(std::unique_ptr<tBlokovanaFotografie> aBlokovanaFotografie);
  void Add(SmallInt aRostlina, const QString& aSouborSFotografii);
  // The first entry of that plant and file name (letter case ignored); -1 when none.
  Integer IndexOf(SmallInt aRostlina, const QString& aSouborSFotografii) const;
  // Removes every matching entry.
  void Delete(SmallInt aRostlina, const QString& aSouborSFotografii);
  void Put(TStream& s) const;
  // Empties the list first.
  void Get(TStream& s);
  void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) const;
  void PrevedRostliny(const tPrevodDrevin& PrevodDrevin);

private:
  std::vector<std::unique_ptr<tBlokovanaFotografie>> fPolozky;
};
