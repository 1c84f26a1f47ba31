#include "project/Projekt.h"

#include "project/ParAxonometrie.h"
#include "project/Vykres.h"

#include <cmath>
#include <numbers>

tProjekt::tProjekt() : Vykres(std::make_unique<tVykres>()) {}

tProjekt::~tProjekt() = default;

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
