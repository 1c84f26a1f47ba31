// The project's side of its view windows: numbering, finding and redraw requests. The
// forms themselves are made by the application's window factory.
#include "databanks/CislovaniRostlin.h"
#include "elements/Vykres.h"
#include "project/PrekresleniOkno.h"
#include "project/PripojeneDxf.h"
#include "project/PripojeneWms.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/RozhraniOkna.h"

#include <algorithm>
#include <vector>

// Returns the lowest number not in use, so the number of a closed window is given out again.
Integer tProjekt::VolneCisloOkna() const {
  // A window being made is already listed but has no number yet (0).
  std::vector<Cardinal> cisla;
  for (const iZobrazeniOkna* o : fOkna)
    if (const Cardinal c = o->CisloOkna(); c != 0) cisla.push_back(c);
  std::sort(cisla.begin(), cisla.end());
  Cardinal ocekavane = 1;
  // Walks the sorted numbers until the first gap: 1, 2, 4 stops at 4 and gives 3, while 1, 2, 3
  // runs through and gives 4. Without windows the result is 1.
  for (const Cardinal c : cisla) {
    if (c != ocekavane) break;
    ++ocekavane;
  }
  return static_cast<Integer>(ocekavane);
}

void tProjekt::VytvorNoveOkno_Pudorys() {
  tTovarnaOkenProjektu* tovarna = TovarnaOkenProjektu();
  if (!tovarna) return;
  // Another view of the same drawing changes nothing the user would want to save.
  tovarna->VytvorOknoPudorysu(*this);
}

// The first plan window in the order of fOkna, or null when none is open.
iZobrazeniOkna* tProjekt::DejOknoSPudorysem() const {
  for (iZobrazeniOkna* o : fOkna) {
    const tOkno* stav = DejStavOkna(o);
    if (stav && stav->TypOkna() == toPudorys) return o;
  }
  return nullptr;
}

// aRT is only compared by address, never dereferenced. Without a window showing that layout
// nothing happens.
void tProjekt::PrepniDoOkna_RT(const TObject* aRT) {
  for (iZobrazeniOkna* o : fOkna) {
    const tInfoOknaObj* info = o->InfoOkna();
    if (info && info->TypOkna() == toRozvrzeniTisku && info->fRozvrzeniTisku_RT == aRT) {
      o->ZobrazNaPopredi();
      return;
    }
  }
}

void tProjekt::VyvolejPrekresleniVsech(tCastiObrazu aOdCasti) {
  for (iZobrazeniOkna* o : fOkna)
    if (tOkno* stav = DejStavOkna(o)) stav->VyvolejPrekresleni(aOdCasti);
}

void tProjekt::ZobrazeniSrafovaniPrepni() {
  // Any negative value becomes 0, and 0 or more becomes -1.
  Vykres->ZobrazeneSrafovaniXXX = Vykres->ZobrazeneSrafovaniXXX < 0 ? 0 : -1;
  SetZmeneno(true);
  PrekresliVsechny(false);
}

void tProjekt::ZobrazeniBezpecnostnichZonPrepni() {
  PrepniUlozenouVolbu(Vykres->ZobrazitBezpecnostniZony);
  PrekresliVsechny(false);
}

void tProjekt::ZobrazeniDxfPrepni() {
  if (PripojeneDXF) {
    PripojeneDXF->NastavPovolitZobrazeni(!PripojeneDXF->PovolitZobrazeni());
    SetZmeneno(true);
  }
  PrekresliVsechny(false);
}

void tProjekt::ZobrazeniWmsPrepni() {
  // Without underlays there is nothing to switch, so the project is not marked as changed.
  if (!PripojeneWms || PripojeneWms->PocetPodkladu() == 0) return;
  PripojeneWms->NastavZobrazitPodklady(!PripojeneWms->ZobrazitPodklady());
  SetZmeneno(true);
  PrekresliVsechny(false);
}

void tProjekt::ZobrazeniCiselRostlinPrepni() {
  PrepniUlozenouVolbu(Cislovani->PovolitZobrazeni);
  // Reads the option after the switch: the numbers are recounted only when the labels have just
  // been turned on, so that they match the present plan when drawn.
  if (Cislovani->PovolitZobrazeni) {
    PrepocitejCislaRostlin();
    AktualizovatSeznamRostlin();
  }
  PrekresliVsechny(false);
}
