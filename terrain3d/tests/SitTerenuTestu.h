// A terrain to which the tests add points and lines as the terrain window does: in a
// project of the test's own (tSitTerenuTestu) or in a given one.
#pragma once

#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

struct tSitTerenuProjektu {
  tProjekt& Pr;
  tTeren* T;

  explicit tSitTerenuProjektu(tProjekt& aProjekt)
      : Pr(aProjekt), T(static_cast<tTeren*>(Pr.Teren->Pridej(std::make_unique<tTeren>(&Pr)))) {}
  // A terrain the project has, as a window shows it.
  tSitTerenuProjektu(tProjekt& aProjekt, tTeren* aTeren) : Pr(aProjekt), T(aTeren) {}

  tBodTerenu* Bod(Double x, Double y, Double z = 0, Boolean aPomocny = false) {
    auto b = std::make_unique<tBodTerenu>(&Pr);
    b->X = x;
    b->Y = y;
    b->Z = z;
    b->Pomocny = aPomocny;
    b->SetIdPrvku(T->Prvky->DejVolneIdPrvku());
    return static_cast<tBodTerenu*>(T->Prvky->Pridej(std::move(b)));
  }

  // A line entered into both points' lists, with the triangles it closes.
  tUseckaTerenu* Spoj(tBodTerenu* a, tBodTerenu* b) {
    auto u = std::make_unique<tUseckaTerenu>(&Pr);
    u->b1 = a->IdPrvku();
    u->b2 = b->IdPrvku();
    u->SetIdPrvku(T->Prvky->DejVolneIdPrvku());
    auto* p = static_cast<tUseckaTerenu*>(T->Prvky->Pridej(std::move(u)));
    a->PridejUseckuDoSeznamu(p->IdPrvku(), true);
    b->PridejUseckuDoSeznamu(p->IdPrvku(), true);
    p->DoplnTrojuhelniky();
    return p;
  }

  // The three lines of a triangle.
  void Uzavri(tBodTerenu* a, tBodTerenu* b, tBodTerenu* c) {
    Spoj(a, b);
    Spoj(b, c);
    Spoj(c, a);
  }

  template <class K>
  std::vector<K*> Prvky() const {
    std::vector<K*> v;
    for (Integer i = 0; i < T->Prvky->GetCount(); ++i)
      if (auto* p = dynamic_cast<K*>(T->Prvky->GetItem(i))) v.push_back(p);
    return v;
  }
};

struct tVlastniProjektTestu {
  tProjekt VlastniProjekt;
};

struct tSitTerenuTestu : tVlastniProjektTestu, tSitTerenuProjektu {
  tSitTerenuTestu() : tSitTerenuProjektu(VlastniProjekt) {}
};

// What the triangles of a terrain cover: their plan area, the area of the regular points'
// convex hull, and how many regular points lie on no line.
struct tPokrytiTerenu {
  Double Trojuhelniky = 0, Obal = 0;
  Integer BezUsecky = 0;
};

inline tPokrytiTerenu PokrytiTerenu(const tTeren& aTeren) {
  tPokrytiTerenu p;
  std::vector<std::pair<Double, Double>> body;
  const auto plocha = [](std::pair<Double, Double> a, std::pair<Double, Double> b, std::pair<Double, Double> c) {
    return ((b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first)) / 2;
  };
  for (Integer i = 0; i < aTeren.Prvky->GetCount(); ++i) {
    tObjektTV* e = aTeren.Prvky->GetItem(i);
    if (auto* b = dynamic_cast<tBodTerenu*>(e); b && !b->Pomocny) {
      body.emplace_back(b->X, b->Y);
      if (b->SeznamHran.Count() == 0) ++p.BezUsecky;
    }
    if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(e)) {
      std::pair<Double, Double> v[3];
      for (size_t k = 0; k < 3; ++k) {
        const auto* b = static_cast<const tBodTerenu*>(aTeren.Prvky->NajdiPrvek(t->Body[k]));
        v[k] = {b->X, b->Y};
      }
      p.Trojuhelniky += std::abs(plocha(v[0], v[1], v[2]));
    }
  }
  // The hull by Andrew's monotone chain, its area as a fan from its first point.
  std::sort(body.begin(), body.end());
  std::vector<std::pair<Double, Double>> obal;
  for (const Boolean horni : {false, true}) {
    const size_t od = obal.size();
    for (size_t k = 0; k < body.size(); ++k) {
      const auto& b = body[horni ? body.size() - 1 - k : k];
      while (obal.size() >= od + 2 && plocha(obal[obal.size() - 2], obal.back(), b) <= 0) obal.pop_back();
      obal.push_back(b);
    }
    obal.pop_back();
  }
  for (size_t k = 2; k < obal.size(); ++k) p.Obal += plocha(obal[0], obal[k - 1], obal[k]);
  return p;
}