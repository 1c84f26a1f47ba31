/*
 * Runs the two numbering commands, each within a tOperace opened before the numbering is edited.
 * The redraw and the changed flag come only after PotvrdZmenu has returned true.
 */
#include "app/PrikazyCislovani.h"

#include "app/MainForm.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/CislaRostlinVlastni.h"
#include "editors/CislovaniRostlinForm.h"
#include "elements/CislaRostlin.h"
#include "elements/ObjektTV.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/Vyber.h"
#include "widgets/CekaciKurzor.h"

#include <algorithm>

namespace {

// The last selected element stands for the whole selection; an empty one gives -1, which the
// callers read as no plant.
SmallInt RostlinaPoslednihoVybraneho(const tProjekt& aProjekt) {
  const Integer n = aProjekt.Vyber->GetCount();
  tObjektTV* p = n > 0 ? aProjekt.Vyber->GetItem(n - 1) : nullptr;
  return p ? static_cast<SmallInt>(p->DejRostlinu()) : SmallInt(-1);
}

}  // namespace

Boolean MaPosledniVybranyRostlinu(const tProjekt& aProjekt) { return RostlinaPoslednihoVybraneho(aProjekt) >= 0; }

void PrvekRucneZadatCislo(tProjekt& aProjekt, tOkno* aOkno) {
  if (!aOkno) return;
  const SmallInt rost = RostlinaPoslednihoVybraneho(aProjekt);
  if (rost < 0) return;
  tOperace operace(aProjekt, aOkno);
  operace.MeniStavProjektu();
  // The call is handed the project's own list of numbers, so the operation must already be open
  // here.
  if (!RucniPridaniNovePolozky(aProjekt, *aProjekt.CislaVlastni, rost, TMainForm::Instance())) return;
  tCislovaniRostlin& c = *aProjekt.Cislovani;
  // The start is raised, never lowered: with 12 as the highest own number, 5 becomes 13 but 20
  // stays 20.
  c.CislovatOd = std::max(c.CislovatOd, aProjekt.CislaVlastni->DejNejvyssiCislo() + 1);
  c.VlastniCislovani = true;
  if (!operace.PotvrdZmenu()) return;
  aProjekt.PrepocitejCislaRostlin();
  aProjekt.PrekresliVsechny(false);
  // The own numbers and the settings are saved with the project.
  aProjekt.SetZmeneno(true);
}

void NastavCislovani(tProjekt& aProjekt, tOkno* aOkno) {
  const tCekaciKurzor kurzor;
  // The dialog shows the current assignment: the plan may have changed since the last
  // numbering.
  aProjekt.PrepocitejCislaRostlin();
  tOperace operace(aProjekt, aOkno);
  operace.MeniStavProjektu();
  TCislovaniRostlinForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt);
  // After Cancel the short circuit skips PotvrdZmenu altogether.
  if (dialog.ShowModal() != mrOk || !operace.PotvrdZmenu()) return;
  aProjekt.PrekresliVsechny(true);
  aProjekt.SetZmeneno(true);
}
