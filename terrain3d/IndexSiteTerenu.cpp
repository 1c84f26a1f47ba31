/*
 * Answers questions about the terrain network without walking the whole element list each time:
 * which line a segment crosses, whether a point lies in a triangle, which triangles share a side
 * and which lines end at a point. Points and lines are filed in a grid of square cells, triangles
 * in chains under their sides. Filing follows the element list: elements appended to it are simply
 * added, while other changes noticed in it bring a full rebuild. Coordinates and end ids are
 * copied at filing, and some tables are filled only when a question needs them. A scoped holder
 * shares one index per terrain.
 */
#include "terrain3d/IndexSiteTerenu.h"

#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The smaller id goes into the upper half, so 7, 3 and 3, 7 give the same key, 3 * 2^32 + 7. The
// cast through uint32_t keeps a negative id from spreading its sign bits over the other half.
uint64_t Strana(Integer a, Integer b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// About two cells a point: finer buys nothing but memory.
constexpr Double BunekNaBod = 2;
constexpr Double NejvicBunek = 4'000'000;
// Crossing questions answered by walking the lines before they are filed over the grid.
constexpr Integer MaloDotazu = 16;

}  // namespace

tIndexSiteTerenu::tIndexSiteTerenu(const tTeren& aTeren) : fTeren(aTeren) { Sestav(); }

// Measures the points, lays an empty grid over them and lets Dohon file everything from position
// 0. The two call each other, but not without end: with fZarazeno at 0 the check for a changed
// list passes, and the points just counted cannot exceed four times their own number.
void tIndexSiteTerenu::Sestav() {
  Double x1 = std::numeric_limits<Double>::max(), y1 = x1, x2 = -x1, y2 = -x1;
  Double bodu = 0;
  fBoduPriSestaveni = 0;
  Integer trojuhelniku = 0;
  for (Integer i = 0; i < fTeren.Prvky->GetCount(); ++i) {
    // Told apart by their codes: the casts of every element cost more than the counting.
    const tObjektTV* p = fTeren.Prvky->GetItem(i);
    const Word kod = p->WhoAmI(nullptr, nullptr);
    trojuhelniku += kod == kpTrojuhelnikTerenu;
    if (kod != kpBodTerenu) continue;
    const auto* b = static_cast<const tBodTerenu*>(p);
    ++fBoduPriSestaveni;
    if (!std::isfinite(b->X) || !std::isfinite(b->Y)) continue;
    x1 = std::min(x1, b->X);
    y1 = std::min(y1, b->Y);
    x2 = std::max(x2, b->X);
    y2 = std::max(y2, b->Y);
    ++bodu;
  }
  if (bodu == 0) x1 = y1 = x2 = y2 = 0;
  const Double sirka = std::max(x2 - x1, 1e-3), vyska = std::max(y2 - y1, 1e-3);
  // 100 points over 100 by 50 ask for 200 cells, so a cell is sqrt(5000 / 200) = 5 and the grid 20
  // by 10. Over 1000 by 0.001 the second bound wins: 0.5 instead of about 0.07, in 2000 columns
  // and one row.
  const Double bunek = std::clamp(BunekNaBod * bodu, 1.0, NejvicBunek);
  // Square cells, but never so many along one side that a thin strip of points makes a
  // grid of millions.
  fBunka = std::max(std::sqrt(sirka * vyska / bunek), std::max(sirka, vyska) / 2000);
  fNaBunku = 1 / fBunka;
  fX0 = x1;
  fY0 = y1;
  fSloupcu = std::max<Integer>(1, static_cast<Integer>(std::ceil(sirka / fBunka)));
  fRadku = std::max<Integer>(1, static_cast<Integer>(std::ceil(vyska / fBunka)));
  fBunky.assign(static_cast<size_t>(fSloupcu) * static_cast<size_t>(fRadku), {});
  fRadkyVKruzich.assign(static_cast<size_t>(fRadku), {});
  fUsecky.clear();
  fUseckyVBunkach = 0;
  // Inner sides have two triangles.
  fStrany.Vycisti(static_cast<size_t>(2 * trojuhelniku));
  fTrojuhelnikyStran.clear();
  fTrojuhelnikyStran.reserve(static_cast<size_t>(3 * trojuhelniku));
  fUseckyBodu.clear();
  fUseckyBoduZarazeno = 0;
  fBody.Vycisti(fBoduPriSestaveni);
  fZnacky.Vymaz();
  fBoduVBunkach = 0;
  fBlokProBodu = SIZE_MAX;
  fZarazeno = 0;
  fPosledni = nullptr;
  Dohon();
}

void tIndexSiteTerenu::Dohon() {
  const tVlastnenePrvky& seznam = *fTeren.Prvky;
  const Integer pocet = seznam.GetCount();
  // Only appended elements can be caught up with. Ten filed, one removed and one added leaves ten,
  // but the last filed element is no longer at position 9, and the index is rebuilt.
  if (pocet < fZarazeno || (fZarazeno > 0 && seznam.GetItem(fZarazeno - 1) != fPosledni)) {
    Sestav();
    return;
  }
  for (; fZarazeno < pocet; ++fZarazeno)
    if (tObjektTV* p = seznam.GetItem(fZarazeno)) Zarad(p);
  fPosledni = pocet > 0 ? seznam.GetItem(pocet - 1) : nullptr;
  // A grid laid for few points (an import into an empty model) is laid again when they
  // have grown many times over.
  if (fBody.Pocet() > 4 * std::max<size_t>(fBoduPriSestaveni, 16)) Sestav();
}

// A line may stand in the list before its points, and then they are not filed yet; the line's own
// look-up is asked instead.
tBodTerenu* tIndexSiteTerenu::BodUsecky(const tUseckaTerenu& u, Integer aId) const {
  tBodTerenu* const* b = fBody.Najdi(aId);
  return b ? *b : aId == u.b1 ? u.Bod1() : u.Bod2();
}

void tIndexSiteTerenu::Zarad(tObjektTV* aPrvek) {
  // Told apart by their codes: the casts of every element cost more than the filing.
  const Word kod = aPrvek->WhoAmI(nullptr, nullptr);
  if (kod == kpBodTerenu) {
    auto* b = static_cast<tBodTerenu*>(aPrvek);
    // The first point of an id stays, as the list's look-up finds it.
    if (tBodTerenu*& prvni = fBody[b->IdPrvku()]; !prvni) prvni = b;
    // Auxiliary points can be found by id but enter no cell, so searches through the cells pass
    // them by.
    if (!b->Pomocny) {
      fBunky[Bunka(Sloupec(b->X), Radek(b->Y))].Body.push_back({b->X, b->Y, b->Z, b});
      ++fBoduVBunkach;
    }
  } else if (kod == kpUseckaTerenu) {
    auto* u = static_cast<tUseckaTerenu*>(aPrvek);
    const tBodTerenu *p1 = BodUsecky(*u, u->b1), *p2 = BodUsecky(*u, u->b2);
    if (!p1 || !p2) return;
    // A new line goes straight into the cells only if all earlier ones are there; otherwise it
    // waits for the next question that uses them.
    const Boolean vMrizce = fUseckyVBunkach == fUsecky.size() && fDotazuNaKrizeni > MaloDotazu;
    fUsecky.push_back({u, u->b1, u->b2, p1->X, p1->Y, p2->X, p2->Y});
    if (vMrizce) ZaradUseckyDoBunek();
  } else if (kod == kpTrojuhelnikTerenu) {
    auto* t = static_cast<tTrojuhelnikTerenu*>(aPrvek);
    for (Integer i = 0; i < 3; ++i) {
      tStrana& strana = fStrany[Strana(t->Body[i], t->Body[(i + 1) % 3])];
      // A triangle with two equal vertices has one side twice: it comes once.
      if (strana.Pocet > 0 && fTrojuhelnikyStran[static_cast<size_t>(strana.Posledni)].Trojuhelnik == t) continue;
      const auto novy = static_cast<Integer>(fTrojuhelnikyStran.size());
      // The chains run through one vector by position, not by pointer, because the vector moves
      // when it grows; -1 ends a chain.
      fTrojuhelnikyStran.push_back({t, -1});
      if (strana.Pocet++ == 0)
        strana.Prvni = novy;
      else
        fTrojuhelnikyStran[static_cast<size_t>(strana.Posledni)].Dalsi = novy;
      strana.Posledni = novy;
    }
  }
}

tIndexSiteTerenu::tRozsah tIndexSiteTerenu::Bunky(Double x1, Double y1, Double x2, Double y2) const {
  return {Sloupec(std::min(x1, x2)), Radek(std::min(y1, y2)), Sloupec(std::max(x1, x2)), Radek(std::max(y1, y2))};
}

// Cells with 2, 0 and 3 points give the starts 0, 2, 2, 5: the points of cell i lie from start i
// up to start i + 1, and the extra last entry closes the last cell.
void tIndexSiteTerenu::SestavBlokBodu() const {
  fZacatkyBunek.resize(fBunky.size() + 1);
  fBlokBodu.clear();
  fBlokBodu.reserve(fBoduVBunkach);
  for (size_t i = 0; i < fBunky.size(); ++i) {
    fZacatkyBunek[i] = static_cast<uint32_t>(fBlokBodu.size());
    fBlokBodu.insert(fBlokBodu.end(), fBunky[i].Body.begin(), fBunky[i].Body.end());
  }
  fZacatkyBunek[fBunky.size()] = static_cast<uint32_t>(fBlokBodu.size());
  fBlokProBodu = fBoduVBunkach;
}

void tIndexSiteTerenu::ZaradUseckyDoBunek() {
  for (; fUseckyVBunkach < fUsecky.size(); ++fUseckyVBunkach) {
    const tUsecka& u = fUsecky[fUseckyVBunkach];
    const auto pozice = static_cast<Integer>(fUseckyVBunkach);
    ProBunkyUsecky(u.x1, u.y1, u.x2, u.y2, [&](size_t aBunka) { fBunky[aBunka].Usecky.push_back(pozice); });
  }
}

// How far the position lies outside cell k along one axis, 0 within it. With cells of 10 from 0,
// position 17 is about 3 from cell 2. The first and last cells have no outer edge, so positions
// beyond the grid are at distance 0 from them. The margin makes the distance too short rather than
// too long.
Double tIndexSiteTerenu::OdstupOdBunky(Integer k, Integer aPocet, Double aPoloha, Double aPocatek) const {
  const Double okraj = fBunka * 1e-6;
  const Double od = aPocatek + k * fBunka - okraj, po = aPocatek + (k + 1) * fBunka + okraj;
  if (k > 0 && aPoloha < od) return od - aPoloha;
  if (k < aPocet - 1 && aPoloha > po) return aPoloha - po;
  return 0.0;
}

std::pair<Integer, Integer> tIndexSiteTerenu::SloupceVKruhu(Integer j, const tKruh& aKruh) const {
  const Double dy = OdstupOdBunky(j, fRadku, aKruh.y, fY0);
  // An empty range, as its end lies before its start; the negated test sends a NaN radius here
  // too. With radius 5 and a row 3 away the half chord below is 4.
  if (!(dy * dy <= aKruh.Polomer * aKruh.Polomer)) return {0, -1};
  // Half the chord at the row's nearest edge, widened past the rounding of the columns'
  // borders: a cell more is only more points for the caller to pass over.
  const Double w = std::sqrt(aKruh.Polomer * aKruh.Polomer - dy * dy) + 2e-6 * fBunka;
  return {Sloupec(aKruh.x - w), Sloupec(aKruh.x + w)};
}

Boolean tIndexSiteTerenu::KriziUsecku(Double x1, Double y1, Double x2, Double y2, const std::array<Double, 4>& u) {
  // Lines wholly to one side are passed over before the exact test.
  if (std::max(u[0], u[2]) < std::min(x1, x2) || std::min(u[0], u[2]) > std::max(x1, x2) ||
      std::max(u[1], u[3]) < std::min(y1, y2) || std::min(u[1], u[3]) > std::max(y1, y2))
    return false;
  return tUseckaTerenu::Krizi(x1, y1, x2, y2, u[0], u[1], u[2], u[3]);
}

tUseckaTerenu* tIndexSiteTerenu::CaraKriziUsecku(Double x1, Double y1, Double x2, Double y2,
                                                 const tBodTerenu* KromeBodu) {
  const Integer krome = KromeBodu ? KromeBodu->IdPrvku() : -1;
  const auto krizi = [&](const tUsecka& u) {
    if (KromeBodu && (u.b1 == krome || u.b2 == krome)) return false;
    return KriziUsecku(x1, y1, x2, y2, {u.x1, u.y1, u.x2, u.y2});
  };
  // Mending the network around one point asks a few times: filing every line would
  // cost more than walking them.
  if (++fDotazuNaKrizeni <= MaloDotazu) {
    for (const tUsecka& u : fUsecky)
      if (krizi(u)) return u.Prvek;
    return nullptr;
  }
  // A line is filed in each cell it passes, so the marks keep it from being tested twice in one
  // question. The order of cells, not of filing, now decides which crossing line is found: callers
  // may rely only on its being one of them.
  ZaradUseckyDoBunek();
  fZnacky.Zacni(fUsecky.size());
  tUseckaTerenu* nalezena = nullptr;
  ProBunkyUsecky(x1, y1, x2, y2, [&](size_t aBunka) {
    if (nalezena) return;
    for (const Integer i : fBunky[aBunka].Usecky) {
      if (!fZnacky.Poprve(static_cast<size_t>(i))) continue;
      const tUsecka& u = fUsecky[static_cast<size_t>(i)];
      if (krizi(u)) {
        nalezena = u.Prvek;
        return;
      }
    }
  });
  return nalezena;
}

Boolean tIndexSiteTerenu::NejakyBodVTrojuhelniku(const tBodTerenu& A, const tBodTerenu& B,
                                                 const tBodTerenu& C) const {
  Boolean nalezen = false;
  ProBodyVObdelniku(std::min({A.X, B.X, C.X}), std::min({A.Y, B.Y, C.Y}), std::max({A.X, B.X, C.X}),
                    std::max({A.Y, B.Y, C.Y}), [&](const tBodTerenu& b) {
                      if (nalezen || &b == &A || &b == &B || &b == &C || b.JeOdstranovan) return;
                      nalezen = BodVTrojuhelniku(b.X, b.Y, A.X, A.Y, B.X, B.Y, C.X, C.Y);
                    });
  return nalezen;
}

// Visits the triangles in filing order until aCo returns false. aCo must not file triangles: t
// refers into the vector and is read again after the call.
template <class F>
void tIndexSiteTerenu::ProTrojuhelnikyStrany(Integer b1, Integer b2, F&& aCo) const {
  const tStrana* strana = fStrany.Najdi(Strana(b1, b2));
  for (Integer i = strana ? strana->Prvni : -1; i >= 0;) {
    const tTrojuhelnikStrany& t = fTrojuhelnikyStran[static_cast<size_t>(i)];
    if (!aCo(t.Trojuhelnik)) return;
    i = t.Dalsi;
  }
}

tTrojuhelnikTerenu* tIndexSiteTerenu::NajdiTrojuhelnik(Integer b1, Integer b2, Integer b3) const {
  tTrojuhelnikTerenu* nalezeny = nullptr;
  ProTrojuhelnikyStrany(b1, b2, [&](tTrojuhelnikTerenu* t) {
    if (t->JsemToJa3(b1, b2, b3)) nalezeny = t;
    return !nalezeny;
  });
  return nalezeny;
}

std::vector<tTrojuhelnikTerenu*> tIndexSiteTerenu::TrojuhelnikySUseckou(Integer b1, Integer b2) const {
  std::vector<tTrojuhelnikTerenu*> v;
  ProTrojuhelnikyStrany(b1, b2, [&](tTrojuhelnikTerenu* t) {
    v.push_back(t);
    return true;
  });
  return v;
}

// A line is entered under both ends, with the other end and its own id; one that starts and ends
// at the same point is entered once. Points without lines give nullptr, which IdUsecky accepts.
const tIndexSiteTerenu::tUseckyBodu* tIndexSiteTerenu::UseckyBodu(Integer aBod) const {
  // Filed on the first question: mending the network after one change asks none.
  for (; fUseckyBoduZarazeno < fUsecky.size(); ++fUseckyBoduZarazeno) {
    const tUsecka& u = fUsecky[fUseckyBoduZarazeno];
    fUseckyBodu[u.b1].emplace_back(u.b2, u.Prvek->IdPrvku());
    if (u.b2 != u.b1) fUseckyBodu[u.b2].emplace_back(u.b1, u.Prvek->IdPrvku());
  }
  const auto it = fUseckyBodu.find(aBod);
  return it == fUseckyBodu.end() ? nullptr : &it->second;
}

Integer tIndexSiteTerenu::IdUsecky(const tUseckyBodu* aUsecky, Integer aDruhy) {
  if (aUsecky)
    for (const auto& [druhy, id] : *aUsecky)
      if (druhy == aDruhy) return id;
  return -1;
}

Integer tIndexSiteTerenu::PocetTrojuhelniku(Integer b1, Integer b2) const {
  const tStrana* strana = fStrany.Najdi(Strana(b1, b2));
  return strana ? strana->Pocet : 0;
}

// The first holder on a terrain creates the index and registers it; holders made while it lives
// find it and share it, so only the first one may delete it.
tIndexSiteVUzivani::tIndexSiteVUzivani(const tTeren& aTeren)
    : fTeren(aTeren), fIndex(aTeren.IndexSite()), fVlastni(fIndex == nullptr) {
  if (!fVlastni) return;
  fIndex = new tIndexSiteTerenu(aTeren);
  aTeren.PouzijIndexSite(fIndex);
}

tIndexSiteVUzivani::~tIndexSiteVUzivani() {
  if (!fVlastni) return;
  // Taken off the terrain before it is deleted, so that the terrain does not keep a pointer to
  // freed memory.
  fTeren.PouzijIndexSite(nullptr);
  delete fIndex;
}
