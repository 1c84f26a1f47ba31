// Photos attached to a plan element: references to JPEG files in the project's photo
// folder (file number, date, note, file name). A plant element keeps them in its plant
// data and stores them in the project stream.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class TStream;

class tFotografieKPrvku : public TObject {
public:
  Integer CisloSouboru = 0;
  // Days since 1899-12-30.
  Double Datum = 0;
  QString Popis;
  // Without the folder.
  QString NazevSouboru;

  // Nothing for nullptr.
  void Assign(const tFotografieKPrvku* Zdroj);
  void Put(TStream& s) const;
  void Get(TStream& s);
};

class tFotografieKPrvkuSeznam : public TObject {
public:
  tFotografieKPrvkuSeznam() = default;
  // Copies of every entry.
  tFotografieKPrvkuSeznam(const tFotografieKPrvkuSeznam& aZdroj) : TObject() { Assign(&aZdroj); }
  tFotografieKPrvkuSeznam& operator=(const tFotografieKPrvkuSeznam& aZdroj) {
    if (this != &aZdroj) Assign(&aZdroj);
    return *this;
  }

  // The file-name prefix of the next photo; not stored.
  QString PrefixNazvu;

  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  tFotografieKPrvku* GetItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  void Pridej(std::unique_ptr<tFotografieKPrvku> aFotografie) { fPolozky.push_back(std::move(aFotografie)); }
  void Vymaz() { fPolozky.clear(); }
  // Frees the entry at aIndex; nothing for an index out of range.
  void Odeber(Integer aIndex) {
    if (aIndex >= 0 && aIndex < Count()) fPolozky.erase(fPolozky.begin() + aIndex);
  }
  // Empties the list; with a source copies its prefix and every entry.
  void Assign(const tFotografieKPrvkuSeznam* Zdroj);
  void Put(TStream& s) const;
  // Empties the list first; entries read before a failure stay.
  void Get(TStream& s);
  // How many entries name that file; aIgnorovatVelikostPismen compares upper-cased.
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, Boolean aIgnorovatVelikostPismen) const;

private:
  std::vector<std::unique_ptr<tFotografieKPrvku>> fPolozky;
};
