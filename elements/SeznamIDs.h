// A small list of element ids: the terrain lines of a terrain point, the ids an undo
// record keeps after an operation.
#pragma once

#include "core/Typy.h"

#include <vector>

class TStream;

class tSeznamIDs : public TObject {
public:
  // The object that owns the list; not owned.
  TObject* Vlastnik = nullptr;

  Integer Count() const { return static_cast<Integer>(fId.size()); }
  void Clear() { fId.clear(); }
  virtual void Pridej(Integer i) { fId.push_back(i); }
  // Removes the first occurrence.
  virtual void Odeber(Integer i);
  virtual void PUT(TStream& s) const;
  // Empties the list first; the stored count is checked against the data.
  virtual void GET(TStream& s);
  Integer DEJ(Integer poradi) const { return fId.at(static_cast<size_t>(poradi)); }
  void NASTAV(Integer index, Integer hodnota) { fId.at(static_cast<size_t>(index)) = hodnota; }
  // -1 when absent.
  Integer DejPozici(Integer i) const;
  // Empties the list; with a source takes its owner and ids.
  void Assign(const tSeznamIDs* JinySeznam);
  // The old format: a 16-bit count, then 16-bit ids.
  void ImportZeStareVerze_Get(TStream& s);

private:
  std::vector<Integer> fId;
};
