// The check of every element against the protection zones of the utility lines, and the
// refresh of every element after a change of the project's settings.
#include "project/Projekt.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"

namespace {

// The check turned the element's mark because another element changed (a utility line
// moved over a planting): the operation under way notes the element as it was, so that
// its undo gives back the mark and what the element derives anew with it (a group's
// area and count of plants).
void ZaznamenejPredZmenouZnacky(tVlastnenePrvky& aSeznam, tObjektTV& aPrvek) {
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  aPrvek.DejRostlinu(r, pocet);
  if (!r || !aSeznam.OtevrenaOperace) return;
  r->Par ^= rpChybneUmistena;
  aSeznam.MeniSeVazbou(&aPrvek);
  r->Par ^= rpChybneUmistena;
}

}  // namespace

Integer tProjekt::ZkontrolujVsechnyPrvky() {
  tPrvky site(VsechnyPrvky.get());
  for (Integer i = 0; i < VsechnyPrvky->GetCount(); ++i)
    if (tObjektTV* p = VsechnyPrvky->GetItem(i); p && p->WhoAmI(nullptr, nullptr) == kpIngSite) site.Add(p, false);
  Integer chybnych = 0;
  Boolean zmena = false, zmenaViditelneho = false;
  for (Integer i = 0; i < VsechnyPrvky->GetCount(); ++i) {
    tObjektTV* p = VsechnyPrvky->GetItem(i);
    if (!p) continue;
    Boolean predtim = false, ted = false;
    p->Zkontroluj(this, &site, predtim, ted);
    if (ted) ++chybnych;
    if (ted == predtim) continue;
    ZaznamenejPredZmenouZnacky(*VsechnyPrvky, *p);
    p->Changed(chVlastnosti, 0, 0);
    zmena = true;
    zmenaViditelneho = zmenaViditelneho || p->JeViditelny(this, nullptr);
  }
  if (zmena) SetZmeneno(true);
  if (zmenaViditelneho) PrekresliVsechny(false);
  return chybnych;
}

Boolean tProjekt::MaCoKontrolovat() const { return VsechnyPrvky->MaPrvekDruhu(kpIngSite) || MaPudorysRostliny(); }

void tProjekt::AktualizujVsechnyPrvky(tOkno* aOkno) {
  tPrvky& seznam = aOkno && aOkno->Prvky() ? *aOkno->Prvky() : *VsechnyPrvky;
  seznam.ChangedAll(chVlastnosti, 0, 0);
}
