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
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Byte HotovaUsecka = 8;

Double Vzdalenost2(const tBodTerenu& a, const tBodTerenu& b) {
  return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// The inner angle at A of the triangle A, B, C as a fraction of a straight angle.
Double Uhel(const tBodTerenu& A, const tBodTerenu& B, const tBodTerenu& C) {
  return UhelMeziVektory(B.X - A.X, B.Y - A.Y, C.X - A.X, C.Y - A.Y) / std::numbers::pi;
}

struct tBehPropojeni {
  tProjekt& Projekt;
  tTeren& Teren;
  tOperace& Operace;
  const tVolbyPropojeni& Volby;
  Double f1, f2, UhelRad;
  std::vector<tBodTerenu*> Platne;
  std::vector<tUseckaTerenu*> Kandidati;

  void Hotova(tUseckaTerenu* u) {
    u->Sousedi |= HotovaUsecka;
    Kandidati.erase(std::remove(Kandidati.begin(), Kandidati.end(), u), Kandidati.end());
  }

  // Whether P may close a triangle on P1-P2 whose missing sides are u1 and u2.
  Boolean Vyhovuje(const tBodTerenu& P1, const tBodTerenu& P2, const tBodTerenu& P, Integer u1, Integer u2) const {
    for (Double u : {Uhel(P, P1, P2), Uhel(P1, P2, P), Uhel(P2, P1, P)})
      if (u < f1 || u > f2) return false;
    Integer blizka = 0;
    if (P1.DejUhelNejblizsiUsecky(P.X, P.Y, u1, blizka) < UhelRad) return false;
    if (P2.DejUhelNejblizsiUsecky(P.X, P.Y, u2, blizka) < UhelRad) return false;
    if (P.DejUhelNejblizsiUsecky(P1.X, P1.Y, u1, blizka) < UhelRad) return false;
    if (P.DejUhelNejblizsiUsecky(P2.X, P2.Y, u2, blizka) < UhelRad) return false;
    return !Teren.CaraKriziUsecku(P1.X, P1.Y, P.X, P.Y, nullptr) && !Teren.CaraKriziUsecku(P2.X, P2.Y, P.X, P.Y, nullptr);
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

  // One step on the shortest open line; false when none is left.
  Boolean Krok() {
    tUseckaTerenu* u = nullptr;
    Double nejkratsi = 1e20;
    for (tUseckaTerenu* k : Kandidati)
      if (const Double d = k->Delka2(); d < nejkratsi) {
        nejkratsi = d;
        u = k;
      }
    if (!u) return false;
    u->SpocitejSousedy();
    if ((u->Sousedi & 3) == 2) {
      Hotova(u);
      return true;
    }
    tBodTerenu *P1 = u->Bod1(), *P2 = u->Bod2();
    if (!P1 || !P2) {
      Hotova(u);
      return true;
    }
    const Double h = (P1->Z + P2->Z) / 2;
    struct tKandidat {
      Double Klic;
      tBodTerenu* Bod;
    };
    std::vector<tKandidat> poradi;
    poradi.reserve(Platne.size());
    for (tBodTerenu* P : Platne) {
      if (P == P1 || P == P2) continue;
      Double klic = std::max(Vzdalenost2(*P, *P1), Vzdalenost2(*P, *P2));
      // Points at another height than the line come first along contour lines.
      if (const Double m = 10 * std::abs(P->Z - h); Volby.Vrstevnice && m > 0.1) klic /= m;
      poradi.push_back({klic, P});
    }
    std::sort(poradi.begin(), poradi.end(), [](const tKandidat& a, const tKandidat& b) { return a.Klic < b.Klic; });
    for (const tKandidat& k : poradi) {
      tBodTerenu& P = *k.Bod;
      const Integer u1 = P1->DEJIDUSECKY(P.IdPrvku()), u2 = P2->DEJIDUSECKY(P.IdPrvku());
      if (u1 >= 0 && u2 >= 0) continue;
      if (!Vyhovuje(*P1, *P2, P, u1, u2)) continue;
      for (tUseckaTerenu* nova : {u1 < 0 ? NovaUsecka(*P1, P) : nullptr, u2 < 0 ? NovaUsecka(*P2, P) : nullptr}) {
        if (!nova) continue;
        nova->SpocitejSousedy();
        if ((nova->Sousedi & 3) == 2)
          nova->Sousedi |= HotovaUsecka;
        else
          Kandidati.push_back(nova);
      }
      u->SpocitejSousedy();
      if ((u->Sousedi & 3) == 2) Hotova(u);
      return true;
    }
    Hotova(u);
    return true;
  }
};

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
  tBehPropojeni beh{aProjekt, aTeren, *op, volby, a / 180, 1 - a / 180, a * std::numbers::pi / 180, platne, {}};
  try {
    for (tUseckaTerenu* u : usecky) {
      u->SpocitejSousedy();
      if ((u->Sousedi & 3) == 2)
        u->Sousedi |= HotovaUsecka;
      else
        beh.Kandidati.push_back(u);
    }
    Boolean blizko = false;
    for (size_t i = 1; i < platne.size() && !blizko; ++i)
      for (size_t j = 0; j < i; ++j)
        if (std::abs(platne[i]->X - platne[j]->X) < 1e-4 && std::abs(platne[i]->Y - platne[j]->Y) < 1e-4) {
          aProjekt.Select(platne[i], aOkno, true);
          ZobrazZpravu(Format(QStringLiteral("Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."),
                              {0.0001}));
          blizko = true;
          break;
        }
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
