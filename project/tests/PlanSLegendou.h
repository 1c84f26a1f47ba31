// A project whose plan holds plants of a small test databank, numbered, for the tests
// of the plant legend and its element.
#pragma once

#include "databanks/CislovaniRostlin.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/VlozenaLegenda.h"
#include "project/Projekt.h"
#include "project/tests/ProjektTestu.h"

#include <memory>
#include <vector>

// Plants "Planta 01" .. "Planta n", one element each, numbered 1..n; the last of the
// second category.
struct tPlanSLegendou {
  tCeskeRazeni Razeni;
  std::unique_ptr<tDreviny> Puvodni = std::move(Dreviny);
  tTestHlavniOkno Hlavni;
  tProjekt Pr;

  explicit tPlanSLegendou(Integer n) : tPlanSLegendou(Planty(n)) {}
  // One new plant of each record.
  explicit tPlanSLegendou(std::vector<tDrevina> aRostliny) {
    const auto n = static_cast<SmallInt>(aRostliny.size());
    Dreviny = DatabankaSRostlinami(std::move(aRostliny));
    Pr.Cislovani->PoSkupinach = false;
    for (SmallInt i = 0; i < n; ++i) Rostlina(i);
    Pr.PrepocitejCislaRostlin();
  }
  static std::vector<tDrevina> Planty(Integer n) {
    std::vector<tDrevina> d;
    for (Integer i = 1; i <= n; ++i)
      d.push_back(RostlinaHledani(QStringLiteral("Planta %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(),
                                  "rostlina"));
    d.back().Cha.Vzrust = 1;
    return d;
  }
  ~tPlanSLegendou() { Dreviny = std::move(Puvodni); }

  tRostlina* Rostlina(SmallInt aRost) {
    auto p = std::make_unique<tRostlina>(&Pr);
    p->r->Rost = aRost;
    p->r->Par |= rpNovaVysadba;
    Boolean ok = false;
    return static_cast<tRostlina*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }
  tVlozenaLegenda* Legenda() {
    Boolean ok = false;
    return static_cast<tVlozenaLegenda*>(
        Pr.PridejPrvek(*Pr.VsechnyPrvky, std::make_unique<tVlozenaLegenda>(&Pr), true, ok));
  }
};

