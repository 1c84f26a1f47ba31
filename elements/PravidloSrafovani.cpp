/*
 * Decides whether an element's hatching may be drawn and wraps the drawing in the opacity for
 * selected elements.
 */
#include "elements/PravidloSrafovani.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "elements/ObjektTV.h"
#include "elements/SrafovaniVPudorysu.h"

Boolean SmiSrafovat(const tPlatno& Kde, const tObjektTV& aPrvek, const tSrafovaniVPudoryseObj& sr) {
  return sr.Typ != srNic && Kde.PovoleneSrafovani >= 0 &&
         (!aPrvek.Sel || Konfigurace().SrafyVybranychPrvkuZobrazit());
}

void SrafujPodlePravidla(tPlatno& Kde, const tObjektTV& aPrvek, const tSrafovaniVPudoryseObj& sr,
                         const std::function<void()>& aKresli) {
  if (!SmiSrafovat(Kde, aPrvek, sr)) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  // OpacityMultiply works on the current opacity, so the old value is saved and set back on both
  // exits. The brush is cleared only after a drawing that succeeded; a refused one leaves the
  // canvas untouched.
  const Single kryti = uc.Opacity();
  if (aPrvek.Sel) uc.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
  try {
    aKresli();
  } catch (...) {
    uc.SetOpacity(kryti);
    throw;
  }
  uc.SetOpacity(kryti);
  uc.Brush.SetStyle(bsClear);
}
