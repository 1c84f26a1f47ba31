#include "canvas/DrzeneRozvrzeni.h"

#include "canvas/Platno.h"

tUniCanvasTextLayout* tDrzeneRozvrzeni::Dej(tPlatno& aKde, const tParametryRozvrzeni& aParametry,
                                            std::unique_ptr<tUniCanvasTextLayout>& aNove) {
  tUniCanvas& c = *aKde.UniCanvas;
  const Boolean drzet = c.DrziRozvrzeniTextu();
  if (drzet && fRozvrzeni && fKX == aKde.fKX && fKY == aKde.fKY && fParametry == aParametry) {
    // The anchor of the last paint goes; the caller places it anew.
    fRozvrzeni->MoveTo(0, 0);
    return fRozvrzeni.get();
  }
  const tParametryRozvrzeni& p = aParametry;
  aNove = c.CreateTextLayout(0, 0, p.SirkaPole, p.VyskaPole, p.VelikostPisma, p.Uhel, p.AlignX, p.AlignY, p.Pismo,
                             p.Tucne, p.Kurziva, p.Podtrzene, p.Skrtnute, p.Text, p.Oriznout, p.Zalamovani,
                             p.Radkovani);
  if (!drzet) return aNove.get();
  fRozvrzeni = std::move(aNove);
  fParametry = aParametry;
  fKX = aKde.fKX;
  fKY = aKde.fKY;
  return fRozvrzeni.get();
}

void tDrzeneRozvrzeni::Zahod() {
  fRozvrzeni.reset();
  fParametry = {};
}
