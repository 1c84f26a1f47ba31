// A terrain to which the tests add points and lines as the terrain window does: in a
// project of the test's own (tSitTerenuTestu) or in a given one.
#pragma once

#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <memory>
#include <vector>

struct tSitTerenuProjektu {
  tProjekt& Pr;
  tTeren* T;

  explicit tSitTerenuProjektu(tProjekt& aProjekt)
      : Pr(aProjekt), T(static_cast<tTeren*>(Pr.Teren->Pridej(std::make_unique<tTeren>(&Pr)))) {}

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
