// The plants placed in a project as its plant overview lists them: the visible plant
// elements that plant lists include, narrowed by the project's plant filter and sorted
// by their plants' scientific names.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <vector>

class tObjektTV;
class tProjekt;
class tRostlinyFiltr;

// The filter's name lines as patterns in normal form: blank lines and lines that begin
// with "-" or ";" are none; every pattern also matches longer names.
QStringList VzoryNazvuRostlin(const QString& aNazvy);
// Whether the scientific name matches one of the patterns (any name when there are none).
bool NazevOdpovidaVzorum(const QString& aNazev, const QStringList& aVzory);

struct tPrehledRostlin {
  std::vector<tObjektTV*> Vybrane;
  // Every plant element counted, also those the filter left out.
  Integer Celkem = 0;
};

// With no filter every counted element is listed. Elements without a record come last
// in the order of the element list.
tPrehledRostlin VyberRostlinyPrehledu(tProjekt& aProjekt, const tRostlinyFiltr* aFiltr);
