// The built-in library of cut-out pictures (people sitting and standing, animals) that
// stand upright in the 3D views as 3D picture elements. Elements keep only a picture's
// id. The item class shares its name with the picture holder of inserted pictures,
// so it lives in a namespace of its own.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

namespace VlozeneObrazkyDat {

// One picture of the library; set when made and never changed.
class tVlozenyObrazek {
public:
  tVlozenyObrazek(Integer aID, QString aKategorie, QString aNazev, QString aSoubor, Int64 aDoporucenaVelikostM)
      : ID(aID), Kategorie(std::move(aKategorie)), Nazev(std::move(aNazev)), Soubor(std::move(aSoubor)),
        DoporucenaVelikostM(aDoporucenaVelikostM) {}

  // Ids start at 1; 0 or less means no picture everywhere.
  const Integer ID;
  const QString Kategorie;  // as shown, in the interface's language
  const QString Nazev;
  // The full path of the picture file.
  const QString Soubor;
  // The recommended height of the figure in metres × 10000.
  const Int64 DoporucenaVelikostM;

  Double DoporucenaVelikost() const { return DoporucenaVelikostM / 10000.0; }
};

class tVlozeneObrazky {
public:
  void PridejObrazek(Integer aID, const QString& aKategorie, const QString& aNazev, const QString& aSoubor,
                     Int64 aDoporucenaVelikostM);
  Integer Count() const { return static_cast<Integer>(fPolozky.size()); }
  const tVlozenyObrazek* DejItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  // The first item with the id, in list order; nullptr when none has it.
  const tVlozenyObrazek* NajdiPodleID(Integer aID) const;

private:
  std::vector<std::unique_ptr<tVlozenyObrazek>> fPolozky;
};

// The file names, categories and recommended heights (× 10000) of the built-in
// pictures, ids 1 to 55 in order.
struct tVestavenyObrazek {
  const char16_t* Soubor;
  const char16_t* Kategorie;
  Int64 VelikostM;
};
const std::vector<tVestavenyObrazek>& VestaveneObrazky();

// The library, filled at its first use from the texture folder's "Obrazky" folder.
const tVlozeneObrazky& KnihovnaVlozenychObrazku();
// The texture folder followed by "Obrazky" and a separator.
QString SlozkaVlozenychObrazku();

}  // namespace VlozeneObrazkyDat
