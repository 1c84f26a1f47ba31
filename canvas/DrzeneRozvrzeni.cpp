#include "canvas/DrzeneRozvrzeni.h"

#include "canvas/Platno.h"
#include "canvas/RazitkaTextu.h"
#include "core/StalaVlakna.h"

#include <array>

struct tDrzeneRozvrzeni::tDrzene {
  tParametryRozvrzeni Parametry;
  Double KX = 0, KY = 0;
  std::unique_ptr<tUniCanvasTextLayout> Rozvrzeni;
};

struct tDrzeneRozvrzeni::tVse {
  // One per painting thread's number (tStalaVlakna::Cislo): each thread touches only its own.
  std::array<std::unique_ptr<tDrzene>, tStalaVlakna::kNejvic> Vlakna;
  // The glyphs kept for the layouts of the same parameters at the same scale.
  struct tRazitka {
    tParametryRozvrzeni Parametry;
    Double KX = 0, KY = 0;
    tRazitkaTextu Razitka;
  };
  std::unique_ptr<tRazitka> Razitka;
};

tDrzeneRozvrzeni::tDrzeneRozvrzeni() = default;
tDrzeneRozvrzeni::tDrzeneRozvrzeni(const tDrzeneRozvrzeni&) {}
tDrzeneRozvrzeni::~tDrzeneRozvrzeni() { delete fVse.load(std::memory_order_acquire); }

tDrzeneRozvrzeni& tDrzeneRozvrzeni::operator=(const tDrzeneRozvrzeni&) {
  Zahod();
  return *this;
}

tDrzeneRozvrzeni::tVse& tDrzeneRozvrzeni::Vse() {
  if (tVse* v = fVse.load(std::memory_order_acquire)) return *v;
  auto nove = std::make_unique<tVse>();
  tVse* drive = nullptr;
  if (fVse.compare_exchange_strong(drive, nove.get(), std::memory_order_acq_rel)) return *nove.release();
  return *drive;
}

tUniCanvasTextLayout* tDrzeneRozvrzeni::Dej(tPlatno& aKde, const tParametryRozvrzeni& aParametry,
                                            std::unique_ptr<tUniCanvasTextLayout>& aNove) {
  tUniCanvas& c = *aKde.UniCanvas;
  const Integer vlakno = c.DrziRozvrzeniTextu() ? tStalaVlakna::Cislo() : -1;
  if (vlakno < 0) return Vytvor(c, aParametry, aNove);
  tVse& vse = Vse();
  tRazitkaTextu* razitka = nullptr;
  std::unique_ptr<tVse::tRazitka>& r = vse.Razitka;
  if (r && r->KX == aKde.fKX && r->KY == aKde.fKY && r->Parametry == aParametry) {
    razitka = &r->Razitka;
  } else if (!c.JenVzataRazitka()) {
    r = std::make_unique<tVse::tRazitka>(tVse::tRazitka{aParametry, aKde.fKX, aKde.fKY, {}});
    razitka = &r->Razitka;
  }
  // For another thread's work the text is laid out this once, drawn from the glyphs kept
  // for all: the thread whose work it is keeps the layout.
  if (tStalaVlakna::ZaJine()) {
    if (Vytvor(c, aParametry, aNove)) aNove->SdilejRazitka(razitka);
    return aNove.get();
  }
  std::unique_ptr<tDrzene>& drzene = vse.Vlakna[static_cast<size_t>(vlakno)];
  if (drzene) {
    tDrzene& d = *drzene;
    if (d.Rozvrzeni && d.KX == aKde.fKX && d.KY == aKde.fKY && d.Parametry == aParametry) {
      // The anchor of the last paint goes; the caller places it anew.
      d.Rozvrzeni->MoveTo(0, 0);
      d.Rozvrzeni->SdilejRazitka(razitka);
      return d.Rozvrzeni.get();
    }
  } else {
    drzene = std::make_unique<tDrzene>();
  }
  tDrzene& d = *drzene;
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

void tDrzeneRozvrzeni::Zahod() { delete fVse.exchange(nullptr, std::memory_order_acq_rel); }
