// A plan with a small databank of its own for the tests of plant numbers: Acer campestre,
// Betula pendula ("bříza bělokorá") and Carpinus betulus are plants A, B and C, sorted
// the Czech way; plants of them are added to the plan one by one.
#pragma once

#include "databanks/CislovaniRostlin.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "project/tests/ProjektTestu.h"

#include <memory>

inline constexpr SmallInt A = 0, B = 1, C = 2;

struct tPlanSRostlinami {
  tCeskeRazeni Razeni;
  std::unique_ptr<tDreviny> Puvodni = std::move(Dreviny);
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};

  tPlanSRostlinami() {
    Dreviny = DatabankaSRostlinami({RostlinaHledani("Acer campestre"),
                                    RostlinaHledani("Betula pendula", "bříza bělokorá"),
                                    RostlinaHledani("Carpinus betulus")});
    Pr.Cislovani->PoSkupinach = false;
  }
  ~tPlanSRostlinami() { Dreviny = std::move(Puvodni); }

  template <class T = tRostlina>
  T* Rostlina(SmallInt aRost) {
    auto p = std::make_unique<T>(&Pr);
    p->r->Rost = aRost;
    Boolean ok = false;
    return static_cast<T*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }
};

