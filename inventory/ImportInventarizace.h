// The import of a tree survey from a workbook: every sheet row becomes a single plant, a
// row planting or a group planting with its inventory data, placed by GPS or by offsets
// from a measuring line of the plan (which also gets the points as measured points).
// The whole import is one undo step; a protocol says what happened to every row.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class tOkno;
class tProjekt;
class tXlsxImport;

// Sheet columns of the data items, 0 for column A; -1 where the sheet has none.
struct tSloupceInventarizace {
  Integer InvKod = -1, Lat = -1, Kmen = -1, Vyska = -1, Sirka = -1, NasazeniKoruny = -1, Vek = -1, Plocha = -1,
          Pocet = -1, SadHodnota = -1, DidHodnota = -1, Primka = -1, SouradniceX = -1, SouradniceY = -1,
          GpsSirka = -1, GpsDelka = -1, ZdravotniStav = -1, DoporucenyZasah = -1, Poznamka = -1;
};

enum tJednotkaKmene { jkObvodCm, jkPrumerM, jkPrumerMm };
// How a group given by two points and its area becomes a rectangle.
enum tObdelnikSkupiny { osRovnobeznySPrimkou, osStredyStran };

struct tVolbyImportuInventarizace {
  tJednotkaKmene JednotkaKmene = jkObvodCm;
  // The positive perpendicular offsets lie to the left of the measuring line.
  Boolean KladnaXVlevo = false;
  tObdelnikSkupiny Obdelniky = osRovnobeznySPrimkou;
  SmallInt Vrstva = 0;
};

enum tDruhZapisu { dzOk, dzUpozorneni, dzChyba };

// "%5d - OK - %s", "%5d - Upozornění: %s", "%5d - CHYBA - %s" for sheet row aRadek.
QString RadekProtokolu(Integer aRadek, const QString& aText, tDruhZapisu aDruh);
// The first heading that holds the first fragment, else the second...; -1 for none. Only
// a..z are upper-cased on both sides (accented capitals stay as they are) and the
// headings lose their "-".
Integer PriradSloupec(const QStringList& aNadpisy, const std::vector<const char16_t*>& aZlomky);
// "14" 14, "10 - 20" 15, "cca 8 m" 8: the mean of the numbers in the text, 0 for none.
Double PrevedRozpetiNaCislo(const QString& aText);

// The sheet's data rows (2 up to its used rows) into the plan of the window (aOkno may be
// nullptr: the project's plan). Needs the name column and X and Y, or both GPS columns
// with a project GPS position: answers false without them and changes nothing. The
// protocol gets every line, the progress every row done. When building an element fails,
// what was added before stays as the undo step and the failure is raised.
Boolean ImportujInventarizaci(tProjekt& aProjekt, tOkno* aOkno, const tXlsxImport& aTabulka,
                              const tSloupceInventarizace& aSloupce, const tVolbyImportuInventarizace& aVolby,
                              const std::function<void(const QString&)>& aProtokol,
                              const std::function<void(Integer)>& aPrubeh = {});
