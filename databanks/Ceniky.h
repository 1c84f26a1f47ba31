// Price lists of plants, typically one a nursery: each item prices a databank plant of
// one specification and height range. Plants refer to a list by its 1-based position
// in the global catalogue, so lists are only appended. All lists live in "Ceniky.dat"
// of the data folder.
//
// File (little-endian, no header of its own): the list count (Integer), then each list:
// "CEN", 0x1A, the version (Word, 625), two zero bytes, the sub-version (Byte), 0; the
// name and abbreviation as stream strings (8-bit before stream version 4900), the
// acquisition costs (SmallInt), the smallest order (Int64, currency × 10000), the item
// count (Integer) and the items of 18 bytes. A list of version 300 or lower is empty.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class TStream;
class tCeniky;

#pragma pack(push, 1)
struct tPolozkaCeniku {
  SmallInt Rost = 0;
  // Index into the global specification list.
  SmallInt Spec = 0;
  // Heights from and to, centimetres.
  SmallInt vOd = 0, vDo = 0;
  // Hundredths of the currency unit.
  Integer Cena = 0;
  // Tenths of a kilogram.
  SmallInt Hmotnost = 0;
  int8_t PocetKulu = 0;
  int8_t DelkaKulu = 0;
  // Thousandths of a cubic metre.
  SmallInt Jama = 0;
};
#pragma pack(pop)
static_assert(sizeof(tPolozkaCeniku) == 18);

class tCenik : public TObject {
public:
  explicit tCenik(tCeniky* aRodic = nullptr) : Rodic(aRodic) {}

  tCeniky* Rodic;
  QString Jmeno;
  QString Zkratka;
  // Hundredths of a per cent added to the prices.
  SmallInt PorizNaklady = 0;
  // Currency × 10000; shown only.
  int64_t MinOdber = 0;

  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  void Put(TStream& s) const;
  // A foreign header raises.
  void Get(TStream& s);
  void Pridej(const tPolozkaCeniku& aPolozka);
  tPolozkaCeniku Dej(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)); }
  void Clear();
  // The index of the item of these four values, −1 for none.
  Integer Najdi(SmallInt aRost, SmallInt aSpec, SmallInt avOd, SmallInt avDo) const;
  // The last item of the plant and specification whose heights hold aVyska (any height
  // with IgnorovatVysku), copied into aPolozka; its index or −1 (aPolozka untouched).
  Integer Vyhledej(SmallInt aRost, SmallInt aSpec, Integer aVyska, Boolean IgnorovatVysku,
                   tPolozkaCeniku& aPolozka) const;

private:
  void Zmeneno();
  std::vector<tPolozkaCeniku> fPolozky;
};

class tCeniky : public TObject {
public:
  Integer Count() const { return static_cast<Integer>(fCeniky.size()); }
  tCenik* GetItem(Integer aIndex) const { return fCeniky.at(static_cast<size_t>(aIndex)).get(); }
  void Pridej(std::unique_ptr<tCenik> aCenik);
  void Clear() { fCeniky.clear(); }
  // A missing file leaves the catalogue empty with Ulozit set; a damaged one raises,
  // keeping the lists read before the damage.
  void NactiCeniky(const QString& aSoubor);

  // The catalogue holds changes its file does not.
  Boolean Ulozit = false;

private:
  std::vector<std::unique_ptr<tCenik>> fCeniky;
};

// The global catalogue, loaded at start-up.
tCeniky& Ceniky();
