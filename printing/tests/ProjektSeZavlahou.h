// A small irrigated garden for the tests of the irrigation windows: section "Trávník"
// (coloured red) with three sprinklers of one model (two at 120, one at 150, one without
// a flow) and a 3 m pipe, and section "Záhon" (no colour) with one sprinkler of another
// maker and a 3 m pipe of half an inch.
#pragma once

#include "elements/PopiskyZavlahy.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <memory>

template <class T>
T& PridejPrvekZavlahy(tProjekt& aProjekt, Double x, Double y, const QString& aSekce) {
  Boolean ok = false;
  auto* p = static_cast<T*>(aProjekt.PridejPrvek(*aProjekt.VsechnyPrvky, std::make_unique<T>(&aProjekt), true, ok));
  p->X = x;
  p->Y = y;
  p->Sekce = aSekce;
  p->Changed(chNovy, 0, 0);
  return *p;
}

inline void PridejPostrikovac(tProjekt& aProjekt, Double x, const QString& aSekce, const QString& aVyrobce,
                              Double aCena, Double aPrutok) {
  auto& s = PridejPrvekZavlahy<tZavlahaPostrikovac>(aProjekt, x, 0, aSekce);
  s.Vyrobce = aVyrobce;
  s.Model = QStringLiteral("R-4");
  s.Cena = aCena;
  s.Prutok = aPrutok;
}

inline void VytvorZavlahuZahrady(tProjekt& aProjekt) {
  const QString travnik = QStringLiteral("Trávník"), zahon = QStringLiteral("Záhon");
  PridejPostrikovac(aProjekt, 0, travnik, QStringLiteral("Aqua"), 120, 0.5);
  PridejPostrikovac(aProjekt, 10, travnik, QStringLiteral("Aqua"), 120, 0.25);
  PridejPostrikovac(aProjekt, 20, travnik, QStringLiteral("Aqua"), 150, -1);
  PridejPostrikovac(aProjekt, 30, zahon, QStringLiteral("Beta"), -1, 1);
  PridejPrvekZavlahy<tZavlahaPotrubi>(aProjekt, 100, 100, travnik);
  PridejPrvekZavlahy<tZavlahaPotrubi>(aProjekt, 200, 100, zahon).PrumerPotrubi = 0.5;
  aProjekt.OznaceniZavlah->PridejBarvuSekce(travnik, 0xFFFF0000u);
}
