// The budget base ("Podklady pro rozpočet"): the plants of a project marked as new
// planting, looked up in their price lists and merged into rows of one kind, price
// list, specification, number and size with a count; and the mulch of all elements
// summed per material. The budget reports print it; GetAsString gives it as the
// tab-separated text of the clipboard.
#pragma once

#include "core/Typy.h"
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "project/NastaveniProjektu.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include <QCoreApplication>

class tObjektTV;
class tProjekt;
class tRostlinaObj;
struct tDrevina;

// What a budget row counts and costs: the pieces raised by the loss allowance of the
// plant's specification, the unit price raised by the acquisition costs of its price
// list (each only when the options ask), the unit weight and the totals. A row without
// a price costs and weighs nothing.
struct tHodnotyPolozky {
  Double Pocet = 0, JednCena = 0, Cena = 0, JednHmotnost = 0, Hmotnost = 0;
};

// The price list of a plant's 1-based number; none for 0 or a list that is not there.
const tCenik* CenikRostliny(Integer aCenik);
// The specification of a plant's index; none outside the list.
const tSpecifikaceObj* SpecifikaceRostliny(Integer aSpec);
// The plan's elements that are new plants (with aJenViditelne only those on displayed
// layers) in the budget order: by category first with aRaditSkupiny, then by number (or
// abbreviation) with aPodleCisla, by scientific name, height, specification, kind and id.
std::vector<tObjektTV*> PrvkyPodkladu(tProjekt& aProjekt, Boolean aJenViditelne, Boolean aRaditSkupiny,
                                      Boolean aPodleCisla);
// The eleven column names of the clipboard text and the spreadsheet.
QStringList ZahlaviPodkladu();

class tPolozkaPodkladu {
public:
  tPolozkaPodkladu();
  ~tPolozkaPodkladu();

  // The plant data of the row's first element.
  const tRostlinaObj& r() const { return *fRostlinaObj; }
  tRostlinaObj& r() { return *fRostlinaObj; }

  // All zero when the plant was not found in its price list.
  tPolozkaCeniku ZCeniku{};
  // The plant's number in the project's numbering, its abbreviation when the numbering
  // uses abbreviations (else empty).
  SmallInt Cislo = 0;
  QString Zkratka;
  Integer Pocet = 0;
  Boolean Ocenen = false;
  Double ObjemMulce = 0;

private:
  std::unique_ptr<tRostlinaObj> fRostlinaObj;
};

// The mulch of one material: how many elements, the area in m² and the volume in m³.
class tMulcovaniPolozka {
public:
  tMulcovaniPolozka(const QString& aMaterial, Double aPlocha, Double aObjem)
      : fMaterial(aMaterial), fPlocha(aPlocha), fObjem(aObjem) {}
  void Pricti(Double aPlocha, Double aObjem);

  Integer Pocet() const { return fPocet; }
  const QString& Material() const { return fMaterial; }
  Double Plocha() const { return fPlocha; }
  Double Objem() const { return fObjem; }

private:
  Integer fPocet = 1;
  QString fMaterial;
  Double fPlocha, fObjem;
};

// In order of first appearance.
class tMulcovaniPolozky {
public:
  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  const tMulcovaniPolozka& operator[](Integer i) const { return *fPolozky.at(static_cast<size_t>(i)); }
  void Clear() { fPolozky.clear(); }
  // The first item of that material, its letters a to z compared regardless of case
  // (other letters as they are); none when there is no such item.
  tMulcovaniPolozka* NajdiMaterial(const QString& aMaterial) const;
  // Adds to the material's item, or appends one.
  void Pridej(const QString& aMaterial, Double aPlocha, Double aObjem);

private:
  std::vector<std::unique_ptr<tMulcovaniPolozka>> fPolozky;
};

class tPolozkyPodkladu {
  Q_DECLARE_TR_FUNCTIONS(tPolozkyPodkladu)
public:
  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  tPolozkaPodkladu& Dej(Integer i) const { return *fPolozky.at(static_cast<size_t>(i)); }
  void Pridej(std::unique_ptr<tPolozkaPodkladu> aPolozka) { fPolozky.push_back(std::move(aPolozka)); }
  void Clear();

  void Nastav(tProjekt* aProjekt, const tPodkladyProRozpocet_Nastaveni& aNastaveni);
  // Builds the rows and the mulching summary from the project (its plants renumbered).
  void Priprav();
  // Priprav, then the header and one line per row, fields parted by tabs, lines ended
  // by CR LF.
  QString GetAsString();
  // Priprav, then the rows as a workbook with the price and weight totals as formulas
  // and their sums below; without a file name the spreadsheet program opens it. Answers
  // the file written.
  QString ExportujDoExcelu(const QString& aSoubor = {});

  // The values of row i by the options: floating point as the spreadsheet and the
  // clipboard have them, or with aNaMenu as the printed documents have them, each
  // rounded to 0.0001 (halves to even) when formed, the totals from the rounded pieces.
  tHodnotyPolozky Hodnoty(Integer i, Boolean aNaMenu) const;
  // The plant's databank record; none when it cannot be read.
  const tDrevina* Drevina(const tPolozkaPodkladu& aPolozka) const;
  // The size a document shows: the price list's range "vOd-vDo" for a priced row when
  // the options ask for it, else the plant's height in centimetres.
  QString Velikost(const tPolozkaPodkladu& aPolozka) const;
  // The project numbers its plants by abbreviations.
  Boolean PouzivaZkratky() const;

  tProjekt* Projekt = nullptr;
  tPodkladyProRozpocet_Nastaveni Volby;
  tMulcovaniPolozky Mulcovani;

private:
  std::vector<std::unique_ptr<tPolozkaPodkladu>> fPolozky;
};
