// The plant conversion table of a project file: for every plant index the project uses,
// the plant's id words and a copy of its record. Reading looks every entry up again in
// the open databank, so elements keep their plants when the databank's order differs;
// plants the databank lacks are served from the project's small list.
#pragma once

#include "databanks/Drevina.h"

#include <unordered_map>
#include <vector>

class TStream;
class tDreviny;
class tDrevinyMale;

constexpr Word ZnackaPrevoduDrevin = 903;
// Plant indexes that could not be converted.
constexpr Integer NeznamaRostlina = -3;

struct tPolozkaPrevoduDrevin {
  Integer StaryIndex;
  Word Cislo;  // low 15 bits
  Word Zadal;  // low 15 bits
  Integer NovyIndex;  // -1 while unknown
};

class tPrevodDrevin {
public:
  // aDreviny: the open databank; aMale: the project's small list, or none.
  tPrevodDrevin(const tDreviny& aDreviny, tDrevinyMale* aMale);

  void Vymaz();
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  const tPolozkaPrevoduDrevin& Polozka(Integer aPozice) const { return fList[aPozice]; }

  void PridejRostlinu(Integer aIndex);
  Integer NajdiIndex(Integer aStaryIndex) const;
  Integer DejNoveCislo(Integer aStaryIndex) const;
  void NajdiNoveIndexy();

  void Put(TStream& aProud) const;
  // Reads the table; with the project's version above 3393 the carried records fill the
  // small list (cleared first).
  void Get(TStream& aProud);
  void ImportZeStareVerze_Get(TStream& aProud);

private:
  const tDreviny& fDreviny;
  tDrevinyMale* fMale;
  void Pridej(const tPolozkaPrevoduDrevin& aPolozka);

  std::vector<tPolozkaPrevoduDrevin> fList;
  // Saved index -> position of its first entry.
  std::unordered_map<Integer, Integer> fPozice;
};
