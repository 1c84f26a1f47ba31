// A text label beside each selected element.
#include "project/Projekt.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "elements/VolnyText.h"
#include "platform/Vyjimky.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <algorithm>
#include <limits>

namespace {

// Above and left of the position for elements without vertex lines (and for those whose
// position is their snap point), else over the envelope of every vertex.
void UmistiText(tVolnyText& aText, const tObjektTV& aPrvek) {
  const Integer param = aPrvek.Param();
  // For a position of (10, 20) the text is set at (9, 21) with a limit of 2 by 2.
  if (!(param & prmEditovatelneCary) || (param & prmBodVlozeni)) {
    aText.SetX(aPrvek.GetX() - 1);
    aText.SetY(aPrvek.GetY() + 1);
    aText.MaxSirka = 2;
    aText.MaxVyska = 2;
    return;
  }
  // The limits start inside out, so the first vertex replaces all four. If there is no vertex, x0
  // stays above x1, and the test after the loops turns the envelope into a zero-sized one at the
  // element's position.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (SmallInt c = 0; c < aPrvek.DejPocetCar(); ++c)
    for (Integer i = 0; i < aPrvek.DejPocetBodu(c); ++i) {
      const tBod b = aPrvek.DejAbsBodCary(c, i);
      x0 = std::min(x0, static_cast<float>(b.xx));
      x1 = std::max(x1, static_cast<float>(b.xx));
      y0 = std::min(y0, static_cast<float>(b.yy));
      y1 = std::max(y1, static_cast<float>(b.yy));
    }
  if (x0 > x1) {
    x0 = x1 = static_cast<float>(aPrvek.GetX());
    y0 = y1 = static_cast<float>(aPrvek.GetY());
  }
  aText.SetX(x0);
  aText.SetY(y1);
  aText.MaxSirka = static_cast<Double>(x1) - x0;
  aText.MaxVyska = static_cast<Double>(y1) - y0;
}

}  // namespace

void tProjekt::PridejTextKPrvkum(tOkno* aOkno, const QString& aText, Double aVelikost) {
  if (aText.isEmpty()) return;
  const Double velikost = aVelikost > 0.1 ? aVelikost : 0.1;
  tVlastnenePrvky& seznam = aOkno && aOkno->Prvky() ? *aOkno->Prvky() : static_cast<tVlastnenePrvky&>(*VsechnyPrvky);
  // The selection is copied before Deselect empties it; the loop then selects the new labels
  // without disturbing the list it walks.
  const std::vector<tObjektTV*> prvky = Vyber->DejPrvky();
  if (prvky.empty()) return;
  Deselect(aOkno);
  tOperace operace(*this, aOkno);
  for (const tObjektTV* p : prvky) {
    std::unique_ptr<tObjektTV> novy = VytvorPrvekDleKodu(kpVolnyText, this);
    auto* text = dynamic_cast<tVolnyText*>(novy.get());
    // Leaving here skips Potvrd, so the operation is never confirmed with a label missing.
    if (!text) throw EAbort();
    text->Text = aText;
    text->Velikost = velikost;
    text->ZarovnaniX = 1;
    text->ZarovnaniY = 2;
    text->Ramecek = false;
    text->RamecekTesneKolemTextu = true;
    text->Vynaseci = false;
    UmistiText(*text, *p);
    Boolean ok = false;
    // Ownership passes to the list with this call, so from here on the label is reached through
    // pridany. The operation notes each one, and Potvrd closes them together as one operation.
    tObjektTV* pridany = PridejPrvek(seznam, std::move(novy), true, ok);
    operace.Pridal(pridany);
    Select(pridany, aOkno, true);
  }
  operace.Potvrd();
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
  SetZmeneno(true);
  EndOp();
}
