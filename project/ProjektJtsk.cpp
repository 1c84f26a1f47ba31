/*
 * Converts project coordinates through a function installed with NastavPrevodNaJtsk; PrevedNaJtsk
 * returns false while none is installed or the drawing has no GPS position.
 */
#include "project/PrevodNaJtsk.h"
#include "project/Projekt.h"

#include "elements/Vykres.h"

namespace {

tPrevodNaJtsk& Prevod() {
  static tPrevodNaJtsk p;
  return p;
}

}  // namespace

void NastavPrevodNaJtsk(tPrevodNaJtsk aPrevod) { Prevod() = std::move(aPrevod); }

Boolean tProjekt::PrevedNaJtsk(Double ax, Double ay, tBod& aJtsk) const {
  if (!Prevod() || !Vykres->JeGpsPoziceZadana()) return false;
  return Prevod()(Vykres->GpsPoziceSirka, Vykres->GpsPoziceDelka, ax, ay, aJtsk);
}
