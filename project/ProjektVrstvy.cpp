// The layer commands of the project: adding and removing a layer with its elements.
#include "project/Projekt.h"

#include "elements/ObjektTV.h"
#include "project/Operace.h"
#include "project/VlastnenePrvky.h"
#include "project/RozvrzeniVrstvy.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"

#include <optional>
#include <vector>

void tProjekt::Delete(tPrvky& v) {
  // v may be the selection itself, so work from a copy of its pointers.
  std::vector<tObjektTV*> prvky;
  for (Integer i = 0; i < v.GetCount(); ++i)
    if (v.GetItem(i)) prvky.push_back(v.GetItem(i));
  if (prvky.empty()) return;
  v.Clear();
  tPrvky mazane(VsechnyPrvky.get());
  for (tObjektTV* p : prvky) mazane.Add(p, false);
  Vyber->RemoveItemsInList(&mazane);
  // Only what the plan held is freed, so no other list is left pointing at it.
  VsechnyPrvky->OdstranVsechny(mazane);
  SetZmeneno(true);
}

Integer tProjekt::PridejVrstvu(std::unique_ptr<tVrstvaObj> aVrstva, Integer aKopieZ) {
  // One step, the layer and the copies of its elements; inside a command that takes the
  // project's state into its own step (a layer added in the layer dialog of Ctrl+W), part
  // of that one.
  tOperace* vnejsi = VsechnyPrvky->OtevrenaOperace;
  if (vnejsi && !vnejsi->SbiraStavProjektu()) vnejsi = nullptr;
  std::optional<tOperace> vlastni;
  if (!vnejsi) vlastni.emplace(*this, nullptr);
  tOperace& operace = vnejsi ? *vnejsi : *vlastni;
  operace.MeniStavProjektu();
  const Integer cislo = Vrstvy->Add(std::move(aVrstva));
  if (aKopieZ >= 0) {
    const Integer pocet = VsechnyPrvky->GetCount();
    try {
      DuplikovatPrvkyVeVrstve(*VsechnyPrvky, aKopieZ, cislo);
    } catch (...) {
      for (Integer i = pocet; i < VsechnyPrvky->GetCount(); ++i) operace.Pridal(VsechnyPrvky->GetItem(i));
      Vrstvy->Delete(cislo);
      throw;
    }
    for (Integer i = pocet; i < VsechnyPrvky->GetCount(); ++i) operace.Pridal(VsechnyPrvky->GetItem(i));
  }
  if (vlastni) vlastni->Potvrd();
  SetZmeneno(true);
  return cislo;
}

Boolean tProjekt::OdstranVrstvu(Integer aCislo, Integer aNahraditCim) {
  tPrvky& prvky = *VsechnyPrvky;
  tPrvky& rozvrzeni = *Rozvrzeni;
  {
    tOperace operace(*this, nullptr);
    tVyber veVrstve(&prvky);
    prvky.DejPrvkyVeVrstve(aCislo, veVrstve);
    if (aNahraditCim >= 0) {
      operace.Meni(veVrstve);
      prvky.NahradVrstvu(aCislo, aNahraditCim);
      rozvrzeni.NahradVrstvu(aCislo, aNahraditCim);
    } else {
      operace.Rusi(veVrstve);
      Delete(veVrstve);
    }
    operace.PotvrdBezKrokuZpet();
  }
  // Undo steps refer to layers by number, so none may reach across the removal.
  VymazUndoRedo();
  OdstranVrstvuZRozvrzeni(rozvrzeni, aCislo);
  const Integer puvodniPocet = Vrstvy->Count();
  Vrstvy->Delete(aCislo);
  for (Integer i = aCislo + 1; i < puvodniPocet; ++i) {
    prvky.NahradVrstvu(i, i - 1);
    rozvrzeni.NahradVrstvu(i, i - 1);
  }
  SetZmeneno(true);
  if (PracovniVrstva == aCislo) {
    PracovniVrstva = -1;
    return true;
  }
  if (PracovniVrstva > aCislo) --PracovniVrstva;
  return false;
}
