/*
 * Keeps running counts and computed results beside a list of elements. Add, Insert, Delete and
 * Remove let the base list act first and then report to Pridano or Odebrano, which adjust the
 * counts by that one element. The counting queries start with Srovnej, which recounts when the
 * stored total differs from the list's length; the area and common layer go through OverZmeny,
 * which also looks for changed elements. The table of occurrences is filled at the first lookup
 * that needs it. Searching for grips uses either the source list's index, with its places
 * translated, or an index over the selection itself.
 */
#include "project/Vyber.h"

#include "elements/ObjektTV.h"
#include "project/ProstorovyIndex.h"

#include <algorithm>
#include <cmath>

namespace {

// A smaller selection is searched element by element.
constexpr Integer NejmensiVyberSIndexem = 256;

}  // namespace

tVyber::~tVyber() = default;

// The table of occurrences grows only when it is already filled; otherwise PripravPocty sizes it
// later for the whole list.
void tVyber::Rezervuj(size_t aPocet) {
  tPrvky::Rezervuj(aPocet);
  if (fPoctyPlatne) fPocty.Rezervuj(fPocty.Pocet() + aPocet);
}

Integer tVyber::Add(tObjektTV* aPrvek, Boolean PridelitRodice) {
  const Integer i = tPrvky::Add(aPrvek, PridelitRodice);
  // A negative index is taken as nothing added, so the counts stay as they are.
  if (i >= 0) Pridano(aPrvek);
  return i;
}

void tVyber::Insert(Integer aIndex, tObjektTV* aPrvek) {
  tPrvky::Insert(aIndex, aPrvek);
  Pridano(aPrvek);
}

void tVyber::Delete(Integer aIndex) {
  // The pointer has to be read before the base list drops the entry, since Odebrano needs the
  // element to know what to subtract.
  tObjektTV* p = (aIndex >= 0 && aIndex < GetCount()) ? GetItem(aIndex) : nullptr;
  tPrvky::Delete(aIndex);
  Odebrano(p);
}

Integer tVyber::Remove(tObjektTV* aPrvek) {
  const Integer i = tPrvky::Remove(aPrvek);
  if (i >= 0) Odebrano(aPrvek);
  return i;
}

// The total returns to zero together with the list, so the next Pridano can count on from there
// without a recount.
void tVyber::Clear() {
  tPrvky::Clear();
  fPocty.Vycisti(0);
  fPoctyPlatne = false;
  fPocetCelkem = 0;
  fDruhy.clear();
  fSDatyRostliny = fSeSrafovanim = 0;
  fPlocha.reset();
  fSpolecnaVrstva.reset();
}

// Srovnej comes first because it may empty the table that PripravPocty then fills.
Boolean tVyber::Obsahuje(const tObjektTV* aPrvek) const {
  Srovnej();
  PripravPocty();
  return fPocty.Obsahuje(aPrvek);
}

void tVyber::PredNacti(const tObjektTV* aPrvek) const {
  __builtin_prefetch(aPrvek);
  if (fPoctyPlatne) fPocty.PredNacti(aPrvek);
}

// Occurrences are counted, not mere presence: an element listed twice gets 2 and is still found
// after one removal.
void tVyber::PripravPocty() const {
  if (fPoctyPlatne) return;
  fPocty.Vycisti(fPolozky.size());
  for (const tObjektTV* p : fPolozky) ++fPocty[p];
  fPoctyPlatne = true;
}

Integer tVyber::PocetDruhu() const {
  Srovnej();
  return static_cast<Integer>(fDruhy.size());
}

Integer tVyber::PocetSDatyRostliny() const {
  Srovnej();
  return fSDatyRostliny;
}

Integer tVyber::PocetSeSrafovanim() const {
  Srovnej();
  return fSeSrafovanim;
}

Double tVyber::DejCelkovouPlochu() const {
  OverZmeny();
  if (!fPlocha) fPlocha = tPrvky::DejCelkovouPlochu();
  return *fPlocha;
}

SmallInt tVyber::DejCisloSpolecneVrstvy() const {
  OverZmeny();
  if (!fSpolecnaVrstva) fSpolecnaVrstva = tPrvky::DejCisloSpolecneVrstvy();
  return *fSpolecnaVrstva;
}

// The results are places in the selection, not in the source list. With false aKam is left as it
// was.
Boolean tVyber::DejKandidatyUchopu(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const {
  if (GetCount() < NejmensiVyberSIndexem) {
    fIndexUchopu.reset();
    return false;
  }
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  // Selecting everything or by a rectangle keeps the list's order: its index answers, and
  // nothing is built for the selection.
  const tPrvky* zdroj = nullptr;
  if (const std::vector<Integer>* mista = MistaVeZdroji(zdroj)) {
    std::vector<Integer> kandidati;
    if (zdroj->DejKandidatyUchopuZIndexu(x1, y1, x2, y2, kandidati)) {
      fIndexUchopu.reset();
      aKam.clear();
      // With the table -1, 0, -1, 1 the source candidates 0, 1 and 3 become 0 and 1; place 0 is
      // dropped because its element is not selected.
      for (const Integer i : kandidati)
        if (const Integer j = static_cast<size_t>(i) < mista->size() ? (*mista)[static_cast<size_t>(i)] : -1; j >= 0)
          aKam.push_back(j);
      return true;
    }
  }
  // Reached when the selection does not follow its source's order or the source gives no answer.
  // The index is created once and brought up to date before each query.
  if (!fIndexUchopu) fIndexUchopu = std::make_unique<tProstorovyIndex>(tProstorovyIndex::tObsah::Uchopy);
  fIndexUchopu->Aktualizuj(fPolozky);
  fIndexUchopu->Kandidati(x1, y1, x2, y2, aKam);
  return true;
}

const std::vector<Integer>* tVyber::MistaVeZdroji(const tPrvky*& aZdroj) const {
  aZdroj = nullptr;
  const auto prvni = std::find_if(fPolozky.begin(), fPolozky.end(), [](const tObjektTV* p) { return p; });
  if (prvni == fPolozky.end()) return nullptr;
  aZdroj = dynamic_cast<const tPrvky*>((*prvni)->Rodic());
  if (!aZdroj || aZdroj == this) return nullptr;
  tMistaVeZdroji& m = fMista;
  // The table holds while both lists keep their generation and length. A failed match is
  // remembered too, through VPoradi, so an unordered selection is not compared again at each call.
  if (m.Zdroj != aZdroj || m.GeneraceZdroje != aZdroj->GeneraceSeznamu() || m.PocetZdroje != aZdroj->GetCount() ||
      m.Generace != GeneraceSeznamu() || m.Pocet != GetCount()) {
    m.Zdroj = aZdroj;
    m.GeneraceZdroje = aZdroj->GeneraceSeznamu();
    m.PocetZdroje = aZdroj->GetCount();
    m.Generace = GeneraceSeznamu();
    m.Pocet = GetCount();
    // The selection in the list's order takes its elements one after another.
    m.Mista.assign(static_cast<size_t>(m.PocetZdroje), -1);
    // For source A, B, C, D and selection B, D the single pass gives -1, 0, -1, 1. For D, B it
    // matches only D, j ends at 1 instead of 2, and the table is discarded.
    size_t j = 0;
    for (Integer i = 0; i < m.PocetZdroje && j < fPolozky.size(); ++i)
      if (aZdroj->GetItem(i) == fPolozky[j]) m.Mista[static_cast<size_t>(i)] = static_cast<Integer>(j++);
    m.VPoradi = j == fPolozky.size();
    if (!m.VPoradi) m.Mista.clear();
  }
  return m.VPoradi ? &m.Mista : nullptr;
}

void tVyber::Pridano(tObjektTV* aPrvek) {
  fPlocha.reset();
  fSpolecnaVrstva.reset();
  // After one addition the list must be exactly one longer than the total; if not, the counts were
  // already behind and are left to Srovnej.
  if (fPocetCelkem + 1 != fPolozky.size()) return;
  if (fPoctyPlatne) ++fPocty[aPrvek];
  ++fPocetCelkem;
  if (aPrvek) Zapocitej(*aPrvek, 1);
}

void tVyber::Odebrano(tObjektTV* aPrvek) {
  fPlocha.reset();
  fSpolecnaVrstva.reset();
  if (fPocetCelkem != fPolozky.size() + 1) return;
  // An entry that drops to zero is taken out, so the table keeps just the elements still listed.
  if (Integer* pocet = fPoctyPlatne ? fPocty.Najdi(aPrvek) : nullptr; pocet && --*pocet == 0) fPocty.Odeber(aPrvek);
  --fPocetCelkem;
  if (aPrvek) Zapocitej(*aPrvek, -1);
}

// A kind that reaches zero is erased, which makes the length of fDruhy the number of kinds: two
// elements of one code and one of another give 2.
void tVyber::Zapocitej(tObjektTV& aPrvek, Integer aKolik) const {
  const Word kod = aPrvek.WhoAmI(nullptr, nullptr);
  auto druh = std::find_if(fDruhy.begin(), fDruhy.end(), [kod](const auto& d) { return d.first == kod; });
  if (druh == fDruhy.end()) druh = fDruhy.insert(fDruhy.end(), {kod, 0});
  druh->second += aKolik;
  if (druh->second == 0) fDruhy.erase(druh);
  tRostlinaObj* rostlina = nullptr;
  Integer pocet = 0;
  aPrvek.DejRostlinu(rostlina, pocet);
  if (rostlina) fSDatyRostliny += aKolik;
  if (aPrvek.DejSrafovani()) fSeSrafovanim += aKolik;
}

void tVyber::Srovnej() const {
  if (fPocetCelkem == fPolozky.size()) return;
  fPocty.Vycisti(0);
  fPoctyPlatne = false;
  fDruhy.clear();
  fSDatyRostliny = fSeSrafovanim = 0;
  for (tObjektTV* p : fPolozky)
    if (p) Zapocitej(*p, 1);
  fPocetCelkem = fPolozky.size();
  fPlocha.reset();
  fSpolecnaVrstva.reset();
}

void tVyber::OverZmeny() const {
  Srovnej();
  fZmenene.clear();
  // When Precti returns false, the kept values are dropped without looking at single elements.
  // Otherwise the table must be filled before the lookup, and it is filled only if some change was
  // reported.
  const Boolean vse = !ZmenyPrvku::Precti(fPrecteno, fZmenene);
  if (!vse && !fZmenene.empty()) PripravPocty();
  if (vse || std::any_of(fZmenene.begin(), fZmenene.end(), [this](const tObjektTV* p) { return fPocty.Obsahuje(p); })) {
    fPlocha.reset();
    fSpolecnaVrstva.reset();
  }
}
