// New ids for a group of elements that come into a list at once (pasted, duplicated,
// copied into a layer): every element takes its new id and every reference among them
// follows, in one pass, whatever order the old and new ids come in.
#pragma once

#include "core/Typy.h"

#include <unordered_map>

class tPrecislovani {
public:
  void Pridej(Integer aStare, Integer aNove) { fNova[aStare] = aNove; }
  // The new id, or the id itself when it is not renumbered.
  Integer Nove(Integer aId) const {
    const auto it = fNova.find(aId);
    return it == fNova.end() ? aId : it->second;
  }
  void Rezervuj(size_t aPocet) { fNova.reserve(aPocet); }

private:
  std::unordered_map<Integer, Integer> fNova;
};
