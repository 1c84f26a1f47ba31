// Matching plant names from outside (inventory lists, typed names) to databank plants,
// and how alike two plant records are.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringView>
#include <vector>

class tDreviny;
struct tDrevina;

// Upper-cased a..z, without apostrophes, the markers of variety, form and subspecies,
// the hybrid sign and remarks in parentheses, single-spaced:
// "Pinus mugo var. pumilio (Haenke)" gives "PINUS MUGO PUMILIO".
QString NormalizujNazevRostliny(const QString& aNazev);

// Two names in normal form match word by word; a word with a dot abbreviates any word it
// begins ("P." matches "PINUS") and "*" matches the rest of the other name.
bool NazvyRostlinOdpovidaji(QStringView a, QStringView b);

// How alike two records are, 0 to 1000000: 0 when one is missing or their kinds
// differ, 1000000 for equal names, kinds and sizes.
Integer PodobnostRostlin(const tDrevina* a, const tDrevina* b);

// Finds databank plants for a batch of names; the normal forms of the records are made
// once, as the search first needs them. Meant for one batch while the databank does not
// change: a write is noticed only through the orders it left out of date.
class tHledaniPodobnychDrevin {
public:
  explicit tHledaniPodobnychDrevin(tDreviny& aDreviny);

  // The plant index of the first plant in Latin order, from where the name would stand,
  // whose name matches; -1 when none does.
  Integer NajdiNejpodobnejsi(const QString& aNazev);

private:
  const QString& VelkyNazev(SmallInt aIndex);
  const QString& NormalniTvar(SmallInt aIndex);
  void Zapomen();

  tDreviny& fDreviny;
  std::vector<QString> fVelkeNazvy;
  std::vector<QString> fNormalniTvary;
  std::vector<bool> fMaVelky;
  std::vector<bool> fMaNormalni;
};

// One search with a fresh tHledaniPodobnychDrevin.
Integer NajdiNejpodobnejsi(tDreviny& aDreviny, const QString& aNazev);
