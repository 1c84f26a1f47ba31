// Line styles the project keeps for whole groups of elements: one per element category,
// and one per garden-value grade of the existing trees.
#pragma once

#include "core/Typy.h"
#include "resources/CaraBgra.h"

#include <array>

class TStream;

class tSadHodnotyObj : public TObject {
public:
  tSadHodnotyObj() { Nuluj(false); }

  Boolean Zobrazit = false;
  Boolean ZobrazitIProNezadanyStupen = false;
  // Index 0 is the first grade of the inventory's grade list.
  std::array<tCaraBgra, 10> BarvyCary{};

  // aJenBarvy: keep the two switches, return only the styles to their defaults.
  void Nuluj(Boolean aJenBarvy);
  // The style of the grade while the values are shown (its line type at scale 0), else
  // one that sets nothing.
  tCaraBgra SadHodnotyCara(Byte aStupen) const;
  // Nothing for nullptr.
  void Assign(const tSadHodnotyObj* Source);
  void Put(TStream& s) const;
  void Get(TStream& s);
};

inline constexpr Integer PocetKategoriiCar = 101;
using tCaryKategoriiPole = std::array<tCaraBgra, PocetKategoriiCar>;

class tCaryKategoriiObj : public TObject {
public:
  tCaryKategoriiObj() { Nuluj(); }

  tCaryKategoriiPole Cary{};

  void Nuluj();
  // Nothing for nullptr.
  void Assign(const tCaryKategoriiObj* Source);
  void Put(TStream& s) const;
  // PrvniPolozka: the category of the first entry read. PouzitVelikost >= 0: the byte
  // size of old 2-byte entries, given by the caller instead of a stored count; -1 reads
  // the count from the stream. Entries outside the categories are read and dropped.
  void Get(TStream& s, Integer PrvniPolozka, Integer PouzitVelikost);
  // Opaque black for a category out of range.
  TAlphaColor DejBarvuBgra(Integer aKategorie) const;
};
