#include "project/Projekt.h"

#include "elements/IngSite.h"
#include "elements/ObjektTV.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/RezimBarev.h"
#include "elements/RostlinaOchrannaPasma.h"
#include "elements/Vykres.h"
#include "project/ProstorovyIndex.h"
#include "project/Tazeni.h"
#include "project/VlastnenePrvky.h"

#include <algorithm>
#include <cmath>

// The project as the document of its elements and drawing contexts.

Boolean tProjekt::SilneCaryZapnute(Boolean aTisk) const { return aTisk ? Vykres->SilneCaryPrn : Vykres->SilneCaryObr; }

Double tProjekt::SilneCaryNepouzivatPod() const { return Vykres->SilneCaryNepouzivatPod; }

void tProjekt::RezimBarev3D(Integer aKategorie, tRezimBarev0& aRezim, Byte& aMin, Byte& aMax) const {
  const tRezimBarev& r = aKategorie == 0 ? *Vykres->BarvyRostliny : aKategorie == 1 ? *Vykres->BarvyTeren : *Vykres->BarvyOstatni;
  aRezim = r.Rezim;
  aMin = r.Min;
  aMax = r.Max;
}

Double tProjekt::DejSever() const { return Vykres->Sever; }

tObjektTV* tProjekt::DejAktivniBod(SmallInt& aCara, Integer& aBod) const {
  aCara = BodCara;
  aBod = BodBod;
  return BodPrvek;
}

void tProjekt::NastavAktivniBod(tObjektTV* aPrvek, SmallInt aCara, Integer aBod) {
  BodPrvek = aPrvek;
  BodCara = aCara;
  BodBod = aBod;
}

const iSeznamPrvku* tProjekt::DejPrvkyPudorysu() const { return VsechnyPrvky.get(); }

Boolean tProjekt::TahneSeBod() const { return Tazeni.Tahne == taTahneBod; }

Boolean tProjekt::PorusujeOchrannaPasma(tPrvky* aPrvky, Double x, Double y) {
  const auto porusuje = [&](const tObjektTV* p) {
    const auto* pasmo = dynamic_cast<const iOchrannePasmo*>(p);
    return pasmo && pasmo->PorusujeOchrannePasmo(this, x, y);
  };
  if (aPrvky) {
    const std::vector<tObjektTV*> prvky = aPrvky->DejPrvky();
    return std::any_of(prvky.begin(), prvky.end(), porusuje);
  }
  // Of the plan only the zones that may reach the point, by the widest of them: a plant
  // added among thousands asks a few utility lines, not every element. A plan without
  // zones is not asked at all: a move of all its plants would ask for each of them.
  const std::vector<tObjektTV*>& sPasmem = VsechnyPrvky->DejPrvkySPasmem();
  if (sPasmem.empty()) return false;
  Double sirka = 0;
  for (const tObjektTV* p : sPasmem) {
    const auto* sit = dynamic_cast<const tIngSite*>(p);
    sirka = std::max(sirka, sit ? sit->OchrannePasmo(this) : INFINITY);
  }
  std::vector<tObjektTV*> blizke;
  VsechnyPrvky->DejPrvkySPasmemVOblasti(x - sirka, y - sirka, x + sirka, y + sirka, blizke);
  return std::any_of(blizke.begin(), blizke.end(), porusuje);
}

void tProjekt::PrekresliOdNevybranych() { VyvolejPrekresleniVsech(coPrvkyNevybrane); }

void tProjekt::ZkontrolujPrvkyVPasmech() {
  // Elements put back by a step bring their marks as the step noted them.
  if (Vykres->OdlisitChybne && !VsechnyPrvky->Obnovuje) ZkontrolujVsechnyPrvky();
}

iDokumentPrvku* tPrvky::DokumentPrvku() const { return fProjekt; }

iRozvrzeniPrvku* tPrvky::DejRozvrzeniPrvku() const { return dynamic_cast<iRozvrzeniPrvku*>(fRozvrzeniTisku); }
