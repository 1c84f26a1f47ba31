#include "canvas/DrzeneRozvrzeni.h"

#include "canvas/Platno.h"

struct tDrzeneRozvrzeni::tDrzene {
  tParametryRozvrzeni Parametry;
  Double KX = 0, KY = 0;
  std::unique_ptr<tUniCanvasTextLayout> Rozvrzeni;
};

tDrzeneRozvrzeni::tDrzeneRozvrzeni() = default;
tDrzeneRozvrzeni::tDrzeneRozvrzeni(const tDrzeneRozvrzeni&) {}
tDrzeneRozvrzeni::~tDrzeneRozvrzeni() = default;

tDrzeneRozvrzeni& tDrzeneRozvrzeni::operator=(const tDrzeneRozvrzeni&) {
  Zahod();
  return *this;
}

tUniCanvasTextLayout* tDrzeneRozvrzeni::Dej(tPlatno& aKde, const tParametryRozvrzeni& aParametry,
                                            std::unique_ptr<tUniCanvasTextLayout>& aNove) {
  tUniCanvas& c = *aKde.UniCanvas;
  const Integer vlakno = c.DrziRozvrzeniTextu() ? tStalaVlakna::Cislo() : -1;
  std::unique_ptr<tDrzene>* drzene = vlakno >= 0 ? &fVlakna[static_cast<size_t>(vlakno)] : nullptr;
  if (!drzene) return Vytvor(c, aParametry, aNove);
  tRazitkaTextu* razitka = nullptr;
  if (fRazitka && fRazitka->KX == aKde.fKX && fRazitka->KY == aKde.fKY && fRazitka->Parametry == aParametry) {
    razitka = &fRazitka->Razitka;
  } else if (!c.JenVzataRazitka()) {
    fRazitka = std::make_unique<tRazitka>(tRazitka{aParametry, aKde.fKX, aKde.fKY, {}});
    razitka = &fRazitka->Razitka;
  }
  if (*drzene) {
    tDrzene& d = **drzene;
    if (d.Rozvrzeni && d.KX == aKde.fKX && d.KY == aKde.fKY && d.Parametry == aParametry) {
      // The anchor of the last paint goes; the caller places it anew.
      d.Rozvrzeni->MoveTo(0, 0);
      d.Rozvrzeni->SdilejRazitka(razitka);
      return d.Rozvrzeni.get();
    }
  } else {
    *drzene = std::make_unique<tDrzene>();
  }
  tDrzene& d = **drzene;
  Vytvor(c, aParametry, aNove);
  d.Rozvrzeni = std::move(aNove);
  d.Parametry = aParametry;
  d.KX = aKde.fKX;
  d.KY = aKde.fKY;
  if (d.Rozvrzeni) d.Rozvrzeni->SdilejRazitka(razitka);
  return d.Rozvrzeni.get();
}

tUniCanvasTextLayout* tDrzeneRozvrzeni::Vytvor(tUniCanvas& aCanvas, const tParametryRozvrzeni& aParametry,
                                               std::unique_ptr<tUniCanvasTextLayout>& aNove) {
  const tParametryRozvrzeni& p = aParametry;
  aNove = aCanvas.CreateTextLayout(0, 0, p.SirkaPole, p.VyskaPole, p.VelikostPisma, p.Uhel, p.AlignX, p.AlignY,
                                   p.Pismo, p.Tucne, p.Kurziva, p.Podtrzene, p.Skrtnute, p.Text, p.Oriznout,
                                   p.Zalamovani, p.Radkovani);
  return aNove.get();
}

void tDrzeneRozvrzeni::Zahod() {
  for (std::unique_ptr<tDrzene>& d : fVlakna) d.reset();
  fRazitka.reset();
}
