// The layers of a project. A layer is known everywhere by its number, the zero-based
// index in the project's layer list; the user sees the number + 1.
#pragma once

#include "resources/CaraBgra.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TStream;

// One layer with its flags and the default line style of its elements.
class tVrstvaObj {
public:
  QString Nazev;
  bool Vis = true;
  bool Zamcena = false;
  // A sleeping layer stays out of the layer manager's bulk commands and sorts last.
  bool Uspana = false;
  tCaraBgra CaraBgra;
  // The user's order of layers.
  int32_t Poradi = 0;
  // Highlight mark: an index into the program palette, 255 none.
  uint8_t BarevneOdliseni = 255;

  // A null source changes nothing.
  void Assign(const tVrstvaObj* aSource);
  void Put(TStream& s) const;
  // Fields added after the file's version keep their creation defaults.
  void Get(TStream& s);
};

// The project's layers; the index is the layer number. Owns its layers.
class tVrstvySeznam {
public:
  int32_t Count() const { return static_cast<int32_t>(fVrstvy.size()); }
  tVrstvaObj* GetItem(int32_t aIndex) const { return fVrstvy.at(static_cast<size_t>(aIndex)).get(); }
  tVrstvaObj* operator[](int32_t aIndex) const { return GetItem(aIndex); }

  // Returns the new layer's number.
  int32_t Add(std::unique_ptr<tVrstvaObj> aVrstva);
  // Frees the layer; the later layers move down by one number.
  void Delete(int32_t aIndex);
  void Clear() { fVrstvy.clear(); }

  void Put(TStream& s) const;
  // Empties the list first; a count of 0 or less gives an empty list.
  void Get(TStream& s);

  // Empty text for a number out of range.
  QString NazevVrstvy(int32_t aIndex) const;
  // The first layer with that name ignoring case, -1 when none.
  int32_t NajdiPodleNazvu(const QString& aNazev) const;
  // aNazev when unused, else aNazev + aDoplnekNazvu (unless it holds the suffix
  // already), else the name without its trailing number followed by " 2", " 3" ...
  // When even " 10000" is taken, that name is given although it is in use.
  QString VytvorJedinecnyNazev(const QString& aNazev, const QString& aDoplnekNazvu) const;

private:
  std::vector<std::unique_ptr<tVrstvaObj>> fVrstvy;
};
