#include "project/UndoZaznamy.h"

#include "elements/ObjektTV.h"
#include "project/Prvky.h"

#include <algorithm>

tUndoZaznam::tUndoZaznam(tProjekt* aProjekt) : Projekt(aProjekt), PredOperaci(std::make_unique<tPrvky>(aProjekt)) {
  PoOperaci.Vlastnik = PredOperaci.get();
}

tUndoZaznam::~tUndoZaznam() { PredOperaci->FreeObjectsAndClear(); }

tUndoZaznamy::tUndoZaznamy(tProjekt* aProjekt, Integer aMaxPocet) : fProjekt(aProjekt), fMaxPocet(aMaxPocet) {}

void tUndoZaznamy::Pridej(const tPrvky* aPredOperaci, const tSeznamIDs* aPoOperaci, Boolean aDoplnitPoOperaci) {
  OdstranZbytecne();
  UvolniMisto();
  auto zaznam = std::make_unique<tUndoZaznam>(fProjekt);
  if (aPredOperaci) zaznam->PredOperaci->Assign(aPredOperaci);
  if (aPoOperaci) {
    zaznam->PoOperaci.Assign(aPoOperaci);
  } else if (aDoplnitPoOperaci && aPredOperaci) {
    for (Integer i = 0; i < zaznam->PredOperaci->GetCount(); ++i)
      zaznam->PoOperaci.Pridej(zaznam->PredOperaci->GetItem(i)->IdPrvku());
  }
  fZaznamy.push_back(std::move(zaznam));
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
