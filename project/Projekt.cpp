#include "project/Projekt.h"

#include "elements/ObjektTV.h"
#include "elements/ParametryPohleduCary.h"
#include "project/ParAxonometrie.h"
#include "project/Prvky.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "project/Vykres.h"
#include "resources/Vrstvy.h"

#include <cmath>
#include <numbers>

tProjekt::tProjekt()
    : Vykres(std::make_unique<tVykres>()),
      Vrstvy(std::make_unique<tVrstvySeznam>()),
      VsechnyPrvky(std::make_unique<tPrvkyOptimalizovane>(this)),
      Rozvrzeni(std::make_unique<tPrvky>(this)),
      Teren(std::make_unique<tPrvky>(this)),
      Vyber(std::make_unique<tVyber>(this)),
      CaryObj(std::make_unique<tCaryKategoriiObj>()),
      UndoData(std::make_unique<tUndoZaznamy>(this, 50)) {
  auto zakladni = std::make_unique<tVrstvaObj>();
  zakladni->Nazev = QStringLiteral("Základní vrstva");
  Vrstvy->Add(std::move(zakladni));
}

tProjekt::~tProjekt() {
  Vyber->Clear();
  VsechnyPrvky->FreeObjectsAndClear();
  Teren->FreeObjectsAndClear();
  Rozvrzeni->FreeObjectsAndClear();
}

void tProjekt::PridejPrvek(tPrvky& aSeznam, tObjektTV* aPrvek, Boolean aNoveID, Boolean& Ok) {
  if (aNoveID && aPrvek) aPrvek->SetIdPrvku(aSeznam.DejVolneIdPrvku());
  Ok = aSeznam.Add(aPrvek, true) >= 0;
  if (Ok) SetZmeneno(true);
}

void tProjekt::PrepocitejAxon(tParAxonometrieObj& Axon) const {
  constexpr Double StupenNaRad = std::numbers::pi / 180;
  const Double e = Axon.Nadhled() * StupenNaRad;
  Axon.PlochaCos = std::sin(e);
  Axon.PlochaSin = std::cos(e);
  Axon.VyskaCos = Axon.PlochaSin;
  Axon.VyskaSin = Axon.PlochaCos;
  const Double o = Axon.Otoceni * StupenNaRad;
  Axon.Sin3D = std::sin(o);
  Axon.Cos3D = std::cos(o);
  // The project has no shadow settings yet, so the view casts no shadows.
  Axon.Slunce.ZobrazitStiny = false;
}
