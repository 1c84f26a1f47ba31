// National plant names. Each databank record holds the name in one language (the one
// its header names); the names of each language are kept in a side file beside the
// databank, "Dreviny-cs.dat" or "Dreviny-sk.dat", keyed by the plant's id words.
#pragma once

#include "core/VlastniData.h"
#include "databanks/Drevina.h"

#include <QString>
#include <memory>
#include <vector>

class tDreviny;

enum tTvlJazyk : Byte { tvlCestina = 0, tvlSlovenstina = 1 };

// "cs" or "sk"; raises an exception for any other language.
QString KodJazyka(tTvlJazyk aJazyk);

constexpr Word VerzeNarodnichUdaju = 625;
constexpr Integer VelikostNarodnichUdaju = 255;
constexpr qint64 VelikostHlavickyNarodnichUdaju = 10;

#pragma pack(push, 1)
struct tNarodniUdajeRec {
  Word Cislo;  // the plant's id words as stored in its record, all 16 bits
  Word Zadal;
  tShortString<50> Nazev_Win1250;
  Byte Rezerva[200];
};
static_assert(sizeof(tNarodniUdajeRec) == VelikostNarodnichUdaju);
#pragma pack(pop)

// One side file: assigned a language, it holds the file open and all its records in
// memory, found by id through a sorted index.
class tNarodniUdaje {
public:
  // aSlozka ends with a path delimiter: the program's data by default.
  explicit tNarodniUdaje(const QString& aSlozka = QString());
  explicit tNarodniUdaje(tUmisteniDat aUmisteni);
  ~tNarodniUdaje();
  tNarodniUdaje(const tNarodniUdaje&) = delete;
  tNarodniUdaje& operator=(const tNarodniUdaje&) = delete;

  // Closes, assigns the language and opens its file, creating it in the user's folder
  // when missing.
  void NastavJazyk(tTvlJazyk aJazyk);
  // NastavJazyk unless that language is assigned already.
  void ZajistiJazyk(tTvlJazyk aJazyk);
  void Zavri();

  // The file of that language read now: the user's copy, else the shipped one.
  QString NazevSouboru(tTvlJazyk aJazyk) const;
  Integer Pocet() const { return static_cast<Integer>(fList.size()); }

  // The record with those id words, or nullptr.
  const tNarodniUdajeRec* DejUdajeP(Word aCislo, Word aZadal) const;
  // A copy of that record, or an all-zero record.
  tNarodniUdajeRec DejUdaje(Word aCislo, Word aZadal) const;
  // Stores the record in memory and writes it in place in the file (appending a new id).
  void ZapisUdaje(const tNarodniUdajeRec& aUdaje);

private:
  struct tPolozkaIndexu {
    Cardinal Klic;  // Zadal * 65536 + Cislo
    Integer Pozice;
  };

  static QString Nazev(tTvlJazyk aJazyk);
  void Otevri();
  void SestavIndex();
  Integer NajdiPolozku(Word aCislo, Word aZadal) const;

  tUmisteniDat fUmisteni;
  bool fJazykPrirazen = false;
  tTvlJazyk fAktJazyk = tvlCestina;
  std::unique_ptr<tSouborDatNaMiste> fSoubor;
  std::vector<tNarodniUdajeRec> fList;
  std::vector<tPolozkaIndexu> fIndex;
};

// Switches the national names of every record to another language: saves the current
// names into the side file of the current language, takes the names of the new one
// from its side file (records it lacks keep their names), sets the header's language
// and sorts. The side files lie beside the databank file.
void ZmenJazykDatabanky(tDreviny& aDreviny, tTvlJazyk aNovyJazyk);

// Short plant names for the project's lists.
// The name without its species word: "Acer palmatum 'Atropurpureum'" gives
// "Acer 'Atropurpureum'", "Acer palmatum" gives "Acer".
QString OdstranDruhovyNazev(const QString& aNazev);
// The name before its cultivar (first apostrophe or quotation mark), trimmed.
QString NazevBezKultivaru(const QString& aNazev);
// The national name followed by the cultivar part of the scientific name; unchanged
// when the scientific name has no cultivar.
QString DoplnKultivarKNarodnimuNazvu(const QString& aVedecky, const QString& aNarodni);
