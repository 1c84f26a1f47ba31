// The base of the three kinds of terrain elements: points, lines and triangles. They live
// in the element list of their terrain model and refer to each other by element id only.
#pragma once

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"

class tTeren;
class tPrvky;
class tBodTerenu;

class tPrvekTerenu : public tObjektTV {
public:
  // Terrain elements are always on layer 0, whatever the working layer.
  explicit tPrvekTerenu(iDokumentPrvku* pr);

  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == toTeren; }
  // Layers neither hide nor lock terrain elements.
  Boolean JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) override { return true; }
  Boolean JeZamceny(iDokumentPrvku* Projekt) override { return false; }
  // A move mends the terrain's network.
  Boolean PresunJenMeniPolohu() const override { return false; }
  // The old format stores no id: the reader numbers the elements it reads and sets the
  // id before this; lines and triangles shift it out of the points' range.
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  // The list the element lives in, and its terrain; nullptr outside a terrain.
  tPrvky* Seznam() const;
  tTeren* Teren() const;
  tObjektTV* Prvek(Integer aId) const;
  // The element of that id when it is a terrain point.
  tBodTerenu* Bod(Integer aId) const;
  // Takes another element of the list out of the project's selection and the list, and
  // frees it.
  void OdstranPrvek(tObjektTV* aPrvek) const;
  // Another element of the list is about to change: the operation under way notes it.
  void ZaznamenejZmenu(tObjektTV* aPrvek) const;
  // Every window of the project redraws from the unselected elements on.
  void PrekresliOkna() const;

protected:
  tPrvekTerenu(const tPrvekTerenu& aZdroj) = default;
};

// The element as the terrain element class T, nullptr for any other element or none: told
// by its code, which costs far less than a cast in the walks over a whole terrain.
template <class T>
T* JakoPrvekTerenu(tObjektTV* aPrvek) {
  return aPrvek && aPrvek->WhoAmI(nullptr, nullptr) == T::Kod ? static_cast<T*>(aPrvek) : nullptr;
}
