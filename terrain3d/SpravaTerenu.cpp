/*
 * Adds, looks up and removes the terrain models kept in the project's Teren list. A new model is
 * fully prepared while a unique_ptr owns it, then the list takes it over and the operation is
 * closed with EndOp. Removal first corrects the two model indices stored in the drawing, since
 * they are positions in that same list.
 */
#include "terrain3d/SpravaTerenu.h"

#include "elements/Vykres.h"
#include "project/Projekt.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Teren.h"
#include <QCoreApplication>

QString NavrhNazvuTerenu(const tTeren* aZdroj) {
  return aZdroj ? QCoreApplication::translate("SpravaTerenu", "%1 - kopie").arg(aZdroj->Nazev) : QCoreApplication::translate("SpravaTerenu", "Modelace terénu");
}

tTeren* PridejTeren(tProjekt& aProjekt, const tTeren* aZdroj, const QString& aNazev) {
  std::unique_ptr<tTeren> novy = aZdroj ? std::unique_ptr<tTeren>(static_cast<tTeren*>(aZdroj->Klonuj().release()))
                                        : std::make_unique<tTeren>(&aProjekt);
  if (aZdroj) {
    Boolean opravil = false, odstranit = false;
    // The copy's neighbours and triangle order are rebuilt here, before the list takes it; both
    // flags are ignored.
    novy->Oprav(opravil, odstranit);
  }
  novy->SetIdPrvku(aProjekt.Teren->DejVolneIdPrvku());
  novy->Nazev = aNazev;
  auto* t = static_cast<tTeren*>(aProjekt.Teren->Pridej(std::move(novy)));
  aProjekt.EndOp();
  return t;
}

Boolean JeTerenOtevreny(const tProjekt& aProjekt, const tTeren& aTeren) {
  for (const iZobrazeniOkna* o : aProjekt.Okna())
    if (const tInfoOknaObj* info = o->InfoOkna();
        info && info->TypOkna() == toTeren && info->CisloTerenu() == aTeren.IdPrvku())
      return true;
  return false;
}

void OdstranTeren(tProjekt& aProjekt, Integer aIndex) {
  if (aIndex < 0 || aIndex >= aProjekt.Teren->GetCount()) return;
  tVykres& v = *aProjekt.Vykres;
  // A model before the removed one keeps its place; those after it move up one.
  const auto posun = [aIndex](SmallInt& aIndexModelu) {
    // With aIndex 2, a stored 1 stays 1, 2 becomes 0 and 5 becomes 4.
    if (aIndexModelu == aIndex)
      aIndexModelu = 0;
    else if (aIndexModelu > aIndex)
      --aIndexModelu;
  };
  posun(v.AktTerenIndex);
  posun(v.VychoziTerenIndex);
  aProjekt.Teren->Odstran(aProjekt.Teren->GetItem(aIndex));
  if (aProjekt.Teren->GetCount() == 0) v.Teren3D = false;
}
