// The tree inventory of a project as a table: one row per plant element with its code,
// names, sizes, stem and crown measures, grades as abbreviations, damage, interventions
// and position in WGS84 and S-JTSK, all as ready texts. A snapshot: rebuilt from scratch,
// it keeps no reference to the elements.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class tProjekt;
class tRostlinaObj;
class tObjektTV;

class tRadekInventarizace {
public:
  SmallInt Rost = -1;
  Boolean NovaVysadba = false;
  QString Kod, Lat, Ces, Vyska, Sirka, Vek, ObvodKmene, PrumerKmene, NasazeniKoruny, PrumerKorunyM;
  QString FyziologickeStari, SadHodnota, DidHodnota, FunkcniVyznam, EstetickyVyznam, Poskozeni;
  QString ProvozniBezpecnost, ZdravotniStav, ZdravotniStavPoznamka, PoznamkaKInventarizaci, Zasahy;
  QString DoporucenyZasah, GpsPoziceSirka, GpsPoziceDelka, PoziceJtskY, PoziceJtskX;

  // Scientific name, national name, then code, each ordinal and case-sensitive.
  int CompareWith_Nazev(const tRadekInventarizace& aDalsi) const;
  // Code in natural order ("2" before "10"), then by name.
  int CompareWith_Kod(const tRadekInventarizace& aDalsi) const;
};

class tRadkyInventarizace {
public:
  static constexpr Integer PocetSloupcu = 27;

  // Every plant of the project's elements that the lists include, new plantings only with
  // the project's choice, sorted by its chosen order.
  void SestavInventarizaci(tProjekt* aProjekt);
  Integer DejPocetSloupcu() const { return PocetSloupcu; }
  Integer Count() const { return static_cast<Integer>(fRadky.size()); }
  tRadekInventarizace* DejRadek(Integer i) const { return fRadky.at(static_cast<size_t>(i)).get(); }
  void Pridej(std::unique_ptr<tRadekInventarizace> aRadek) { fRadky.push_back(std::move(aRadek)); }
  void Vymaz() { fRadky.clear(); }
  // Row -1 is the header; rows and columns out of range give an empty text.
  QString DejHodnotu(Integer aRadek, Integer aSloupec) const;
  // Every line the 27 cells TAB-separated and ended by CR LF, the header first on request.
  QString DejText(Boolean IHlavicky) const;
  // All columns as text. Without a file name the desktop opens the workbook in the
  // spreadsheet program; answers the file written.
  QString ExportXls(const QString& aSoubor) const;
  // 1 by code, anything else by name.
  void Serad(Integer aRazeni);

private:
  std::vector<std::unique_ptr<tRadekInventarizace>> fRadky;
};

// The row of one plant: its texts from the plant data and the databank, and its position
// from the manual GPS or, when automatic, from its place in the plan.
std::unique_ptr<tRadekInventarizace> VytvorRadekInventarizace(tProjekt& aProjekt, const tObjektTV& aPrvek,
                                                              const tRostlinaObj& aRostlina);
