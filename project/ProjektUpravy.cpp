// Editing commands on the active vertex and on the selection: vertices, direction,
// flips, default shape, drawing order, alignment and deletion.
#include "project/Projekt.h"

#include "core/Zpravy.h"
#include "elements/EditorPrvku.h"
#include "elements/Lomenice.h"
#include "elements/ObjektTV.h"
#include "elements/PrvekPudorysu.h"
#include "elements/TovarnaPrvku.h"
#include "elements/ZmenyPrvku.h"
#include "project/NastaveniProjektu.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace {

// Falls back to the plan's own list when there is no window or the window has none, so callers get
// a list either way.
tVlastnenePrvky& SeznamOkna(tProjekt& p, tOkno* aOkno) {
  return aOkno && aOkno->Prvky() ? *aOkno->Prvky() : static_cast<tVlastnenePrvky&>(*p.VsechnyPrvky);
}

void Prekresli(tOkno* aOkno, tCastiObrazu aOdCasti = coPrvkyVybrane) {
  if (aOkno) aOkno->VyvolejPrekresleni(aOdCasti);
}

// The line index is tested first because DejPocetBodu is asked about that line. Both upper limits
// are exclusive: a line of 4 vertices accepts 0 to 3.
Boolean PlatnyBod(const tObjektTV& p, SmallInt aCara, Integer aBod) {
  return aCara >= 0 && aCara < p.DejPocetCar() && aBod >= 0 && aBod < p.DejPocetBodu(aCara);
}

}  // namespace

// A negative aNovyTyp, as VYMAZBOD passes, asks only whether the active vertex can be edited.
// Otherwise the line must also permit the new type and the vertex must not have it already, so
// ZmenBod stores no step for nothing.
Boolean tProjekt::LzeZmenitAktivniBod(Integer aNovyTyp) const {
  const tObjektTV* p = BodPrvek;
  if (!p || !(p->Param() & prmEditovatelneCary) || !PlatnyBod(*p, BodCara, BodBod)) return false;
  if (aNovyTyp < 0) return true;
  // Type 1 needs mask 2 in the line's type, the other types need mask 1. Asking for type 1 on a
  // line with only mask 1 gives 1 & 2 = 0 and is refused.
  const Integer povoleno = aNovyTyp == 1 ? 2 : 1;
  return (p->DejTypCary(BodCara) & povoleno) && p->DejBodCary(BodCara, BodBod).v.zp != aNovyTyp;
}

// OdstranBod reports through novaCara and novyBod which vertex takes over as the active one; if
// novaCara stays negative, none is activated afterwards.
void tProjekt::VYMAZBOD(tOkno* aOkno) {
  tObjektTV* p = BodPrvek;
  if (!LzeZmenitAktivniBod(-1)) return;
  tOperace operace(*this, aOkno);
  operace.Meni(p);
  const SmallInt cara = BodCara;
  const Integer bod = BodBod;
  // Deactivated while the index still names this vertex; after OdstranBod it could belong to
  // another one or to none.
  p->AktivujBod(cara, bod, this, false);
  SmallInt novaCara = -1;
  Integer novyBod = 0;
  p->OdstranBod(cara, bod, novaCara, novyBod);
  p->Changed(chPresunBodu, 0, 0);
  if (novaCara >= 0) p->AktivujBod(novaCara, novyBod, this, true);
  operace.Potvrd();
  Prekresli(aOkno);
  HlavniOkno().ObnovStatus(this, aOkno);
}

void tProjekt::ZmenBod(tOkno* aOkno, Byte aNovyTyp) {
  if (!LzeZmenitAktivniBod(aNovyTyp)) return;
  tObjektTV* p = BodPrvek;
  tOperace operace(*this, aOkno);
  operace.Meni(p);
  tVrchol v = p->DejBodCary(BodCara, BodBod).v;
  v.zp = aNovyTyp;
  p->ZmenBodCary(BodCara, BodBod, {}, v);
  p->Changed(chZmenaBodu, 0, 0);
  operace.Potvrd();
  Prekresli(aOkno);
  HlavniOkno().ObnovStatus(this, aOkno);
}

// Does for the whole selection what ZmenBod does for one vertex, but passes over what does not
// fit: elements without editable lines, lines that do not permit the type and vertices that have
// it already.
void tProjekt::ZmenBody(tOkno* aOkno, Byte aNovyTyp) {
  if (Vyber->GetCount() == 0) return;
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  const Integer povoleno = aNovyTyp == 1 ? 2 : 1;
  try {
    for (tObjektTV* p : Vyber->DejPrvky()) {
      if (!dynamic_cast<tPrvekPudorysu*>(p) || !(p->Param() & prmEditovatelneCary)) continue;
      for (SmallInt c = 0; c < p->DejPocetCar(); ++c) {
        if (!(p->DejTypCary(c) & povoleno)) continue;
        for (Integer b = 0; b < p->DejPocetBodu(c); ++b) {
          tVrchol v = p->DejBodCary(c, b).v;
          if (v.zp == aNovyTyp) continue;
          v.zp = aNovyTyp;
          p->ZmenBodCary(c, b, {}, v);
        }
      }
      p->Changed(chZmenaBodu, 0, 0);
    }
    operace.Potvrd();
  } catch (...) {
    // Some elements may have been changed before the exception, so the window and status are
    // refreshed here too before the caller gets it.
    Prekresli(aOkno);
    HlavniOkno().ObnovStatus(this, aOkno);
    throw;
  }
  Prekresli(aOkno);
  HlavniOkno().ObnovStatus(this, aOkno);
}

// Splits an open polyline at the active vertex, which is dropped. The original keeps the vertices
// before it, and a clone added to the window's list gets those after it. With 7 vertices and
// vertex 3 active, the original keeps 0 to 2 and the clone gets 4 to 6.
void tProjekt::RozdeleniPrvku(tOkno* aOkno) {
  auto* p = dynamic_cast<tLomenice*>(BodPrvek);
  if (!p || !(p->Param() & prmEditovatelneCary) || p->DejPocetCar() != 1 || BodCara != 0) return;
  const Integer typ = p->DejTypCary(0);
  const Integer k = BodBod;
  const Integer n = p->DejPocetBodu(0);
  // Both halves need at least 2 vertices: k in front and n - k - 1 behind. With n = 5 only k = 2
  // passes, giving 2 and 2.
  if ((typ & tcUzavrena) || k < 2 || n < k + 3) return;

  tVlastnenePrvky& seznam = SeznamOkna(*this, aOkno);
  tOperace operace(*this, aOkno);
  operace.Meni(p);
  p->AktivujBod(0, k, this, false);
  p->Changed(chZacinaMenit, 0, 0);
  std::unique_ptr<tObjektTV> kopie = p->Klonuj();
  kopie->Select(nullptr, false);
  auto* nova = dynamic_cast<tLomenice*>(kopie.get());
  if (!nova) return;
  kopie->SetIdPrvku(seznam.DejVolneIdPrvku());
  seznam.Pridej(std::move(kopie));
  operace.Pridal(nova);
  // Vertex k is in neither half, so no vertex stays active.
  BodPrvek = nullptr;
  BodCara = -1;

  // A copy, because OdstranCaru drops the line these pointers lead into while both halves are
  // still to be built from it.
  const std::vector<tVrchol> vrcholy(p->DejUkazatelNaVrcholy(0), p->DejUkazatelNaVrcholy(0) + n);
  p->OdstranCaru(0, true);
  p->VytvorCaru(k, vrcholy.data(), typ);
  p->Changed(chPresunBodu, 0, 0);
  p->OptimalizujStred();

  nova->Changed(chVlozil, 0, 0);
  // The clone came with the complete line, which has to go before the tail is put in.
  nova->OdstranCaru(0, true);
  nova->VytvorCaru(n - k - 1, vrcholy.data() + k + 1, typ);
  nova->Changed(chPresunBodu, 0, 0);
  nova->OptimalizujStred();
  operace.Potvrd();

  // The new half was deselected above, so the redraw has to begin with the unselected elements.
  Prekresli(aOkno, coPrvkyNevybrane);
  HlavniOkno().ObnovStatus(this, aOkno);
}

// Reverses the selected polylines by reversing the order of their vertices in place; the points
// themselves do not move.
void tProjekt::PretoceniPrvku(tOkno* aOkno) {
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  for (tObjektTV* prvek : Vyber->DejPrvky()) {
    auto* p = dynamic_cast<tLomenice*>(prvek);
    if (!p) continue;
    const Boolean melAktivni = BodPrvek == p;
    const SmallInt aktCara = BodCara;
    const Integer aktBod = BodBod;
    if (melAktivni) p->AktivujBod(aktCara, aktBod, this, false);
    Boolean pretocil = false;
    for (SmallInt c = 0; c < p->DejPocetCar(); ++c) {
      if (p->DejTypCary(c) & 0x200) continue;
      std::vector<tVrchol>& v = p->DejLomenouCaru(c).Vrcholy;
      const Integer n = static_cast<Integer>(v.size());
      // Swaps from both ends towards the middle: 4 vertices exchange 0 with 3 and 1 with 2; with
      // 5, the last round swaps vertex 2 with itself.
      for (Integer i = 0; i <= (n - 1) / 2; ++i) std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(n - 1 - i)]);
      pretocil = true;
    }
    if (melAktivni && PlatnyBod(*p, aktCara, aktBod))
      p->AktivujBod(aktCara, pretocil ? p->DejPocetBodu(aktCara) - 1 - aktBod : aktBod, this, true);
    Prekresli(aOkno);
  }
  operace.Potvrd();
  HlavniOkno().ObnovStatus(this, aOkno);
}

namespace {

// Shared body of both flips. It works in three passes, so every element is told that a change
// begins before the first one flips, and is told of the result only after the last one has.
template <typename F>
void PreklopVyber(tProjekt& pr, tOkno* aOkno, F preklop) {
  tOperace operace(pr, aOkno);
  operace.Meni(*pr.Vyber);
  Double sx = 0, sy = 0;
  // One centre, found before anything moves, makes the selection flip as a group instead of each
  // element in its place.
  pr.Vyber->NajdiStredPrvku(sx, sy);
  const std::vector<tObjektTV*> vybrane = pr.Vyber->DejPrvky();
  try {
    for (tObjektTV* p : vybrane) p->Changed(chZacinaMenit, 0, 0);
    for (tObjektTV* p : vybrane) preklop(*p, sx, sy);
    for (tObjektTV* p : vybrane) p->Changed(chPresunBodu, 0, 0);
    operace.Potvrd();
  } catch (...) {
    Prekresli(aOkno);
    throw;
  }
  Prekresli(aOkno);
  HlavniOkno().ObnovStatus(&pr, aOkno);
}

}  // namespace

void tProjekt::PreklopitVodorovne(tOkno* aOkno) {
  PreklopVyber(*this, aOkno, [](tObjektTV& p, Double x, Double y) { p.PreklopPrvekVodorovne(x, y); });
}

void tProjekt::PreklopitSvisle(tOkno* aOkno) {
  PreklopVyber(*this, aOkno, [](tObjektTV& p, Double x, Double y) { p.PreklopPrvekSvisle(x, y); });
}

void tProjekt::VratitVychoziTvar(tOkno* aOkno) {
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  for (tObjektTV* p : Vyber->DejPrvky()) {
    p->Changed(chZacinaMenit, 0, 0);
    p->VratitVychoziTvar();
    p->Changed(chPresunBodu, 0, 0);
  }
  operace.Potvrd();
  Prekresli(aOkno);
  HlavniOkno().ObnovStatus(this, aOkno);
}

namespace {

// One pass instead of a search and a move per element: the result is the same as moving
// each selected element in turn to the end (or to the start), and a large selection of
// a large plan does not take time that grows with the square of their number.
void ZmenPoradi(tProjekt& pr, tOkno* aOkno, Boolean aNahoru) {
  if (!aOkno || !aOkno->Prvky()) return;
  tPrvky& seznam = *aOkno->Prvky();
  std::vector<tObjektTV*> ostatni;
  std::unordered_set<const tObjektTV*> vybraneVSeznamu;
  ostatni.reserve(static_cast<size_t>(seznam.GetCount()));
  for (Integer i = 0; i < seznam.GetCount(); ++i) {
    tObjektTV* p = seznam.GetItem(i);
    // A null slot counts as not selected, so it stays in the new order instead of being dropped.
    if (p && pr.Vyber->Obsahuje(p))
      vybraneVSeznamu.insert(p);
    else
      ostatni.push_back(p);
  }
  if (vybraneVSeznamu.empty()) return;
  // In selection order, not in list order; an element selected twice moves once.
  std::vector<tObjektTV*> vybrane;
  vybrane.reserve(vybraneVSeznamu.size());
  // The erase succeeds only at the first meeting with an element of this list, so it also filters
  // out selected elements held elsewhere.
  for (tObjektTV* p : pr.Vyber->DejPrvky())
    if (vybraneVSeznamu.erase(p) > 0) vybrane.push_back(p);
  std::vector<tObjektTV*> nove;
  nove.reserve(static_cast<size_t>(seznam.GetCount()));
  // With the list A B C D and D then B selected, moving up gives A C D B. Moving down reverses the
  // selection, because the last one moved to the start ends up first: B D A C.
  if (aNahoru) {
    nove = ostatni;
    nove.insert(nove.end(), vybrane.begin(), vybrane.end());
  } else {
    nove.assign(vybrane.rbegin(), vybrane.rend());
    nove.insert(nove.end(), ostatni.begin(), ostatni.end());
  }
  // Compared before tOperace is opened, so a selection already in place leaves no step and no mark
  // of change.
  if (nove == seznam.DejPrvky()) return;
  tOperace operace(pr, aOkno);
  operace.MeniPoradi();
  for (Integer i = 0; i < static_cast<Integer>(nove.size()); ++i) seznam.SetItem(i, nove[static_cast<size_t>(i)]);
  operace.Potvrd();
  // The drawing order is saved with the project: without the mark closing would lose it.
  pr.SetZmeneno(true);
  aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
  HlavniOkno().UpravMenu();
}

}  // namespace

void tProjekt::PrenestDoPopredi(tOkno* aOkno) { ZmenPoradi(*this, aOkno, true); }

void tProjekt::PrenestDoPozadi(tOkno* aOkno) { ZmenPoradi(*this, aOkno, false); }

// Rusi has to run first: Delete empties aPrvky, and afterwards there would be nothing left to
// record.
void tProjekt::ZrusPrvky(tOkno* aOkno, tPrvky& aPrvky) {
  tOperace operace(*this, aOkno);
  operace.Rusi(aPrvky);
  Delete(aOkno, aPrvky);
  operace.Potvrd();
}

// Elements are notified and gathered first, then dropped from the selection, and freed last,
// because the earlier steps still use them. Entries of aPrvky must not be null, as each is
// dereferenced.
void tProjekt::Delete(tOkno* aOkno, tPrvky& aPrvky) {
  // aPrvky may be the selection itself, so work from a copy of its pointers.
  const std::vector<tObjektTV*> prvky = aPrvky.DejPrvky();
  tVlastnenePrvky& seznam = SeznamOkna(*this, aOkno);
  aPrvky.Clear();
  // Every element deleted is told so and deselected: the record of changes is taken
  // once for them all.
  const ZmenyPrvku::tDavka davka;
  tPrvky mazane(&seznam);
  mazane.Rezervuj(prvky.size());
  for (auto it = prvky.rbegin(); it != prvky.rend(); ++it) {
    tObjektTV* p = *it;
    p->Changed(chMazani, 0, 0);
    if (BodPrvek == p) BodPrvek = nullptr;
    mazane.Add(p, false);
  }
  // At once, not one search of the selection per element.
  Vyber->RemoveItemsInList(&mazane);
  // Only what the window's list held is freed, so no other list is left pointing at it.
  seznam.OdstranVsechny(mazane);
  SetZmeneno(true);
  Prekresli(aOkno, coPrvkyNevybrane);
  HlavniOkno().ObnovStatus(this, aOkno);
  HlavniOkno().UpravMenu();
}

// The first selected element is the reference and stays put; the others move along one axis by the
// distance between their bounding box and its own.
void tProjekt::ZarovnaniPrvkuNavzajem(tOkno* aOkno, tZpusobZarovnani aZpusobZarovnani) {
  if (!aOkno) return;
  if (Vyber->GetCount() < 2) {
    ZobrazZpravu(tr("Nejsou vybrané alespoň 2 prvky."));
    return;
  }
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  const std::vector<tObjektTV*> vybrane = Vyber->DejPrvky();
  for (tObjektTV* p : vybrane) p->PripravObalku();
  const tObalka& r = vybrane.front()->Obalka;
  for (size_t i = 1; i < vybrane.size(); ++i) {
    tObjektTV& p = *vybrane[i];
    const tObalka& o = p.Obalka;
    Double d = 0;
    Boolean vodorovne = true;
    // Moving by -d brings the chosen edges together: left edges at 5 and 2 give d = 3, so x drops
    // by 3. Centres of boxes 4..8 and 0..10 give (12 - 10) / 2 = 1. Up compares the y2 edges, down
    // the y1 edges.
    switch (aZpusobZarovnani) {
      case zzZarovnaniDoleva: d = o.x1 - r.x1; break;
      case zzZarovnaniDoprava: d = o.x2 - r.x2; break;
      case zzZarovnaniVodorovneNaStred: d = ((o.x1 + o.x2) - (r.x1 + r.x2)) / 2; break;
      case zzZarovnaniNahoru: d = o.y2 - r.y2, vodorovne = false; break;
      case zzZarovnaniDolu: d = o.y1 - r.y1, vodorovne = false; break;
      case zzZarovnaniSvisleNaStred: d = ((o.y1 + o.y2) - (r.y1 + r.y2)) / 2, vodorovne = false; break;
    }
    if (std::fabs(d) <= 0.000001) continue;
    if (vodorovne)
      p.Move(p.GetX() - d, p.GetY());
    else
      p.Move(p.GetX(), p.GetY() - d);
  }
  // Sent after all the moves, also to elements that were already aligned; the reference at index 0
  // gets none.
  for (size_t i = 1; i < vybrane.size(); ++i) vybrane[i]->Changed(chPresun, 0, 0);
  operace.Potvrd();
  Prekresli(aOkno);
}

void tProjekt::EDIT(tOkno* aOkno) {
  if (Vyber->GetCount() == 0) {
    ZobrazZpravu(tr("Nejsou vybrané žádné prvky."));
    return;
  }
  const std::vector<tObjektTV*> vybrane = Vyber->DejPrvky();
  tSeznamKategoriiPrvku druhy;
  for (tObjektTV* p : vybrane) druhy.Pridej(p->WhoAmI(nullptr, this));
  // A dialog edits one kind: of several, the user says which.
  const Integer kod = druhy.Pocty.size() == 1 ? druhy.PrvniKategorie() : HlavniOkno().VyberDruhProUpravu(druhy);
  if (kod < 0) return;
  const std::unique_ptr<iEditorPrvku> editor = VytvorEditorPrvku(static_cast<SmallInt>(kod));
  if (!editor) return;
  // A separate list for the editor, so the user's selection keeps its elements of other kinds.
  tVyber seznam(this);
  for (tObjektTV* p : vybrane)
    if (p->WhoAmI(nullptr, this) == kod) seznam.Add(p, false);
  tOperace operace(*this, aOkno);
  operace.Meni(seznam);
  editor->Nastav(&seznam, aOkno, false);
  // OK without a change is no step.
  if (editor->Zobraz() != mrOk || !operace.PotvrdZmenu()) return;
  SetZmeneno(true);
  HlavniOkno().ObnovStatus(this, aOkno);
  Prekresli(aOkno);
}

// A negative aVrstva assigns no layer. Only tPrvekPudorysu elements are moved; others in the
// selection keep theirs.
void tProjekt::PresunVyberDoVrstvy(tOkno* aOkno, Integer aVrstva, Boolean aPrekreslitVse) {
  tOperace operace(*this, aOkno);
  operace.Meni(*Vyber);
  const std::vector<tObjektTV*> vybrane = Vyber->DejPrvky();
  if (aVrstva >= 0)
    for (tObjektTV* p : vybrane)
      if (dynamic_cast<tPrvekPudorysu*>(p)) p->Vrstva = static_cast<SmallInt>(aVrstva);
  if (aVrstva >= 0 && aVrstva < Vrstvy->Count() && !Vrstvy->GetItem(aVrstva)->Vis) {
    // What the user can no longer see must not stay selected.
    for (tObjektTV* p : vybrane)
      if (dynamic_cast<tPrvekPudorysu*>(p)) p->Select(nullptr, false);
    Vyber->Clear();
    aPrekreslitVse = true;
  }
  operace.Potvrd();
  if (aPrekreslitVse)
    PrekresliVsechny(false);
  else
    Prekresli(aOkno, coPrvkyNevybrane);
  HlavniOkno().ObnovStatus(this, aOkno);
  SetZmeneno(true);
}

// The same choice has two meanings: with nothing selected it sets the working layer, otherwise it
// moves the selection into that layer. A negative number is stored in the first case and ignored
// in the second.
void tProjekt::VrstvaVybrana(tOkno* aOkno, Integer aVrstva) {
  if (Vyber->GetCount() == 0) {
    if (PracovniVrstva == aVrstva) return;
    // The working layer is saved with the project, and a step that takes back the
    // layers must not take this choice along: it is a step of its own.
    tOperace operace(*this, *VsechnyPrvky);
    operace.MeniStavProjektu();
    PracovniVrstva = static_cast<SmallInt>(aVrstva);
    operace.Potvrd();
    PrekresliVsechny(false);
  } else if (aVrstva >= 0) {
    PresunVyberDoVrstvy(aOkno, aVrstva, false);
  }
}
