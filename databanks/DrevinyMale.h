// The small plant list of one project: records of plants that the project brought along
// and the local databank lacks. Record k is plant index 20000 + k.
#pragma once

#include "databanks/Drevina.h"

#include <memory>
#include <vector>

class tDrevinyMale {
public:
  void Clear() { fList.clear(); }
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  void PridejPolozku(const tDrevina& aDrevina);
  bool ExistujeDrevina(Integer aIndex) const;
  // 20000 + the position of the first record whose low 15 bits of Zadal and Cislo equal
  // the words, or -1.
  Integer Najdi2(Word aZadal, Word aCislo) const;
  // A position outside the list gives an all-zero record.
  void RMStrom(Integer aIndex, tDrevina& aDrevina) const;
  const tDrevina* RMStromP(Integer aIndex) const;

private:
  std::vector<std::unique_ptr<tDrevina>> fList;
};
