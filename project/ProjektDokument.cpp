#include "project/Projekt.h"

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
  const tPrvky* prvky = aPrvky ? aPrvky : VsechnyPrvky.get();
  for (Integer i = 0; prvky && i < prvky->GetCount(); ++i)
    if (const auto* pasmo = dynamic_cast<const iOchrannePasmo*>(prvky->GetItem(i)))
      if (pasmo->PorusujeOchrannePasmo(this, x, y)) return true;
  return false;
}

void tProjekt::PrekresliOdNevybranych() { VyvolejPrekresleniVsech(coPrvkyNevybrane); }

void tProjekt::ZkontrolujPrvkyVPasmech() {
  if (Vykres->OdlisitChybne) ZkontrolujVsechnyPrvky();
}

iDokumentPrvku* tPrvky::DokumentPrvku() const { return fProjekt; }

tObjektTV* tPrvky::NajdiNejblizsiViditelny(Double x, Double y, Double aLimit, Word aKod,
                                           Double& aVzdalenost) const {
  tObjektTV* nejblizsi = nullptr;
  Integer index = -1;
  aVzdalenost = aLimit * 10;
  const auto hleda = [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    return p && p->WhoAmI(nullptr, nullptr) == aKod && (!fProjekt || p->JeViditelny(fProjekt, nullptr));
  };
  const auto zmer = [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    const Double d = p->HowFar(x, y);
    // Of equally near ones the earliest in the list, whatever order the index gives.
    if (d < aLimit && (d < aVzdalenost || (d == aVzdalenost && i < index))) {
      aVzdalenost = d;
      index = i;
      nejblizsi = p;
    }
  };
  std::vector<Integer> kandidati;
  const Double r = std::sqrt(std::max(aLimit, 0.0));
  if (aLimit > 0 && std::isfinite(r) && DejKandidaty(x - r, y - r, x + r, y + r, kandidati)) {
    // Nearest box first: once a box lies beyond the best found or the limit, so does
    // everything after it, and measuring the far ones (curved outlines) costs most.
    std::vector<std::pair<Double, Integer>> poradi;
    for (const Integer i : kandidati)
      if (hleda(i)) poradi.push_back({fProstorovyIndex->DolniMezVzdalenosti(i, x, y), i});
    std::sort(poradi.begin(), poradi.end());
    for (const auto& [mez, i] : poradi) {
      if (mez >= aLimit || (nejblizsi && mez > aVzdalenost)) break;
      zmer(i);
    }
  } else {
    for (Integer i = 0; i < GetCount(); ++i)
      if (hleda(i)) zmer(i);
  }
  return nejblizsi;
}

iRozvrzeniPrvku* tPrvky::DejRozvrzeniPrvku() const { return dynamic_cast<iRozvrzeniPrvku*>(fRozvrzeniTisku); }
