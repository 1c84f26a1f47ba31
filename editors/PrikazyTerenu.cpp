/*
 * Runs the terrain commands of a window: each finds the window's model first and returns without
 * effect when there is none. Commands that move or raise points ask in a modal dialog and then
 * pass their change as a function to one shared helper, which wraps it in an operation and
 * redraws. The display commands translate a command number through a table into a flag of the
 * model, and the same lookup serves both setting a switch and reading its state. The manager and
 * the switch for terrain in 3D work on the project instead of the window's model.
 */
#include "editors/PrikazyTerenu.h"

#include "editors/ExportJtskForm.h"
#include "editors/ImportJtskForm.h"
#include "editors/TerenCelyForm.h"
#include "editors/TerenCfgForm.h"
#include "editors/TerenForm.h"
#include "editors/VlastnostiNaMiste.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/Operace.h"
#include "project/ProjektSoubor.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/TerenOkna.h"
#include "project/Vyber.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/PropojeniBodu.h"
#include "terrain3d/UpravyBoduTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <numbers>

tTeren* TerenOkna(const tProjekt& aProjekt, const tOkno* aOkno) {
  if (!aOkno || aOkno->TypOkna() != toTeren) return nullptr;
  // The cast gives nullptr both when no model is found and when the found object is of another
  // type.
  return dynamic_cast<tTeren*>(DejTerenOkna(aProjekt, aOkno));
}

tTeren* TerenVlastnostiOkna(const tProjekt& aProjekt, const tOkno* aOkno) {
  if (!aOkno) return nullptr;
  // The two 3D views take the project's active terrain; other windows are resolved by
  // DejTerenOkna.
  const Boolean je3D = aOkno->TypOkna() == toAxonometrie || aOkno->TypOkna() == toPerspektiva;
  return dynamic_cast<tTeren*>(je3D ? DejAktTeren(aProjekt) : DejTerenOkna(aProjekt, aOkno));
}

void Edit_Teren(tProjekt& aProjekt, tOkno* aOkno, tTeren* aTeren) {
  if (!aTeren) aTeren = TerenVlastnostiOkna(aProjekt, aOkno);
  if (!aTeren) return;
  // Kept from before the dialog, which edits the model in place, so that a rename can be noticed
  // afterwards.
  const QString nazev = aTeren->Nazev;
  // A step of the terrain models, taken back from any window; the model stays the one
  // its windows show.
  tOperace operace(aProjekt, *aProjekt.Teren);
  // Registered before the dialog gets the model, since the operation has to know the state from
  // before the edit.
  operace.MeniNaMiste(std::make_unique<tVlastnostiNaMiste<tTeren>>(
      *aProjekt.Teren, *aTeren,
      [&aProjekt](tTeren& t) { return std::make_unique<tPrvkyOptimalizovane>(&aProjekt, &t); }));
  TTerenForm dialog;
  dialog.Nastav2(aTeren);
  // On Cancel the operation goes out of scope unconfirmed.
  if (dialog.ShowModal() != mrOk) return;
  operace.PotvrdZmenu();
  if (aTeren->Nazev != nazev) aProjekt.POJMENUJOKNA();
  if (aOkno) aOkno->VyvolejPrekresleni(coPozadi);
  aProjekt.SetZmeneno(true);
  aProjekt.EndOp();
}

void NastavTeren(tProjekt& aProjekt, tOkno* aOkno) {
  aProjekt.Deselect(aOkno);
  TTerenCfgForm dialog;
  dialog.NASTAV(&aProjekt, [&aProjekt](Integer i) {
    tTovarnaOkenProjektu* tovarna = TovarnaOkenProjektu();
    // The index comes from the dialog and is checked against the current count; without a window
    // factory the request is ignored.
    if (tovarna && i >= 0 && i < aProjekt.Teren->GetCount()) tovarna->VytvorOknoTerenu(aProjekt, aProjekt.Teren->GetItem(i));
  });
  SpustModalne(dialog);
}

void ImportJtsk(tProjekt& aProjekt, tOkno* aOkno) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  if (!t) return;
  TImportJtskForm dialog;
  dialog.Nastav(aOkno, t);
  if (SpustModalne(dialog) == mrOk) aProjekt.PrekresliVsechny(false);
}

void ExportJtsk(tProjekt& aProjekt, tOkno* aOkno) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  if (!t) return;
  TExportJtskForm dialog;
  dialog.Nastav(aOkno, t);
  SpustModalne(dialog);
}

namespace {

// Moves every point of the window's model as one undo step.
template <class F>
void UpravCelyTeren(tProjekt& aProjekt, tOkno* aOkno, tTeren& t, F aUprava) {
  // The points are collected and registered first, and only then does aUprava change the model;
  // reversed, the operation would first see the points already moved. Elements that are not points
  // are left out of the registration. The windows redraw only when PotvrdZmenu reports true.
  tOperace operace(aProjekt, aOkno);
  tPrvky body(&aProjekt);
  for (Integer i = 0; i < t.Prvky->GetCount(); ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(t.Prvky->GetItem(i))) body.Add(b, false);
  operace.Meni(body);
  aUprava(t);
  if (operace.PotvrdZmenu()) aProjekt.PrekresliVsechny(false);
}

}  // namespace

void OtocCelyTeren(tProjekt& aProjekt, tOkno* aOkno) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  if (!t) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TTerenOtocitCelyForm dialog;
  dialog.NastavVyber(aProjekt.Vyber.get());
  // A zero angle is treated like Cancel, so no operation is opened for it. The dialog gives
  // degrees and the model takes radians: 90 becomes 90 * pi / 180, about 1.571.
  if (SpustModalne(dialog) == mrOk && dialog.vyb_Uhel != 0)
    UpravCelyTeren(aProjekt, aOkno, *t, [&](tTeren& aTeren) {
      aTeren.OtocCelyTeren0(dialog.vyb_StredX, dialog.vyb_StredY, dialog.vyb_Uhel * std::numbers::pi / 180);
    });
  NastavKurzorObrazovky(kurzor);
}

void PosunCelyTeren(tProjekt& aProjekt, tOkno* aOkno) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  if (!t) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TTerenPosunoutCelyForm dialog;
  // A shift along one axis is enough; only 0 and 0 together count as no change.
  if (SpustModalne(dialog) == mrOk && (dialog.vyb_PosunX != 0 || dialog.vyb_PosunY != 0))
    UpravCelyTeren(aProjekt, aOkno, *t,
                   [&](tTeren& aTeren) { aTeren.PosunCelyTeren0(dialog.vyb_PosunX, dialog.vyb_PosunY); });
  NastavKurzorObrazovky(kurzor);
}

void PropojVsechnyBodyOkna(tProjekt& aProjekt, tOkno* aOkno) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  if (!t) return;
  // The options dialog is a callback because it shows the counts of lines and points that
  // PropojVsechnyBody hands over. Returning false reports Cancel and leaves aVolby untouched.
  PropojVsechnyBody(aProjekt, aOkno, *t, [&aProjekt](Integer aPocetUsecek, Integer aPocetBodu, tVolbyPropojeni& aVolby) {
    TPropojeniTerenuForm dialog;
    dialog.Nastav(&aProjekt, aPocetUsecek, aPocetBodu);
    if (SpustModalne(dialog) != mrOk) return false;
    aVolby.Vrstevnice = dialog.Vrstevnice;
    aVolby.Vyhladit = dialog.Vyhladit;
    aVolby.MinUhel = dialog.MinUhel;
    return true;
  });
}

void PomocneBodyNaPlatneOkna(tProjekt& aProjekt, tOkno* aOkno) {
  if (tTeren* t = TerenOkna(aProjekt, aOkno)) PomocneBodyNaPlatne(aProjekt, aOkno, *t);
}

void HromadnaZmenaVysky(tProjekt& aProjekt, tOkno* aOkno) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  if (!t) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TTerenZmenaVyskyForm dialog;
  dialog.Nastav(aProjekt.Vyber->GetCount() > 0);
  if (SpustModalne(dialog) == mrOk)
    UpravCelyTeren(aProjekt, aOkno, *t, [&](tTeren& aTeren) {
      // A null selection stands for all points; otherwise the project's selection limits the
      // change.
      ZmenVyskuBodu(aTeren, dialog.vyb_Vsechny ? nullptr : aProjekt.Vyber.get(), dialog.vyb_ZmenaVysky);
    });
  NastavKurzorObrazovky(kurzor);
}

void ZadavaniPrvkuTerenu(tProjekt& aProjekt, tOkno* aOkno, tZadavaniTerenu aZadavat) {
  tTeren* t = TerenOkna(aProjekt, aOkno);
  // Choosing the mode already in force returns here, so the selection survives; only a real change
  // of mode clears it.
  if (!t || t->Zadavani == aZadavat) return;
  t->Zadavani = aZadavat;
  aProjekt.Deselect(aOkno);
}

void ZmenUseckuTerenu(tProjekt& aProjekt, tOkno* aOkno, Boolean aOblouk) {
  if (!aOkno || aProjekt.Vyber->GetCount() == 0) return;
  // The picture and the status follow also when a line fails to take the change.
  struct tObnova {
    tProjekt& Projekt;
    tOkno& Okno;
    ~tObnova() {
      Okno.VyvolejPrekresleni(coPrvkyVybrane);
      HlavniOkno().ObnovStatus(&Projekt, &Okno);
    }
  } obnova{aProjekt, *aOkno};
  tOperace operace(aProjekt, aOkno);
  operace.Meni(*aProjekt.Vyber);
  for (Integer i = 0; i < aProjekt.Vyber->GetCount(); ++i)
    if (auto* u = dynamic_cast<tUseckaTerenu*>(aProjekt.Vyber->GetItem(i))) {
      u->Vyhladit = aOblouk;
      u->Changed(chVlastnosti, 0, 0);
    }
  aProjekt.SetZmeneno(true);
  operace.Potvrd();
}

namespace {

// One pair of command numbers: Vypnout switches the flag off and Vypnout + 1 switches it on.
// Priznak is a pointer to member, so one row serves both the 2D and the 3D settings; OdCasti is
// the part of the picture handed to the redraw.
struct tPrepinac {
  Integer Vypnout;
  Boolean tTerenZobrazit::*Priznak;
  tCastiObrazu OdCasti;
};

// Both numbers of a pair belong to its row, so a new row must not start at a number that is the
// upper half of another: 1056 also occupies 1057.
constexpr tPrepinac Prepinace[] = {
    {1056, &tTerenZobrazit::ZobrazitPrvkyVykresu, coPrvkyPodTerenem},
    {1058, &tTerenZobrazit::ZobrazitBody, coPrvkyNevybrane},
    {1060, &tTerenZobrazit::ZobrazitUsecky, coPrvkyNevybrane},
    {1062, &tTerenZobrazit::ZobrazitPricky, coPrvkyNevybrane},
    {1066, &tTerenZobrazit::ZobrazitPrechody, coPrvkyNevybrane},
    {1068, &tTerenZobrazit::ZobrazitMrizku, coPrvkyNevybrane},
    {1070, &tTerenZobrazit::ZobrazitVrstevnice, coPrvkyNevybrane},
    {1111, &tTerenZobrazit::ZobrazitVykopy, coPrvkyNevybrane},
    {1143, &tTerenZobrazit::ZobrazitVyskuBodu, coPrvkyNevybrane},
    {1145, &tTerenZobrazit::ZobrazitPoznamkuBodu, coPrvkyNevybrane},
};

const tPrepinac* NajdiPrepinac(Integer aCislo) {
  for (const tPrepinac& p : Prepinace)
    if (aCislo == p.Vypnout || aCislo == p.Vypnout + 1) return &p;
  return nullptr;
}

// A terrain window's own display, or that of the terrain a 3D view shows.
tTerenZobrazit* ZobrazeniOkna(const tProjekt& aProjekt, const tOkno* aOkno) {
  // The flags returned live inside the model, so writing through the pointer changes the terrain
  // itself. Windows that are neither terrain nor 3D views get nullptr.
  if (!aOkno) return nullptr;
  if (aOkno->TypOkna() == toTeren) {
    tTeren* t = TerenOkna(aProjekt, aOkno);
    return t ? &t->Zobrazit2D : nullptr;
  }
  if (aOkno->TypOkna() != toAxonometrie && aOkno->TypOkna() != toPerspektiva) return nullptr;
  auto* t = dynamic_cast<tTeren*>(DejAktTeren(aProjekt));
  return t ? &t->Zobrazit3D : nullptr;
}

}  // namespace

// 1079 and 1080 stand outside the table because their flag belongs to the drawing and not to a
// terrain's display settings.
Boolean JePrepinacZobrazeniTerenu(Integer aCislo) { return NajdiPrepinac(aCislo) || aCislo == 1079 || aCislo == 1080; }

void NastavZobrazeniTerenu(tProjekt& aProjekt, tOkno* aOkno, Integer aCislo) {
  // The switches are saved with the drawing and with the terrain model.
  if (aCislo == 1079 || aCislo == 1080) {
    // Without an active terrain the 3D switch stays as it is.
    if (!DejAktTeren(aProjekt)) return;
    // Compared before the write, so that repeating the current state does not mark the project as
    // changed.
    if (aProjekt.Vykres->Teren3D != (aCislo == 1080)) aProjekt.SetZmeneno(true);
    aProjekt.Vykres->Teren3D = aCislo == 1080;
    if (aOkno) aOkno->VyvolejPrekresleni(coPozadi);
    return;
  }
  const tPrepinac* p = NajdiPrepinac(aCislo);
  tTerenZobrazit* z = ZobrazeniOkna(aProjekt, aOkno);
  if (!p || !z) return;
  // For the pair starting at 1060, command 1061 gives true and 1060 gives false.
  const Boolean zapnout = aCislo == p->Vypnout + 1;
  if (z->*(p->Priznak) != zapnout) aProjekt.SetZmeneno(true);
  z->*(p->Priznak) = zapnout;
  // Height colours and cut and fill never show together.
  if (zapnout && p->Priznak == &tTerenZobrazit::ZobrazitPrechody) z->ZobrazitVykopy = false;
  // Only switching on clears the partner; switching one off does not bring the other back.
  if (zapnout && p->Priznak == &tTerenZobrazit::ZobrazitVykopy) z->ZobrazitPrechody = false;
  // aOkno needs no check here: ZobrazeniOkna returns nullptr without a window, and that case has
  // already left.
  aOkno->VyvolejPrekresleni(p->OdCasti);
}

Boolean ZobrazeniTerenu(const tProjekt& aProjekt, const tOkno* aOkno, Integer aCislo) {
  // Either number of the pair asks for the same state, so 1079 also returns true while the terrain
  // is shown in 3D.
  if (aCislo == 1079 || aCislo == 1080) return aProjekt.Vykres->Teren3D;
  const tPrepinac* p = NajdiPrepinac(aCislo);
  const tTerenZobrazit* z = ZobrazeniOkna(aProjekt, aOkno);
  return p && z && z->*(p->Priznak);
}
