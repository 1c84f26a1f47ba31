#include "project/UndoZaznamy.h"

#include "elements/ObjektTV.h"
#include "project/Prvky.h"

#include <algorithm>

tUndoZaznam::tUndoZaznam(tProjekt* aProjekt) : Projekt(aProjekt), PredOperaci(std::make_unique<tPrvky>(aProjekt)) {
  PoOperaci.Vlastnik = PredOperaci.get();
}

tUndoZaznam::~tUndoZaznam() { PredOperaci->FreeObjectsAndClear(); }

void tUndoZaznam::PoOperaciZKopii() {
  for (Integer i = 0; i < PredOperaci->GetCount(); ++i)
    if (const tObjektTV* p = PredOperaci->GetItem(i)) PoOperaci.Pridej(p->IdPrvku());
}

tUndoZaznamy::tUndoZaznamy(tProjekt* aProjekt, Integer aMaxPocet) : fProjekt(aProjekt), fMaxPocet(aMaxPocet) {}

void tUndoZaznamy::Pridej(const tPrvky* aPredOperaci, const tSeznamIDs* aPoOperaci, Boolean aDoplnitPoOperaci,
                          const tInfoOknaObj* aOkno) {
  OdstranZbytecne();
  UvolniMisto();
  auto zaznam = std::make_unique<tUndoZaznam>(fProjekt);
  if (aOkno) zaznam->InfoOknaObj.Assign(*aOkno);
  if (aPredOperaci) zaznam->PredOperaci->Assign(aPredOperaci);
  if (aPoOperaci) {
    zaznam->PoOperaci.Assign(aPoOperaci);
  } else if (aDoplnitPoOperaci && aPredOperaci) {
    zaznam->PoOperaciZKopii();
  }
  fZaznamy.push_back(std::move(zaznam));
  AktPozice = Count();
}

void tUndoZaznamy::DoplnPoOperaci(const tSeznamIDs* aPoOperaci, Boolean aDoplnitPoOperaci) {
  tUndoZaznam* z = Posledni();
  if (!z) return;
  z->PoOperaci.Assign(aPoOperaci);
  if (!aPoOperaci && aDoplnitPoOperaci) z->PoOperaciZKopii();
}

void tUndoZaznamy::DoplnPoOperaciZVyberu(const tPrvky* aSeznam, Integer aOd) {
  tUndoZaznam* z = Posledni();
  if (!z || !aSeznam) return;
  for (Integer i = std::max(aOd, 0); i < aSeznam->GetCount(); ++i)
    if (const tObjektTV* p = aSeznam->GetItem(i)) z->PoOperaci.Pridej(p->IdPrvku());
}

void tUndoZaznamy::DoplnPoOperaciPrvek(const tObjektTV* aPrvek) {
  if (tUndoZaznam* z = Posledni(); z && aPrvek) z->PoOperaci.Pridej(aPrvek->IdPrvku());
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
