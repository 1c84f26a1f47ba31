// The user's own notes on databank plants, kept apart from the databank (in
// "Poznamky.dat" of the data folder) so that a new databank leaves them alone. A note
// belongs to the plant's basic type (10 perennial, 0 any other), number and author id,
// the last two in their low 15 bits.
#pragma once

#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <QString>
#include <memory>
#include <vector>

class tVlastniUdajORostline {
public:
  Byte Skupina = 0;
  SmallInt Cislo = 0;
  SmallInt Zadal = 0;
  QString Popis;
};

class tVlastniUdajeORostlinach {
public:
  // The first note of that key, or nullptr.
  const tVlastniUdajORostline* GetItem(Byte aSkupina, SmallInt aCislo, SmallInt aZadal) const;
  // The note of the plant (by its basic type and the low 15 bits of its ids), or nullptr.
  const tVlastniUdajORostline* DejUdaj(const tDrevina& aDrevina) const;
  // Replaces the note of the same key; the store owns the note and counts as changed.
  void WriteItem(std::unique_ptr<tVlastniUdajORostline> aUdaj);
  void DeleteItem(Byte aSkupina, SmallInt aCislo, SmallInt aZadal);
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  Boolean Zmeneno() const { return fZmeneno; }

  // Replaces the notes by the file's (at most 10,000). A damaged file is reported, keeps
  // the notes before the damage and counts as changed, so that it is written anew; a
  // missing one leaves the store empty.
  void Nacti(const QString& aSoubor);
  // Backs the old file up, then writes every note; write errors pass on.
  void Zapis(const QString& aSoubor);

private:
  std::vector<std::unique_ptr<tVlastniUdajORostline>> fList;
  Boolean fZmeneno = false;
};

// The notes' file: "Poznamky.dat" in the user's data (DataKUlozeni).
QString SouborPoznamekKRostlinam();

// The program's store; none until the program has loaded it.
extern std::unique_ptr<tVlastniUdajeORostlinach> VlastniUdajeORostlinach;
