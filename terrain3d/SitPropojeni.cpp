/*
 * Builds lines and triangles of a terrain network on plain arrays and touches the terrain only at
 * the end, in Zapis. The constructor copies points, lines and triangles out of the element list
 * and ties them together by array index. NovaUsecka adds a line between two points, puts it into
 * the sorted lines of both and looks for triangles it closes; every such step goes to fUdalosti in
 * order. Zopakuj repeats the new lines of another run without chosen ones. Zapis then plays the
 * events into the element list and replaces the run's temporary line ids by real ones.
 */
#include "terrain3d/SitPropojeni.h"

#include "core/Uhly.h"
#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "platform/Vyjimky.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>

// One key for a side in both directions: 7, 3 and 3, 7 both give 3 in the upper half and 7 in the
// lower. The unsigned casts keep a negative id from spilling its sign into the other half.
uint64_t tSitPropojeni::Strana(Integer a, Integer b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

tSitPropojeni::tSitPropojeni(const tTeren& aTeren, const tIndexSiteTerenu& aIndex) : fIndex(aIndex) {
  const tVlastnenePrvky& seznam = *aTeren.Prvky;
  const Integer pocet = seznam.GetCount();
  std::vector<tUseckaTerenu*> usecky;
  std::vector<tTrojuhelnikTerenu*> trojuhelniky;
  fBodyPodleId.Vycisti(static_cast<size_t>(pocet));
  fBodyPodlePrvku.Vycisti(static_cast<size_t>(pocet));
  fBody.reserve(static_cast<size_t>(pocet));
  Integer nejvyssiId = 0;
  // Only points are filed during this walk. Lines and triangles wait, since they look up their
  // points by id and may stand before them in the list.
  for (Integer i = 0; i < pocet; ++i) {
    tObjektTV* p = seznam.GetItem(i);
    if (!p) continue;
    nejvyssiId = std::max(nejvyssiId, p->IdPrvku());
    // Told apart by their codes: the casts of every element cost more than the copying.
    const Word kod = p->WhoAmI(nullptr, nullptr);
    if (kod == kpBodTerenu) {
      auto* b = static_cast<tBodTerenu*>(p);
      const auto poradi = static_cast<Integer>(fBody.size());
      fBody.push_back({b->X, b->Y, b->Z, b->IdPrvku(), b, {}});
      // Written as a negation so that a coordinate that is not a number clears the flag as well as
      // a huge one.
      if (!(std::abs(b->X) < 1e100 && std::abs(b->Y) < 1e100)) fSmeryLzeVyloucit = false;
      // The first point of an id stays, as the list's look-up finds it.
      fBodyPodleId.Vloz(b->IdPrvku(), poradi);
      fBodyPodlePrvku.Vloz(b, poradi);
    } else if (kod == kpUseckaTerenu) {
      usecky.push_back(static_cast<tUseckaTerenu*>(p));
    } else if (kod == kpTrojuhelnikTerenu) {
      trojuhelniky.push_back(static_cast<tTrojuhelnikTerenu*>(p));
    }
  }
  fBunky.assign(fIndex.PocetBunek(), {});

  // A joined network has about three lines and two triangles a point.
  const size_t usecek = usecky.size() + 3 * fBody.size(), trojuhelniku = trojuhelniky.size() + 2 * fBody.size();
  fUseckyPodleId.Vycisti(usecky.size());
  fStrany.Vycisti(usecek);
  fUsecky.reserve(usecek);
  fKonce.reserve(usecek);
  for (tUseckaTerenu* u : usecky) {
    const auto poradi = static_cast<Integer>(fUsecky.size());
    // The last member says whether both ends exist among the points; only such lines get into the
    // table of sides and the grid.
    fUsecky.push_back({u->b1, u->b2, u->IdPrvku(), u, u->Vyhladit, Bod(u->b1) >= 0 && Bod(u->b2) >= 0});
    if (!fUseckyPodleId.Vloz(u->IdPrvku(), poradi)) fSmeryLzeVyloucit = false;
    ZaradUsecku();
  }
  for (tBod& P : fBody) {
    const tSeznamIDs& hrany = P.Prvek->SeznamHran;
    P.Hrany.reserve(static_cast<size_t>(hrany.Count()) + 4);
    for (Integer i = 0; i < hrany.Count(); ++i) {
      tHrana h = Hrana(P, Usecka(hrany.DEJ(i)));
      // A line the terrain does not have gives -1 from Hrana; the stored id is put back so that
      // Zapis can write it out unchanged.
      h.Id = hrany.DEJ(i);
      // Such ids count towards the highest one too, so a new line never takes an id that some
      // point already lists.
      nejvyssiId = std::max(nejvyssiId, h.Id);
      P.Hrany.push_back(h);
    }
  }
  fPrvniNoveId = nejvyssiId + 1;
  fPuvodnichUsecek = static_cast<Integer>(fUsecky.size());
  fUdalosti.reserve(3 * fBody.size() + trojuhelniku);
  fTrojuhelniky.reserve(trojuhelniku);
  fNaStranach.reserve(3 * trojuhelniku);
  for (tTrojuhelnikTerenu* t : trojuhelniky)
    PridejTrojuhelnik(t->Body, {Bod(t->Body[0]), Bod(t->Body[1]), Bod(t->Body[2])}, t);
}

Integer tSitPropojeni::Bod(Integer aId) const {
  const Integer* i = fBodyPodleId.Najdi(aId);
  return i ? *i : -1;
}

Integer tSitPropojeni::BodPrvku(const tBodTerenu* aPrvek) const {
  const Integer* i = fBodyPodlePrvku.Najdi(aPrvek);
  return i ? *i : -1;
}

Integer tSitPropojeni::Usecka(Integer aId) const {
  // All ids of the terrain lie below those of the new lines.
  if (aId >= fPrvniNoveId) return aId - fPrvniNoveId < fNovychUsecek ? fPuvodnichUsecek + (aId - fPrvniNoveId) : -1;
  const Integer* i = fUseckyPodleId.Najdi(aId);
  return i ? *i : -1;
}

Integer tSitPropojeni::DruhyBod(const tUsecka& u, Integer aId) {
  if (aId == u.b1) return u.b2;
  if (aId == u.b2) return u.b1;
  return -1;
}

Integer tSitPropojeni::DruhyBodIndex(const tUsecka& u, Integer aId) const {
  // The ends' points were looked up when the line was filed.
  if (aId == u.b1) return u.i2;
  if (aId == u.b2) return u.i1;
  return Bod(-1);
}

Double tSitPropojeni::Delka2(Integer u) const {
  const tUsecka& l = fUsecky[static_cast<size_t>(u)];
  // The squared length in plan, without the heights; 0 when an end is missing.
  if (l.i1 < 0 || l.i2 < 0) return 0;
  const tBod &P1 = DejBod(l.i1), &P2 = DejBod(l.i2);
  return (P2.X - P1.X) * (P2.X - P1.X) + (P2.Y - P1.Y) * (P2.Y - P1.Y);
}

Integer tSitPropojeni::IdUsecky(Integer b1, Integer b2) const {
  const tStrana* s = fStrany.Najdi(Strana(b1, b2));
  // A side may be known only from a triangle and have no line of its own; then the result is -1.
  return s && s->Usecka >= 0 ? fUsecky[static_cast<size_t>(s->Usecka)].Id : -1;
}

Integer tSitPropojeni::IndexUsecky(Integer b1, Integer b2) const {
  const tStrana* s = fStrany.Najdi(Strana(b1, b2));
  return s ? s->Usecka : -1;
}

void tSitPropojeni::ZaradUsecku() {
  // Works on the line pushed last, so it must follow each push at once.
  tUsecka& u = fUsecky.back();
  u.i1 = Bod(u.b1);
  u.i2 = Bod(u.b2);
  // Every line gets an entry, even one left out of the grid, so that fKonce and fUsecky share
  // their indexes.
  fKonce.push_back({});
  if (!u.Zarazena) return;
  fKonce.back() = {DejBod(u.i1).X, DejBod(u.i1).Y, DejBod(u.i2).X, DejBod(u.i2).Y};
  const auto poradi = static_cast<Integer>(fUsecky.size() - 1);
  // The first line between two points keeps the side; a second one there still enters the grid.
  if (tStrana& s = fStrany[Strana(u.b1, u.b2)]; s.Usecka < 0) s.Usecka = poradi;
  ZaradDoMrizky(poradi);
}

void tSitPropojeni::ZaradDoMrizky(Integer u) {
  const auto& [x1, y1, x2, y2] = fKonce[static_cast<size_t>(u)];
  fIndex.ProBunkyUsecky(x1, y1, x2, y2, [&](size_t aBunka) { fBunky[aBunka].push_back(u); });
}

Boolean tSitPropojeni::CaraKrizi(Double x1, Double y1, Double x2, Double y2, std::array<Double, 4>& aUsecka) {
  // A line lies in several cells and the marks let it be tested once per search. They are sized by
  // the capacity, which does not grow with each new line.
  fZnacky.Zacni(fUsecky.capacity());
  Boolean nalezena = false;
  fIndex.ProBunkyUsecky(x1, y1, x2, y2, [&](size_t aBunka) {
    // The walk over the cells cannot be stopped from here, so after a hit the remaining cells are
    // passed over.
    if (nalezena) return;
    for (const Integer u : fBunky[aBunka]) {
      if (!fZnacky.Poprve(static_cast<size_t>(u))) continue;
      const std::array<Double, 4>& konce = fKonce[static_cast<size_t>(u)];
      if (tIndexSiteTerenu::KriziUsecku(x1, y1, x2, y2, konce)) {
        aUsecka = konce;
        nalezena = true;
        return;
      }
    }
  });
  return nalezena;
}

void tSitPropojeni::PridejTrojuhelnik(const std::array<Integer, 3>& aBody, const std::array<Integer, 3>& aIndexy,
                                      tTrojuhelnikTerenu* aPrvek) {
  const auto t = static_cast<Integer>(fTrojuhelniky.size());
  fTrojuhelniky.push_back({aBody, aIndexy, aPrvek});
  for (size_t i = 0; i < 3; ++i) {
    tStrana& s = fStrany[Strana(aBody[i], aBody[(i + 1) % 3])];
    // A triangle with two equal vertices has one side twice: it comes once.
    if (s.Posledni >= 0 && fNaStranach[static_cast<size_t>(s.Posledni)].Trojuhelnik == t) continue;
    const auto novy = static_cast<Integer>(fNaStranach.size());
    // The triangles of a side form a chain in the order they came. The new link is stored before
    // the previous one is looked up, because storing may move the array.
    fNaStranach.push_back({t, -1});
    (s.Posledni < 0 ? s.Prvni : fNaStranach[static_cast<size_t>(s.Posledni)].Dalsi) = novy;
    s.Posledni = novy;
  }
}

void tSitPropojeni::SpocitejSousedy(Integer u) {
  tUsecka& l = fUsecky[static_cast<size_t>(u)];
  l.Sousedi = 0;
  l.Trojuhelniky = {-1, -1};
  l.Spocitano = true;
  ProTrojuhelnikySeStranou(l.b1, l.b2, [&](Integer t) {
    l.Trojuhelniky[l.Sousedi++] = t;
    PotkalTrojuhelnik(t, u);
    // Stops at two triangles, all that the record has room for.
    return l.Sousedi < 2;
  });
  if (l.Sousedi == 1) {
    // Adds 4 when the line runs against the triangle's order of vertices. For the triangle 1, 2, 3
    // the line from 2 to 1 gets 5 and the line from 1 to 2 stays at 1; the lower two bits remain
    // the count.
    const auto& B = Vrcholy(l.Trojuhelniky[0]);
    if ((l.b1 == B[0] && l.b2 == B[2]) || (l.b1 == B[1] && l.b2 == B[0]) || (l.b1 == B[2] && l.b2 == B[1]))
      l.Sousedi += 4;
  }
}

void tSitPropojeni::PotkalTrojuhelnik(Integer t, Integer u) {
  for (Integer& v : fTrojuhelniky[static_cast<size_t>(t)].Usecky) {
    if (v == u) return;
    if (v < 0) {
      v = u;
      return;
    }
  }
  // The places in the triangle's own record are taken, so the pair goes to the common list, which
  // Zapis reads after the records.
  fUseckyTrojuhelniku.emplace_back(t, u);
}

tSitPropojeni::tHrana tSitPropojeni::Hrana(const tBod& P, Integer aUsecka) const {
  tHrana h{aUsecka >= 0 ? fUsecky[static_cast<size_t>(aUsecka)].Id : -1, aUsecka, 0, 0, 0, false, -1};
  if (aUsecka < 0) return h;
  const tUsecka& u = fUsecky[static_cast<size_t>(aUsecka)];
  h.Druhy = DruhyBod(u, P.Id);
  const Integer druhy = DruhyBodIndex(u, P.Id);
  // Without the far point there is no direction: MaSmer stays false, though the id of the far end
  // is kept.
  if (druhy < 0) return h;
  h.dx = DejBod(druhy).X - P.X;
  h.dy = DejBod(druhy).Y - P.Y;
  h.Uhel = UhelVektoru(h.dx, h.dy);
  h.MaSmer = true;
  return h;
}

void tSitPropojeni::PridejHranu(tBod& P, Integer aUsecka) {
  const tHrana h = Hrana(P, aUsecka);
  const auto dale = [](const tHrana& a, const tHrana& b) { return a.Uhel > b.Uhel; };
  if (!P.Serazeno) {
    // The list as stored may be in any order: the first new line sorts it whole.
    P.Hrany.push_back(h);
    std::stable_sort(P.Hrany.begin(), P.Hrany.end(), dale);
    P.Serazeno = true;
    return;
  }
  // Lines are held by falling angle, and a new one goes behind those of equal angle, just as the
  // stable sort would put it. Among 3, 2 and 1 an angle of 1.5 lands between 2 and 1.
  P.Hrany.insert(std::upper_bound(P.Hrany.begin(), P.Hrany.end(), h, dale), h);
}

Integer tSitPropojeni::PoziceId(const tBod& P, Integer aId) {
  if (aId < 0) return -1;
  for (size_t i = 0; i < P.Hrany.size(); ++i)
    if (P.Hrany[i].Id == aId) return static_cast<Integer>(i);
  return -1;
}

Integer tSitPropojeni::IdVlevo(const tBod& P, Integer aPozice) {
  const auto pocet = static_cast<Integer>(P.Hrany.size());
  if (pocet < 2 || aPozice < 0) return -1;
  // The lines form a ring: in a list of three, position 2 is followed by position 0. A lone line
  // has no neighbour and gives -1.
  return P.Hrany[static_cast<size_t>((aPozice + 1) % pocet)].Id;
}

Integer tSitPropojeni::IdUseckyKBodu(const tBod& P, Integer aDruhy) const {
  for (const tHrana& h : P.Hrany)
    if (h.Usecka >= 0 && h.Druhy == aDruhy) return h.Id;
  return -1;
}

Integer tSitPropojeni::Uzavren(Integer bb1, Integer bb2, Integer i1, Integer i2, Integer& i3) const {
  if (i1 < 0 || i2 < 0) return -1;
  const tBod &P1 = DejBod(i1), &P2 = DejBod(i2);
  const Integer u = IdUseckyKBodu(P2, bb1);
  // Turning clockwise around P2 from P2 -> P1.
  const Integer u2 = IdVlevo(P2, PoziceId(P2, u));
  if (u2 < 0) return -1;
  const Integer U2 = Usecka(u2);
  if (U2 < 0) return -1;
  const Integer b3 = DruhyBod(fUsecky[static_cast<size_t>(U2)], bb2);
  i3 = DruhyBodIndex(fUsecky[static_cast<size_t>(U2)], bb2);
  if (i3 < 0) return -1;
  const tBod& P3 = DejBod(i3);
  const Integer u3 = IdVlevo(P3, PoziceId(P3, u2));
  // Closed means that the same turn at each corner leads from u over u2 and u3 back to u, so no
  // other line enters the triangle at its corners.
  if (u3 < 0 || IdVlevo(P1, PoziceId(P1, u3)) != u) return -1;
  // The three lines of a lone triangle close from both sides. The sign keeps only the walk with P3
  // on the positive side and also drops three points on one straight line.
  if (OrientovanaVzdalenostOdPrimky(P3.X, P3.Y, P1.X, P1.Y, P2.X, P2.Y) <= 0) return -1;
  return b3;
}

Boolean tSitPropojeni::Prazdny(Integer a, Integer b, Integer c) const {
  if (a < 0 || b < 0 || c < 0) return true;
  return !fIndex.NejakyBodVTrojuhelniku(*DejBod(a).Prvek, *DejBod(b).Prvek, *DejBod(c).Prvek);
}

Boolean tSitPropojeni::Existuje(Integer bb1, Integer bb2, Integer bb3) const {
  Boolean nalezen = false;
  ProTrojuhelnikySeStranou(bb1, bb2, [&](Integer t) {
    const auto& B = Vrcholy(t);
    const auto ma = [&](Integer b) { return B[0] == b || B[1] == b || B[2] == b; };
    // Compares the ids without regard to their order; returning false ends the walk at the first
    // match.
    nalezen = ma(bb1) && ma(bb2) && ma(bb3);
    return !nalezen;
  });
  return nalezen;
}

void tSitPropojeni::DoplnTrojuhelniky(Integer u) {
  const tUsecka& l = fUsecky[static_cast<size_t>(u)];
  const Integer b1 = l.b1, b2 = l.b2, i1 = l.i1, i2 = l.i2;
  // A new line can close one triangle on each side, so it is tried in both directions.
  for (const auto& [od, po, iOd, iPo] : {std::array{b1, b2, i1, i2}, std::array{b2, b1, i2, i1}}) {
    Integer i3 = -1;
    const Integer b3 = Uzavren(od, po, iOd, iPo, i3);
    if (b3 < 0 || !Prazdny(iOd, iPo, i3) || Existuje(b1, b2, b3)) continue;
    // Triangles are noted as negative numbers, index 0 as -1 and index 4 as -5, and lines as their
    // index from 0 up. The size is read before the triangle is added, so it is the index it will
    // get.
    fUdalosti.push_back(-1 - static_cast<Integer>(fTrojuhelniky.size()));
    PridejTrojuhelnik({od, po, b3}, {iOd, iPo, i3}, nullptr);
  }
}

Integer tSitPropojeni::NovaUsecka(Integer aOd, Integer aDo, Boolean aVyhladit) {
  const auto u = static_cast<Integer>(fUsecky.size());
  // A temporary id above all ids of the terrain; Zapis replaces it by the one the element really
  // gets.
  const Integer id = fPrvniNoveId + fNovychUsecek++;
  fUsecky.push_back({DejBod(aOd).Id, DejBod(aDo).Id, id, nullptr, aVyhladit, true});
  ZaradUsecku();
  fUdalosti.push_back(u);
  // Both ends must know the line before the search for triangles, which walks their sorted lists.
  // Its event is already noted, so Zapis creates the line before the triangles it closes.
  PridejHranu(fBody[static_cast<size_t>(aOd)], u);
  PridejHranu(fBody[static_cast<size_t>(aDo)], u);
  DoplnTrojuhelniky(u);
  return u;
}

void tSitPropojeni::Zopakuj(const tSitPropojeni& aBeh, const std::vector<Boolean>& aVynechat) {
  for (Integer u = aBeh.fPuvodnichUsecek; u < aBeh.PocetUsecek(); ++u) {
    const tUsecka& l = aBeh.fUsecky[static_cast<size_t>(u)];
    // Points are passed by their index in the other run, so both runs must be loaded from the same
    // state of the terrain. aVynechat is indexed by all lines of that run, the original ones
    // included.
    if (!aVynechat[static_cast<size_t>(u)]) NovaUsecka(l.i1, l.i2, l.Vyhladit);
  }
}

void tSitPropojeni::Zapis(tProjekt& aProjekt, tTeren& aTeren, tOperace& aOperace) {
  tVlastnenePrvky& seznam = *aTeren.Prvky;
  // Elements by array index: those of the terrain now, nullptr for the new ones until their event
  // is played.
  std::vector<tUseckaTerenu*> usecky(fUsecky.size());
  for (size_t i = 0; i < fUsecky.size(); ++i) usecky[i] = fUsecky[i].Prvek;
  std::vector<tTrojuhelnikTerenu*> trojuhelniky(fTrojuhelniky.size());
  for (size_t i = 0; i < fTrojuhelniky.size(); ++i) trojuhelniky[i] = fTrojuhelniky[i].Prvek;
  // The points whose lists the run sorted and the lines whose neighbours it counted
  // anew change: the operation notes them first, so that its undo puts them back.
  std::vector<tObjektTV*> menene;
  for (const tBod& P : fBody)
    if (P.Serazeno) menene.push_back(P.Prvek);
  for (const tUsecka& l : fUsecky)
    if (l.Prvek && l.Spocitano && l.Prvek->Sousedi != l.Sousedi) menene.push_back(l.Prvek);
  aOperace.Meni(menene);
  Boolean odmitnuto = false;
  seznam.Rezervuj(fUdalosti.size());
  for (const Integer k : fUdalosti) {
    if (k >= 0) {
      const tUsecka& l = fUsecky[static_cast<size_t>(k)];
      auto nova = std::make_unique<tUseckaTerenu>(&aProjekt);
      nova->b1 = l.b1;
      nova->b2 = l.b2;
      nova->Vyhladit = l.Vyhladit;
      Boolean ok = false;
      auto* u = static_cast<tUseckaTerenu*>(aProjekt.PridejPrvek(seznam, std::move(nova), true, ok));
      if (!ok || !u) {
        // A refused line ends the playing of events, but what was added before it still gets its
        // links below.
        odmitnuto = true;
        break;
      }
      aOperace.Pridal(u);
      usecky[static_cast<size_t>(k)] = u;
    } else {
      // Turns the event back into the index: -5 gives 4.
      const auto t = static_cast<size_t>(-1 - k);
      auto novy = std::make_unique<tTrojuhelnikTerenu>(nullptr);
      novy->SetRodic(&seznam);
      novy->MakeNew(fTrojuhelniky[t].Body[0], fTrojuhelniky[t].Body[1], fTrojuhelniky[t].Body[2]);
      novy->SetIdPrvku(seznam.DejVolneIdPrvku());
      trojuhelniky[t] = static_cast<tTrojuhelnikTerenu*>(seznam.Pridej(std::move(novy)));
      aOperace.Pridal(trojuhelniky[t]);
    }
  }
  // The points' lists of lines as the run sorted them, with the ids the list gave.
  for (const tBod& P : fBody) {
    if (!P.Serazeno) continue;
    tSeznamIDs& hrany = P.Prvek->SeznamHran;
    hrany.Clear();
    for (const tHrana& h : P.Hrany) {
      const tUseckaTerenu* u = h.Usecka >= 0 ? usecky[static_cast<size_t>(h.Usecka)] : nullptr;
      // A new line that was never created because of a refusal is left out of the point's list.
      if (h.Usecka >= 0 && !fUsecky[static_cast<size_t>(h.Usecka)].Prvek && !u) continue;
      // New lines go in under the id of their element; lines of the terrain, and ids that have
      // none, keep what was stored.
      hrany.Pridej(u && !fUsecky[static_cast<size_t>(h.Usecka)].Prvek ? u->IdPrvku() : h.Id);
    }
  }
  // Each triangle takes its lines in the order they were met: those of its record come
  // before the ones past it.
  const auto pridej = [&](Integer t, Integer u) {
    // Either side may be nullptr after a refusal; such a pair is passed over.
    if (trojuhelniky[static_cast<size_t>(t)] && usecky[static_cast<size_t>(u)])
      trojuhelniky[static_cast<size_t>(t)]->UseckyTrojuhelnika().PridejUsecku(usecky[static_cast<size_t>(u)]);
  };
  for (size_t t = 0; t < fTrojuhelniky.size(); ++t)
    for (const Integer u : fTrojuhelniky[t].Usecky)
      if (u >= 0) pridej(static_cast<Integer>(t), u);
  for (const auto& [t, u] : fUseckyTrojuhelniku) pridej(t, u);
  std::vector<tTrojuhelnikTerenu*> sousedni;
  for (size_t i = 0; i < fUsecky.size(); ++i) {
    const tUsecka& l = fUsecky[i];
    if (!l.Spocitano || !usecky[i]) continue;
    sousedni.clear();
    // The mask drops the added 4: a value of 5 means one triangle.
    for (Integer n = 0; n < (l.Sousedi & 3); ++n)
      if (tTrojuhelnikTerenu* t = trojuhelniky[static_cast<size_t>(l.Trojuhelniky[static_cast<size_t>(n)])])
        sousedni.push_back(t);
    usecky[i]->SpocitejSousedyZ(sousedni);
    // The run's own value is stored last, so the line keeps the mark of its direction.
    usecky[i]->Sousedi = l.Sousedi;
  }
  // The refusal is reported only now, when the points, triangles and lines already added refer to
  // each other properly.
  if (odmitnuto) throw EAbort();
}
