// Stepping back and forth through the undo steps that operations recorded.
#include "project/Projekt.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"

namespace {

// The ids of the list's elements, asked about one by one.
tPlochaTabulka<Integer, bool> IdPrvkuSeznamu(const tPrvky& aPrvky) {
  tPlochaTabulka<Integer, bool> id;
  id.Vycisti(static_cast<size_t>(aPrvky.GetCount()));
  for (Integer i = 0; i < aPrvky.GetCount(); ++i) id.Vloz(aPrvky.GetItem(i)->IdPrvku());
  return id;
}

}  // namespace

void tProjekt::VymazUndoRedo() { UndoData->VymazUndoRedo(); }

void tProjekt::Undo(tOkno& aOkno) {
  if (UndoData->AktPozice <= 0) {
    Pipni();
    return;
  }
  ProvedUndoZaznam(UndoData->AktPozice - 1, aOkno);
  --UndoData->AktPozice;
}

void tProjekt::Redo(tOkno& aOkno) {
  if (UndoData->AktPozice >= UndoData->Count()) {
    Pipni();
    return;
  }
  ProvedUndoZaznam(UndoData->AktPozice, aOkno);
  ++UndoData->AktPozice;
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
  Deselect(&aOkno);
  try {
    // Both sides of every link come back as the step noted them.
    const tObnovaStavu obnova(seznam);
    tPrvky odebrane(&seznam);
    tMnozinaPrvku videne;
    videne.Vycisti(static_cast<size_t>(z.PoOperaci.Count()));
    for (Integer i = 0; i < z.PoOperaci.Count(); ++i)
      if (tObjektTV* p = seznam.NajdiPrvek(z.PoOperaci.DEJ(i)); p && videne.Vloz(p)) odebrane.Add(p, false);
    // A print layout that a window shows cannot go from under it.
    for (iZobrazeniOkna* o : fOkna)
      if (const tInfoOknaObj* info = o->InfoOkna();
          info && info->TypOkna() == toRozvrzeniTisku && videne.Obsahuje(static_cast<tObjektTV*>(info->fRozvrzeniTisku_RT)))
        ZobrazZpravuAPrerus(tr("Rozvržení tisku, kterého se operace týká, je otevřené v okně. Zavřete "
                                           "prosím nejprve toto okno."));
    // The elements change places with the record's: no copies, so a step of a hundred
    // thousand elements is undone as fast as the list is walked. Into a list of their
    // own first: Add may put them anywhere (attached maps go to the bottom), and the
    // restored ones must be known exactly.
    if (!z.Poradi.empty()) {
      std::vector<Integer> nyni = seznam.DejPoradiId();
      seznam.SeradPodleId(z.Poradi);
      z.Poradi = std::move(nyni);
    }
    tVlastnenePrvky obnovene(&seznam);
    z.PredOperaci->PredejVse(obnovene);

    // Only what goes for good hears it is deleted: an element swapped for its other state
    // under the same id must not take others with it (a terrain point its lines).
    const tPlochaTabulka<Integer, bool> vracenaId = IdPrvkuSeznamu(obnovene);
    for (Integer i = 0; i < odebrane.GetCount(); ++i)
      if (!vracenaId.Obsahuje(odebrane.GetItem(i)->IdPrvku())) odebrane.GetItem(i)->Changed(chMazani, 0, 0);
    if (videne.Obsahuje(BodPrvek)) BodPrvek = nullptr;
    for (std::unique_ptr<tObjektTV>& p : seznam.VyjmiVsechny(odebrane)) z.PredOperaci->Pridej(std::move(p));
    tPrvky vracene(&seznam);
    for (Integer i = 0; i < obnovene.GetCount(); ++i) vracene.Add(obnovene.GetItem(i), false);
    obnovene.PredejVse(seznam);
    seznam.OpravDuplicitniId();
    // Likewise only what comes back after it was deleted is put in anew; an element back
    // in its earlier state keeps what it refers to (a terrain point its lines).
    const tPlochaTabulka<Integer, bool> odebranaId = IdPrvkuSeznamu(odebrane);
    for (Integer i = 0; i < vracene.GetCount(); ++i)
      if (!odebranaId.Obsahuje(vracene.GetItem(i)->IdPrvku())) vracene.GetItem(i)->Changed(chVlozil, 0, 0);
    // Each is as it was when the step noted it, its area too.
    for (Integer i = 0; i < vracene.GetCount(); ++i) {
      tObjektTV* p = vracene.GetItem(i);
      const tObjektTV::tZnamaPlocha plocha = p->ZnamaPlocha();
      p->Changed(chPresunBodu, 0, 0);
      p->ObnovZnamouPlochu(plocha);
    }
    if (!z.Seznam) {
      std::vector<tObjektTV*> viditelne;
      for (Integer i = 0; i < vracene.GetCount(); ++i)
        if (vracene.GetItem(i)->JeViditelny(this, nullptr)) viditelne.push_back(vracene.GetItem(i));
      SelectVsechny(viditelne, &aOkno);
    }

    z.PoOperaci.Clear();
    for (Integer i = 0; i < vracene.GetCount(); ++i) z.PoOperaci.Pridej(vracene.GetItem(i)->IdPrvku());
    // The document differs from the saved file now, whichever way the step went.
    SetZmeneno(true);
  } catch (...) {
    dokonci();
    throw;
  }
  dokonci();
}
