/*
 * Turns the parcels of an exchange document into plan elements, each placed at the parcel's
 * definition point converted to metres from the plot's GPS position. PrevodJtskDoPudorysu makes
 * the conversion function; ImportujParcely passes it to the parcels in turn and gathers the new
 * elements in one operation.
 */
#include "exchange/ImportRuian.h"

#include "elements/RuianParcela.h"
#include "elements/Vykres.h"
#include "exchange/CuzkVfr.h"
#include "exchange/SouradniceJtsk.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"

#include <optional>

tPrevodSouradnicZJtskNaLokalni PrevodJtskDoPudorysu(const tVykres& aVykres) {
  // The position is copied into the function, which therefore does not depend on the drawing
  // afterwards; a later change of the position needs a new function.
  const Double refSirka = aVykres.GpsPoziceSirka, refDelka = aVykres.GpsPoziceDelka;
  return [refSirka, refDelka](Double aVodorovne, Double aSvisle, Double& aX, Double& aY) {
    Double sirka = 0, delka = 0;
    if (!PrevedJtskNaWgs84(tBod{-aVodorovne, -aSvisle}, sirka, delka)) return false;
    PrevedGpsNaLokalniSouradnice(refSirka, refDelka, sirka, delka, aX, aY);
    return true;
  };
}

Boolean ImportujParcely(tProjekt& aProjekt, tOkno* aOkno, const tVfrDokument& aDokument) {
  const auto parcely = aDokument.Parcely();
  const tPrevodSouradnicZJtskNaLokalni prevod = PrevodJtskDoPudorysu(*aProjekt.Vykres);
  tVlastnenePrvky& pudorys = *aProjekt.VsechnyPrvky;
  // The parcels go into the plan whichever window asked; a print layout's window does
  // not hold the plan, so its step is kept with the plan.
  std::optional<tOperace> operace;
  if (aOkno && aOkno->Prvky() == &pudorys)
    operace.emplace(aProjekt, aOkno);
  else
    operace.emplace(aProjekt, pudorys);
  Boolean prijato = true;
  for (const auto& p : parcely) {
    p->PrevedNaLokalniSouradnice(prevod);
    auto prvek = std::make_unique<tRuianParcela>(&aProjekt);
    if (p->DefinicniBod) {
      const tBod bod{p->DefinicniBod->x, p->DefinicniBod->y};
      prvek->NactiZCuzkParcely(&bod);
    }
    tObjektTV* pridany = aProjekt.PridejPrvek(pudorys, std::move(prvek), true, prijato);
    if (!prijato) break;
    operace->Pridal(pridany);
  }
  // Reached after a refusal as well, so the elements added before it still form one step.
  operace->Potvrd();
  return prijato;
}
