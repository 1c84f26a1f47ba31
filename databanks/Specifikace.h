// Specifications: size or quality grades of nursery stock (a code, a description, a loss
// allowance) in one global list that plants and price-list items refer to by index. The
// list lives in "Specifikace.dat" of the data folder; entries are only appended.
//
// File (little-endian): "SPC", 0x1A, the version (Word, 625), the entry count (SmallInt),
// the sub-version (Byte), 0, then the entries: code and description as stream strings
// and the allowance (SmallInt). Older files: below version 300 the count is one short;
// up to stream version 4872 fixed 49-byte entries; up to 4899 8-bit strings.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class TStream;

class tSpecifikaceObj : public TObject {
public:
  QString Zkratka;
  QString Nazev;
  // Hundredths of a per cent (500 = 5 %).
  SmallInt Ztratne = 0;

  void Put(TStream& s) const;
  // aVerze: the file's version × 10 + sub-version.
  void Get(TStream& s, Integer aVerze);
};

class tSpecifikaceList : public TObject {
public:
  // Holds the default specification "BS".
  tSpecifikaceList();

  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  tSpecifikaceObj* GetItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  void Pridej(std::unique_ptr<tSpecifikaceObj> aPolozka) { fPolozky.push_back(std::move(aPolozka)); }
  void Clear();
  void PridejVychoziSpecifikaci();
  // Replaces the list by the file's; a missing, foreign or damaged file leaves only the
  // default specification and sets Ulozit, without a message.
  void Nacti(const QString& aSoubor);
  // Keeps the old file as ".bak"; raises when the file cannot be written.
  void Uloz(const QString& aSoubor);

  // The list holds changes its file does not.
  Boolean Ulozit = false;

private:
  std::vector<std::unique_ptr<tSpecifikaceObj>> fPolozky;
};

// The global list, loaded at start-up.
tSpecifikaceList& Specifikace();
