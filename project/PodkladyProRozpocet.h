// The budget base ("Podklady pro rozpočet"): the plants of a project marked as new
// planting, looked up in their price lists and merged into rows of one kind, price
// list, specification, number and size with a count; and the mulch of all elements
// summed per material. The budget reports print it; GetAsString gives it as the
// tab-separated text of the clipboard.
#pragma once

#include "core/Typy.h"
#include "databanks/Ceniky.h"
#include "project/NastaveniProjektu.h"

#include <QString>
#include <memory>
#include <vector>

class tProjekt;
class tRostlinaObj;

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

  tProjekt* Projekt = nullptr;
  tPodkladyProRozpocet_Nastaveni Volby;
  tMulcovaniPolozky Mulcovani;

private:
  std::vector<std::unique_ptr<tPolozkaPodkladu>> fPolozky;
};
