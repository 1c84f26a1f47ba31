#include "terrain3d/PropojeniBodu.h"

#include "core/Format.h"
#include "core/Uhly.h"
#include "core/Vzdalenosti.h"
#include "core/Zpravy.h"
#include "platform/PreruseniVstupu.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <queue>
#include <unordered_set>
#include <vector>

namespace {

Double Vzdalenost2(const tBodTerenu& a, const tBodTerenu& b) {
  return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// The inner angle at A of the triangle A, B, C as a fraction of a straight angle.
Double Uhel(const tBodTerenu& A, const tBodTerenu& B, const tBodTerenu& C) {
  return UhelMeziVektory(B.X - A.X, B.Y - A.Y, C.X - A.X, C.Y - A.Y) / std::numbers::pi;
}

// Marks a line the run has finished with; its next neighbour count clears it.
constexpr Byte HotovaUsecka = 8;

// A line waiting for its triangles; the shortest first, of equal ones the earliest.
struct tOtevrena {
  Double Delka2;
  uint64_t Poradi;
  tUseckaTerenu* Usecka;
  bool operator>(const tOtevrena& o) const { return Delka2 != o.Delka2 ? Delka2 > o.Delka2 : Poradi > o.Poradi; }
};

struct tBehPropojeni {
  tProjekt& Projekt;
  tTeren& Teren;
  tOperace& Operace;
  const tVolbyPropojeni& Volby;
  tIndexSiteTerenu& Index;
  Double f1, f2, UhelRad;
  Double CosF1 = std::cos(f1 * std::numbers::pi), CosF2 = std::cos(f2 * std::numbers::pi);
  // How much a point's height can shorten its distance in the order along contour lines.
  Double NejvetsiZkraceni = 1;
  std::priority_queue<tOtevrena, std::vector<tOtevrena>, std::greater<>> Otevrene{};
  uint64_t Pridano = 0;
  std::unordered_set<tUseckaTerenu*> Hotove{};
  // Sides of the triangles around the ends of the line being closed.
  std::vector<std::array<Double, 4>> Steny{};

  void Otevri(tUseckaTerenu* u) { Otevrene.push({u->Delka2(), Pridano++, u}); }

  // Whether P may close a triangle on P1-P2 whose missing sides are u1 and u2; the
  // cheap tests first.
  // The sides facing a point in the triangles around it: a new line from the point that
  // runs into one of its triangles leaves it across such a side, so most points that
  // cannot be joined are refused here before the walk through the grid, which would
  // find the same crossing.
  void PridejSteny(const tBodTerenu& P, const tIndexSiteTerenu::tUseckyBodu* aUsecky) {
    if (!aUsecky) return;
    for (const auto& [druhy, id] : *aUsecky)
      for (tTrojuhelnikTerenu* t : Index.TrojuhelnikySUseckou(P.IdPrvku(), druhy)) {
        const tBodTerenu* protejsi[2] = {};
        Integer n = 0;
        for (const Integer b : t->Body)
          if (b != P.IdPrvku() && n < 2) protejsi[n++] = t->Bod(b);
        if (n == 2 && protejsi[0] && protejsi[1] && Index.IdUsecky(protejsi[0]->IdPrvku(), protejsi[1]->IdPrvku()) >= 0)
          Steny.push_back({protejsi[0]->X, protejsi[0]->Y, protejsi[1]->X, protejsi[1]->Y});
      }
  }

  // Segments whose boxes are apart, by more than any rounding, do not cross.
  static Boolean Krizi(const tBodTerenu& A, const tBodTerenu& B, const std::array<Double, 4>& s) {
    constexpr Double Okraj = 1e-6;
    if (std::max(A.X, B.X) < std::min(s[0], s[2]) - Okraj || std::min(A.X, B.X) > std::max(s[0], s[2]) + Okraj ||
        std::max(A.Y, B.Y) < std::min(s[1], s[3]) - Okraj || std::min(A.Y, B.Y) > std::max(s[1], s[3]) + Okraj)
      return false;
    return tUseckaTerenu::Krizi(A.X, A.Y, B.X, B.Y, s[0], s[1], s[2], s[3]);
  }

  Boolean Vyhovuje(const tBodTerenu& P1, const tBodTerenu& P2, const tBodTerenu& P, Integer u1, Integer u2) const {
    for (const std::array<Double, 4>& s : Steny)
      if (Krizi(P1, P, s) || Krizi(P2, P, s)) return false;
    if (Teren.CaraKriziUsecku(P1.X, P1.Y, P.X, P.Y, nullptr) || Teren.CaraKriziUsecku(P2.X, P2.Y, P.X, P.Y, nullptr))
      return false;
    Integer blizka = 0;
    return P1.DejUhelNejblizsiUsecky(P.X, P.Y, u1, blizka) >= UhelRad &&
           P2.DejUhelNejblizsiUsecky(P.X, P.Y, u2, blizka) >= UhelRad &&
           P.DejUhelNejblizsiUsecky(P1.X, P1.Y, u1, blizka) >= UhelRad &&
           P.DejUhelNejblizsiUsecky(P2.X, P2.Y, u2, blizka) >= UhelRad;
  }

  Boolean UhlyVMezich(const tBodTerenu& P1, const tBodTerenu& P2, const tBodTerenu& P) const {
    return UhelVMezich(P, P1, P2) && UhelVMezich(P1, P2, P) && UhelVMezich(P2, P1, P);
  }

  // Whether the inner angle at A lies within f1 and f2, told by its cosine: the arc cosine
  // of every candidate was the joining's largest cost.
  Boolean UhelVMezich(const tBodTerenu& A, const tBodTerenu& B, const tBodTerenu& C) const {
    const Double x1 = B.X - A.X, y1 = B.Y - A.Y, x2 = C.X - A.X, y2 = C.Y - A.Y;
    const Double c = (x1 * x2 + y1 * y2) / std::sqrt((x1 * x1 + y1 * y1) * (x2 * x2 + y2 * y2));
    if (!std::isfinite(c) || c < -1 || c > 1) {
      const Double u = Uhel(A, B, C);
      return u >= f1 && u <= f2;
    }
    return c >= CosF2 && c <= CosF1;
  }

  tUseckaTerenu* NovaUsecka(tBodTerenu& Od, tBodTerenu& Do) {
    auto nova = std::make_unique<tUseckaTerenu>(&Projekt);
    nova->b1 = Od.IdPrvku();
    nova->b2 = Do.IdPrvku();
    nova->Vyhladit = Volby.Vyhladit;
    Boolean ok = false;
    auto* u = static_cast<tUseckaTerenu*>(Projekt.PridejPrvek(*Teren.Prvky, std::move(nova), true, ok));
    if (!ok || !u) throw EAbort();
    Operace.Pridal(u);
    Od.PridejUseckuDoSeznamu(u->IdPrvku(), true);
    Do.PridejUseckuDoSeznamu(u->IdPrvku(), true);
    u->DoplnTrojuhelniky();
    return u;
  }

  // Tries the points in the order of the farther of their distances to P1 and P2 (along
  // contour lines shortened by the height difference) until one closes a triangle.
  // The points come from growing circles around the line's middle: a point outside the
  // circle of radius R is at least R from the farther end, so every point whose key is
  // below R² / NejvetsiZkraceni has been seen, and those are tried in order before the
  // circle grows. A point sees the line under the smallest angle allowed only from within
  // L / (2 tan(angle / 2)) of its middle, so the circles stop there.
  Boolean PridejTrojuhelnik(tBodTerenu& P1, tBodTerenu& P2) {
    Index.Dohon();
    const Double h = (P1.Z + P2.Z) / 2;
    const Double mx = (P1.X + P2.X) / 2, my = (P1.Y + P2.Y) / 2;
    Double nejdal = std::sqrt(Vzdalenost2(P1, P2)) / (2 * std::tan(UhelRad / 2)) * 1.001 + 1e-9;
    Double rohy = 0;
    for (const Double x : {Index.MinX(), Index.MaxX()})
      for (const Double y : {Index.MinY(), Index.MaxY()}) rohy = std::max(rohy, std::hypot(x - mx, y - my));
    nejdal = std::min(nejdal, rohy);
    struct tKandidat {
      Double Klic;
      tBodTerenu* Bod;
    };
    std::vector<tKandidat> poradi;
    // The lines at the ends stay as they are until a point is accepted.
    const tIndexSiteTerenu::tUseckyBodu *usecky1 = Index.UseckyBodu(P1.IdPrvku()),
                                        *usecky2 = Index.UseckyBodu(P2.IdPrvku());
    Steny.clear();
    PridejSteny(P1, usecky1);
    PridejSteny(P2, usecky2);
    Double vyzkouseno = -1;
    for (Double r = std::max(std::sqrt(Vzdalenost2(P1, P2)), Index.VelikostBunky());; r *= 2) {
      const Boolean vse = r >= nejdal;
      const Double mez = vse ? std::numeric_limits<Double>::infinity() : r * r / NejvetsiZkraceni;
      poradi.clear();
      Index.ProBodyVObdelniku(mx - r, my - r, mx + r, my + r, [&](tBodTerenu& P) {
        if (&P == &P1 || &P == &P2) return;
        Double klic = std::max(Vzdalenost2(P, P1), Vzdalenost2(P, P2));
        // Points at another height than the line come first along contour lines.
        if (const Double m = 10 * std::abs(P.Z - h); Volby.Vrstevnice && m > 0.1) klic /= m;
        if (klic > vyzkouseno && klic <= mez) poradi.push_back({klic, &P});
      });
      // A point is usually accepted among the first few: a heap gives them without
      // ordering the rest.
      const auto dal = [](const tKandidat& a, const tKandidat& b) { return a.Klic > b.Klic; };
      std::make_heap(poradi.begin(), poradi.end(), dal);
      for (auto konec = poradi.end(); konec != poradi.begin(); --konec) {
        std::pop_heap(poradi.begin(), konec, dal);
        if (Zkus(P1, P2, *(konec - 1)->Bod, usecky1, usecky2)) return true;
      }
      if (vse) return false;
      vyzkouseno = mez;
    }
  }

  Boolean Zkus(tBodTerenu& P1, tBodTerenu& P2, tBodTerenu& P, const tIndexSiteTerenu::tUseckyBodu* aUsecky1,
              const tIndexSiteTerenu::tUseckyBodu* aUsecky2) {
    if (!UhlyVMezich(P1, P2, P)) return false;
    const Integer u1 = tIndexSiteTerenu::IdUsecky(aUsecky1, P.IdPrvku()),
                  u2 = tIndexSiteTerenu::IdUsecky(aUsecky2, P.IdPrvku());
    if (u1 >= 0 && u2 >= 0) return false;
    if (!Vyhovuje(P1, P2, P, u1, u2)) return false;
    for (tUseckaTerenu* nova : {u1 < 0 ? NovaUsecka(P1, P) : nullptr, u2 < 0 ? NovaUsecka(P2, P) : nullptr}) {
      if (!nova) continue;
      nova->SpocitejSousedy();
      if ((nova->Sousedi & 3) == 2)
        nova->Sousedi |= HotovaUsecka;
      else
        Otevri(nova);
    }
    return true;
  }

  // One step on the shortest open line; false when none is left.
  Boolean Krok() {
    while (!Otevrene.empty() && Hotove.contains(Otevrene.top().Usecka)) Otevrene.pop();
    if (Otevrene.empty()) return false;
    tUseckaTerenu* u = Otevrene.top().Usecka;
    u->SpocitejSousedy();
    tBodTerenu *P1 = u->Bod1(), *P2 = u->Bod2();
    if ((u->Sousedi & 3) == 2 || !P1 || !P2 || !PridejTrojuhelnik(*P1, *P2)) {
      Hotova(u);
      return true;
    }
    u->SpocitejSousedy();
    if ((u->Sousedi & 3) == 2) Hotova(u);
    return true;
  }

  // The line leaves the queue when it comes to the top again.
  void Hotova(tUseckaTerenu* u) {
    u->Sousedi |= HotovaUsecka;
    Hotove.insert(u);
  }
};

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
    if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) usecky.push_back(u);
    if (auto* b = dynamic_cast<tBodTerenu*>(p); b && !b->Pomocny) platne.push_back(b);
  }
  if (usecky.empty()) {
    ZobrazZpravu(QStringLiteral("Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku."));
    return;
  }
  if (platne.size() < 3) {
    ZobrazZpravu(QStringLiteral("Musí být zadány nejméně 3 platné body terénu."));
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
  tBehPropojeni beh{aProjekt, aTeren, *op, volby, index, a / 180, 1 - a / 180, a * std::numbers::pi / 180};
  if (volby.Vrstevnice) {
    const auto [nizky, vysoky] = std::minmax_element(
        platne.begin(), platne.end(), [](const tBodTerenu* x, const tBodTerenu* y) { return x->Z < y->Z; });
    beh.NejvetsiZkraceni = std::max(1.0, 10 * ((*vysoky)->Z - (*nizky)->Z));
  }
  try {
    for (tUseckaTerenu* u : usecky) {
      u->SpocitejSousedy();
      if ((u->Sousedi & 3) == 2)
        u->Sousedi |= HotovaUsecka;
      else
        beh.Otevri(u);
    }
    const Boolean blizko = [&] {
      tBodTerenu* bod = BodPrilisBlizkoJinemu(platne);
      if (!bod) return false;
      aProjekt.Select(bod, aOkno, true);
      ZobrazZpravu(
          Format(QStringLiteral("Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."), {0.0001}));
      return true;
    }();
    if (!blizko)
      while (beh.Krok())
        if (preruseno()) break;
  } catch (const EAbort&) {
    // The new line could not join the terrain: what was made so far stays.
  } catch (...) {
    op->Potvrd();
    aProjekt.SetZmeneno(true);
    NastavKurzorObrazovky(kurzor);
    aProjekt.PrekresliVsechny(false);
    throw;
  }
  op->Potvrd();
  aProjekt.SetZmeneno(true);
  NastavKurzorObrazovky(kurzor);
  aProjekt.PrekresliVsechny(false);
}
