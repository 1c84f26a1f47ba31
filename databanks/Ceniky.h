// Price lists: the user's lists of plant prices, typically one per nursery. An item
// prices one plant of the databank in one specification and height range; a plant
// placed in a project refers to a list by its 1-based position in the catalogue, so
// lists are only appended, never removed or reordered.
//
// All lists live in "Ceniky.dat" of the data folder (little-endian, no header of its
// own): the list count (Integer), then each list: a 10-byte header ("CEN", 0x1A, the
// version as Word (625), two zero bytes, the sub-version (Byte), a zero byte), the name
// and the abbreviation as stream strings (8-bit before stream version 4900), the
// acquisition costs (SmallInt), the smallest order (Int64, currency × 10000), the item
// count (Integer) and the 18-byte items. A list of version 300 or older is the header
// alone and reads as an empty list.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TStream;
class tCeniky;

constexpr Word VerzeSouboruCeniku = 625;

#pragma pack(push, 1)
// One item; also its file form.
struct tPolozkaCeniku {
  SmallInt Rost = 0;  // plant number in the plant databank
  SmallInt Spec = 0;  // index into Specifikace()
  SmallInt vOd = 0;   // height range, centimetres, both ends inclusive
  SmallInt vDo = 0;
  Integer Cena = 0;       // hundredths of the currency unit
  SmallInt Hmotnost = 0;  // tenths of a kilogram
  int8_t PocetKulu = 0;
  int8_t DelkaKulu = 0;  // index into DelkyKulu, 0 none
  SmallInt Jama = 0;       // planting hole, thousandths of a cubic metre
};
#pragma pack(pop)
static_assert(sizeof(tPolozkaCeniku) == 18);

class tCenik {
public:
  explicit tCenik(tCeniky* aRodic = nullptr) : Rodic(aRodic) {}

  // The list record of the file.
  void Put(TStream& s) const;
  // Reads one list record, appending its items; a foreign header raises EReadError.
  void Get(TStream& s);

  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  void Pridej(const tPolozkaCeniku& aPolozka);
  // A copy of item i; an index outside the list raises.
  tPolozkaCeniku Dej(Integer i) const;
  // An index outside the list raises.
  void Nahrad(Integer i, const tPolozkaCeniku& aPolozka);
  // An index outside the list changes nothing.
  void Odstran(Integer i);
  void Clear();
  // Scientific-name order of the plant databank (a plant it lacks by its own number),
  // then the height range, then the specification's code.
  void Serad();
  // The first item of these four identifying values, else -1.
  Integer Najdi(SmallInt aRost, SmallInt aSpec, SmallInt avOd, SmallInt avDo) const;
  // The last item of the plant and specification whose height range holds aVyska (any
  // height with aIgnorovatVysku), copied into aPolozka, and its index; -1 with aPolozka
  // untouched when none matches.
  Integer Vyhledej(SmallInt aRost, SmallInt aSpec, SmallInt aVyska, Boolean aIgnorovatVysku,
                   tPolozkaCeniku& aPolozka) const;

  tCeniky* Rodic;
  QString Jmeno;
  QString Zkratka;
  // Added to the prices, hundredths of a percent (1500 = 15 %).
  SmallInt PorizNaklady = 0;
  // The smallest order the supplier accepts, the amount × 10000; shown only.
  Int64 MinOdber = 0;

private:
  void Zmenen();

  std::vector<tPolozkaCeniku> fPolozky;
};

class tCeniky {
public:
  Integer Count() const { return static_cast<Integer>(fSeznam.size()); }
  tCenik& operator[](Integer i) const { return *fSeznam.at(static_cast<size_t>(i)); }
  // Appends the list (nothing for none) and sets Ulozit.
  void Pridej(std::unique_ptr<tCenik> aCenik);
  void Clear();

  // Replaces the catalogue by the file's lists. A missing or unreadable file leaves it empty
  // and sets Ulozit without a message. A damaged one raises its error; the lists read
  // before the damage stay, and Ulozit is clear, so the file is not written over unless
  // the user edits a list.
  void NactiCeniky(const QString& aSoubor);
  // Writes the whole catalogue through a temporary file, the old one kept as the
  // backup with "~" after the dot of its extension, and clears Ulozit; a failure raises
  // and leaves the old file and Ulozit as they were.
  void UlozCeniky(const QString& aSoubor);

  // The catalogue holds changes that are not in the file.
  Boolean Ulozit = false;

private:
  std::vector<std::unique_ptr<tCenik>> fSeznam;
};

// The program's catalogue, loaded at start-up.
tCeniky& Ceniky();
// Saves the catalogue when it holds changes; a failure is shown and the flag stays set,
// so the next try (at exit) saves again.
void UlozCenikyJsouLiZmeny();
QString SouborCeniku();  // "Ceniky.dat" in the user's data (DataKUlozeni)

// aUloz when aUlozit; its failure is shown, not passed on.
void UlozZmeneneSeZpravou(Boolean aUlozit, const std::function<void()>& aUloz);

// A price in hundredths in the notation of the interface with the currency: "1 234,50 Kč".
QString TextCeny(Int64 aSetiny);
// The currency of the prices (Czech crowns in any language), for captions such as "Cena [%s]".
QString MenaUzivatele();
