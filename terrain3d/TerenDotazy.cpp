// Where a point lies on the terrain: the sorted triangle index, heights and slopes, and
// the neighbours of the lines.
#include "core/Vzdalenosti.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

// Rebuilds the whole index from Prvky: the sorted list, the id map, the corners for draping and
// the envelopes. The corners and envelopes are copies, so after points move this must run again
// before the queries through the list.
void tTeren::SeradTrojuhelniky() {
  CelkovaObalkaTrojuhelniku = {};
  // The old list is dereferenced here, so a triangle must leave it through VyradTrojuhelnik before
  // it is destroyed.
  for (tTrojuhelnikTerenu* t : fSerazene) t->TerenSeznamu = nullptr;
  fSerazene.clear();
  fNejvyssiObalka = 0;
  for (Integer i = 0; i < Prvky->GetCount(); ++i) {
    auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvky->GetItem(i));
    if (!t) continue;
    t->PripravObalku();
    t->PripravRovniciRoviny();
    // The first envelope is copied, not merged, so that the default one does not stretch the
    // total.
    if (fSerazene.empty())
      CelkovaObalkaTrojuhelniku = t->Obalka;
    else
      CelkovaObalkaTrojuhelniku.ZvetsiOObalku(t->Obalka);
    fNejvyssiObalka = std::max(fNejvyssiObalka, t->Obalka.y2 - t->Obalka.y1);
    t->TerenSeznamu = this;
    fSerazene.push_back(t);
  }
  fIndexId.clear();
  // Filled before sorting, so of two triangles with the same id the later one in Prvky is found.
  for (tTrojuhelnikTerenu* t : fSerazene) fIndexId[t->IdPrvku()] = t;
  // By lower edge, then left edge. The binary search in VeKteremTrojuhelnikuLezi compares the same
  // way; change both together.
  std::sort(fSerazene.begin(), fSerazene.end(), [](const tTrojuhelnikTerenu* a, const tTrojuhelnikTerenu* b) {
    return a->Obalka.y1 < b->Obalka.y1 || (a->Obalka.y1 == b->Obalka.y1 && a->Obalka.x1 < b->Obalka.x1);
  });
  fRohy.clear();
  fRohy.reserve(fSerazene.size());
  // Taken after the sort, so that fRohy[i] belongs to fSerazene[i].
  for (const tTrojuhelnikTerenu* t : fSerazene) {
    const auto& b = t->BodyCache;
    fRohy.push_back({tBod{b[0].x, b[0].y}, tBod{b[1].x, b[1].y}, tBod{b[2].x, b[2].y}});
  }
}

// Takes one triangle out without a new sort. The tallest envelope is left as it is: it remains an
// upper bound, so the point search stays correct and at worst scans further.
void tTeren::VyradTrojuhelnik(tTrojuhelnikTerenu* aTrojuhelnik) {
  const auto it = std::find(fSerazene.begin(), fSerazene.end(), aTrojuhelnik);
  if (it != fSerazene.end()) {
    // The corners go first, because erasing from fSerazene invalidates the iterator that gives the
    // position.
    fRohy.erase(fRohy.begin() + (it - fSerazene.begin()));
    fSerazene.erase(it);
  }
  // The id may by now belong to another triangle, whose entry must stay.
  if (const auto i = fIndexId.find(aTrojuhelnik->IdPrvku()); i != fIndexId.end() && i->second == aTrojuhelnik)
    fIndexId.erase(i);
  aTrojuhelnik->TerenSeznamu = nullptr;
}

// The pointer leads into fRohy and holds until the list is rebuilt or a triangle is taken out; an
// index out of range gives nullptr.
const std::array<tBod, 3>* tTeren::RohyTrojuhelniku(Integer i) const {
  return i >= 0 && i < PocetTrojuhelniku() ? &fRohy[static_cast<size_t>(i)] : nullptr;
}

tTrojuhelnikTerenu* tTeren::NajdiID(Integer HledaneID) const {
  const auto i = fIndexId.find(HledaneID);
  return i == fIndexId.end() ? nullptr : i->second;
}

// Without the list every element is tried in stored order, which needs no earlier sort. With it,
// the candidates are found by their envelopes.
tTrojuhelnikTerenu* tTeren::VeKteremTrojuhelnikuLezi(Double xx, Double yy, Boolean UzitSeznam) const {
  if (!UzitSeznam) {
    for (Integer i = 0; i < Prvky->GetCount(); ++i)
      if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvky->GetItem(i)))
        if (t->BodJeUvnitr(xx, yy)) return t;
    return nullptr;
  }
  // Ends with dolni as the number of triangles whose lower left corner does not come after the
  // point. With lower edges 0, 2, 5 and yy 3 it ends at 2, so the scan below starts at index 1.
  Integer dolni = 0, horni = static_cast<Integer>(fSerazene.size()) - 1;
  while (dolni <= horni) {
    const Integer stred = (dolni + horni) / 2;
    const tObalka& o = fSerazene[static_cast<size_t>(stred)]->Obalka;
    if (yy < o.y1 || (yy == o.y1 && xx < o.x1))
      horni = stred - 1;
    else
      dolni = stred + 1;
  }
  // A point before all triangles starts at 0 and fails the envelope test; an empty list fails the
  // size test.
  for (Integer i = std::max(dolni - 1, 0); i >= 0 && i < static_cast<Integer>(fSerazene.size()); --i) {
    tTrojuhelnikTerenu* t = fSerazene[static_cast<size_t>(i)];
    const tObalka& o = t->Obalka;
    // Below this no envelope reaches up to the point.
    if (o.y1 < yy - fNejvyssiObalka) break;
    if (xx >= o.x1 && xx <= o.x2 && yy >= o.y1 && yy <= o.y2 && t->BodJeUvnitr(xx, yy)) return t;
  }
  return nullptr;
}

tTrojuhelnikTerenu* tTeren::ZjistiTrojuhelnik(Double xx, Double yy, Integer* Troj, Boolean UzitSeznam,
                                              Boolean& Chyba) const {
  Chyba = true;
  tTrojuhelnikTerenu* t = nullptr;
  if (Troj) t = UzitSeznam ? NajdiID(*Troj) : dynamic_cast<tTrojuhelnikTerenu*>(Prvky->NajdiPrvek(*Troj));
  // The hint is tested before use, so a stale one costs a search but gives no wrong triangle.
  // Neighbouring queries mostly stay in one triangle and skip the search.
  if (!t || !t->BodJeUvnitr(xx, yy)) t = VeKteremTrojuhelnikuLezi(xx, yy, UzitSeznam);
  if (t) Chyba = false;
  // The hint is overwritten after a miss too, so the caller must not take -1 for a triangle.
  if (Troj) *Troj = t ? t->IdPrvku() : -1;
  return t;
}

// Off the terrain the result is 0 with Chyba set; 0 is also a valid height, so callers have to
// look at Chyba.
Double tTeren::ZjistiVysku(Double xx, Double yy, Integer* Troj, Boolean UzitSeznam, Boolean& Chyba) const {
  tTrojuhelnikTerenu* t = ZjistiTrojuhelnik(xx, yy, Troj, UzitSeznam, Chyba);
  if (!t) return 0;
  return t->ZjistiVysku(xx, yy, Chyba);
}

namespace {

// The steepest fall of the plane of the triangle.
Double SklonTrojuhelniku(tTriBodyTrojuhelnikaD b) {
  // From the lowest corner to the highest. The corners came by value, so the caller's order is
  // untouched.
  std::sort(b.begin(), b.end(), [](const tBodTrojuhelnikaD& p, const tBodTrojuhelnikaD& q) { return p.z < q.z; });
  const tBodTrojuhelnikaD &P0 = b[0], &P1 = b[1], &P2 = b[2];
  // A level triangle has no fall, and the division below needs a height difference.
  if (std::abs(P0.z - P2.z) < 1e-5) return 0;
  // Q: the point of P0-P2 at the height of P1; P1-Q is the contour through P1.
  const Double t = (P1.z - P0.z) / (P2.z - P0.z);
  // For corners (0,0), (10,0), (0,10) at heights 0, 1, 2, t is 0.5 and Q is (0,5). The contour
  // from (10,0) to (0,5) lies 4.472 from the lowest corner, so the slope is 1 / 4.472 = 0.224.
  const Double qx = P0.x + t * (P2.x - P0.x), qy = P0.y + t * (P2.y - P0.y);
  // When Q falls on P1 the contour has no direction to measure from; both distances are then 0 and
  // so is the slope.
  const Boolean splyvaji = qx == P1.x && qy == P1.y;
  const Double d0 = splyvaji ? 0 : VzdalenostBoduOdPrimky(P1.x, P1.y, qx, qy, P0.x, P0.y);
  const Double d2 = splyvaji ? 0 : VzdalenostBoduOdPrimky(P1.x, P1.y, qx, qy, P2.x, P2.y);
  // Pk and dk must come from the same corner: the height difference is divided by that corner's
  // own distance.
  const tBodTrojuhelnikaD& Pk = d2 < d0 ? P0 : P2;
  const Double dk = std::abs(d2 < d0 ? d0 : d2);
  if (dk < 1e-10) return 0;
  return std::abs(Pk.z - P1.z) / dk;
}

}  // namespace

Double tTeren::ZjistiSklon(Double xx, Double yy, Integer* Troj, Boolean UzitSeznam, Boolean& Chyba) const {
  const tTrojuhelnikTerenu* t = ZjistiTrojuhelnik(xx, yy, Troj, UzitSeznam, Chyba);
  tTriBodyTrojuhelnikaD b;
  if (!t || !t->VyplnTriBodyTrojuhelnika(b)) return 0;
  return SklonTrojuhelniku(b);
}

void tTeren::SpocitejSousedy() {
  // The triangles of each pair of points, in list order, found once for all lines.
  std::map<std::pair<Integer, Integer>, std::vector<tTrojuhelnikTerenu*>> podleHrany;
  // Smaller id first, so that edges 7-3 and 3-7 share one key.
  const auto klic = [](Integer a, Integer b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvky->GetItem(i))) {
      t->VymazCache();
      const auto& B = t->Body;
      for (Integer k = 0; k < 3; ++k) {
        const Integer a = B[static_cast<size_t>(k)], b = B[static_cast<size_t>((k + 1) % 3)];
        if (a == b) continue;
        auto& v = podleHrany[klic(a, b)];
        // A triangle with points 4, 9, 4 meets the key 4-9 twice in a row; comparing with the last
        // entry is enough to store it once.
        if (v.empty() || v.back() != t) v.push_back(t);
      }
    }
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* u = dynamic_cast<tUseckaTerenu*>(Prvky->GetItem(i))) {
      const auto it = podleHrany.find(klic(u->b1, u->b2));
      // A line without triangles gets an empty list, so its neighbours are worked out anew as
      // well.
      u->SpocitejSousedyZ(it == podleHrany.end() ? std::vector<tTrojuhelnikTerenu*>{} : it->second);
    }
}

void tTeren::OpravOrientaciTrojuhelniku() {
  for (Integer i = 0; i < Prvky->GetCount(); ++i)
    if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvky->GetItem(i))) t->OpravOrientaci();
}

Boolean tTeren::DoplnTrojuhelnikyUsecek() {
  tIndexSiteTerenu* index = IndexSite();
  Boolean pridal = false;
  // Taken from a copy of the list: the triangles made are appended to it.
  for (tObjektTV* p : Prvky->DejPrvky())
    if (tUseckaTerenu* u = JakoPrvekTerenu<tUseckaTerenu>(p)) {
      // A line with a triangle on each side has nothing to close.
      if (index) {
        // Repeated for each line, because a line before it may have added triangles that now count
        // as its neighbours.
        index->Dohon();
        if (index->PocetTrojuhelniku(u->b1, u->b2) >= 2) continue;
      }
      if (u->DoplnTrojuhelniky()) pridal = true;
    }
  return pridal;
}

Boolean tTeren::ZaradNoveBody(const std::vector<tBodTerenu*>& aBody) {
  const tIndexSiteVUzivani index(*this);
  std::unordered_set<const tBodTerenu*> nove;
  // Auxiliary points do not break triangles.
  for (const tBodTerenu* b : aBody)
    if (!b->Pomocny) nove.insert(b);
  // Collected first and removed after the walk, so that every triangle is tested against the same
  // network.
  std::vector<tObjektTV*> rusene;
  if (!nove.empty())
    for (tObjektTV* p : Prvky->DejPrvky()) {
      auto* t = dynamic_cast<tTrojuhelnikTerenu*>(p);
      if (!t) continue;
      Double x1 = t->BodyCache[0].x, x2 = x1, y1 = t->BodyCache[0].y, y2 = y1;
      for (const tBodTrojuhelnikaD& v : t->BodyCache) {
        x1 = std::min(x1, v.x);
        x2 = std::max(x2, v.x);
        y1 = std::min(y1, v.y);
        y2 = std::max(y2, v.y);
      }
      Boolean zrusit = false;
      index.Index().Dohon();
      index.Index().ProBodyVObdelniku(x1, y1, x2, y2, [&](tBodTerenu& b) {
        // A new point that is a corner of the triangle does not break it, though it lies on its
        // edge.
        if (!zrusit && nove.contains(&b) && !t->ObsahujeVrchol(b.IdPrvku()) && t->BodJeUvnitr(b.X, b.Y))
          zrusit = true;
      });
      if (zrusit) rusene.push_back(t);
    }
  for (tObjektTV* t : rusene) {
    // The selection lets go of the triangle before it is removed from the elements.
    if (fProjekt) fProjekt->Vyber->Remove(t);
    Prvky->Odstran(t);
  }
  // Runs even when no triangle fell, since the new points may let lines close triangles on open
  // ground.
  const Boolean pridal = DoplnTrojuhelnikyUsecek();
  return pridal || !rusene.empty();
}
