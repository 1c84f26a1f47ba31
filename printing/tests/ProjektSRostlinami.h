// A small planting for the plant list tests: a spruce (existing), two new limes and an
// existing one, and three new hazels, numbered by groups (conifers first), in a
// databank of their own for the test's lifetime. Header only, so that the tests of the
// libraries above use it too.
#pragma once

#include "databanks/CislovaniRostlin.h"
#include "elements/LegendaRostlin.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

inline std::vector<tDrevina> RostlinySeznamu() {
  tDrevina smrk = RostlinaZeVzoru({"Picea abies", tpDrevina, 0, 0, 3000, 600, 60}, 1);
  smrk.NastavNazevCesky(QStringLiteral("smrk ztepilý"));
  tDrevina lipa = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 1500, 800, 40}, 2);
  lipa.NastavNazevCesky(QStringLiteral("lípa srdčitá"));
  tDrevina liska = RostlinaZeVzoru({"Corylus avellana", tpDrevina, 1, 1, 400, 300, 15}, 3);
  liska.NastavNazevCesky(QStringLiteral("líska obecná"));
  return {smrk, lipa, liska};
}

struct tProjektSRostlinami {
  enum : SmallInt { Smrk, Lipa, Liska };

  tProjektSRostlinami() {
    Projekt.NazevSouboru = QStringLiteral("/zahrady/Novák/zahrada.prj");
    PridejRostliny(Projekt);
    Projekt.PrepocitejCislaRostlin();
    Legenda.TisknoutNove = Legenda.TisknoutStavajici = Legenda.TisknoutCelkem = true;
    Legenda.Sestav(Projekt, nullptr);
  }

  // Adds the plants above to a project (also one that a window of the program holds).
  static void PridejRostliny(tProjekt& aProjekt) {
    const auto pridej = [&](SmallInt aRost, bool aNova) {
      auto p = std::make_unique<tRostlina>(&aProjekt);
      p->r->Rost = aRost;
      p->r->Par = aNova ? p->r->Par | rpNovaVysadba : p->r->Par & ~rpNovaVysadba;
      Boolean ok = false;
      aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::move(p), true, ok);
    };
    pridej(Smrk, false);
    pridej(Lipa, true);
    pridej(Lipa, true);
    pridej(Lipa, false);
    for (int i = 0; i < 3; ++i) pridej(Liska, true);
  }

  tTestovaciDatabanka Databanka{RostlinySeznamu()};
  tProjekt Projekt;
  tLegenda Legenda;
};
