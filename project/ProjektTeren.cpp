#include "project/Projekt.h"

#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "gl3d/VyskaTerenu.h"
#include "project/VlastnenePrvky.h"

const iVyskaTerenu* tProjekt::AktivniTeren() const {
  const Integer i = Vykres->AktTerenIndex;
  if (!Teren || i < 0 || i >= Teren->GetCount()) return nullptr;
  return dynamic_cast<const iVyskaTerenu*>(Teren->GetItem(i));
}

Double tProjekt::ZjistiVysku(Double ax, Double ay, Boolean aAbsolutni) const {
  const iVyskaTerenu* t = AktivniTeren();
  if (!t) return 0;
  Integer troj = -1;
  Boolean chyba = true;
  const Double z = t->ZjistiVysku(ax, ay, troj, chyba);
  if (chyba) return 0;
  return aAbsolutni ? z + Vykres->NadmorskaVyskaNuly : z;
}

Double tProjekt::ZjistiSklon(Double ax, Double ay, Integer& LastTroj) const {
  const iVyskaTerenu* t = AktivniTeren();
  if (!t) return 0;
  Boolean chyba = true;
  const Double sklon = t->ZjistiSklon(ax, ay, LastTroj, chyba);
  return chyba ? 0 : sklon;
}
