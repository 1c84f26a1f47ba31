// Specifications: the size or quality grades of nursery stock (a short code and a
// description) with the loss allowance a budget adds to the quantity of plants of that
// grade. One global list, kept in "Specifikace.dat" of the data folder; plants and
// price-list items refer to an entry by its index, so entries are only appended and
// edited, never removed or reordered.
//
// File layout (little-endian): "SPC", 0x1A, the version (Word, 625), the entry count
// (SmallInt), the sub-version (Byte), a zero byte, then the entries: the code and the
// description as stream strings and the allowance (SmallInt). Older files hold count - 1
// below version 300, fixed 49-byte entries up to stream version 4872 and 8-bit strings
// up to 4899.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <vector>

class TStream;

constexpr Word VerzeSouboruSpecifikaci = 625;

class tSpecifikaceObj {
public:
  QString Zkratka;
  QString Nazev;
  // Hundredths of a percent (500 = 5 %).
  SmallInt Ztratne = 0;

  // One entry in the form the stream version aVerze selects.
  void Get(TStream& s, Integer aVerze);
  void Put(TStream& s) const;
  // The description as the user reads it: the default entry's in the interface's language,
  // whatever the file holds.
  QString NazevKZobrazeni() const;
};

class tSpecifikaceList {
public:
  // Holds only the default specification.
  tSpecifikaceList();

  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  const tSpecifikaceObj& operator[](Integer i) const { return fPolozky.at(static_cast<size_t>(i)); }
  tSpecifikaceObj& operator[](Integer i) { return fPolozky.at(static_cast<size_t>(i)); }
  // The code of entry i; empty for an index outside the list.
  QString DejZkratku(Integer i) const;
  void Pridej(const tSpecifikaceObj& aSpecifikace) { fPolozky.push_back(aSpecifikace); }
  // "BS", "(Bez specifikace)", no allowance.
  void PridejVychoziSpecifikaci();
  // Frees all entries and clears Ulozit.
  void Clear();

  // Replaces the list by the file's content and clears Ulozit. A missing file gives the
  // default entry with Ulozit set, so the next save creates the file. A damaged one
  // gives the default entry too, but leaves Ulozit clear (the file is not written over
  // unless the user edits the list) and raises its error for the caller to report.
  void Nacti(const QString& aSoubor);
  // Writes the whole list (the old file kept as ".bak") and clears Ulozit; a failure
  // raises and leaves the old file as it was.
  void Uloz(const QString& aSoubor);

  // The list holds changes that are not in the file.
  Boolean Ulozit = false;

private:
  std::vector<tSpecifikaceObj> fPolozky;
};

// The program's list; holds the default entry until start-up loads the file.
tSpecifikaceList& Specifikace();
// Saves the list when it holds changes; a failure is shown and the flag stays set.
void UlozSpecifikaceJsouLiZmeny();
QString SouborSpecifikaci();  // "Specifikace.dat" in the user's data (DataKUlozeni)
