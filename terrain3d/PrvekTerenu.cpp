/*
 * Gives a terrain element access to its surroundings: the parent leads to the list, and the list
 * to the terrain, the other elements and the project. Nothing is cached, so each call follows the
 * parent of that moment. Without a list the look-ups return null, and removing, recording and
 * redrawing do nothing.
 */
#include "terrain3d/PrvekTerenu.h"

#include "canvas/CastiObrazu.h"
#include "elements/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"

tPrvekTerenu::tPrvekTerenu(iDokumentPrvku* pr) : tObjektTV(pr) { Vrstva = 0; }

void tPrvekTerenu::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) { Vrstva = 0; }

tPrvky* tPrvekTerenu::Seznam() const { return dynamic_cast<tPrvky*>(Rodic()); }

tTeren* tPrvekTerenu::Teren() const {
  const tPrvky* seznam = Seznam();
  return seznam ? dynamic_cast<tTeren*>(seznam->Teren()) : nullptr;
}

tObjektTV* tPrvekTerenu::Prvek(Integer aId) const {
  const tPrvky* seznam = Seznam();
  return seznam ? seznam->NajdiPrvek(aId) : nullptr;
}

tBodTerenu* tPrvekTerenu::Bod(Integer aId) const { return JakoPrvekTerenu<tBodTerenu>(Prvek(aId)); }

void tPrvekTerenu::OdstranPrvek(tObjektTV* aPrvek) const {
  tPrvky* seznam = Seznam();
  // The selection drops the element before the list does, so it keeps no entry for one already
  // removed. In a list that isn't a tVlastnenePrvky the element is only deselected.
  if (tProjekt* pr = seznam ? seznam->Projekt() : nullptr) pr->Vyber->Remove(aPrvek);
  if (auto* vlastni = dynamic_cast<tVlastnenePrvky*>(seznam)) {
    // The operation under way copies it first, so that its undo step brings it back.
    ZaznamenejZmenu(aPrvek);
    vlastni->Odstran(aPrvek);
  }
}

void tPrvekTerenu::ZaznamenejZmenu(tObjektTV* aPrvek) const {
  if (tPrvky* seznam = Seznam()) seznam->MeniSeVazbou(aPrvek);
}

void tPrvekTerenu::PrekresliOkna() const {
  const tPrvky* seznam = Seznam();
  if (tProjekt* pr = seznam ? seznam->Projekt() : nullptr) pr->VyvolejPrekresleniVsech(coPrvkyNevybrane);
}
