// Commands that move, turn, resize and reshape the whole selection by values the user
// gave, and that change its angle and the direction of its hatching. Each is one undo
// step; a command that finds nothing to change stores none and marks nothing.
#include "project/Projekt.h"

#include "core/Uhly.h"
#include "core/Zpravy.h"
#include "elements/KodyPrvku.h"
#include "elements/Lomenice.h"
#include "elements/ObjektTV.h"
#include "elements/PrvekPudorysu.h"
#include "elements/SrafovaniVPudorysu.h"
#include "project/Operace.h"
#include "project/PravidelnyTvar.h"
#include "project/PrekresleniOkno.h"
#include "project/PripojeneDxf.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/Vyber.h"

#include <cmath>
#include <vector>

namespace {

// No window counts as not 3D, so the commands that refuse 3D windows still run without one.
Boolean Ve3D(const tOkno* aOkno) {
  return aOkno && (aOkno->TypOkna() == toAxonometrie || aOkno->TypOkna() == toPerspektiva);
}

// Ends a command that changed the selection: one undo step, the project changed, the
// window redrawn from aOdCasti and the status refreshed.
void Dokonci(tProjekt& pr, tOperace& aOperace, tOkno* aOkno, tCastiObrazu aOdCasti = coPrvkyVybrane) {
  // The caller must have told aOperace what it changes before the first change. Without a window
  // the step is still stored, only nothing is redrawn.
  aOperace.Potvrd();
  pr.SetZmeneno(true);
  if (aOkno) aOkno->VyvolejPrekresleni(aOdCasti);
  HlavniOkno().ObnovStatus(&pr, aOkno);
}

}  // namespace

void tProjekt::PosunPrvku(tOkno* aOkno, Double dx, Double dy, Boolean aPosunoutDxf) {
  if (Vyber->GetCount() == 0) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  const std::vector<tObjektTV*> vybrane = Vyber->DejPrvky();
  for (tObjektTV* p : vybrane) p->Move(p->GetX() + dx, p->GetY() + dy);
  // A second pass, so an element that reacts to the notice finds the whole selection already in
  // its new place.
  for (tObjektTV* p : vybrane) p->Changed(chPresun, 0, 0);
  if (aPosunoutDxf && PripojeneDXF) PripojeneDXF->Posun(dx, dy);
  Dokonci(*this, operace, aOkno, coPozadi);
}

void tProjekt::OtoceniPrvku(tOkno* aOkno, Double aUhelStupnu, Double aStredX, Double aStredY) {
  if (Vyber->GetCount() == 0) return;
  // XXRotate gets radians: 90 degrees become about 1.5708.
  const Double uhel = aUhelStupnu * M_PI / 180;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  const std::vector<tObjektTV*> vybrane = Vyber->DejPrvky();
  // An attached map keeps its place: it lies where its picture says.
  for (tObjektTV* p : vybrane)
    if (p->WhoAmI(nullptr, nullptr) != kpPripojenaMapa) p->XXRotate(aStredX, aStredY, uhel, false);
  // No test of the kind here: an attached map was not turned but still gets the notice.
  for (tObjektTV* p : vybrane) p->Changed(chRotace, 0, 0);
  Dokonci(*this, operace, aOkno);
}

// Takes a ratio and passes it on unchanged, while the similarly named ZmenVelikostPrvku takes a
// percentage.
void tProjekt::ZmenaVelikostiPrvku(tOkno* aOkno, Double aKoeficient, Boolean aZmenitDxf) {
  if (Vyber->GetCount() == 0) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  const std::vector<tObjektTV*> vybrane = Vyber->DejPrvky();
  for (tObjektTV* p : vybrane) p->ZmenVelikost(aKoeficient, true);
  for (tObjektTV* p : vybrane) p->Changed(chPresun, 0, 0);
  // The drawings lie under the elements: they are drawn again from the background up.
  if (aZmenitDxf && PripojeneDXF) PripojeneDXF->ZmenMeritko(aKoeficient);
  Dokonci(*this, operace, aOkno, aZmenitDxf ? coPozadi : coPrvkyVybrane);
}

// Resizes only tPrvekPudorysu elements; 150 percent becomes the factor 1.5. Exactly 100 changes
// nothing, so it returns before an operation is opened.
void tProjekt::ZmenVelikostPrvku(tOkno* aOkno, Double aProcent) {
  if (Ve3D(aOkno) || Vyber->GetCount() == 0 || aProcent == 100) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  for (tObjektTV* p : Vyber->DejPrvky()) {
    if (!dynamic_cast<tPrvekPudorysu*>(p)) continue;
    p->Changed(chZacinaMenit, 0, 0);
    p->ZmenVelikost(aProcent / 100, false);
    p->Changed(chPresunBodu, 0, 0);
  }
  Dokonci(*this, operace, aOkno);
}

void tProjekt::MnohoUhelnik(tOkno* aOkno, const tPravidelnyTvar& aTvar) {
  if (Vyber->GetCount() == 0) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  Boolean zmenil = false;
  for (tObjektTV* prvek : Vyber->DejPrvky()) {
    auto* p = dynamic_cast<tLomenice*>(prvek);
    if (!p) continue;
    p->Changed(chZacinaMenit, 0, 0);
    Integer typ = -1;
    // The index advances only past a line that is kept, because after a removal the next line
    // takes the same index.
    for (SmallInt c = 0; c < p->DejPocetCar();) {
      const Integer t = p->DejTypCary(c);
      const Boolean zavrena = t & tcUzavrena;
      // A line is removed only if the shape has vertices for its kind, so the list chosen later
      // from typ is never empty.
      const Boolean maNahradu = zavrena ? aTvar.MaUzavreny && !aTvar.Uzavreny.empty() : !aTvar.Otevreny.empty();
      if ((t & 0x3000) == 0x3000 && maNahradu) {
        if (typ < 0) typ = t;
        p->OdstranCaru(c, true);
      } else {
        ++c;
      }
    }
    if (typ < 0) continue;
    const std::vector<tVrchol>& nove = (typ & tcUzavrena) ? aTvar.Uzavreny : aTvar.Otevreny;
    p->VytvorCaru(static_cast<Integer>(nove.size()), nove.data(), typ);
    // A negative Otoceni leaves the element's angle alone; zero is a real angle and is set.
    if (aTvar.Otoceni >= 0) p->SetU(aTvar.Otoceni * M_PI / 180);
    p->Changed(chZmenaBodu, 0, 0);
    zmenil = true;
  }
  if (zmenil) Dokonci(*this, operace, aOkno);
}

// Sets the same absolute angle on each element. It goes to SetU as it is, so it must be in
// radians, as MnohoUhelnik converts its degrees for that call.
void tProjekt::EditUhel(tOkno* aOkno, Double aUhel) {
  if (Vyber->GetCount() == 0) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  for (tObjektTV* p : Vyber->DejPrvky()) {
    p->SetU(aUhel);
    p->Changed(chRotace, 0, 0);
  }
  Dokonci(*this, operace, aOkno);
}

Boolean tProjekt::MaVyberSrafovani() const { return Vyber->PocetSeSrafovanim() > 0; }

void tProjekt::OtocSrafy(tOkno* aOkno, Double aZmenaUhluSraf) {
  if (Ve3D(aOkno) || !MaVyberSrafovani()) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  for (tObjektTV* p : Vyber->DejPrvky()) {
    tSrafovaniVPudoryseObj* s = p->DejSrafovani();
    if (!s) continue;
    // Reduced as the stored angles always were: in single-precision steps of 360.
    const Double a = s->UhelSrafDeg + aZmenaUhluSraf;
    // Stored 350 plus 20 gives 370, one whole turn is taken off and 10 remains. Truncation goes
    // towards zero, so 10 minus 30 stays at -20 and needs the next line to become 340.
    Double novy = a - std::trunc(a * Single(1.0 / 360)) * Single(360);
    if (novy < 0) novy += Single(360);
    s->UhelSrafDeg = novy;
    p->Changed(chVlastnosti, 0, 0);
  }
  Dokonci(*this, operace, aOkno);
}

// The element of the active vertex goes before the first selected one. If it has no hatching the
// result is null, with no second try on the selection.
tObjektTV* tProjekt::PrvekProSrafy() const {
  tObjektTV* p = BodPrvek ? BodPrvek : (Vyber->GetCount() > 0 ? Vyber->GetItem(0) : nullptr);
  return p && p->DejSrafovani() ? p : nullptr;
}

// Gathers candidate angles, the edges at the active vertex and then 90 and 0 degrees, and takes
// the one nearest to the present angle. Without an active vertex, 30 degrees becomes 0, the next
// call gives 90 and the one after that 0 again.
void tProjekt::ZmenOtoceniSraf(tOkno* aOkno) {
  tObjektTV* p = PrvekProSrafy();
  if (!p) return;
  std::vector<Double> kandidati;
  const auto pridej = [&](Double u) {
    for (Double k : kandidati)
      if (std::fabs(k - u) < 0.000000001) return;
    kandidati.push_back(u);
  };
  if (p == BodPrvek && BodCara >= 0 && BodCara < p->DejPocetCar()) {
    const Integer n = p->DejPocetBodu(BodCara);
    const Integer k = BodBod;
    const Boolean uzavrena = p->DejTypCary(BodCara) & tcUzavrena;
    // Neighbours wrap round only on a closed line: vertex 0 of 4 has 3 and 1. At the end of an
    // open line -1 means no neighbour and is skipped below.
    const Integer predchozi = k > 0 ? k - 1 : (uzavrena ? n - 1 : -1);
    const Integer dalsi = k + 1 < n ? k + 1 : (uzavrena ? 0 : -1);
    const tBod a = p->DejAbsBodCary(BodCara, k);
    for (const Integer j : {predchozi, dalsi}) {
      if (j < 0 || j == k) continue;
      const tBod b = p->DejAbsBodCary(BodCara, j);
      pridej(UhelVektoru(b.xx - a.xx, b.yy - a.yy));
    }
  }
  pridej(M_PI / 2);
  pridej(0);
  tSrafovaniVPudoryseObj& s = *p->DejSrafovani();
  const Double ted = s.UhelSrafDeg * M_PI / 180;
  size_t nejblizsi = 0;
  for (size_t i = 1; i < kandidati.size(); ++i)
    if (std::fabs(kandidati[i] - ted) < std::fabs(kandidati[nejblizsi] - ted)) nejblizsi = i;
  // Already at the nearest candidate, so the next in the list is taken. Candidates closer than the
  // larger tolerance in pridej were merged, so this one really differs.
  if (std::fabs(kandidati[nejblizsi] - ted) < 0.0000000001) nejblizsi = (nejblizsi + 1) % kandidati.size();
  tOperace operace(*this, aOkno);
  operace.Meni(p);
  s.UhelSrafDeg = kandidati[nejblizsi] * 180 / M_PI;
  p->Changed(chVlastnosti, 0, 0);
  Dokonci(*this, operace, aOkno);
}

// Only for a single element, since an absolute position would put several on the same spot.
void tProjekt::PresunPrvekNa(tOkno* aOkno, Double x, Double y) {
  if (Vyber->GetCount() != 1) return;
  tObjektTV* p = Vyber->GetItem(0);
  tOperace operace(*this, aOkno);
  operace.Meni(p);
  p->Move(x, y);
  p->Changed(chPresun, 0, 0);
  Dokonci(*this, operace, aOkno);
}
