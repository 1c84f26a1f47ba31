#include "terrain3d/PropojeniBodu.h"

#include "core/ChybaVypoctu.h"
#include "core/Format.h"
#include "core/Uhly.h"
#include "core/Vzdalenosti.h"
#include "core/Zpravy.h"
#include "elements/KodyPrvku.h"
#include "platform/PreruseniVstupu.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/MezeryTerenu.h"
#include "terrain3d/PokrytiSmeru.h"
#include "terrain3d/SitPropojeni.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"
#include "terrain3d/ZastineniBodu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <numbers>
#include <numeric>
#include <queue>
#include <vector>
#include <QCoreApplication>

namespace {

// Of terrain points, or of their places in the grid.
template <class A, class B>
Double Vzdalenost2(const A& a, const B& b) {
  return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

using tBodSite = tSitPropojeni::tBod;

// The inner angle at A of the triangle A, B, C as a fraction of a straight angle.
Double Uhel(const tBodSite& A, const tBodSite& B, const tBodSite& C) {
  return UhelMeziVektory(B.X - A.X, B.Y - A.Y, C.X - A.X, C.Y - A.Y) / std::numbers::pi;
}

// Marks a line the run has finished with; its next neighbour count clears it.
constexpr Byte HotovaUsecka = 8;

// A line waiting for its triangles; the shortest first, of equal ones the earliest.
struct tOtevrena {
  Double Delka2;
  uint64_t Poradi;
  Integer Usecka;
  bool operator>(const tOtevrena& o) const { return Delka2 != o.Delka2 ? Delka2 > o.Delka2 : Poradi > o.Poradi; }
};

struct tBehPropojeni {
  tSitPropojeni& Sit;
  const tVolbyPropojeni& Volby;
  const tIndexSiteTerenu& Index;
  Double f1, f2, UhelRad;
  Double CosF1 = std::cos(f1 * std::numbers::pi), CosF2 = std::cos(f2 * std::numbers::pi);
  // The heights of the regular points: along contour lines a key is shortened at most by
  // the greatest difference from a line's height.
  Double NejnizsiZ = 0, NejvyssiZ = 0;
  std::priority_queue<tOtevrena, std::vector<tOtevrena>, std::greater<>> Otevrene{};
  uint64_t Pridano = 0;
  std::vector<Boolean> Hotove{};
  // Lines that hide points from P1 and from P2: the sides of their triangles facing them
  // and the lines found crossing the way to a point tried.
  tZastineniBodu Zastineni1{}, Zastineni2{};
  // A point tried on the line being closed, under its key, with its place as filed in the
  // grid: most points are refused before a look into the point itself.
  struct tKandidat {
    Double Klic;
    Double X, Y;
    const tBodTerenu* Bod;
    // Its inner angles were told by their cosines, and lie within the bounds.
    Boolean UhlyVMezich;
  };
  std::vector<tKandidat> Kandidati{};
  // The directions ruled out around P1 and P2.
  tPokrytiSmeru Pokryti1{}, Pokryti2{};
  // Heap order: the smallest key on top.
  static bool Dal(const tKandidat& a, const tKandidat& b) { return a.Klic > b.Klic; }

  void Otevri(Integer u) { Otevrene.push({Sit.Delka2(u), Pridano++, u}); }

  // The sides facing a point in the triangles around it: a new line from the point that
  // runs into one of its triangles leaves it across such a side, so most points that
  // cannot be joined are refused here before the walk through the grid, which would
  // find the same crossing.
  void PridejSteny(const tBodSite& P, tZastineniBodu& aZastineni) {
    aZastineni.Vycisti(*P.Prvek);
    for (const tSitPropojeni::tHrana& h : P.Hrany) {
      if (!h.MaSmer || !Sit.DejUsecku(h.Usecka).Zarazena) continue;
      const tSitPropojeni::tUsecka& u = Sit.DejUsecku(h.Usecka);
      Sit.ProTrojuhelnikySeStranou(P.Id, u.b1 == P.Id ? u.b2 : u.b1, [&](Integer t) {
        Integer protejsi[2] = {-1, -1};
        Integer n = 0;
        const std::array<Integer, 3>& vrcholy = Sit.Vrcholy(t);
        for (size_t i = 0; i < 3; ++i)
          if (vrcholy[i] != P.Id && n < 2) protejsi[n++] = Sit.BodyVrcholu(t)[i];
        if (n == 2 && protejsi[0] >= 0 && protejsi[1] >= 0) {
          const tBodSite &A = Sit.DejBod(protejsi[0]), &B = Sit.DejBod(protejsi[1]);
          if (Sit.IdUsecky(A.Id, B.Id) >= 0) aZastineni.Pridej({A.X, A.Y, B.X, B.Y}, false);
        }
        return true;
      });
    }
  }

  // As tBodTerenu::DejUhelNejblizsiUsecky.
  static Double UhelNejblizsiUsecky(const tBodSite& P, Double aKamX, Double aKamY, Integer aKrome) {
    Double nejmensi = std::numbers::pi / 2;
    const Double vx = aKamX - P.X, vy = aKamY - P.Y;
    for (const tSitPropojeni::tHrana& s : P.Hrany)
      if (s.MaSmer && s.Id != aKrome && !(vx == 0 && vy == 0) && !(s.dx == 0 && s.dy == 0))
        nejmensi = std::min(nejmensi, UhelMeziVektory(vx, vy, s.dx, s.dy));
    return nejmensi;
  }

  // Whether P, hidden by none of the lines known to hide, may close a triangle on P1-P2
  // whose missing sides are u1 and u2: no line crosses its sides, which keep the smallest
  // angle from the other lines at their ends, and no regular point lies on them.
  Boolean Vyhovuje(const tBodSite& P1, const tBodSite& P2, const tBodSite& P, Integer u1, Integer u2) {
    std::array<Double, 4> prekazka{};
    for (auto [Od, zastineni] : {std::pair{&P1, &Zastineni1}, std::pair{&P2, &Zastineni2}})
      if (Sit.CaraKrizi(Od->X, Od->Y, P.X, P.Y, prekazka)) {
        zastineni->Pridej(prekazka, true);
        return false;
      }
    return UhelNejblizsiUsecky(P1, P.X, P.Y, u1) >= UhelRad && UhelNejblizsiUsecky(P2, P.X, P.Y, u2) >= UhelRad &&
           UhelNejblizsiUsecky(P, P1.X, P1.Y, u1) >= UhelRad && UhelNejblizsiUsecky(P, P2.X, P2.Y, u2) >= UhelRad &&
           (u1 >= 0 || !BodNaUsecce(P1, P)) && (u2 >= 0 || !BodNaUsecce(P2, P));
  }

  // Whether a regular point lies on the way from A to B, as exactly as a triangle's
  // emptiness is told. Such a line would close no triangle over the point, and leave
  // the point on none: a survey grid lines its points up.
  Boolean BodNaUsecce(const tBodSite& A, const tBodSite& B) const {
    const Double dx = B.X - A.X, dy = B.Y - A.Y, delka2 = dx * dx + dy * dy;
    Boolean na = false;
    Index.ProBodyVObdelniku(std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y),
                            [&](const tBodTerenu& b) {
                              if (na || &b == A.Prvek || &b == B.Prvek || b.JeOdstranovan) return;
                              const Double px = b.X - A.X, py = b.Y - A.Y, podel = px * dx + py * dy;
                              na = dx * py - dy * px == 0 && podel > 0 && podel < delka2;
                            });
    return na;
  }

  // The directions from E in which no point far enough away closes a triangle on E-F: the
  // way from E to it leaves E too close to a line of E or to F or away from F. None when a
  // line of E is too short or too long for its angle to be told.
  void VyloucitSmery(const tBodSite& E, const tBodSite& F, tPokrytiSmeru& aPokryti) {
    aPokryti.Vycisti();
    // A hair narrower than the angle, for the rounding of the angles compared.
    const Double w = UhelRad * (1 - 1e-3);
    for (const tSitPropojeni::tHrana& h : E.Hrany) {
      if (!h.MaSmer) continue;
      const Double d2 = h.dx * h.dx + h.dy * h.dy;
      if (!(d2 > 1e-150 && d2 < 1e150)) {
        aPokryti.OtevriVse();
        return;
      }
      const Double u = std::atan2(h.dy, h.dx);
      aPokryti.Pridej(u - w, u + w, 1.01 * std::sqrt(d2));
    }
    const Double u = std::atan2(F.Y - E.Y, F.X - E.X);
    aPokryti.Pridej(u - w, u + w, 0);
    aPokryti.Pridej(u + std::numbers::pi - w, u + std::numbers::pi + w, 0);
  }
  // And those in which the way crosses one of the lines known to hide from E, from the
  // aOd-th on.
  static void VyloucitZakryte(const tBodSite& E, const tZastineniBodu& aZastineni, size_t aOd,
                              tPokrytiSmeru& aPokryti) {
    for (size_t i = aOd; i < aZastineni.PocetCar(); ++i) {
      const std::array<Double, 4>& c = aZastineni.Cara(i);
      aPokryti.PridejZakryti(c[0] - E.X, c[1] - E.Y, c[2] - E.X, c[3] - E.Y);
    }
    aPokryti.Uzavri();
  }

  // Whether every point farther than aDal from both P1 and P2 is ruled out: in every
  // direction from one end or the other, as the directions to a point from the two ends
  // differ by the angle under which it sees the line.
  Boolean VylouceneDal(Double aDal, Double aDelka) const {
    if (Pokryti1.Uplne() && aDal > Pokryti1.Dosah()) return true;
    if (Pokryti2.Uplne() && aDal > Pokryti2.Dosah()) return true;
    if (!(aDal > std::max({Pokryti1.Dosah(), Pokryti2.Dosah(), aDelka}))) return false;
    return Pokryti1.MezeryDalOd(Pokryti2, 1.01 * std::asin(aDelka / aDal) + 1e-9);
  }

  Boolean UhlyVMezich(const tBodSite& P1, const tBodSite& P2, const tBodSite& P) const {
    return UhelVMezich(P, P1, P2) && UhelVMezich(P1, P2, P) && UhelVMezich(P2, P1, P);
  }

  template <class A_, class B_, class C_>
  static Double Kosinus(const A_& A, const B_& B, const C_& C) {
    const Double x1 = B.X - A.X, y1 = B.Y - A.Y, x2 = C.X - A.X, y2 = C.Y - A.Y;
    return (x1 * x2 + y1 * y2) / std::sqrt((x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2));
  }

  // Whether the inner angle at A lies within f1 and f2, told by its cosine: the arc cosine
  // of every candidate was the joining's largest cost.
  Boolean UhelVMezich(const tBodSite& A, const tBodSite& B, const tBodSite& C) const {
    const Double c = Kosinus(A, B, C);
    if (!std::isfinite(c) || c < -1 || c > 1) {
      const Double u = Uhel(A, B, C);
      return u >= f1 && u <= f2;
    }
    return c >= CosF2 && c <= CosF1;
  }

  // UhlyVMezich while gathering: false when they are not, else aJisteVMezich tells
  // whether the cosines told it. A point of no cosine stays to be tried, where the angle
  // raises its error in its turn.
  Boolean UhlyMohouVyhovet(const tBodSite& P1, const tBodSite& P2, const tIndexSiteTerenu::tBodVBunce& P,
                           Boolean& aJisteVMezich) const {
    aJisteVMezich = true;
    const auto vMezich = [&](Double c) {
      if (std::isfinite(c)) return c >= CosF2 && c <= CosF1;
      aJisteVMezich = false;
      return true;
    };
    return vMezich(Kosinus(P, P1, P2)) && vMezich(Kosinus(P1, P2, P)) && vMezich(Kosinus(P2, P1, P));
  }

  // The key of P on the line P1-P2 of the mean height h: the farther of its squared
  // distances to the ends; along contour lines, points at another height than the line
  // come first.
  template <class P_>
  Double Klic(const P_& P, const tBodSite& P1, const tBodSite& P2, Double h) const {
    Double klic = std::max(Vzdalenost2(P, P1), Vzdalenost2(P, P2));
    if (const Double m = 10 * std::abs(P.Z - h); Volby.Vrstevnice && m > 0.1) klic /= m;
    return klic;
  }

  // The lines at the ends of the line being closed; they stay as they are until a point
  // is accepted.
  struct tKonce {
    Integer i1, i2;
    const tBodSite &P1, &P2;
  };

  // Whether P closes a triangle on the line; u1 and u2 get its sides that exist.
  Boolean Prijatelny(const tKonce& k, const tBodSite& P, Integer& u1, Integer& u2) {
    if (!UhlyVMezich(k.P1, k.P2, P)) return false;
    u1 = Sit.IdUsecky(k.P1.Id, P.Id);
    u2 = Sit.IdUsecky(k.P2.Id, P.Id);
    return !(u1 >= 0 && u2 >= 0) && !Zakryty(P.X, P.Y) && Vyhovuje(k.P1, k.P2, P, u1, u2);
  }
  // The same for a gathered point; of the tests that raise no error the cheapest come first.
  Boolean Prijatelny(const tKonce& k, const tKandidat& c, Integer& u1, Integer& u2) {
    const tBodSite& P = Sit.DejBod(Sit.BodPrvku(c.Bod));
    if (!c.UhlyVMezich) return Prijatelny(k, P, u1, u2);
    if (Zakryty(c.X, c.Y)) return false;
    u1 = Sit.IdUsecky(k.P1.Id, P.Id);
    u2 = Sit.IdUsecky(k.P2.Id, P.Id);
    return !(u1 >= 0 && u2 >= 0) && Vyhovuje(k.P1, k.P2, P, u1, u2);
  }
  Boolean Zakryty(Double x, Double y) const { return Zastineni1.Zakryva(x, y) || Zastineni2.Zakryva(x, y); }

  // Tries the points in the order of the farther of their distances to P1 and P2 (along
  // contour lines shortened by the height difference) until one closes a triangle.
  // The points come ring by ring of grid cells around the line's middle; a point beyond
  // ring k is more than k cells from the middle, so its key is at least that squared
  // plus a quarter of the line's squared length (divided by the greatest shortening),
  // and every point gathered below that bound is tried before the next ring. A point
  // sees the line under the smallest angle allowed or more only within the two circles
  // through its ends of radius L / (2 sin angle), so only their cells are gathered, and
  // the rings stop at their far side, L / (2 tan(angle / 2)) from the middle, or sooner
  // where the lines around an end rule out every direction from it past some distance.
  Boolean PridejTrojuhelnik(Integer i1, Integer i2) {
    const tBodSite &P1 = Sit.DejBod(i1), &P2 = Sit.DejBod(i2);
    const Double h = (P1.Z + P2.Z) / 2;
    const Double mx = (P1.X + P2.X) / 2, my = (P1.Y + P2.Y) / 2;
    const Double delka2 = Vzdalenost2(P1, P2), delka = std::sqrt(delka2);
    const Double nejdal = delka / (2 * std::tan(UhelRad / 2)) * 1.001 + 1e-9;
    // The centres lie on the axis of the line, L / (2 tan angle) from its middle.
    const Double osa = 1 / (2 * std::tan(UhelRad)), polomer = delka / (2 * std::sin(UhelRad)) * 1.001 + 1e-9;
    const Double nx = (P1.Y - P2.Y) * osa, ny = (P2.X - P1.X) * osa;
    const std::array<tIndexSiteTerenu::tKruh, 2> kruhy{{{mx + nx, my + ny, polomer}, {mx - nx, my - ny, polomer}}};
    const Double zkraceni = Volby.Vrstevnice ? std::max({1.0, 10 * (NejvyssiZ - h), 10 * (h - NejnizsiZ)}) : 1;
    const tKonce konce{i1, i2, P1, P2};
    PridejSteny(P1, Zastineni1);
    PridejSteny(P2, Zastineni2);
    Kandidati.clear();
    const Double bunka = Index.VelikostBunky();
    // The directions ruled out around the ends, worked out once the rings have gone past
    // twice the line's length (most lines are closed before, and no end rules out less
    // than its own length), taking in the lines found hiding from an end since: how many
    // of those lines they know.
    Boolean vylouceni = false;
    size_t cary1 = 0, cary2 = 0;
    for (Integer k = 0;; ++k) {
      const auto sber = [&](const tIndexSiteTerenu::tBodVBunce& P) {
        Boolean jiste = false;
        if (P.Bod == P1.Prvek || P.Bod == P2.Prvek || !UhlyMohouVyhovet(P1, P2, P, jiste) || (jiste && Zakryty(P.X, P.Y)))
          return;
        Kandidati.push_back({Klic(P, P1, P2, h), P.X, P.Y, P.Bod, jiste});
        std::push_heap(Kandidati.begin(), Kandidati.end(), Dal);
      };
      Boolean dalsi = (k - 1) * bunka <= nejdal && Index.ProBodyVPrstenci(mx, my, k, kruhy, sber);
      // The points beyond ring k lie more than k cells from the middle.
      const Double zaPrstencem = k * bunka * (1 - 1e-5) - delka / 2;
      if (dalsi && zaPrstencem > 2 * delka && Sit.SmeryLzeVyloucit()) {
        if (!vylouceni) {
          VyloucitSmery(P1, P2, Pokryti1);
          VyloucitSmery(P2, P1, Pokryti2);
          vylouceni = true;
        }
        if (cary1 != Zastineni1.PocetCar() || !Pokryti1.Uzavreno()) {
          VyloucitZakryte(P1, Zastineni1, cary1, Pokryti1);
          cary1 = Zastineni1.PocetCar();
        }
        if (cary2 != Zastineni2.PocetCar() || !Pokryti2.Uzavreno()) {
          VyloucitZakryte(P2, Zastineni2, cary2, Pokryti2);
          cary2 = Zastineni2.PocetCar();
        }
        if (VylouceneDal(zaPrstencem, delka)) dalsi = false;
      }
      // Kept a hair lower than exact, for the rounding of the keys.
      const Double mez = dalsi ? ((k * bunka) * (k * bunka) + delka2 / 4) / zkraceni * (1 - 1e-9)
                               : std::numeric_limits<Double>::infinity();
      while (!Kandidati.empty() && Kandidati.front().Klic < mez) {
        const tKandidat c = Kandidati.front();
        std::pop_heap(Kandidati.begin(), Kandidati.end(), Dal);
        Kandidati.pop_back();
        Integer u1 = -1, u2 = -1;
        if (!Prijatelny(konce, c, u1, u2)) continue;
        if (DalsiSeStejnymKlicem(konce, c.Klic)) {
          Integer v1 = -1, v2 = -1;
          if (const tBodTerenu* P = PrvniPrijatelnyVKruhu(konce, c.Klic, v1, v2)) {
            Spoj(konce, Sit.BodPrvku(P), v1, v2);
            return true;
          }
        }
        Spoj(konce, Sit.BodPrvku(c.Bod), u1, u2);
        return true;
      }
      if (!dalsi) return false;
    }
  }

  // Whether another gathered point of the key would close a triangle too.
  Boolean DalsiSeStejnymKlicem(const tKonce& k, Double aKlic) {
    while (!Kandidati.empty() && Kandidati.front().Klic == aKlic) {
      const tKandidat c = Kandidati.front();
      std::pop_heap(Kandidati.begin(), Kandidati.end(), Dal);
      Kandidati.pop_back();
      Integer u1 = -1, u2 = -1;
      try {
        if (Prijatelny(k, c, u1, u2)) return true;
      } catch (const EMathError&) {
        // The order of trying decides whether this error comes at all.
        return true;
      }
    }
    return false;
  }

  // Of points with equal keys, the one that squares around the line's middle, doubled
  // until they hold the key and tried in the order of a heap over their points gathered
  // row by row, give first: survey grids tie often, and their networks stay as they were
  // made by that search.
  const tBodTerenu* PrvniPrijatelnyVKruhu(const tKonce& k, Double aKlic, Integer& u1, Integer& u2) {
    const tBodSite &P1 = k.P1, &P2 = k.P2;
    const Double h = (P1.Z + P2.Z) / 2;
    const Double mx = (P1.X + P2.X) / 2, my = (P1.Y + P2.Y) / 2;
    Double nejdal = std::sqrt(Vzdalenost2(P1, P2)) / (2 * std::tan(UhelRad / 2)) * 1.001 + 1e-9;
    Double rohy = 0;
    for (const Double x : {Index.MinX(), Index.MaxX()})
      for (const Double y : {Index.MinY(), Index.MaxY()}) rohy = std::max(rohy, std::hypot(x - mx, y - my));
    nejdal = std::min(nejdal, rohy);
    const Double nejvetsiZkraceni = Volby.Vrstevnice ? std::max(1.0, 10 * (NejvyssiZ - NejnizsiZ)) : 1;
    Double vyzkouseno = -1;
    for (Double r = std::max(std::sqrt(Vzdalenost2(P1, P2)), Index.VelikostBunky());; r *= 2) {
      const Boolean vse = r >= nejdal;
      const Double mez = vse ? std::numeric_limits<Double>::infinity() : r * r / nejvetsiZkraceni;
      if (aKlic > mez) {
        vyzkouseno = mez;
        continue;
      }
      std::vector<tKandidat> poradi;
      Index.ProBodyVObdelniku(mx - r, my - r, mx + r, my + r, [&](tBodTerenu& P) {
        if (&P == P1.Prvek || &P == P2.Prvek) return;
        if (const Double klic = Klic(P, P1, P2, h); klic > vyzkouseno && klic <= mez)
          poradi.push_back({klic, P.X, P.Y, &P, false});
      });
      std::make_heap(poradi.begin(), poradi.end(), Dal);
      for (auto konec = poradi.end(); konec != poradi.begin(); --konec) {
        std::pop_heap(poradi.begin(), konec, Dal);
        if (Prijatelny(k, *(konec - 1), u1, u2)) return (konec - 1)->Bod;
      }
      return nullptr;
    }
  }

  // Joins P to the ends of the line by the sides it lacks.
  void Spoj(const tKonce& k, Integer P, Integer u1, Integer u2) {
    for (const Integer nova : {u1 < 0 ? Sit.NovaUsecka(k.i1, P, Volby.Vyhladit) : -1,
                               u2 < 0 ? Sit.NovaUsecka(k.i2, P, Volby.Vyhladit) : -1}) {
      if (nova < 0) continue;
      Sit.SpocitejSousedy(nova);
      if ((Sit.DejUsecku(nova).Sousedi & 3) == 2)
        Sit.DejUsecku(nova).Sousedi |= HotovaUsecka;
      else
        Otevri(nova);
    }
  }

  // One step on the shortest open line; false when none is left.
  Boolean Krok() {
    while (!Otevrene.empty() && JeHotova(Otevrene.top().Usecka)) Otevrene.pop();
    if (Otevrene.empty()) return false;
    const Integer u = Otevrene.top().Usecka;
    Sit.SpocitejSousedy(u);
    const Integer P1 = Sit.DejUsecku(u).i1, P2 = Sit.DejUsecku(u).i2;
    if ((Sit.DejUsecku(u).Sousedi & 3) == 2 || P1 < 0 || P2 < 0 || !PridejTrojuhelnik(P1, P2)) {
      Hotova(u);
      return true;
    }
    Sit.SpocitejSousedy(u);
    if ((Sit.DejUsecku(u).Sousedi & 3) == 2) Hotova(u);
    return true;
  }

  // The line leaves the queue when it comes to the top again.
  void Hotova(Integer u) {
    Sit.DejUsecku(u).Sousedi |= HotovaUsecka;
    if (Hotove.size() <= static_cast<size_t>(u)) Hotove.resize(static_cast<size_t>(Sit.PocetUsecek()) * 2, false);
    Hotove[static_cast<size_t>(u)] = true;
  }
  Boolean JeHotova(Integer u) const { return static_cast<size_t>(u) < Hotove.size() && Hotove[static_cast<size_t>(u)]; }
};

// After lines added past the run: every line's triangles counted anew, and all of them
// finished, as at the run's end.
void DokonciVse(tSitPropojeni& aSit) {
  for (Integer u = 0; u < aSit.PocetUsecek(); ++u) {
    aSit.SpocitejSousedy(u);
    aSit.DejUsecku(u).Sousedi |= HotovaUsecka;
  }
}

// What the shortest-first order left amiss, mended: the network to write, the run's own
// or the one made again without the lines left out.
tSitPropojeni& DoplnMezery(tSitPropojeni& aSit, std::unique_ptr<tSitPropojeni>& aZnovu, const tTeren& aTeren,
                           const tIndexSiteTerenu& aIndex, Boolean aVyhladit, Double aMinUhel) {
  tMezeryTerenu mezery(aSit, aMinUhel);
  const std::vector<Boolean>& vynechat = mezery.Vynechat();
  if (std::find(vynechat.begin(), vynechat.end(), true) != vynechat.end()) {
    aZnovu = std::make_unique<tSitPropojeni>(aTeren, aIndex);
    aZnovu->Zopakuj(aSit, vynechat);
  }
  tSitPropojeni& sit = aZnovu ? *aZnovu : aSit;
  if (mezery.Uzavri(sit, aVyhladit) > 0 || aZnovu) DokonciVse(sit);
  return sit;
}

// Of two points closer than 0.1 mm in both directions, the later in the list; nullptr
// when there are none.
tBodTerenu* BodPrilisBlizkoJinemu(const std::vector<tBodTerenu*>& aBody) {
  constexpr Double Blizko = 1e-4;
  std::vector<size_t> poradi(aBody.size());
  std::iota(poradi.begin(), poradi.end(), size_t{0});
  std::sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) { return aBody[a]->X < aBody[b]->X; });
  for (size_t k = 1; k < poradi.size(); ++k)
    for (size_t l = k; l-- > 0 && aBody[poradi[k]]->X - aBody[poradi[l]]->X < Blizko;)
      if (std::abs(aBody[poradi[k]]->Y - aBody[poradi[l]]->Y) < Blizko) return aBody[std::max(poradi[k], poradi[l])];
  return nullptr;
}

}  // namespace

void PropojVsechnyBody(tProjekt& aProjekt, tOkno* aOkno, tTeren& aTeren, const tDialogPropojeni& aDialog,
                       const tPreruseniPropojeni& aPreruseni) {
  aProjekt.Deselect(aOkno);
  tVlastnenePrvky& seznam = *aTeren.Prvky;
  std::vector<tUseckaTerenu*> usecky;
  std::vector<tBodTerenu*> platne;
  for (tObjektTV* p : seznam.DejPrvky()) {
    // Told apart by their codes: the casts of every element cost more than the sorting.
    const Word kod = p->WhoAmI(nullptr, nullptr);
    if (kod == kpUseckaTerenu) usecky.push_back(static_cast<tUseckaTerenu*>(p));
    if (kod == kpBodTerenu && !static_cast<tBodTerenu*>(p)->Pomocny) platne.push_back(static_cast<tBodTerenu*>(p));
  }
  if (usecky.empty()) {
    ZobrazZpravu(QCoreApplication::translate("PropojeniBodu", "Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku."));
    return;
  }
  if (platne.size() < 3) {
    ZobrazZpravu(QCoreApplication::translate("PropojeniBodu", "Musí být zadány nejméně 3 platné body terénu."));
    return;
  }
  tVolbyPropojeni volby;
  if (!aDialog(static_cast<Integer>(usecky.size()), static_cast<Integer>(platne.size()), volby)) return;
  const Double a = std::clamp(volby.MinUhel, 0.1, 60.0);
  const uint64_t znacka = ZnackaVstupu();
  const tPreruseniPropojeni preruseno = aPreruseni ? aPreruseni : [znacka] { return BylVstupOd(znacka); };
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  std::unique_ptr<tOperace> op =
      aOkno ? std::make_unique<tOperace>(aProjekt, aOkno) : std::make_unique<tOperace>(aProjekt, seznam);
  const tIndexSiteVUzivani pouziti(aTeren);
  tIndexSiteTerenu& index = pouziti.Index();
  index.Dohon();
  tSitPropojeni sit(aTeren, index);
  // The network made again where the run left gaps or narrow triangles.
  std::unique_ptr<tSitPropojeni> znovu;
  tSitPropojeni* vysledek = &sit;
  tBehPropojeni beh{sit, volby, index, a / 180, 1 - a / 180, a * std::numbers::pi / 180};
  const auto [nizky, vysoky] = std::minmax_element(
      platne.begin(), platne.end(), [](const tBodTerenu* x, const tBodTerenu* y) { return x->Z < y->Z; });
  beh.NejnizsiZ = (*nizky)->Z;
  beh.NejvyssiZ = (*vysoky)->Z;
  std::exception_ptr chyba;
  try {
    for (Integer u = 0; u < sit.PocetUsecek(); ++u) {
      sit.SpocitejSousedy(u);
      if ((sit.DejUsecku(u).Sousedi & 3) == 2)
        sit.DejUsecku(u).Sousedi |= HotovaUsecka;
      else
        beh.Otevri(u);
    }
    const Boolean blizko = [&] {
      tBodTerenu* bod = BodPrilisBlizkoJinemu(platne);
      if (!bod) return false;
      aProjekt.Select(bod, aOkno, true);
      ZobrazZpravu(
          Format(QCoreApplication::translate("PropojeniBodu", "Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."), {0.0001}));
      return true;
    }();
    if (!blizko) {
      Boolean zastaven = false;
      while (!zastaven && beh.Krok()) zastaven = preruseno();
      // The shortest-first order can wall itself off around part of a grid or a ring, and
      // a new line closes narrow triangles: that is mended, unless the user stopped the run.
      if (!zastaven) vysledek = &DoplnMezery(sit, znovu, aTeren, index, volby.Vyhladit, beh.UhelRad * (1 - 1e-9));
    }
  } catch (...) {
    chyba = std::current_exception();
  }
  // What was made before an error, or before a line the project refused, stays.
  try {
    vysledek->Zapis(aProjekt, aTeren, *op);
  } catch (const EAbort&) {
  } catch (...) {
    if (!chyba) chyba = std::current_exception();
  }
  op->Potvrd();
  aProjekt.SetZmeneno(true);
  NastavKurzorObrazovky(kurzor);
  aProjekt.PrekresliVsechny(false);
  if (chyba) std::rethrow_exception(chyba);
}
