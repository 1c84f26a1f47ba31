// The default plant databank: the plant list of data/Dreviny (CSV, one plant a row,
// columns named after the record's fields) turned into records, and the databank with
// its national-name side files written from them.
#pragma once

#include "databanks/Drevina.h"
#include "tools/CsvSoubor.h"

#include <QString>
#include <vector>

struct tVychoziDrevina {
  tDrevina Drevina;  // holds the Czech name, the databank's own language
  QString NazevSlovensky;
  int Radek;  // line of the list, for messages
};

// The records of the list's rows (the first row names the columns). Any fault raises
// an Exception naming the line and the column: an unknown or missing column, a value
// out of its range or missing where required (light and soil of a woody plant, habitat
// of a perennial), a text too long for its field or outside Windows-1250, a column that
// does not apply to the row's kind of plant, an evergreen with an autumn colour, a
// repeated id or scientific name.
std::vector<tVychoziDrevina> PrevedVychoziDreviny(const std::vector<tRadekCsv>& aRadky);
std::vector<tVychoziDrevina> NactiVychoziDreviny(const QString& aSoubor);

// Writes Dreviny.dat (Czech names), Dreviny-cs.dat and Dreviny-sk.dat into aSlozka
// (ending with "/") through the databank's own writers, replacing what is there.
void ZapisVychoziDatabanku(const std::vector<tVychoziDrevina>& aDreviny, const QString& aSlozka);

// The whole build step: reads the list, writes the three files beside each other in a
// fresh folder inside aSlozka, opens the result again (any message the databank shows
// while opening is a failure) and only then moves the files into aSlozka. Answers the
// number of plants. With aPrirazeniKreseb every woody plant gets the new-style drawing
// of its kind from that list.
Integer VytvorVychoziDatabanku(const QString& aSeznam, const QString& aSlozka, const QString& aPrirazeniKreseb = {});
