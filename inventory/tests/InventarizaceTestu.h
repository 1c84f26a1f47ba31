// What the inventory tests share: a databank of two trees and a plan of plants with
// inventory data, placed at known points.
#pragma once

#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <memory>

inline std::vector<tDrevina> StromyInventarizace() {
  tDrevina lipa = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 1500, 800, 40}, 1);
  lipa.NastavNazevCesky(QStringLiteral("lípa srdčitá"));
  tDrevina javor = RostlinaZeVzoru({"Acer campestre", tpDrevina, 1, 0, 1000, 600, 30}, 2);
  javor.NastavNazevCesky(QStringLiteral("javor babyka"));
  tDrevina svida = RostlinaZeVzoru({"Cornus alba", tpDrevina, 1, 1, 200, 200, 5}, 3);
  return {lipa, javor, svida};
}

// An existing (not newly planted) single plant of databank record aRost at (x, y) with
// the code, added to the plan.
inline tRostlina* PridejStrom(tProjekt& aProjekt, SmallInt aRost, const QString& aKod, double x = 0, double y = 0) {
  auto r = std::make_unique<tRostlina>(&aProjekt);
  r->r->Rost = aRost;
  r->r->InvKod = aKod;
  r->r->Par &= ~rpNovaVysadba;
  r->X = x;
  r->Y = y;
  Boolean ok = false;
  return static_cast<tRostlina*>(aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::move(r), true, ok));
}
