#include "project/Operace.h"

#include "elements/ObjektTV.h"
#include "elements/ZmenyPrvku.h"
#include "platform/Proud.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"
#include "project/StavProjektu.h"
#include "project/TerenOkna.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

// An element as it was before the operation: a copy of it in no list, and its place in
// the drawing order (-1 outside the window's list).
struct tOperace::tPuvodni {
  Integer Id;
  Integer Index;
  // Empty while the element itself is awaited.
  std::unique_ptr<tObjektTV> Kopie;
  // Whether the element is still there after the operation (changed, not deleted).
  Boolean Zustane;
  // The element awaited, until the list gives it up.
  const tObjektTV* Cekajici = nullptr;
};

namespace {

tVlastnenePrvky& SeznamOkna(tProjekt& p, tOkno* aOkno) {
  return aOkno && aOkno->Prvky() ? *aOkno->Prvky() : static_cast<tVlastnenePrvky&>(*p.VsechnyPrvky);
}

std::vector<uint8_t> Zapis(const tObjektTV& p) {
  TMemoryStream s;
  s.WriteValue<Word>(p.WhoAmI(nullptr, nullptr));
  p.Put(s);
  return s.Data();
}

// What the element's stored fields hold, in a copy that nothing selects: the copy is
// what a read of its stored data would give, at the cost of copying the fields once. It
// is in no list, so no index has to hear of its mark: noting a large selection would
// otherwise flood the record of changes (ZmenyPrvku) that the indexes read.
std::unique_ptr<tObjektTV> KopieStavu(const tObjektTV& p) {
  std::unique_ptr<tObjektTV> kopie = p.Klonuj();
  kopie->Sel = false;
  // Put back only by taking the step back, in the same shape: its drawing box holds then.
  kopie->BBox2D = p.BBox2D;
  kopie->BBox2DState = p.BBox2DState;
  return kopie;
}

// How many elements ahead a walk over many of them fetches the next ones.
constexpr size_t kPredem = 8;

void PredNactiPrvek(const tObjektTV* aPrvek) {
  const char* p = reinterpret_cast<const char*>(aPrvek);
  __builtin_prefetch(p);
  __builtin_prefetch(p + 64);
  __builtin_prefetch(p + 128);
}

// An operation closed while one opened after it is still open would leave that one
// pointing at freed memory: a fault of the program, stopped where it happens rather than
// later, somewhere else, while the user works.
[[noreturn]] void ZavrenaPodOtevrenou(const char* aKde) {
  std::fprintf(stderr, "tOperace::%s: closed while an operation opened after it is still open.\n", aKde);
  std::abort();
}

}  // namespace

tOperace::tOperace(tProjekt& aProjekt, tOkno* aOkno) : tOperace(aProjekt, aOkno, SeznamOkna(aProjekt, aOkno), false) {}

tOperace::tOperace(tProjekt& aProjekt, tVlastnenePrvky& aSeznam) : tOperace(aProjekt, nullptr, aSeznam, true) {}

tOperace::tOperace(tProjekt& aProjekt, tOkno* aOkno, tVlastnenePrvky& aSeznam, Boolean aSeznamBezOkna)
    : fProjekt(aProjekt),
      fOkno(aOkno),
      fSeznam(aSeznam),
      fSeznamBezOkna(aSeznamBezOkna),
      fInfoOkna(std::make_unique<tInfoOknaObj>()),
      fBodPrvek(aProjekt.BodPrvek),
      fBodPrvekId(aProjekt.BodPrvek ? aProjekt.BodPrvek->IdPrvku() : 0),
      fBodCara(aProjekt.BodCara),
      fBodBod(aProjekt.BodBod),
      fZmeneno(aProjekt.Zmeneno()),
      fPosledniKrok(aProjekt.UndoData->AktPozice > 0 ? aProjekt.UndoData->GetItem(aProjekt.UndoData->AktPozice - 1)
                                                     : nullptr) {
  if (aOkno) fInfoOkna->Nastav(*aOkno);
  if (const iTerenOkna* t = TerenSeznamu(fSeznam)) fStavBodu = t->StavBodu();
  // Links that change with the elements noted here note their other side through it.
  fPredchozi = fSeznam.OtevrenaOperace;
  fSeznam.OtevrenaOperace = this;
  const tVyber& v = *aProjekt.Vyber;
  fVyber.reserve(static_cast<size_t>(v.GetCount()));
  fVyberId.reserve(static_cast<size_t>(v.GetCount()));
  for (Integer i = 0; i < v.GetCount(); ++i) {
    fVyber.push_back(v.GetItem(i));
    fVyberId.push_back(v.GetItem(i) ? v.GetItem(i)->IdPrvku() : 0);
  }
}

tOperace::~tOperace() {
  if (fPotvrzena) return;
  if (fSeznam.OtevrenaOperace != this) ZavrenaPodOtevrenou("~tOperace");
  fSeznam.OtevrenaOperace = fPredchozi;
  try {
    Vrat();
  } catch (...) {
    // Putting back only reads what was written a moment ago; should it fail all the
    // same, the document keeps its current state rather than ending the program.
  }
}

void tOperace::Meni(tObjektTV* aPrvek) {
  if (!aPrvek) return;
  fMeniTvar = true;
  Zapamatuj({aPrvek}, true);
}

void tOperace::Meni(const tPrvky& aPrvky) { Meni(aPrvky.DejPrvky()); }

void tOperace::Meni(const std::vector<tObjektTV*>& aPrvky) {
  fMeniTvar = fMeniTvar || !aPrvky.empty();
  Zapamatuj(aPrvky, true);
}

void tOperace::MeniPolohu(const tPrvky& aPrvky) {
  // Those whose move changes more than where they stand (a terrain's points mend its
  // network) are copied, and their copies put all of it back.
  std::vector<tObjektTV*> prvky, kopirovane;
  for (tObjektTV* p : aPrvky.DejPrvky())
    if (p) (p->PresunJenMeniPolohu() ? prvky : kopirovane).push_back(p);
  if (!kopirovane.empty()) Zapamatuj(kopirovane, true);
  std::vector<tObjektTV*> nove;
  fPolohaPodleId.Rezervuj(fPolohaPodleId.Pocet() + prvky.size());
  for (tObjektTV* p : prvky)
    if (!fZnama.Obsahuje(p->IdPrvku()) && fPolohaPodleId.Vloz(p->IdPrvku(), fPolohy.size() + nove.size()))
      nove.push_back(p);
  const std::vector<Integer> mista = MistaVSeznamu(nove);
  fPolohy.reserve(fPolohy.size() + nove.size());
  fMenene.reserve(fMenene.size() + nove.size());
  for (size_t k = 0; k < nove.size(); ++k) {
    const tObjektTV* p = nove[k];
    fPolohy.push_back({p->IdPrvku(), mista[k], p->GetX(), p->GetY(), p->GetU()});
    fMenene.push_back(p);
  }
}

void tOperace::Rusi(const tPrvky& aPrvky) { Zapamatuj(aPrvky.DejPrvky(), false); }

void tOperace::Pridal(const tObjektTV* aPrvek) {
  if (!aPrvek) return;
  const Integer id = aPrvek->IdPrvku();
  // Not there before the operation: noted again (a link changing with it), it still
  // only goes when the step is undone.
  if (!fZnama.Vloz(id)) {
    // Noted as changed once it was in the list, before this (its own change notice or a
    // link came first): the note is no state it had before, and it is among those after.
    const auto z = std::find_if(fPuvodni.begin(), fPuvodni.end(),
                                [id](const tPuvodni& p) { return p.Id == id && p.Zustane && p.Kopie; });
    if (z != fPuvodni.end()) {
      z->Id = 0;
      z->Kopie.reset();
      return;
    }
  }
  fPoOperaci.push_back(id);
}

void tOperace::MeniPoradi() {
  if (fPoradi.empty()) fPoradi = fSeznam.DejPoradiId();
}

void tOperace::MeniStavProjektu() {
  if (fStavProjektu.empty()) fStavProjektu = StavProjektu(fProjekt);
}

void tOperace::MeniNaMiste(std::unique_ptr<iStavNaMiste> aStav) { fNaMiste.push_back(std::move(aStav)); }

Boolean tOperace::Zmenila() const {
  for (const std::unique_ptr<iStavNaMiste>& s : fNaMiste)
    if (s->Zmenil()) return true;
  if (!fPoradi.empty() && fPoradi != fSeznam.DejPoradiId()) return true;
  if (!fStavProjektu.empty() && fStavProjektu != StavProjektu(fProjekt)) return true;
  if (const iTerenOkna* t = TerenSeznamu(fSeznam); t && t->StavBodu() != fStavBodu) return true;
  for (const tPolohaPrvku& poloha : fPolohy)
    if (const tObjektTV* p = poloha.Id ? PrvekPolohy(fSeznam, poloha) : nullptr;
        p && (p->GetX() != poloha.X || p->GetY() != poloha.Y || p->GetU() != poloha.U))
      return true;
  std::unordered_set<Integer> puvodni;
  for (const tPuvodni& z : fPuvodni) {
    // Noted to go: a change whatever it holds.
    if (!z.Zustane || !z.Kopie) return true;
    const tObjektTV* p = fSeznam.NajdiPrvek(z.Id);
    if (!p || Zapis(*p) != Zapis(*z.Kopie)) return true;
    puvodni.insert(z.Id);
  }
  // A new element.
  return std::any_of(fPoOperaci.begin(), fPoOperaci.end(), [&](Integer id) { return !puvodni.contains(id); });
}

void tOperace::MeniSeznam() {
  for (tOperace* o = this; o; o = o->fPredchozi) {
    if (o->fSeznamSeMeni) continue;
    o->fSeznamSeMeni = true;
    o->fSeznamNaZacatku.resize(static_cast<size_t>(fSeznam.GetCount()));
    for (Integer i = 0; i < fSeznam.GetCount(); ++i) o->fSeznamNaZacatku[static_cast<size_t>(i)] = fSeznam.GetItem(i);
  }
}

std::vector<Integer> tOperace::MistaVSeznamu(const std::vector<tObjektTV*>& aPrvky) {
  if (fSeznamSeMeni) {
    if (fMistaNaZacatku.Prazdna() && !fSeznamNaZacatku.empty()) {
      fMistaNaZacatku.Vycisti(fSeznamNaZacatku.size());
      for (size_t i = 0; i < fSeznamNaZacatku.size(); ++i)
        fMistaNaZacatku.Vloz(fSeznamNaZacatku[i], static_cast<Integer>(i));
    }
    std::vector<Integer> mista;
    mista.reserve(aPrvky.size());
    for (const tObjektTV* p : aPrvky) {
      const Integer* m = fMistaNaZacatku.Najdi(p);
      mista.push_back(m ? *m : -1);
    }
    return mista;
  }
  // One walk of the list. Those noted in the list's order (a selection made by walking
  // it, everything selected) are found without a table.
  std::vector<Integer> mista(aPrvky.size(), -1);
  size_t vPoradi = 0;
  for (Integer i = 0; i < fSeznam.GetCount() && vPoradi < aPrvky.size(); ++i)
    if (fSeznam.GetItem(i) == aPrvky[vPoradi]) mista[vPoradi++] = i;
  if (vPoradi < aPrvky.size()) {
    tPlochaTabulka<const tObjektTV*, Integer> zbyle;
    zbyle.Vycisti(aPrvky.size() - vPoradi);
    for (size_t k = vPoradi; k < aPrvky.size(); ++k) zbyle.Vloz(aPrvky[k], -1);
    for (Integer i = 0; i < fSeznam.GetCount(); ++i)
      if (Integer* m = zbyle.Najdi(fSeznam.GetItem(i)); m && *m < 0) *m = i;
    for (size_t k = vPoradi; k < aPrvky.size(); ++k) mista[k] = *zbyle.Najdi(aPrvky[k]);
  }
  return mista;
}

void tOperace::PrevedPolohuNaKopii(tObjektTV& aPrvek) {
  size_t* misto = fPolohaPodleId.Najdi(aPrvek.IdPrvku());
  if (!misto || fPolohy[*misto].Id == 0) return;
  tPolohaPrvku& poloha = fPolohy[*misto];
  // Only where it stands has changed so far: put there, its copy is the element before
  // the operation.
  std::unique_ptr<tObjektTV> kopie = KopieStavu(aPrvek);
  kopie->Move(poloha.X, poloha.Y);
  kopie->SetU(poloha.U);
  kopie->BBox2DState = bbsNull;
  fZnama.Vloz(poloha.Id);
  fPuvodni.push_back({poloha.Id, poloha.Index, std::move(kopie), true});
  fPoOperaci.push_back(poloha.Id);
  poloha.Id = 0;
}

void tOperace::Zapamatuj(const std::vector<tObjektTV*>& aPrvky, Boolean aZustanou) {
  if (!fPolohy.empty())
    for (tObjektTV* p : aPrvky) PrevedPolohuNaKopii(*p);
  // Links note their elements one by one, many of them already noted.
  std::vector<tObjektTV*> nove;
  std::vector<Integer> id;
  const size_t n = aPrvky.size();
  nove.reserve(n);
  id.reserve(n);
  fZnama.Rezervuj(fZnama.Pocet() + n);
  for (size_t i = 0; i < n; ++i) {
    // The elements of a large plan lie all over memory, and so do their ids' slots: both
    // are fetched a few steps ahead.
    if (i + 2 * kPredem < n) PredNactiPrvek(aPrvky[i + 2 * kPredem]);
    if (i + kPredem < n) fZnama.PredNacti(aPrvky[i + kPredem]->IdPrvku());
    tObjektTV* p = aPrvky[i];
    if (!fZnama.Vloz(p->IdPrvku())) continue;
    nove.push_back(p);
    id.push_back(p->IdPrvku());
  }
  if (nove.empty()) return;
  const std::vector<Integer> mista = MistaVSeznamu(nove);
  fPuvodni.reserve(fPuvodni.size() + nove.size());
  for (size_t k = 0; k < nove.size(); ++k) {
    if (k + kPredem < nove.size()) PredNactiPrvek(nove[k + kPredem]);
    tObjektTV* p = nove[k];
    const Integer index = mista[k];
    // Kept itself only when the list will give it up: one outside it is copied.
    if (!aZustanou && index >= 0 && p->ZustaneCelyPoSmazani()) {
      if (!fCekajici.Prazdna()) fCekajici.Vloz(p, fPuvodni.size());
      fPuvodni.push_back({id[k], index, nullptr, false, p});
      ++fPocetCekajicich;
      continue;
    }
    fPuvodni.push_back({id[k], index, KopieStavu(*p), aZustanou});
    if (!aZustanou) continue;
    fPoOperaci.push_back(id[k]);
    fMenene.push_back(p);
  }
}

tOperace::tPuvodni* tOperace::NajdiCekajici(const tObjektTV* aPrvek) {
  if (fPocetCekajicich == 0) return nullptr;
  // The list gives them up mostly in the order they were noted (everything deleted): the
  // next one is tried first, and the table is made only when that fails.
  while (fDalsiCekajici < fPuvodni.size() && !fPuvodni[fDalsiCekajici].Cekajici) ++fDalsiCekajici;
  if (fDalsiCekajici < fPuvodni.size() && fPuvodni[fDalsiCekajici].Cekajici == aPrvek) return &fPuvodni[fDalsiCekajici];
  if (fCekajici.Prazdna()) {
    fCekajici.Vycisti(fPocetCekajicich);
    for (size_t i = 0; i < fPuvodni.size(); ++i)
      if (fPuvodni[i].Cekajici) fCekajici.Vloz(fPuvodni[i].Cekajici, i);
  }
  const size_t* misto = fCekajici.Najdi(aPrvek);
  return misto ? &fPuvodni[*misto] : nullptr;
}

void tOperace::Dockal(tPuvodni& aPuvodni) {
  if (!fCekajici.Prazdna()) fCekajici.Odeber(aPuvodni.Cekajici);
  aPuvodni.Cekajici = nullptr;
  --fPocetCekajicich;
}

void tOperace::Opousti(std::unique_ptr<tObjektTV>& aPrvek, Boolean aUvolni) {
  for (tOperace* o = this; o && aPrvek; o = o->fPredchozi) {
    tPuvodni* puvodni = o->NajdiCekajici(aPrvek.get());
    if (!puvodni) continue;
    tPuvodni& z = *puvodni;
    o->Dockal(z);
    if (!aUvolni) {
      z.Kopie = KopieStavu(*aPrvek);
      return;
    }
    // As a copy would be: in no list, unselected, without editing state.
    aPrvek->Select(nullptr, false);
    aPrvek->DocasnaData.reset();
    aPrvek->SetRodic(nullptr);
    z.Kopie = std::move(aPrvek);
  }
}

void tOperace::ZkopirujCekajici() {
  if (fPocetCekajicich == 0) return;
  // Only the list's own are read: an element given up unnoticed may be gone.
  for (Integer i = 0; i < fSeznam.GetCount() && fPocetCekajicich > 0; ++i)
    if (tPuvodni* z = NajdiCekajici(fSeznam.GetItem(i))) {
      z->Kopie = KopieStavu(*fSeznam.GetItem(i));
      Dockal(*z);
    }
  for (tPuvodni& z : fPuvodni) z.Cekajici = nullptr;
  fPocetCekajicich = 0;
  fCekajici.Vycisti(0);
}

void tOperace::Potvrd() {
  if (fPotvrzena) return;
  if (fKrokyVymazany) {
    PotvrdBezKrokuZpet();
    return;
  }
  auto zaznam = std::make_unique<tUndoZaznam>(&fProjekt);
  zaznam->InfoOknaObj.Assign(*fInfoOkna);
  if (fSeznamBezOkna) zaznam->Seznam = &fSeznam;
  // Noted to go, yet still there: kept as it is now.
  ZkopirujCekajici();
  // The copies themselves become the step's: nothing is copied again. Their ids differ,
  // as each id was noted once.
  std::vector<std::unique_ptr<tObjektTV>> kopie;
  kopie.reserve(fPuvodni.size());
  for (tPuvodni& z : fPuvodni) {
    if (!z.Kopie) continue;
    kopie.push_back(std::move(z.Kopie));
    if (z.Index >= 0) zaznam->Mista.push_back({z.Id, z.Index});
  }
  zaznam->PredOperaci->PrevezmiPrvky(std::move(kopie), true);
  for (Integer id : fPoOperaci) zaznam->PoOperaci.Pridej(id);
  zaznam->Poradi = fPoradi;
  // Mostly noted in the list's order already.
  const auto podleMista = [](const tMistoPrvku& a, const tMistoPrvku& b) { return a.Index < b.Index; };
  if (!std::is_sorted(zaznam->Mista.begin(), zaznam->Mista.end(), podleMista))
    std::sort(zaznam->Mista.begin(), zaznam->Mista.end(), podleMista);
  std::erase_if(fPolohy, [](const tPolohaPrvku& p) { return p.Id == 0; });
  zaznam->Polohy = std::move(fPolohy);
  for (std::unique_ptr<iStavNaMiste>& s : fNaMiste)
    if (s->Zmenil()) zaznam->NaMiste.push_back(std::move(s));
  if (!fStavProjektu.empty())
    if (std::vector<uint8_t> po = StavProjektu(fProjekt); po != fStavProjektu) {
      zaznam->StavProjektuPred = fStavProjektu;
      zaznam->StavProjektuPo = std::move(po);
    }
  if (const iTerenOkna* t = TerenSeznamu(fSeznam)) {
    if (std::vector<uint8_t> po = t->StavBodu(); po != fStavBodu) {
      zaznam->StavBoduPred = fStavBodu;
      zaznam->StavBoduPo = std::move(po);
    }
    zaznam->VyberPred = fVyberId;
    const tVyber& vyber = *fProjekt.Vyber;
    zaznam->VyberPo.reserve(static_cast<size_t>(vyber.GetCount()));
    for (Integer i = 0; i < vyber.GetCount(); ++i)
      if (const tObjektTV* p = vyber.GetItem(i)) zaznam->VyberPo.push_back(p->IdPrvku());
  }
  fProjekt.UndoData->Pridej(std::move(zaznam));
  PotvrdBezKrokuZpet();
}

Boolean tOperace::PotvrdZmenu() {
  if (!Zmenila()) return false;
  Potvrd();
  return true;
}

void tOperace::PotvrdSPoslednimKrokem() {
  if (fKrokyVymazany) {
    PotvrdBezKrokuZpet();
    return;
  }
  tUndoZaznamy& kroky = *fProjekt.UndoData;
  tUndoZaznam* posledni = kroky.AktPozice > 0 ? kroky.GetItem(kroky.AktPozice - 1) : nullptr;
  if (!posledni || posledni == fPosledniKrok || !fPuvodni.empty() || !fPoOperaci.empty() || !fPolohy.empty() ||
      !fPoradi.empty() || !fNaMiste.empty() || !posledni->StavProjektuPred.empty()) {
    Potvrd();
    return;
  }
  if (std::vector<uint8_t> po = StavProjektu(fProjekt); !fStavProjektu.empty() && po != fStavProjektu) {
    posledni->StavProjektuPred = fStavProjektu;
    posledni->StavProjektuPo = std::move(po);
  }
  PotvrdBezKrokuZpet();
}

// Every confirmed change of the elements passes here, so none of them can be lost at
// closing for want of the mark.
void tOperace::PotvrdBezKrokuZpet() {
  if (!fPotvrzena && fSeznam.OtevrenaOperace != this) ZavrenaPodOtevrenou("Potvrd");
  OznamZmenene();
  if (!fPotvrzena) fSeznam.OtevrenaOperace = fPredchozi;
  fPotvrzena = true;
  fProjekt.SetZmeneno(true);
}

void tOperace::KrokyVymazany() {
  for (tOperace* o = this; o; o = o->fPredchozi) o->fKrokyVymazany = true;
}

void tOperace::OznamZmenene() {
  // Only the pointers are recorded: one deleted since is not looked at.
  const ZmenyPrvku::tDavka davka;
  for (const tObjektTV* p : fMenene) ZmenyPrvku::Zaznamenej(p);
  if (fMeniTvar) ZmenyPrvku::ZaznamenejZmenyTvaru();
}

void tOperace::VratPolohy() {
  for (const tPolohaPrvku& poloha : fPolohy) {
    if (poloha.Id == 0) continue;
    tObjektTV* p = PrvekPolohy(fSeznam, poloha);
    if (p && (p->GetX() != poloha.X || p->GetY() != poloha.Y || p->GetU() != poloha.U)) PostavNaPolohu(*p, poloha);
  }
}

// Each noted element that is no longer as it was is replaced in its place by a copy of
// its former state, deleted ones come back to their former places, new ones go. The
// elements that did not change stay as they are, so a Cancel of a dialog that changed
// nothing costs one comparison per element.
void tOperace::Vrat() {
  // The links come back with the elements on both sides as they were noted.
  const tObnovaStavu obnova(fSeznam);
  if (iTerenOkna* t = TerenSeznamu(fSeznam); t && t->StavBodu() != fStavBodu) t->NastavStavBodu(fStavBodu);
  if (!fStavProjektu.empty() && StavProjektu(fProjekt) != fStavProjektu) NastavStavProjektu(fProjekt, fStavProjektu);
  for (std::unique_ptr<iStavNaMiste>& s : fNaMiste)
    if (s->Zmenil()) s->Vymen();
  if (!fPoradi.empty()) fSeznam.SeradPodleId(fPoradi);
  VratPolohy();
  if (fPuvodni.empty() && fPoOperaci.empty()) {
    fProjekt.SetZmeneno(fZmeneno);
    if ((!fPoradi.empty() || !fPolohy.empty()) && fOkno) fOkno->VyvolejPrekresleni(coPrvkyNevybrane);
    return;
  }
  tVyber& vyber = *fProjekt.Vyber;
  // The selection is built anew below; nothing freed here may stay in it.
  for (Integer i = 0; i < vyber.GetCount(); ++i)
    if (tObjektTV* p = vyber.GetItem(i)) p->Select(nullptr, false);
  vyber.Clear();

  std::unordered_set<Integer> puvodniId;
  for (const tPuvodni& z : fPuvodni) puvodniId.insert(z.Id);
  std::unordered_set<Integer> nove;
  for (Integer id : fPoOperaci)
    if (!puvodniId.contains(id)) nove.insert(id);
  std::unordered_set<const tObjektTV*> uvolnene;
  auto odeber = [&](tObjektTV* p) {
    p->Changed(chMazani, 0, 0);
    if (fProjekt.BodPrvek == p) fProjekt.BodPrvek = nullptr;
    uvolnene.insert(p);
    fSeznam.Odstran(p);
  };
  for (Integer i = fSeznam.GetCount() - 1; i >= 0; --i)
    if (tObjektTV* p = fSeznam.GetItem(i); p && nove.contains(p->IdPrvku())) odeber(p);

  std::unordered_map<Integer, Integer> mista;
  for (Integer i = 0; i < fSeznam.GetCount(); ++i)
    if (const tObjektTV* p = fSeznam.GetItem(i); p && puvodniId.contains(p->IdPrvku())) mista.emplace(p->IdPrvku(), i);
  std::vector<tPuvodni*> poradi;
  for (tPuvodni& z : fPuvodni) poradi.push_back(&z);
  std::stable_sort(poradi.begin(), poradi.end(), [](const tPuvodni* a, const tPuvodni* b) { return a->Index < b->Index; });
  std::unordered_map<Integer, tObjektTV*> obnovene;
  std::vector<tObjektTV*> vlozene;
  // Those that had gone are put in anew; those back in their earlier state keep what
  // they refer to.
  std::vector<tObjektTV*> znovuVlozene;
  for (tPuvodni* z : poradi) {
    // Awaited and never given up: still there as it was.
    if (!z->Kopie) continue;
    const auto it = mista.find(z->Id);
    if (it != mista.end()) {
      // Those put in anew so far stood before it.
      const Integer index = it->second + static_cast<Integer>(znovuVlozene.size());
      tObjektTV* stary = fSeznam.GetItem(index);
      if (Zapis(*stary) == Zapis(*z->Kopie)) continue;
      std::unique_ptr<tObjektTV> p = std::move(z->Kopie);
      // Put back under its id, not deleted: it must not take others with it.
      if (fProjekt.BodPrvek == stary) fProjekt.BodPrvek = nullptr;
      uvolnene.insert(stary);
      tObjektTV* novy = fSeznam.Nahrad(index, std::move(p));
      obnovene[z->Id] = novy;
      vlozene.push_back(novy);
    } else if (z->Index >= 0) {
      tObjektTV* novy = fSeznam.Vloz(std::min(z->Index, fSeznam.GetCount()), std::move(z->Kopie));
      obnovene[z->Id] = novy;
      vlozene.push_back(novy);
      znovuVlozene.push_back(novy);
    }
  }
  for (tObjektTV* p : znovuVlozene) p->Changed(chVlozil, 0, 0);
  for (tObjektTV* p : vlozene) p->Changed(chPresunBodu, 0, 0);

  // The elements selected at the start, those put back in place of their old selves.
  for (size_t i = 0; i < fVyber.size(); ++i) {
    tObjektTV* p = nullptr;
    if (const auto it = obnovene.find(fVyberId[i]); it != obnovene.end())
      p = it->second;
    else if (!uvolnene.contains(fVyber[i]))
      p = const_cast<tObjektTV*>(fVyber[i]);
    if (!p) continue;
    p->Select(nullptr, true);
    vyber.Add(p, false);
  }
  if (const auto it = obnovene.find(fBodPrvekId); fBodPrvek && it != obnovene.end())
    fProjekt.BodPrvek = it->second;
  else if (fBodPrvek && !uvolnene.contains(fBodPrvek))
    fProjekt.BodPrvek = const_cast<tObjektTV*>(fBodPrvek);
  else
    fProjekt.BodPrvek = nullptr;
  fProjekt.BodCara = fBodCara;
  fProjekt.BodBod = fBodBod;
  fProjekt.SetZmeneno(fZmeneno);
  if (fOkno) fOkno->VyvolejPrekresleni(coPrvkyNevybrane);
}
