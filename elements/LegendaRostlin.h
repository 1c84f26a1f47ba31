// The plant list of a project as a legend shows it: one row per plant number, in number
// order, with the plant's names and its counts of new and existing plants, counted over
// all plants, those on visible layers or those on the working layer.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <vector>

class iDokumentPrvku;
class tViditelnostVrstev;

enum tRostlinyVLegende : Byte { rvlVsechny, rvlViditelne, rvlPracovni };

struct tRadekLegendyObj {
  // -1 for a plant placed since the plan was last numbered.
  Integer Cislo = 0;
  // The databank index of the plant.
  SmallInt Rost = -1;
  QString Lat, Ces;
  int64_t Stavajici = 0, Nove = 0;
  QString Zkratka;
};

class tLegenda {
public:
  tRostlinyVLegende Rostliny = rvlVsechny;
  Boolean Vykacene = false;
  Boolean TisknoutNove = true, TisknoutStavajici = false, TisknoutCelkem = false;
  Boolean PotlacitNulove = true;

  std::vector<tRadekLegendyObj> Radky;

  // Rebuilds the rows from the document's plant numbers, then the plants not numbered
  // yet by name. With PotlacitNulove a number
  // is listed when a count shown in the legend is not zero (any count when the legend
  // shows none), otherwise when any count is not zero. aViditelnost: the layers that
  // count as visible, nullptr for the document's own visibility.
  void Sestav(iDokumentPrvku& aProjekt, const tViditelnostVrstev* aViditelnost);
};
