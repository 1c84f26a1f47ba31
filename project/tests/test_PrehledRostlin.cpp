// The plant overview's list: which elements it counts and lists, how the filter's name
// lines match scientific names, and the order of the rows.
#include "project/PrehledRostlin.h"

#include "elements/ObjektTV.h"
#include "project/NastaveniProjektu.h"
#include "project/tests/PlanSRozpoctem.h"

#include <gtest/gtest.h>

TEST(PrehledRostlin, NameLinesMatchByAbbreviationAndPrefix) {
  const struct {
    const char* Radky;
    // Each word of a line has to begin a word of the name, in order: "int." finds "intermedia"
    // past the "x", but nothing in "Forsythia suspensa". What follows the matched words, such as a
    // cultivar, does not matter.
    const char* Nazev;
    bool Odpovida;
  } pripady[] = {
      {"Fors. int.", "Forsythia x intermedia 'Lynwood'", true},
      {"Fors. int.", "Forsythia suspensa", false},
      {"Til", "Tilia cordata 'Greenspire'", true},
      {"Til", "Taxus baccata", false},
      {"Acer campestre", "Acer campestre 'Elsrijk'", true},
      {"-Acer\n; Acer\n\n", "Acer campestre", true},
      {"--- seznam ---\nBetula", "Acer campestre", false},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(NazevOdpovidaVzorum(QString::fromUtf8(p.Nazev), VzoryNazvuRostlin(QString::fromUtf8(p.Radky))), p.Odpovida)
        << p.Radky << " / " << p.Nazev;
}

TEST(PrehledRostlin, ListsVisiblePlantsByNameWithUnknownPlantsLastInTheirOrder) {
  tDataRozpoctu data;
  tProjekt projekt;
  const auto pridej = [&](SmallInt aRost, SmallInt aVyska) { return PridejRostlinuRozpoctu(projekt, aRost, aVyska); };
  tObjektTV* neznama1 = pridej(50, 100);
  pridej(1, 300);
  tObjektTV* neznama2 = pridej(60, 100);
  pridej(0, 120);
  // This plant is kept out of lists, so it is missing from the total as well: five are added and
  // four counted.
  pridej(2, 40)->r->Par |= rpMimoSeznamy;
  tPrehledRostlin vse = VyberRostlinyPrehledu(projekt, nullptr);
  EXPECT_EQ(vse.Celkem, 4);
  ASSERT_EQ(vse.Vybrane.size(), 4u);
  // Plants 50 and 60 have no record to sort by, so they follow the named ones in the order they
  // were added.
  EXPECT_EQ(vse.Vybrane[2], neznama1);
  EXPECT_EQ(vse.Vybrane[3], neznama2);

  tRostlinyFiltr filtr;
  filtr.VyskaOd = 110;
  filtr.VyskaDo = 200;
  tPrehledRostlin vyska = VyberRostlinyPrehledu(projekt, &filtr);
  // The total ignores the filter; only the selection shrinks, to the plant 120 high.
  EXPECT_EQ(vyska.Celkem, 4);
  EXPECT_EQ(vyska.Vybrane.size(), 1u);
  // Reset so that the height limits do not combine with the name.
  filtr = {};
  filtr.Nazvy = QStringLiteral("Betula");
  EXPECT_EQ(VyberRostlinyPrehledu(projekt, &filtr).Vybrane.size(), 1u) << "a plant without a record matches no name";
}
