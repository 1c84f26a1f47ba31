/*
 * Edits and searches an ordered list of plain element pointers. The editing methods call
 * MeniSeSeznam before they touch fPolozky and ZmenilSeSeznam after, and the generation counted
 * there, together with the length of the list, tells the kept kind lists and the selection summary
 * whether they still hold. Distance and rectangle searches on a large list take candidates from a
 * spatial index and then measure the elements themselves; on a small list, or with coordinates
 * that are not finite, they walk every place instead. Places may be empty, so the walks test each
 * pointer before using it. Ids come from a counter that is filled by one scan and afterwards only
 * rises.
 */
#include "project/Prvky.h"

#include "canvas/Platno.h"
#include "canvas/TestCanvas.h"
#include "core/Barvy.h"
#include "core/Soubezne.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/Precislovani.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaOchrannaPasma.h"
#include "elements/ZmenyPrvku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/ProstorovyIndex.h"

#include <cmath>

#include <algorithm>

namespace {
// Smaller lists are walked whole: keeping an index would not pay for itself.
constexpr Integer NejmensiSeznamSIndexem = 256;

// Each condition counts only when its flag is set, so with both flags false nothing is left out
// and aProjekt is not looked at.
Boolean Vynechat(tObjektTV& p, Boolean MusiBytViditelny, Boolean MusiBytNezamceny, tProjekt* aProjekt) {
  return (MusiBytViditelny && !p.JeViditelny(aProjekt, nullptr)) ||
         (MusiBytNezamceny && p.JeZamceny(aProjekt));
}
}  // namespace

tPrvky::tPrvky(tProjekt* aProjekt, TObject* aTeren, TObject* aRozvrzeniTisku)
    : fProjekt(aProjekt), fTeren(aTeren), fRozvrzeniTisku(aRozvrzeniTisku) {}

// Only the surroundings are taken over; the new list starts without the elements of aVzor.
tPrvky::tPrvky(const tPrvky* aVzor)
    : fProjekt(aVzor ? aVzor->fProjekt : nullptr),
      fTeren(aVzor ? aVzor->fTeren : nullptr),
      fRozvrzeniTisku(aVzor ? aVzor->fRozvrzeniTisku : nullptr) {}

// Defined here and not in the header because tProstorovyIndex and tIndexDruhu are incomplete
// there, and the unique_ptr members need the full types to destroy them.
tPrvky::~tPrvky() = default;

void tPrvky::PrevezmiPuvod(const tPrvky& aVzor) {
  fProjekt = aVzor.fProjekt;
  fTeren = aVzor.fTeren;
  fRozvrzeniTisku = aVzor.fRozvrzeniTisku;
}

Integer tPrvky::Add(tObjektTV* aPrvek, Boolean PridelitRodice) {
  if (!aPrvek) return -1;
  MeniSeSeznam();
  Integer index = GetCount();
  // Attached maps stay at the bottom of the drawing order, in the order they came.
  if (aPrvek->WhoAmI(nullptr, nullptr) == kpPripojenaMapa) {
    // Walks past the maps already at the bottom. With [map, map, tree] it stops at 2, so the new
    // map lands between the second map and the tree, and 2 is returned.
    index = 0;
    while (index < GetCount() && fPolozky[static_cast<size_t>(index)] &&
           fPolozky[static_cast<size_t>(index)]->WhoAmI(nullptr, nullptr) == kpPripojenaMapa)
      ++index;
  }
  fPolozky.insert(fPolozky.begin() + index, aPrvek);
  // Only an insertion before the end shifts other elements and counts as a change. A plain append
  // leaves all earlier positions valid, and the kept lists notice it by the length. With four
  // elements after the insertion, index 2 counts and index 3 does not.
  if (index + 1 < GetCount()) ZmenilSeSeznam();
  if (PridelitRodice) aPrvek->SetRodic(this);
  ZapocitejId(aPrvek);
  return index;
}

// Once the highest id is known, an element that brings a higher one raises it, so that
// DejVolneIdPrvku never hands out an id that is in use.
void tPrvky::ZapocitejId(const tObjektTV* aPrvek) {
  // While the counter is still 0 nothing needs noting, because DejVolneIdPrvku will scan the whole
  // list first. With a counter of 40, an element with id 55 raises it to 55, and one with id 12
  // leaves it alone.
  if (fNejvyssiPouziteId > 0 && aPrvek && aPrvek->IdPrvku() > fNejvyssiPouziteId)
    fNejvyssiPouziteId = aPrvek->IdPrvku();
}

// The old id plays no part: the counter never goes down, so giving up the highest id does not make
// it free again.
void tPrvky::ZmenilCisloPrvku(Integer aStareId, tObjektTV* aPrvek) { ZapocitejId(aPrvek); }

// An index equal to the count appends. Unlike Add, this accepts an empty pointer, does not move
// attached maps to the bottom and sets no parent. The index is checked before MeniSeSeznam, so a
// refused call leaves the list unannounced and unchanged.
void tPrvky::Insert(Integer aIndex, tObjektTV* aPrvek) {
  if (aIndex < 0 || aIndex > GetCount()) throw Exception(tr("Neplatný index seznamu"));
  MeniSeSeznam();
  fPolozky.insert(fPolozky.begin() + aIndex, aPrvek);
  ZmenilSeSeznam();
  ZapocitejId(aPrvek);
}

// The id counter stays as it is, so once it is known the id of a removed element is not handed out
// again.
void tPrvky::Delete(Integer aIndex) {
  if (aIndex < 0 || aIndex >= GetCount()) throw Exception(tr("Neplatný index seznamu"));
  MeniSeSeznam();
  fPolozky.erase(fPolozky.begin() + aIndex);
  ZmenilSeSeznam();
}

Integer tPrvky::Remove(tObjektTV* aPrvek) {
  // The qualified call searches fPolozky itself even when a derived class overrides IndexOf, so
  // the position fits the erase below. Only the first occurrence goes, and an absent element
  // causes no change notice.
  const Integer i = tPrvky::IndexOf(aPrvek);
  if (i >= 0) {
    MeniSeSeznam();
    fPolozky.erase(fPolozky.begin() + i);
    ZmenilSeSeznam();
  }
  return i;
}

// Gives the first occurrence; asked for nullptr, it gives the first empty place.
Integer tPrvky::IndexOf(const tObjektTV* aPrvek) const {
  const auto it = std::find(fPolozky.begin(), fPolozky.end(), aPrvek);
  return it == fPolozky.end() ? -1 : static_cast<Integer>(it - fPolozky.begin());
}

// The id counter survives, so elements added later still get ids above those used before the list
// was emptied.
void tPrvky::Clear() {
  MeniSeSeznam();
  fPolozky.clear();
  ZmenilSeSeznam();
}

// Bad or equal indexes are ignored without an exception, unlike in Insert and Delete.
void tPrvky::Move(Integer aOdkud, Integer aKam) {
  if (aOdkud == aKam || aOdkud < 0 || aKam < 0 || aOdkud >= GetCount() || aKam >= GetCount()) return;
  MeniSeSeznam();
  tObjektTV* p = fPolozky[static_cast<size_t>(aOdkud)];
  // Because the element is taken out first, aKam is the place it has afterwards: moving 0 to 2 in
  // [A, B, C, D] gives [B, C, A, D].
  fPolozky.erase(fPolozky.begin() + aOdkud);
  fPolozky.insert(fPolozky.begin() + aKam, p);
  ZmenilSeSeznam();
}

// If several elements share the id, the one lowest in the drawing order is returned.
tObjektTV* tPrvky::NajdiPrvek(Integer aId) const {
  for (tObjektTV* p : fPolozky)
    if (p && p->IdPrvku() == aId) return p;
  return nullptr;
}

Integer tPrvky::NajdiPoradiPrvku(Integer aId) const {
  for (Integer i = 0; i < GetCount(); ++i)
    if (fPolozky[static_cast<size_t>(i)] && fPolozky[static_cast<size_t>(i)]->IdPrvku() == aId) return i;
  return -1;
}

void tPrvky::DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) {
  for (tObjektTV* p : fPolozky)
    if (p) p->DejRostlinyKPrevodu(aPrevod);
}

void tPrvky::PrevedRostliny(tPrevodDrevin& aPrevod) {
  for (tObjektTV* p : fPolozky)
    if (p) p->PrevedRostliny(aPrevod);
}

void tPrvky::OpravDuplicitniId() {
  tPlochaTabulka<Integer, bool> videne;
  videne.Vycisti(fPolozky.size());
  // Walking from the end lets the last holder of an id register it first. Ids [5, 7, 5] become [8,
  // 7, 5]: the last 5 and the 7 are new to the table, the first 5 is not and gets the next free
  // id.
  for (Integer i = GetCount() - 1; i >= 0; --i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    if (!p || videne.Vloz(p->IdPrvku())) continue;
    p->SetIdPrvku(DejVolneIdPrvku());
    videne.Vloz(p->IdPrvku());
  }
}

void tPrvky::Exchange(Integer aIndex1, Integer aIndex2) {
  MeniSeSeznam();
  // The checked access also refuses a negative index, which turns into a huge number when cast to
  // size_t.
  std::swap(fPolozky.at(static_cast<size_t>(aIndex1)), fPolozky.at(static_cast<size_t>(aIndex2)));
  ZmenilSeSeznam();
}

// The sort is stable, so elements that aMensi holds equal keep their drawing order among
// themselves. aMensi must be a strict ordering, and it receives nullptr for empty places if the
// list has any.
void tPrvky::Sort(const std::function<bool(const tObjektTV*, const tObjektTV*)>& aMensi) {
  MeniSeSeznam();
  std::stable_sort(fPolozky.begin(), fPolozky.end(), aMensi);
  ZmenilSeSeznam();
}

// The set is complete before the first element is taken out, so aJiny may be this very list.
void tPrvky::RemoveItemsInList(const tPrvky* aJiny) {
  // An empty list (the selection a deletion has just emptied) needs no set of them.
  if (aJiny && !fPolozky.empty()) OdeberPrvky(MnozinaPrvku(*aJiny));
}

tMnozinaPrvku tPrvky::MnozinaPrvku(const tPrvky& aPrvky) {
  tMnozinaPrvku m;
  m.Vycisti(aPrvky.fPolozky.size());
  for (const tObjektTV* p : aPrvky.fPolozky) m.Vloz(p, false);
  return m;
}

// A false answer does not prove that the elements differ: [A, B, C] against [B, A, C] is false as
// well. Callers may use true as a shortcut and must treat false as not known.
Boolean tPrvky::JsouToVsechny(const tPrvky& aJine) const {
  const std::vector<tObjektTV*>& jine = aJine.fPolozky;
  // The equal sizes are also what keeps the comparisons below within jine, since they run for the
  // length of fPolozky. Two empty lists pass and count as the same.
  if (fPolozky.size() != jine.size() || std::find(fPolozky.begin(), fPolozky.end(), nullptr) != fPolozky.end())
    return false;
  return std::equal(fPolozky.begin(), fPolozky.end(), jine.begin()) ||
         std::equal(fPolozky.begin(), fPolozky.end(), jine.rbegin());
}

// The remaining elements keep their order, and an element listed several times goes from every
// place. The generation rises even when nothing was removed.
void tPrvky::OdeberPrvky(const tMnozinaPrvku& aOdebrat) {
  MeniSeSeznam();
  std::erase_if(fPolozky, [&](const tObjektTV* p) { return aOdebrat.Obsahuje(p); });
  ZmenilSeSeznam();
}

void tPrvky::Put(TStream& s, Boolean aZapsatChranene) const {
  // The count goes out ahead of the records, so both loops must apply the same condition. An empty
  // place is counted too and written as code 0 without data: [A, empty, protected B] without
  // aZapsatChranene gives the count 2, then A with its data, then 0.
  Integer pocet = 0;
  for (const tObjektTV* p : fPolozky)
    if (!p || aZapsatChranene || !p->OchranaProtiKopirovani()) ++pocet;
  s.WriteValue<Integer>(pocet);
  for (const tObjektTV* p : fPolozky) {
    if (!p) {
      s.WriteValue<Word>(0);
    } else if (aZapsatChranene || !p->OchranaProtiKopirovani()) {
      s.WriteValue<Word>(p->WhoAmI(nullptr, nullptr));
      p->Put(s);
    }
  }
}

// The first call scans, later ones only count on: with ids 3 and 9 it returns 10, then 11. An
// empty list starts at 1.
Integer tPrvky::DejVolneIdPrvku() {
  if (fNejvyssiPouziteId <= 0) {
    fNejvyssiPouziteId = 0;
    for (const tObjektTV* p : fPolozky)
      if (p) fNejvyssiPouziteId = std::max(fNejvyssiPouziteId, p->IdPrvku());
  }
  return ++fNejvyssiPouziteId;
}

std::vector<tObjektTV*> tPrvky::DejPrvky() const {
  std::vector<tObjektTV*> v;
  v.reserve(fPolozky.size());
  for (tObjektTV* p : fPolozky)
    if (p) v.push_back(p);
  return v;
}

tObalka tPrvky::DejObalkuVsech() const {
  tObalka o;
  Boolean prvni = true;
  for (tObjektTV* p : fPolozky) {
    if (!p) continue;
    p->PripravObalku();
    // The first envelope is copied, not merged, because the empty one is all zero and would pull
    // the union to the origin: a box from 100 to 200 would come out as 0 to 200.
    if (prvni)
      o = p->Obalka;
    else
      o.ZvetsiOObalku(p->Obalka);
    prvni = false;
  }
  return o;
}

void tPrvky::Precisluj(Integer aOd, Integer aDo, const tPrecislovani& aMapa) {
  // The range is cut to the list: -3 to 100 over five elements becomes 0 to 4. For an empty list
  // the end becomes -1 and the loop does not run.
  aOd = std::max(aOd, 0);
  aDo = std::min(aDo, GetCount() - 1);
  for (Integer i = aOd; i <= aDo; ++i)
    if (tObjektTV* p = fPolozky[static_cast<size_t>(i)]) p->Precisluj(aMapa);
}

void tPrvky::AktualizovatSeznamRostlin() {
  for (tObjektTV* p : fPolozky)
    if (p) p->AktualizovatSeznamRostlin();
}

void tPrvky::NahradVrstvu(Integer aPuvodniVrstva, Integer aNovaVrstva) {
  for (tObjektTV* p : fPolozky)
    if (p) p->NahradVrstvu(aPuvodniVrstva, aNovaVrstva);
}

Integer tPrvky::PocetPrvkuVeVrstve(Integer aCisloVrstvy) const {
  return static_cast<Integer>(std::count_if(fPolozky.begin(), fPolozky.end(), [&](const tObjektTV* p) {
    return p && p->Vrstva == aCisloVrstvy;
  }));
}

// aKam must be another list, since adding to this one would change fPolozky under the running
// loop.
void tPrvky::DejPrvkyVeVrstve(Integer aVrstva, tPrvky& aKam) const {
  for (tObjektTV* p : fPolozky)
    if (p && p->Vrstva == aVrstva) aKam.Add(p, false);
}

// Stops at the first layer that differs. Empty places are passed over, so layers 4, empty, 4 give
// 4.
SmallInt tPrvky::DejCisloSpolecneVrstvy() const {
  SmallInt vrstva = -1;
  Boolean prvni = true;
  for (const tObjektTV* p : fPolozky) {
    if (!p) continue;
    if (prvni)
      vrstva = p->Vrstva;
    else if (p->Vrstva != vrstva)
      return -1;
    prvni = false;
  }
  return vrstva;
}

void tPrvky::DejPouziteVlozeneDxf(QStringList& aKam) const {
  for (tObjektTV* p : fPolozky)
    if (p) p->DejPouziteVlozeneDxf(aKam);
}

void tPrvky::DejSeznamKategoriiPrvku(tSeznamKategoriiPrvku* aKam, tProjekt* aProjekt, Boolean aJenViditelne,
                                     Boolean aJenOdemcene) const {
  if (!aKam) return;
  for (tObjektTV* p : fPolozky)
    if (p && !Vynechat(*p, aJenViditelne, aJenOdemcene, aProjekt)) aKam->Pridej(p->WhoAmI(nullptr, nullptr));
}

void tPrvky::DejPrvkySInventarizacnimKodem(const QString& aKod, tPrvky* aKam) const {
  if (!aKam) return;
  const QString kod = aKod.toUpper();
  for (tObjektTV* p : fPolozky) {
    // Starts as null for every element, so a null after DejRostlinu means that this one has no
    // plant data and the previous plant cannot be mistaken for it.
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    if (!p) continue;
    p->DejRostlinu(r, pocet);
    if (r && r->InvKod.toUpper() == kod) aKam->Add(p, false);
  }
}

// Names already in aKam count as well, so one list can collect from several calls without repeats.
// The comparison is case-sensitive: two spellings stay two names.
void tPrvky::DejNazvyMulcovacihoMaterialu(QStringList& aKam) const {
  for (tObjektTV* p : fPolozky) {
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    if (!p) continue;
    p->DejRostlinu(r, pocet);
    if (r && !r->MulcovaniNazevMaterialu.isEmpty() && !aKam.contains(r->MulcovaniNazevMaterialu))
      aKam << r->MulcovaniNazevMaterialu;
  }
}

Integer tPrvky::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                 Boolean aIgnorovatVelikostPismen) const {
  Integer pocet = 0;
  for (tObjektTV* p : fPolozky)
    if (p) pocet += p->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
  return pocet;
}

Double tPrvky::DejCelkovouPlochu() const {
  // One reading of the change counter serves both passes, so the areas worked out in the first are
  // asked for under the same state in the sum.
  const uint64_t zmen = ZmenyPrvku::PocetZmenTvaru();
  // A large selection's elements lie all over memory: those a few steps ahead are
  // fetched meanwhile.
  constexpr size_t predem = 8;
  const auto projdi = [&](size_t od, size_t po, auto aPrvek) {
    for (size_t i = od; i < po; ++i) {
      if (i + predem < po) __builtin_prefetch(fPolozky[i + predem]);
      if (tObjektTV* p = fPolozky[i]) aPrvek(*p);
    }
  };
  // After a change of shape every element works its area out anew: those that can do it
  // side by side do so first, the sum then goes in order as ever.
  constexpr size_t kSoubezneOd = 20000, kKus = 4096;
  if (fPolozky.size() >= kSoubezneOd)
    PoKusechSoubezne(fPolozky.size(), kKus, [&](size_t od, size_t po, size_t) {
      projdi(od, po, [zmen](tObjektTV& p) {
        // Elements whose area depends on more than their own data are left to the sum below, which
        // runs on a single thread.
        if (p.PlochaZeSvychDat()) p.DejPlochu(zmen);
      });
    });
  Double plocha = 0;
  // Adding in list order keeps the rounding of the total independent of how the pieces were shared
  // out.
  projdi(0, fPolozky.size(), [&](tObjektTV& p) { plocha += p.DejPlochu(zmen); });
  return plocha;
}

// The middle lies between the extremes and is not an average: x positions 0, 0 and 10 give 5,
// however many elements crowd at one side.
void tPrvky::NajdiStredPrvku(Double& aX, Double& aY) const {
  aX = aY = 0;
  Boolean prvni = true;
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (const tObjektTV* p : fPolozky) {
    if (!p) continue;
    const Double x = p->GetX(), y = p->GetY();
    if (prvni) {
      x1 = x2 = x;
      y1 = y2 = y;
      prvni = false;
    } else {
      x1 = std::min(x1, x);
      x2 = std::max(x2, x);
      y1 = std::min(y1, y);
      y2 = std::max(y2, y);
    }
  }
  if (!prvni) {
    aX = (x1 + x2) / 2;
    aY = (y1 + y2) / 2;
  }
}

void tPrvky::PreklopPrvkyVodorovne(Double aStredX, Double aStredY) {
  for (tObjektTV* p : fPolozky)
    if (p) p->PreklopPrvekVodorovne(aStredX, aStredY);
}

void tPrvky::PreklopPrvkySvisle(Double aStredX, Double aStredY) {
  for (tObjektTV* p : fPolozky)
    if (p) p->PreklopPrvekSvisle(aStredX, aStredY);
}

void tPrvky::VratitVychoziTvar() {
  for (tObjektTV* p : fPolozky) {
    if (!p) continue;
    // The element hears chZacinaMenit while it still has its old shape and chPresunBodu once the
    // new one stands, so the two calls must stay on either side of the reset.
    p->Changed(chZacinaMenit, 0, 0);
    p->VratitVychoziTvar();
    p->Changed(chPresunBodu, 0, 0);
  }
}

// aTypZmeny is cast unchecked and must hold a value of tTypZmeny.
void tPrvky::ChangedAll(Byte aTypZmeny, Double dx, Double dy) {
  for (tObjektTV* p : fPolozky)
    if (p) p->Changed(static_cast<tTypZmeny>(aTypZmeny), dx, dy);
}


void tPrvky::PripravProstorovyIndex() const { PripravProstorovyIndex(true); }

// A missing index is the sign for callers to walk the list whole: 255 elements have none, 256 have
// one. A list that shrinks below the bound drops the index it had.
void tPrvky::PripravProstorovyIndex(Boolean aSOznacenim) const {
  if (GetCount() < NejmensiSeznamSIndexem) {
    fProstorovyIndex.reset();
    return;
  }
  // With the boxes of the vertices: the handles of a selection of the list are found
  // through it.
  if (!fProstorovyIndex) fProstorovyIndex = std::make_unique<tProstorovyIndex>(tProstorovyIndex::tObsah::KresbaAUchopy);
  fProstorovyIndex->Aktualizuj(fPolozky, aSOznacenim);
}

Boolean tPrvky::DejKandidatyUchopuZIndexu(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const {
  // Selecting everything or nothing before does not count for the handles.
  PripravProstorovyIndex(false);
  if (!fProstorovyIndex) return false;
  // Infinite or undefined coordinates cannot be looked up, so the caller is sent to the whole
  // walk; aKam is left untouched.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  fProstorovyIndex->KandidatiUchopu(x1, y1, x2, y2, aKam);
  return true;
}

// After true, fProstorovyIndex exists and is in step with fPolozky; NajdiNejblizsi relies on this
// when it asks the index for lower bounds afterwards.
Boolean tPrvky::DejKandidaty(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const {
  PripravProstorovyIndex();
  if (!fProstorovyIndex) return false;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  fProstorovyIndex->Kandidati(x1, y1, x2, y2, aKam);
  return true;
}

// The elements of one kind in list order, their places in the list, and their index.
struct tPrvky::tIndexDruhu {
  // The value of fGeneraceSeznamu for which the lists below were gathered; with another value the
  // positions may have shifted.
  uint64_t Generace = 0;
  Boolean Platny = false;
  // The list's elements before this place have been looked at.
  size_t Prohledano = 0;
  // Prvky and Pozice grow together: the element at Prvky[m] stands in the list at Pozice[m]. Index
  // is built over Prvky and therefore answers with m, not with a place in the list.
  std::vector<tObjektTV*> Prvky;
  std::vector<Integer> Pozice;
  tProstorovyIndex Index;
};

// Kind codes no element has: the elements that keep a protection zone, and those that
// carry plant data, of any kind.
constexpr Word DruhSPasmem = 0;
constexpr Word DruhSDatyRostliny = 0xFFFF;

namespace {

// One element can belong to several kinds: a plant with a protection zone is found under its type
// code and under both special codes. Those two are tested first because WhoAmI does not answer for
// them.
Boolean JeDruhu(tObjektTV& aPrvek, Word aKod) {
  if (aKod == DruhSPasmem) return dynamic_cast<const iOchrannePasmo*>(&aPrvek) != nullptr;
  if (aKod == DruhSDatyRostliny) {
    tRostlinaObj* rostlina = nullptr;
    Integer pocet = 0;
    aPrvek.DejRostlinu(rostlina, pocet);
    return rostlina != nullptr;
  }
  return aPrvek.WhoAmI(nullptr, nullptr) == aKod;
}

}  // namespace

const tPrvky::tIndexDruhu& tPrvky::AktualniDruh(Word aKod) const {
  std::unique_ptr<tIndexDruhu>& hledany = fIndexyDruhu[aKod];
  if (!hledany) hledany = std::make_unique<tIndexDruhu>();
  // All three must agree: the generation shows insertions, removals and reordering, while the
  // length shows appended elements, which the generation leaves out.
  if (hledany->Platny && hledany->Generace == fGeneraceSeznamu && hledany->Prohledano == fPolozky.size())
    return *hledany;
  // Every kind asked about before is brought up to date in the same walk, so that a
  // large list is read once for them all after it changed.
  std::vector<std::pair<Word, tIndexDruhu*>> druhy;
  size_t od = fPolozky.size();
  for (auto& [kod, druh] : fIndexyDruhu) {
    if (!druh) continue;
    if (!druh->Platny || druh->Generace != fGeneraceSeznamu) {
      druh->Prvky.clear();
      druh->Pozice.clear();
      druh->Prohledano = 0;
      druh->Generace = fGeneraceSeznamu;
      druh->Platny = true;
    }
    // Elements appended since the last look leave the places before them as they were.
    if (druh->Prohledano < fPolozky.size()) {
      druhy.emplace_back(kod, druh.get());
      // The walk starts at the earliest place that some outdated kind has not seen.
      od = std::min(od, druh->Prohledano);
    }
  }
  constexpr size_t predem = 8;
  for (size_t i = od; i < fPolozky.size(); ++i) {
    if (i + predem < fPolozky.size()) __builtin_prefetch(fPolozky[i + predem]);
    tObjektTV* p = fPolozky[i];
    if (!p) continue;
    // Kinds may have got to different places. If one has seen 900 of 1000 elements and another
    // none, the walk starts at 0, and the first kind joins in only from 900, so nothing enters its
    // list twice.
    for (auto& [kod, druh] : druhy)
      if (i >= druh->Prohledano && JeDruhu(*p, kod)) {
        druh->Prvky.push_back(p);
        druh->Pozice.push_back(static_cast<Integer>(i));
      }
  }
  // Set only after the walk, because the loop above still compares against the old values.
  for (auto& [kod, druh] : druhy) druh->Prohledano = fPolozky.size();
  return *hledany;
}

// The numbers in aKam are places in the Prvky of the returned kind and need its Pozice to become
// places in the list. A null result means no search was made and the caller must look for itself.
const tPrvky::tIndexDruhu* tPrvky::DejKandidatyDruhu(Word aKod, Double x1, Double y1, Double x2, Double y2,
                                                     std::vector<Integer>& aKam) const {
  if (GetCount() < NejmensiSeznamSIndexem) return nullptr;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return nullptr;
  auto& druh = const_cast<tIndexDruhu&>(AktualniDruh(aKod));
  // Done at every search, even when the list is unchanged, because elements can move or change
  // shape without the generation noticing.
  druh.Index.Aktualizuj(druh.Prvky);
  druh.Index.Kandidati(x1, y1, x2, y2, aKam);
  return &druh;
}

const std::vector<tObjektTV*>& tPrvky::DejPrvkySPasmem() const { return AktualniDruh(DruhSPasmem).Prvky; }

const tPrvky::tOznaceni& tPrvky::DejOznaceni() const {
  const uint64_t vyberu = ZmenyPrvku::PocetOznaceni();
  // The length catches appended elements, and the count of selection changes catches a Sel that
  // changed without the list changing.
  if (fOznaceniPlatne && fOznaceniGenerace == fGeneraceSeznamu && fOznaceniPocet == fPolozky.size() &&
      fOznaceniVyberu == vyberu)
    return fOznaceni;
  // Unselected, selected, selected, unselected gives two selected from 1 to 2, and unselected ones
  // from 0 to 3.
  tOznaceni o;
  for (Integer i = 0; i < GetCount(); ++i) {
    const tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    if (!p) continue;
    if (p->Sel) {
      ++o.Vybranych;
      if (o.PrvniVybrany < 0) o.PrvniVybrany = i;
      o.PosledniVybrany = i;
    } else {
      if (o.PrvniNevybrany < 0) o.PrvniNevybrany = i;
      o.PosledniNevybrany = i;
    }
  }
  fOznaceni = o;
  fOznaceniGenerace = fGeneraceSeznamu;
  fOznaceniPocet = fPolozky.size();
  fOznaceniVyberu = vyberu;
  fOznaceniPlatne = true;
  return fOznaceni;
}

const std::vector<tObjektTV*>& tPrvky::DejPrvkySDatyRostliny() const { return AktualniDruh(DruhSDatyRostliny).Prvky; }

Boolean tPrvky::MaPrvekDruhu(Word aKod) const { return !AktualniDruh(aKod).Prvky.empty(); }

// aKam is replaced in both branches, never added to. What it gets is a rough choice by position,
// not proof that a zone reaches the rectangle.
void tPrvky::DejPrvkySPasmemVOblasti(Double x1, Double y1, Double x2, Double y2, std::vector<tObjektTV*>& aKam) const {
  std::vector<Integer> kandidati;
  if (const tIndexDruhu* druh = DejKandidatyDruhu(DruhSPasmem, x1, y1, x2, y2, kandidati)) {
    aKam.clear();
    for (const Integer m : kandidati) aKam.push_back(druh->Prvky[static_cast<size_t>(m)]);
  } else {
    aKam = DejPrvkySPasmem();
  }
}

tObjektTV* tPrvky::NajdiNejblizsiViditelny(Double x, Double y, Double aLimit, Word aKod,
                                           Double& aVzdalenost) const {
  tObjektTV* nejblizsi = nullptr;
  Integer index = -1;
  // For a positive limit this is beyond anything that can be found, so it is also what the caller
  // reads after a fruitless search.
  aVzdalenost = aLimit * 10;
  const auto hleda = [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    return p && p->WhoAmI(nullptr, nullptr) == aKod && (!fProjekt || p->JeViditelny(fProjekt, nullptr));
  };
  const auto zmer = [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    const Double d = p->HowFar(x, y);
    // Of equally near ones the earliest in the list, whatever order the index gives.
    if (d < aLimit && (d < aVzdalenost || (d == aVzdalenost && i < index))) {
      aVzdalenost = d;
      index = i;
      nejblizsi = p;
    }
  };
  std::vector<Integer> kandidati;
  // Limits and HowFar distances are squared, the searched rectangle is not: a limit of 25 looks 5
  // units to each side.
  const Double r = std::sqrt(std::max(aLimit, 0.0));
  const tIndexDruhu* druh = aLimit > 0 && std::isfinite(r) ? DejKandidatyDruhu(aKod, x - r, y - r, x + r, y + r, kandidati)
                                                         : nullptr;
  if (druh) {
    // Nearest box first: once a box lies beyond the best found or the limit, so does
    // everything after it, and measuring the far ones (curved outlines) costs most.
    std::vector<std::pair<Double, Integer>> poradi;
    for (const Integer m : kandidati)
      if (const Integer i = druh->Pozice[static_cast<size_t>(m)]; hleda(i))
        poradi.push_back({druh->Index.DolniMezVzdalenosti(m, x, y), i});
    std::sort(poradi.begin(), poradi.end());
    for (const auto& [mez, i] : poradi) {
      // The comparison with the best one is strict, because a box exactly as near may hold an
      // equally near element that comes earlier in the list. With a best of 9, a box at 9 is still
      // measured and one at 9.5 ends the search.
      if (mez >= aLimit || (nejblizsi && mez > aVzdalenost)) break;
      zmer(i);
    }
  } else {
    for (Integer i = 0; i < GetCount(); ++i)
      if (hleda(i)) zmer(i);
  }
  return nejblizsi;
}

Boolean tPrvky::NajdiNejblizsi(Double x, Double y, Double aLimit, Integer aStart,
                               Boolean MusiBytViditelny, Boolean MusiBytNezamceny,
                               tProjekt* aProjekt, Integer& aIndex, Double& aVzdalenost,
                               tObjektTV* aNajitDalsiPo) const {
  Double nejlepsi = aLimit * 10;
  // Without an element to step past, the first element counts at no distance too.
  Double referencni = 0;
  Integer referencniIndex = -1;
  // Distance and place together order the elements for stepping. With squared distances 0, 0 and 4
  // at places 2, 5 and 1, the first search gives 2, the next one after it 5, and the one after
  // that 1.
  if (aNajitDalsiPo) {
    referencniIndex = IndexOf(aNajitDalsiPo);
    referencni = aNajitDalsiPo->HowFar(x, y);
  }
  // Until something is found aIndex holds whatever the caller left in it, so the test for equal
  // distances asks nasel first. After a fruitless search aIndex is unchanged.
  Boolean nasel = false;
  const auto zkus = [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    if (!p || Vynechat(*p, MusiBytViditelny, MusiBytNezamceny, aProjekt)) return;
    const Double d = p->HowFar(x, y);
    // Of equally near ones the earliest in the list, whatever order they are measured in.
    if ((d < nejlepsi || (nasel && d == nejlepsi && i < aIndex)) && d < aLimit &&
        (d > referencni || (d == referencni && i > referencniIndex))) {
      nejlepsi = d;
      aIndex = i;
      nasel = true;
    }
  };
  // Only elements within the limit can be found: those near the point.
  const Double r = std::sqrt(aLimit) * (1 + 1e-12);
  std::vector<Integer> kandidati;
  if (aLimit > 0 && std::isfinite(r) && DejKandidaty(x - r, y - r, x + r, y + r, kandidati)) {
    // Nearest box first: once a box lies beyond the best found or the limit, so does
    // everything after it, and the exact distance (curved outlines) costs most.
    std::vector<std::pair<Double, Integer>> poradi;
    poradi.reserve(kandidati.size());
    for (const Integer i : kandidati)
      if (i >= aStart) poradi.push_back({fProstorovyIndex->DolniMezVzdalenosti(i, x, y), i});
    std::sort(poradi.begin(), poradi.end());
    for (const auto& [mez, i] : poradi) {
      if (mez >= aLimit || (nasel && mez > nejlepsi)) break;
      zkus(i);
    }
  } else {
    for (Integer i = std::max(aStart, 0); i < GetCount(); ++i) zkus(i);
  }
  aVzdalenost = nejlepsi;
  return nasel;
}

// Walks the list without an index. The strict comparison leaves the earliest of equally near
// elements in place, and without aProjekt visibility is not asked about.
Boolean tPrvky::NAJDINEJBLIZSIWHO(Double x, Double y, Double aLimit, Word aKod, Integer aStart,
                                  tProjekt* aProjekt, Integer& aIndex, Double& aVzdalenost) const {
  Double nejlepsi = aLimit * 10;
  Boolean nasel = false;
  for (Integer i = std::max(aStart, 0); i < GetCount(); ++i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    if (!p || p->WhoAmI(nullptr, nullptr) != aKod) continue;
    if (aProjekt && !p->JeViditelny(aProjekt, nullptr)) continue;
    const Double d = p->HowFar(x, y);
    if (d < nejlepsi && d < aLimit) {
      nejlepsi = d;
      aIndex = i;
      nasel = true;
    }
  }
  aVzdalenost = nejlepsi;
  return nasel;
}

namespace {

// Calls aZkus for the positions from aStart on, in list order: those aKandidati gives for
// the square of aPolomer around the point, or all of them.
template <typename K, typename F>
void ProjdiBlizke(const tPrvky& aSeznam, Double x, Double y, Double aPolomer, Integer aStart, K aKandidati, F aZkus) {
  std::vector<Integer> kandidati;
  // aPolomer is a plain distance, so callers pass the root of a squared limit. The small widening
  // keeps elements at the very edge among the candidates.
  const Double r = aPolomer * (1 + 1e-12);
  if (aPolomer > 0 && std::isfinite(r) && aKandidati(x - r, y - r, x + r, y + r, kandidati)) {
    for (const Integer i : kandidati)
      if (i >= aStart) aZkus(i);
    return;
  }
  for (Integer i = std::max(aStart, 0); i < aSeznam.GetCount(); ++i) aZkus(i);
}

}  // namespace

Boolean tPrvky::NAJDINEJBLIZSISUB(Double x, Double y, Double aLimit, Integer aStart, Integer& aIndex,
                                  SmallInt& aCara, Integer& aBod, Boolean JenEditovatelne) const {
  Double nejlepsi = aLimit * 10;
  Boolean nasel = false;
  // Wrapped here because DejKandidatyUchopu is protected and ProjdiBlizke stands outside the
  // class. The call is virtual: the base version answers false, which makes the search walk the
  // whole list.
  const auto kandidati = [this](Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) {
    return DejKandidatyUchopu(x1, y1, x2, y2, aKam);
  };
  ProjdiBlizke(*this, x, y, std::sqrt(aLimit), aStart, kandidati, [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    if (!p) return;
    // Kept apart from aCara and aBod, so that an element measured later but lying farther away
    // does not overwrite the line and point of the best one.
    SmallInt cara = -1;
    Integer bod = 0;
    const Double d = p->HOWFARSUB(x, y, cara, bod, JenEditovatelne);
    if (d < nejlepsi && d < aLimit) {
      nejlepsi = d;
      aIndex = i;
      aCara = cara;
      aBod = bod;
      nasel = true;
    }
  });
  return nasel;
}

Boolean tPrvky::NAJDINEJBLIZSICARU(Double x, Double y, Double aLimit, Integer aStart,
                                   Integer& aIndex, Double& aVzdalenost, SmallInt& aCara,
                                   Integer& aBod, Boolean JenEditovatelne) const {
  // Line distances are plain distances, the limit a squared one.
  Double nejlepsi = std::sqrt(aLimit);
  Boolean nasel = false;
  const auto kandidati = [this](Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) {
    return DejKandidatyUchopu(x1, y1, x2, y2, aKam);
  };
  ProjdiBlizke(*this, x, y, nejlepsi, aStart, kandidati, [&](Integer i) {
    tObjektTV* p = fPolozky[static_cast<size_t>(i)];
    if (!p) return;
    SmallInt cara = -1;
    Integer bod = 0;
    const Double d = p->HowFarCary(x, y, cara, bod, -1, JenEditovatelne);
    if (d < nejlepsi) {
      nejlepsi = d;
      aIndex = i;
      aCara = cara;
      aBod = bod;
      nasel = true;
    }
  });
  aVzdalenost = nejlepsi * nejlepsi;
  return nasel;
}

// The indexed list.

void tPrvky::NajdiPrvkyVOblasti(Double x1, Double y1, Double x2, Double y2,
                                Boolean MusiBytViditelny, Boolean MusiBytNezamceny,
                                tProjekt* aProjekt, Boolean aVybratCastecneObsazene,
                                tPrvky* aVysledek) const {
  if (!aVysledek) return;
  // The envelope comparisons and the index both expect the smaller corner first.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Emptied before the search begins, so aVysledek must not be the list being searched.
  aVysledek->Clear();
  std::unique_ptr<tPlatno> platno;
  tTestCanvas* test = nullptr;
  if (aVybratCastecneObsazene) {
    platno = std::make_unique<tPlatno>();
    platno->Projekt = aProjekt;
    auto canvas = std::make_unique<tTestCanvas>(x1, y1, x2, y2, platno.get());
    // The canvas itself passes to platno; this plain pointer stays only to reset and question it,
    // and is used while platno lives. Without aVybratCastecneObsazene it remains null, and no
    // element is drawn.
    test = canvas.get();
    platno->NastavUniCanvas(std::move(canvas));
    platno->Meritko = 1.0;
    platno->fKX = platno->fKY = platno->fKoef = 1000;
    platno->dpiX = platno->dpiY = 300;
    platno->BezierNLQ0 = 0.04;
    platno->BezierNLQ1 = 0.0025;
    platno->LimX1 = platno->LimY1 = -1000000;
    platno->LimX2 = platno->LimY2 = 1000000;
    platno->Pozadi = clWhite;
    platno->RastrKrat = 1.0;
    platno->SpocitejTloustkyCar(true, 0);
  }
  const auto zkus = [&](tObjektTV* p) {
    if (!p || Vynechat(*p, MusiBytViditelny, MusiBytNezamceny, aProjekt)) return;
    p->PripravObalku();
    const tObalka& o = p->Obalka;
    // For a rectangle from 0 to 10 in both directions, a box from 2 to 8 is taken at once, one
    // from 8 to 15 must be drawn to decide, and one from 20 to 30 is out. Drawing is the costly
    // part and is kept for boxes that only overlap.
    Boolean vybrat = o.x1 >= x1 && o.x2 <= x2 && o.y1 >= y1 && o.y2 <= y2;
    if (!vybrat && test && o.x2 >= x1 && o.x1 <= x2 && o.y2 >= y1 && o.y1 <= y2) {
      // One test canvas serves all elements, so a hit from the previous one has to be cleared
      // before the next is drawn.
      test->Reset();
      p->Zobraz(*platno, p->GetX(), p->GetY(), 0);
      vybrat = test->JeUvnitr();
    }
    if (vybrat) aVysledek->Add(p, false);
  };
  // Only elements whose envelope meets the rectangle can be taken.
  std::vector<Integer> kandidati;
  if (DejKandidaty(x1, y1, x2, y2, kandidati)) {
    for (const Integer i : kandidati) zkus(fPolozky[static_cast<size_t>(i)]);
  } else {
    for (tObjektTV* p : fPolozky) zkus(p);
  }
}
