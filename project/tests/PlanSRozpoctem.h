// What the tests of the budget documents share: a databank, a specification and a price
// list installed as the program's for the test's lifetime, and plants put on a plan.
//
// Plants: Acer campestre (0), Betula pendula (1), Aster amellus (2, a perennial).
// Specification 1 "K10" adds a loss allowance of 5 %. Price list 1 "ŠL" adds acquisition
// costs of 10 % and prices, all in specification 1:
//   Acer 100-150 cm   200.00, 2.5 kg, 1 stake of 1,5 m, a pit of 0.050 m³
//   Acer 151-200 cm   300.00, 2.5 kg, no stakes, no pit
//   Betula 200-250 cm 250.00, 2.5 kg, 2 stakes of 2,0 m, a pit of 0.125 m³
//   Aster 10-20 cm     35.00, 0.5 kg, 1 stake "žádný", no pit (any height: a perennial)
#pragma once

#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/StavProgramu.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <tuple>

class tDataRozpoctu {
public:
  tDataRozpoctu() {
    InicializujStavProgramu({});
    const auto rostlina = [](const tVzorRostliny& v, const char* aCesky) {
      tDrevina d = RostlinaZeVzoru(v, 0);
      d.NastavNazevCesky(QString::fromUtf8(aCesky));
      return d;
    };
    Dreviny = DatabankaSRostlinami({rostlina({"Acer campestre", tpDrevina1, 1, 0, 800, 600, 40}, "javor babyka"),
                                    rostlina({"Betula pendula", tpDrevina1, 1, 0, 2000, 800, 60}, "bříza bělokorá"),
                                    rostlina({"Aster amellus", tpTrvalka, 0, 0, 60, 0, 0}, "hvězdnice chlumní")});
    Specifikace().Pridej({QStringLiteral("K10"), QStringLiteral("kontejner"), 500});
    auto c = std::make_unique<tCenik>();
    c->Zkratka = QStringLiteral("ŠL");
    c->PorizNaklady = 1000;
    for (const auto& [rost, od, do_, cena, kuly, delka, jama] :
         {std::tuple{0, 100, 150, 20000, 1, 1, 50}, std::tuple{0, 151, 200, 30000, 0, 0, 0},
          std::tuple{1, 200, 250, 25000, 2, 3, 125}, std::tuple{2, 10, 20, 3500, 1, 0, 0}}) {
      tPolozkaCeniku p{};
      p.Rost = static_cast<SmallInt>(rost);
      p.Spec = 1;
      p.vOd = static_cast<SmallInt>(od);
      p.vDo = static_cast<SmallInt>(do_);
      p.Cena = cena;
      p.Hmotnost = rost == 2 ? 5 : 25;
      p.PocetKulu = static_cast<int8_t>(kuly);
      p.DelkaKulu = static_cast<int8_t>(delka);
      p.Jama = static_cast<SmallInt>(jama);
      c->Pridej(p);
    }
    Ceniky().Clear();
    Ceniky().Pridej(std::move(c));
  }
  ~tDataRozpoctu() {
    Ceniky().Clear();
    Specifikace().Nacti(QStringLiteral("/neexistuje/Specifikace.dat"));
    Dreviny = std::move(fPuvodni);
  }
  tDataRozpoctu(const tDataRozpoctu&) = delete;
  tDataRozpoctu& operator=(const tDataRozpoctu&) = delete;

private:
  std::unique_ptr<tDreviny> fPuvodni = std::move(Dreviny);
};

// A plant of price list 1 and specification 1 on the plan: new planting unless told.
template <class T = tRostlina>
T* PridejRostlinuRozpoctu(tProjekt& aProjekt, SmallInt aRost, SmallInt aVyska, Boolean aNova = true) {
  auto p = std::make_unique<T>(&aProjekt);
  p->r->Rost = aRost;
  p->r->Vyska = aVyska;
  p->r->Cenik = 1;
  p->r->Spec = 1;
  if (aNova)
    p->r->Par |= rpNovaVysadba;
  else
    p->r->Par &= ~rpNovaVysadba;
  Boolean ok = false;
  return static_cast<T*>(aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::move(p), true, ok));
}

// Mulch of a material around the plant: 10 cm thick, 1 m around.
inline void MulcujRostlinu(tRostlina& aRostlina, const char* aMaterial) {
  aRostlina.r->MulcovaniNazevMaterialu = QString::fromUtf8(aMaterial);
  aRostlina.r->MulcovaniTloustka = 100;
  aRostlina.r->MulcovaniPolomer = 1;
}
