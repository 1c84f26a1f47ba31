// The check of every element against the protection zones of the utility lines, and the
// refresh of every element after a change of the project's settings.
#include "project/Projekt.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"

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
