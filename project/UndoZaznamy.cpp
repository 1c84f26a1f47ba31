#include "project/UndoZaznamy.h"

#include "elements/ObjektTV.h"
#include "project/VlastnenePrvky.h"

#include <algorithm>

tUndoZaznam::tUndoZaznam(tProjekt* aProjekt) : Projekt(aProjekt), PredOperaci(std::make_unique<tVlastnenePrvky>(aProjekt)) {
  PoOperaci.Vlastnik = PredOperaci.get();
}

tUndoZaznam::~tUndoZaznam() = default;

void tUndoZaznam::PoOperaciZKopii() {
  for (Integer i = 0; i < PredOperaci->GetCount(); ++i)
    if (const tObjektTV* p = PredOperaci->GetItem(i)) PoOperaci.Pridej(p->IdPrvku());
}

tUndoZaznamy::tUndoZaznamy(tProjekt* aProjekt, Integer aMaxPocet) : fProjekt(aProjekt), fMaxPocet(aMaxPocet) {}

void tUndoZaznamy::Pridej(const tPrvky* aPredOperaci, const tSeznamIDs* aPoOperaci, Boolean aDoplnitPoOperaci,
                          const tInfoOknaObj* aOkno) {
  auto zaznam = std::make_unique<tUndoZaznam>(fProjekt);
  if (aOkno) zaznam->InfoOknaObj.Assign(*aOkno);
  if (aPredOperaci) zaznam->PredOperaci->Zkopiruj(*aPredOperaci);
  if (aPoOperaci) {
    zaznam->PoOperaci.Assign(aPoOperaci);
  } else if (aDoplnitPoOperaci && aPredOperaci) {
    zaznam->PoOperaciZKopii();
  }
  Pridej(std::move(zaznam));
}

void tUndoZaznamy::Pridej(std::unique_ptr<tUndoZaznam> aZaznam) {
  OdstranZbytecne();
  UvolniMisto();
  fZaznamy.push_back(std::move(aZaznam));
  AktPozice = Count();
}

void tUndoZaznamy::Odstran() {
  if (fZaznamy.empty()) return;
  fZaznamy.pop_back();
  AktPozice = std::min(AktPozice, Count());
}

void tUndoZaznamy::OdstranZbytecne() {
  while (Count() > AktPozice) fZaznamy.pop_back();
}

void tUndoZaznamy::UvolniMisto() {
  if (fZaznamy.empty() || Count() < fMaxPocet) return;
  fZaznamy.erase(fZaznamy.begin());
  if (AktPozice > 0) --AktPozice;
}

void tUndoZaznamy::VymazUndoRedo() {
  fZaznamy.clear();
  AktPozice = 0;
}

tObjektTV* PrvekPolohy(const tPrvky& aSeznam, const tPolohaPrvku& aPoloha) {
  tObjektTV* p = aPoloha.Index >= 0 && aPoloha.Index < aSeznam.GetCount() ? aSeznam.GetItem(aPoloha.Index) : nullptr;
  return p && p->IdPrvku() == aPoloha.Id ? p : aSeznam.NajdiPrvek(aPoloha.Id);
}

void PostavNaPolohu(tObjektTV& aPrvek, const tPolohaPrvku& aPoloha) {
  const tObjektTV::tZnamaPlocha plocha = aPrvek.ZnamaPlocha();
  aPrvek.Move(aPoloha.X, aPoloha.Y);
  aPrvek.SetU(aPoloha.U);
  aPrvek.Changed(chPresunBodu, 0, 0);
  aPrvek.ObnovZnamouPlochu(plocha);
}
