// The project's element operations that the layer commands use.
#include "project/Projekt.h"

#include "elements/ObjektTV.h"
#include "project/Prvky.h"
#include "project/Vyber.h"

#include <vector>

void tProjekt::Delete(tPrvky& v) {
  // v may be the selection itself, so work from a copy of its pointers.
  std::vector<tObjektTV*> prvky;
  for (Integer i = 0; i < v.GetCount(); ++i)
    if (v.GetItem(i)) prvky.push_back(v.GetItem(i));
  if (prvky.empty()) return;
  v.Clear();
  for (tObjektTV* p : prvky) {
    Vyber->Remove(p);
    // Only what the plan held is freed, so no other list is left pointing at it.
    if (VsechnyPrvky->Remove(p) >= 0) delete p;
  }
  SetZmeneno(true);
}

void tProjekt::DuplikovatPrvkyVeVrstve(tPrvky& aPrvky, Integer aPuvodniVrstva, Integer aNovaVrstva) {
  std::vector<tObjektTV*> zdroje;
  for (Integer i = 0; i < aPrvky.GetCount(); ++i) {
    tObjektTV* p = aPrvky.GetItem(i);
    if (p && p->Vrstva == aPuvodniVrstva && !p->OchranaProtiKopirovani()) zdroje.push_back(p);
  }
  if (zdroje.empty()) return;
  for (tObjektTV* p : zdroje) {
    std::unique_ptr<tObjektTV> kopie = p->Klonuj();
    kopie->Sel = false;
    kopie->Vrstva = static_cast<SmallInt>(aNovaVrstva);
    kopie->SetIdPrvku(aPrvky.DejVolneIdPrvku());
    aPrvky.Add(kopie.release(), true);
  }
  SetZmeneno(true);
}

