// The trees of the 3D benchmarks: 500 of the databank's first record, 20 years old, in
// rows of 20 trees 5 m apart over 100 × 125 m.
#pragma once

#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <memory>

inline void VysadStromyVRadach(tProjekt& p) {
  Boolean ok = false;
  for (int i = 0; i < 500; ++i) {
    auto r = std::make_unique<tRostlina>(&p);
    r->r->Rost = 0;
    r->r->Vek = 20;
    r->SetX((i % 20) * 5.0 - 50);
    r->SetY((i / 20) * 5.0 - 60);
    p.PridejPrvek(*p.VsechnyPrvky, std::move(r), true, ok);
  }
}
