// Stepping back and forth through the undo steps that operations recorded.
#include "project/Projekt.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/ZmenyPrvku.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/StavProjektu.h"
#include "project/TerenOkna.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The ids of the list's elements, asked about one by one.
tPlochaTabulka<Integer, bool> IdPrvkuSeznamu(const tPrvky& aPrvky) {
  tPlochaTabulka<Integer, bool> id;
  id.Vycisti(static_cast<size_t>(aPrvky.GetCount()));
  for (Integer i = 0; i < aPrvky.GetCount(); ++i) id.Vloz(aPrvky.GetItem(i)->IdPrvku());
  return id;
}

// Whether the step swaps the last elements of the list one for one with its copies, in
// their order, none of them an attached map: taking those out and appending the copies
// would put each copy where its element stood, so they trade places instead, and a step
// that moved the whole plan is undone without hashing or copying.
Boolean VymenaNaKonci(const tUndoZaznam& z, const tPrvky& aSeznam) {
  const tVlastnenePrvky& kopie = *z.PredOperaci;
  const Integer n = kopie.GetCount(), od = aSeznam.GetCount() - n;
  if (!z.Poradi.empty() || n == 0 || od < 0 || z.PoOperaci.Count() != n) return false;
  // Each copy must come back where its element stands.
  if (!z.Mista.empty() && static_cast<Integer>(z.Mista.size()) != n) return false;
  // Two elements lying anywhere on the heap are read per step: those a few steps ahead
  // are fetched meanwhile.
  constexpr Integer predem = 8;
  for (Integer k = 0; k < n; ++k) {
    if (k + predem < n) {
      __builtin_prefetch(kopie.GetItem(k + predem));
      __builtin_prefetch(aSeznam.GetItem(od + k + predem));
    }
    const tObjektTV* c = kopie.GetItem(k);
    const tObjektTV* p = aSeznam.GetItem(od + k);
    if (!c || !p || c->IdPrvku() != z.PoOperaci.DEJ(k) || p->IdPrvku() != c->IdPrvku() ||
        c->WhoAmI(nullptr, nullptr) == kpPripojenaMapa)
      return false;
    if (!z.Mista.empty() && (z.Mista[static_cast<size_t>(k)].Id != c->IdPrvku() ||
                             z.Mista[static_cast<size_t>(k)].Index != od + k))
      return false;
  }
  return true;
}

// Trades where the step's moved or turned elements stand for where they stood, so that
// the step then takes itself back; the elements.
std::vector<tObjektTV*> VymenPolohy(tUndoZaznam& z, const tPrvky& aSeznam) {
  std::vector<tObjektTV*> prvky;
  prvky.reserve(z.Polohy.size());
  // Each is at the place the step noted whichever way it is taken; those a few steps
  // ahead are fetched meanwhile.
  constexpr size_t predem = 8;
  for (size_t k = 0; k < z.Polohy.size(); ++k) {
    const Integer dalsi = k + predem < z.Polohy.size() ? z.Polohy[k + predem].Index : -1;
    if (dalsi >= 0 && dalsi < aSeznam.GetCount()) __builtin_prefetch(aSeznam.GetItem(dalsi));
    tPolohaPrvku& poloha = z.Polohy[k];
    tObjektTV* p = PrvekPolohy(aSeznam, poloha);
    if (!p) continue;
    const tPolohaPrvku nyni{poloha.Id, poloha.Index, p->GetX(), p->GetY(), p->GetU()};
    PostavNaPolohu(*p, poloha);
    poloha = nyni;
    prvky.push_back(p);
  }
  return prvky;
}

// Whether the project's selection is exactly these elements of the list, each of them
// visible.
Boolean JsouPraveVyber(tProjekt& aProjekt, const std::vector<tObjektTV*>& aPrvky, const tPrvky& aSeznam) {
  if (static_cast<size_t>(aProjekt.Vyber->GetCount()) != aPrvky.size() ||
      static_cast<size_t>(aSeznam.DejOznaceni().Vybranych) != aPrvky.size())
    return false;
  return std::all_of(aPrvky.begin(), aPrvky.end(),
                     [&](tObjektTV* p) { return p->Sel && p->JeViditelny(&aProjekt, nullptr); });
}

}  // namespace

void tProjekt::VymazUndoRedo() {
  UndoData->VymazUndoRedo();
  if (tOperace* o = VsechnyPrvky->OtevrenaOperace) o->KrokyVymazany();
}

void tProjekt::Undo(tOkno& aOkno) {
  if (UndoData->AktPozice <= 0) {
    Pipni();
    return;
  }
  const tUndoZaznam& z = *UndoData->GetItem(UndoData->AktPozice - 1);
  ProvedUndoZaznam(UndoData->AktPozice - 1, aOkno);
  --UndoData->AktPozice;
  DokonciKrok(z, true, aOkno);
}

void tProjekt::Redo(tOkno& aOkno) {
  if (UndoData->AktPozice >= UndoData->Count()) {
    Pipni();
    return;
  }
  const tUndoZaznam& z = *UndoData->GetItem(UndoData->AktPozice);
  ProvedUndoZaznam(UndoData->AktPozice, aOkno);
  ++UndoData->AktPozice;
  DokonciKrok(z, false, aOkno);
}

// A plan's step selects what it brought back. A terrain's points are edited many at once
// (the whole model turned), where that would select every point: there the step gives
// back the selection it found or left.
void tProjekt::DokonciKrok(const tUndoZaznam& aZaznam, Boolean aZpet, tOkno& aOkno) {
  if (aZaznam.Seznam) return;
  tVlastnenePrvky& seznam = aOkno.Prvky() ? *aOkno.Prvky() : *VsechnyPrvky;
  iTerenOkna* teren = TerenSeznamu(seznam);
  if (!teren) return;
  if (const std::vector<uint8_t>& stav = aZpet ? aZaznam.StavBoduPred : aZaznam.StavBoduPo; !stav.empty())
    teren->NastavStavBodu(stav);
  const std::vector<Integer>& id = aZpet ? aZaznam.VyberPred : aZaznam.VyberPo;
  std::vector<tObjektTV*> prvky;
  prvky.reserve(id.size());
  for (const Integer i : id)
    if (tObjektTV* p = seznam.NajdiPrvek(i); p && p->JeViditelny(this, nullptr)) prvky.push_back(p);
  // Each element selected belongs to the selection: as many, all selected, are the same.
  if (static_cast<size_t>(Vyber->GetCount()) == prvky.size() &&
      std::all_of(prvky.begin(), prvky.end(), [](const tObjektTV* p) { return p->Sel; }))
    return;
  Deselect(&aOkno);
  SelectVsechny(prvky, &aOkno);
  aOkno.VyvolejPrekresleni(coPrvkyNevybrane);
}

// Swaps the record's copies with the elements named by its ids, so that the record
// then undoes the undo.
void tProjekt::ProvedUndoZaznam(Integer aIndex, tOkno& aOkno) {
  tUndoZaznam& z = *UndoData->GetItem(aIndex);
  if (!z.Seznam && !z.InfoOknaObj.JeStejneOkno(aOkno))
    ZobrazZpravuAPrerus(Format(tr("Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně "
                                              "(%s). Prosím přepněte se nejprve do tohoto okna."),
                               {z.InfoOknaObj.DejTypOknaSlovne()}));
  tVlastnenePrvky& seznam = z.Seznam ? *z.Seznam : aOkno.Prvky() ? *aOkno.Prvky() : *VsechnyPrvky;
  auto dokonci = [&] {
    aOkno.VyvolejPrekresleni(coPrvkyNevybrane);
    HlavniOkno().ObnovStatus(this, &aOkno);
    HlavniOkno().UpravMenu();
  };
  // A print layout that a window shows cannot go from under it.
  const auto overRozvrzeni = [&](const auto& aOdchazi) {
    for (iZobrazeniOkna* o : fOkna)
      if (const tInfoOknaObj* info = o->InfoOkna();
          info && info->TypOkna() == toRozvrzeniTisku && aOdchazi(static_cast<tObjektTV*>(info->fRozvrzeniTisku_RT)))
        ZobrazZpravuAPrerus(tr("Rozvržení tisku, kterého se operace týká, je otevřené v okně. Zavřete "
                                           "prosím nejprve toto okno."));
  };
  // Every element of a step over a large plan is recorded as changed.
  const ZmenyPrvku::tDavka davka;
  // A step that only moved or turned elements (a drag) has neither copies nor ids.
  const Boolean bezKopii = z.PredOperaci->GetCount() == 0 && z.PoOperaci.Count() == 0;
  const Boolean jenPolohy = bezKopii && z.Poradi.empty();
  const Boolean vymena = !jenPolohy && VymenaNaKonci(z, seznam);
  try {
    // Both sides of every link come back as the step noted them: the moved elements
    // first, so that the copies of their partners come back exact after them.
    const tObnovaStavu obnova(seznam);
    for (std::unique_ptr<iStavNaMiste>& s : z.NaMiste) s->Vymen();
    const auto nastavStav = [&] {
      NastavStavProjektu(*this, z.StavProjektuPred);
      std::swap(z.StavProjektuPred, z.StavProjektuPo);
    };
    const Boolean stavPoPrvcich =
        !z.StavProjektuPred.empty() && PocetVrstevStavu(z.StavProjektuPred) < Vrstvy->Count();
    if (!z.StavProjektuPred.empty() && !stavPoPrvcich) nastavStav();
    const std::vector<tObjektTV*> posunute = VymenPolohy(z, seznam);
    // Elements moved back that are the selection stay it; a step that only changed the
    // drawing order or the project's state besides its elements keeps the selection it finds.
    const Boolean vyberZustava =
        (bezKopii && z.Polohy.empty()) || (jenPolohy && !z.Seznam && JsouPraveVyber(*this, posunute, seznam));
    if (!vyberZustava) Deselect(&aOkno);
    std::vector<tObjektTV*> vracene;
    if (vymena) {
      const Integer od = seznam.GetCount() - z.PredOperaci->GetCount();
      const auto naKonci = [&](const tObjektTV* p) {
        for (Integer i = od; i < seznam.GetCount(); ++i)
          if (seznam.GetItem(i) == p) return true;
        return false;
      };
      overRozvrzeni(naKonci);
      if (BodPrvek && naKonci(BodPrvek)) BodPrvek = nullptr;
      // Every id stays, so the ids after stay too.
      seznam.VymenKonec(*z.PredOperaci);
      vracene.reserve(static_cast<size_t>(seznam.GetCount() - od));
      for (Integer i = od; i < seznam.GetCount(); ++i) vracene.push_back(seznam.GetItem(i));
    } else if (!jenPolohy) {
      tPrvky odebrane(&seznam);
      tMnozinaPrvku videne;
      videne.Vycisti(static_cast<size_t>(z.PoOperaci.Count()));
      for (Integer i = 0; i < z.PoOperaci.Count(); ++i)
        if (tObjektTV* p = seznam.NajdiPrvek(z.PoOperaci.DEJ(i)); p && videne.Vloz(p)) odebrane.Add(p, false);
      overRozvrzeni([&](const tObjektTV* p) { return videne.Obsahuje(p); });
      // Where those that go stand now: taking the step the other way puts them back there.
      std::vector<tMistoPrvku> mistaOdebranych;
      mistaOdebranych.reserve(videne.Pocet());
      for (Integer i = 0; i < seznam.GetCount() && mistaOdebranych.size() < videne.Pocet(); ++i)
        if (const tObjektTV* p = seznam.GetItem(i); videne.Obsahuje(p)) mistaOdebranych.push_back({p->IdPrvku(), i});
      // The elements change places with the record's: no copies.
      if (!z.Poradi.empty()) {
        std::vector<Integer> nyni = seznam.DejPoradiId();
        seznam.SeradPodleId(z.Poradi);
        z.Poradi = std::move(nyni);
      }
      std::vector<std::unique_ptr<tObjektTV>> obnovene = z.PredOperaci->VyjmiVse();

      // Only what goes for good hears it is deleted: an element swapped for its other state
      // under the same id must not take others with it (a terrain point its lines).
      tPlochaTabulka<Integer, bool> vracenaId;
      vracenaId.Vycisti(obnovene.size());
      for (const std::unique_ptr<tObjektTV>& p : obnovene) vracenaId.Vloz(p->IdPrvku());
      for (Integer i = 0; i < odebrane.GetCount(); ++i)
        if (!vracenaId.Obsahuje(odebrane.GetItem(i)->IdPrvku())) odebrane.GetItem(i)->Changed(chMazani, 0, 0);
      if (videne.Obsahuje(BodPrvek)) BodPrvek = nullptr;
      for (std::unique_ptr<tObjektTV>& p : seznam.VyjmiVsechny(odebrane)) z.PredOperaci->Pridej(std::move(p));
      // Each comes back to its place in the drawing order, those of lower places first so
      // that every place counts in the list as it will be; one without a place after them.
      tPlochaTabulka<Integer, Integer> mista;
      mista.Vycisti(z.Mista.size());
      for (const tMistoPrvku& m : z.Mista) mista.Vloz(m.Id, m.Index);
      const auto misto = [&](const std::unique_ptr<tObjektTV>& p) {
        const Integer* m = mista.Najdi(p->IdPrvku());
        return m ? *m : std::numeric_limits<Integer>::max();
      };
      std::stable_sort(obnovene.begin(), obnovene.end(),
                       [&](const auto& a, const auto& b) { return misto(a) < misto(b); });
      vracene.reserve(obnovene.size());
      for (std::unique_ptr<tObjektTV>& p : obnovene) {
        const Integer m = misto(p);
        vracene.push_back(m == std::numeric_limits<Integer>::max()
                              ? seznam.Pridej(std::move(p))
                              : seznam.Vloz(std::min(m, seznam.GetCount()), std::move(p)));
      }
      z.Mista = std::move(mistaOdebranych);
      seznam.OpravDuplicitniId();
      // Likewise only what comes back after it was deleted is put in anew; an element back
      // in its earlier state keeps what it refers to (a terrain point its lines).
      const tPlochaTabulka<Integer, bool> odebranaId = IdPrvkuSeznamu(odebrane);
      for (tObjektTV* p : vracene)
        if (!odebranaId.Obsahuje(p->IdPrvku())) p->Changed(chVlozil, 0, 0);
      z.PoOperaci.Clear();
      for (const tObjektTV* p : vracene) z.PoOperaci.Pridej(p->IdPrvku());
    }
    // Each is as it was when the step noted it, its area and drawing box too; the
    // visible ones of a window's list are selected, found in the same pass.
    std::vector<tObjektTV*> viditelne;
    if (!z.Seznam && !vyberZustava)
      for (tObjektTV* p : posunute)
        if (p->JeViditelny(this, nullptr)) viditelne.push_back(p);
    constexpr size_t predem = 8;
    for (size_t i = 0; i < vracene.size(); ++i) {
      if (i + predem < vracene.size()) __builtin_prefetch(vracene[i + predem]);
      tObjektTV* p = vracene[i];
      const tObjektTV::tZnamaPlocha plocha = p->ZnamaPlocha();
      const tBoundingBox box = p->BBox2D;
      const tBoundingBoxState stavBoxu = p->BBox2DState;
      p->Changed(chPresunBodu, 0, 0);
      p->ObnovZnamouPlochu(plocha);
      p->BBox2D = box;
      p->BBox2DState = stavBoxu;
      if (!z.Seznam && p->JeViditelny(this, nullptr)) viditelne.push_back(p);
    }
    if (!z.Seznam && !vyberZustava) SelectVsechny(viditelne, &aOkno);
    if (stavPoPrvcich) nastavStav();
    // The grid, the layers, the numbers or a layout's or terrain's own fields show in
    // every window; only now, with the elements back on the layers they name.
    if (!z.NaMiste.empty() || !z.StavProjektuPo.empty()) PrekresliVsechny(true);
    // A terrain's or layout's name is in its windows' captions.
    if (!z.NaMiste.empty()) POJMENUJOKNA();
    // The document differs from the saved file now, whichever way the step went.
    SetZmeneno(true);
  } catch (...) {
    dokonci();
    throw;
  }
  dokonci();
}
