// The project's selection: which elements are selected, shared by all its windows.
#include "core/Konfigurace.h"
#include "elements/ObjektTV.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/ZmenyPrvku.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/Vyber.h"

#include <set>
#include <unordered_set>

tOkno* DejStavOkna(iZobrazeniOkna* aOkno) { return dynamic_cast<tOkno*>(aOkno); }

namespace {

Boolean Zpusobily(tProjekt& aProjekt, tObjektTV& p) {
  return p.JeViditelny(&aProjekt, nullptr) && !p.JeZamceny(&aProjekt);
}

tPrvky* SeznamOkna(tProjekt& aProjekt, tOkno* aOkno) {
  return aOkno ? aOkno->Prvky() : aProjekt.VsechnyPrvky.get();
}

// The element's own mark, its active vertex let go when it is deselected.
void OznacPrvek(tObjektTV& Prvek, tOkno* okno, Boolean aSelect) {
  if (!aSelect && okno && okno->Projekt() && &Prvek == okno->Projekt()->BodPrvek) {
    tProjekt& pr = *okno->Projekt();
    Prvek.AktivujBod(pr.BodCara, pr.BodBod, &pr, false);
  }
  Prvek.Select(okno ? okno->Platno() : nullptr, aSelect);
}

// The window shows the changed selection; other windows of the same view show it too,
// when so configured.
void PrekresliVyber(tProjekt& aProjekt, tOkno* okno, Boolean aIJine) {
  if (!okno) return;
  okno->VyvolejPrekresleni(coPrvkyNevybrane);
  if (!aIJine || Konfigurace().DalsiOkna2D != 2) return;
  for (iZobrazeniOkna* o : aProjekt.Okna()) {
    tOkno* jine = DejStavOkna(o);
    if (jine && jine != okno && jine->Ident() == okno->Ident() && jine->Platno() != okno->Platno())
      jine->VyvolejPrekresleni(coPrvkyNevybrane);
  }
}

// Select without its last two steps, which the callers do: keeping Vyber and telling
// the main window how the number of selected elements changed.
void ZmenVyber(tProjekt& aProjekt, tObjektTV& Prvek, tOkno* okno, Boolean aSelect) {
  OznacPrvek(Prvek, okno, aSelect);
  PrekresliVyber(aProjekt, okno, Prvek.Sel == aSelect);
}

// Going from one selected element to two or back changes which actions apply; among
// several only the layer box can change.
void OznamPocetVybranych(Integer aPred, Integer aPo) {
  if (aPred == aPo || (aPred >= 2 && aPo >= 2))
    HlavniOkno().UkazVrstvy();
  else
    HlavniOkno().UpravMenu();
}

}  // namespace

void tProjekt::Select(tObjektTV* Prvek, tOkno* okno, Boolean aSelect) {
  if (!Prvek || Prvek->Sel == aSelect) return;
  const Integer pred = Vyber->GetCount();
  ZmenVyber(*this, *Prvek, okno, aSelect);
  if (aSelect) {
    if (!Vyber->Obsahuje(Prvek)) Vyber->Add(Prvek, false);
  } else {
    Vyber->Remove(Prvek);
  }
  HlavniOkno().ObnovStatus(this, okno);
  OznamPocetVybranych(pred, Vyber->GetCount());
}

void tProjekt::SelectVyber(const tPrvky* Vyber2, tOkno* AktOkno, Boolean aSelect) {
  if (!Vyber2) return;
  // Selecting may change Vyber2 itself when it is the selection.
  std::vector<tObjektTV*> prvky;
  for (Integer i = 0; i < Vyber2->GetCount(); ++i) prvky.push_back(Vyber2->GetItem(i));
  for (tObjektTV* p : prvky) Select(p, AktOkno, aSelect);
}

void tProjekt::SelectVsechny(const std::vector<tObjektTV*>& aPrvky, tOkno* okno) {
  const ZmenyPrvku::tDavka davka;
  const Integer pred = Vyber->GetCount();
  Boolean zmena = false, oznaceny = false;
  Vyber->Rezervuj(aPrvky.size());
  // The elements and their places in the selection's counts lie all over memory: those a
  // few steps ahead are fetched meanwhile.
  constexpr size_t predem = 8;
  for (size_t i = 0; i < aPrvky.size(); ++i) {
    if (i + predem < aPrvky.size()) Vyber->PredNacti(aPrvky[i + predem]);
    tObjektTV* p = aPrvky[i];
    if (!p || p->Sel) continue;
    OznacPrvek(*p, okno, true);
    oznaceny = oznaceny || p->Sel;
    // What this loop adds is marked, so an unmarked element can only be among those the
    // selection held before: from an empty one nothing is looked up.
    if (pred == 0 || !Vyber->Obsahuje(p)) Vyber->Add(p, false);
    zmena = true;
  }
  if (!zmena) return;
  PrekresliVyber(*this, okno, oznaceny);
  HlavniOkno().ObnovStatus(this, okno);
  OznamPocetVybranych(pred, Vyber->GetCount());
}

void tProjekt::Deselect(tOkno* AktOkno) {
  const ZmenyPrvku::tDavka davka;
  if (tPrvky* s = SeznamOkna(*this, AktOkno)) {
    // Vyber is emptied at the end anyway, so the elements are not taken out one by one
    // (which would cost the square of their number); the main window hears once.
    const Integer pred = Vyber->GetCount();
    Integer pocet = pred;
    Boolean zmena = false, odznaceny = false;
    // The selection mostly follows the list's order (everything selected): it is walked
    // alongside, and only an element out of that order is looked up.
    Integer dalsi = 0;
    // The elements lie all over memory: those a few steps ahead are fetched meanwhile.
    constexpr Integer predem = 8;
    for (Integer i = 0; i < s->GetCount(); ++i) {
      if (i + predem < s->GetCount()) __builtin_prefetch(s->GetItem(i + predem));
      tObjektTV* p = s->GetItem(i);
      if (!p || !p->Sel) continue;
      OznacPrvek(*p, AktOkno, false);
      odznaceny = odznaceny || !p->Sel;
      if (dalsi < pred && Vyber->GetItem(dalsi) == p) {
        ++dalsi;
        --pocet;
      } else if (Vyber->Obsahuje(p)) {
        --pocet;
      }
      zmena = true;
    }
    if (zmena) {
      PrekresliVyber(*this, AktOkno, odznaceny);
      HlavniOkno().ObnovStatus(this, AktOkno);
      OznamPocetVybranych(pred, pocet);
    }
  }
  Vyber->Clear();
  VynutitTypAkce = aNic;
}

void tProjekt::Select_Viditelne(tOkno* AktOkno) {
  tPrvky* s = SeznamOkna(*this, AktOkno);
  if (!s) return;
  std::vector<tObjektTV*> zpusobile;
  zpusobile.reserve(static_cast<size_t>(s->GetCount()));
  // The elements lie all over memory: those a few steps ahead are fetched meanwhile.
  constexpr Integer predem = 8;
  for (Integer i = 0; i < s->GetCount(); ++i) {
    if (i + predem < s->GetCount()) __builtin_prefetch(s->GetItem(i + predem));
    if (tObjektTV* p = s->GetItem(i); p && Zpusobily(*this, *p)) zpusobile.push_back(p);
  }
  SelectVsechny(zpusobile, AktOkno);
}

void tProjekt::Select_PracovniVrstvu(tOkno* AktOkno) {
  tPrvky* s = SeznamOkna(*this, AktOkno);
  if (!s) return;
  // The working layer always counts as visible, even when switched off.
  for (Integer i = 0; i < s->GetCount(); ++i)
    if (tObjektTV* p = s->GetItem(i); p && p->Vrstva == PracovniVrstva && !p->JeZamceny(this))
      Select(p, AktOkno, true);
}

Boolean tProjekt::MaCoPridatDoVyberu(tOkno* AktOkno, Boolean aJenPracovni) {
  tPrvky* s = SeznamOkna(*this, AktOkno);
  // With all of them selected there is nothing to look for.
  if (!s || s->DejOznaceni().PrvniNevybrany < 0) return false;
  for (Integer i = 0; i < s->GetCount(); ++i) {
    tObjektTV* p = s->GetItem(i);
    if (!p || p->Sel) continue;
    if (aJenPracovni ? p->Vrstva == PracovniVrstva && !p->JeZamceny(this) : Zpusobily(*this, *p)) return true;
  }
  return false;
}

void tProjekt::Select_StejneRostliny(tOkno* AktOkno) {
  if (!AktOkno) return;
  std::set<Integer> rostliny;
  for (Integer i = 0; i < Vyber->GetCount(); ++i)
    if (tObjektTV* p = Vyber->GetItem(i); p && p->DejRostlinu() >= 0) rostliny.insert(p->DejRostlinu());
  Deselect(AktOkno);
  tPrvky* s = AktOkno->Prvky();
  if (!s || rostliny.empty()) return;
  for (Integer i = 0; i < s->GetCount(); ++i)
    if (tObjektTV* p = s->GetItem(i); p && Zpusobily(*this, *p) && rostliny.contains(p->DejRostlinu()))
      Select(p, AktOkno, true);
}

void tProjekt::Select_StejneSrafovane(tOkno* AktOkno) {
  if (!AktOkno || Vyber->GetCount() == 0 || !Vyber->GetItem(0)) return;
  const tSrafovaniVPudoryseObj* vzor = Vyber->GetItem(0)->DejSrafovani();
  if (!vzor) return;
  Deselect(AktOkno);
  tPrvky* s = AktOkno->Prvky();
  if (!s) return;
  for (Integer i = 0; i < s->GetCount(); ++i) {
    tObjektTV* p = s->GetItem(i);
    if (!p || !Zpusobily(*this, *p)) continue;
    const tSrafovaniVPudoryseObj* srafovani = p->DejSrafovani();
    if (srafovani && !vzor->JeOdlisne(srafovani)) Select(p, AktOkno, true);
  }
}

void tProjekt::VynutTypAkce(tOkno*, tTypAkce aTypAkce) {
  VynutitTypAkce = VynutitTypAkce == aTypAkce ? aNic : aTypAkce;
  HlavniOkno().UpravMenu();
}

Boolean tProjekt::NajdiNejblizsi(Double x, Double y, Double limit, Integer OdPrvku, Boolean MusiBytViditelny,
                                 Boolean MusiBytNezamceny, Integer& Index, const tPrvky* Prvky,
                                 Double& Vzdalenost, tObjektTV* NajitDalsiVPoradiPoPrvku) {
  if (!Prvky) return false;
  return Prvky->NajdiNejblizsi(x, y, limit, OdPrvku, MusiBytViditelny, MusiBytNezamceny, this, Index,
                               Vzdalenost, NajitDalsiVPoradiPoPrvku);
}

void tProjekt::NajdiPrvkyVOblasti(const tPrvky* Prvky, Double x1, Double y1, Double x2, Double y2,
                                  Boolean MusiBytViditelny, Boolean MusiBytNezamceny,
                                  Boolean VybratCastecneObsazene, tPrvky& Nalezene) {
  if (!Prvky) return;
  Prvky->NajdiPrvkyVOblasti(x1, y1, x2, y2, MusiBytViditelny, MusiBytNezamceny, this, VybratCastecneObsazene,
                            &Nalezene);
}
