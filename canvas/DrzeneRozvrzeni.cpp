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

bool tDrzeneRozvrzeni::Plati(const tDrzene& aDrzene, const tPlatno& aKde, const tParametryRozvrzeni& aParametry) {
  return aDrzene.Rozvrzeni && aDrzene.KX == aKde.fKX && aDrzene.KY == aKde.fKY && aDrzene.Parametry == aParametry;
}

tRazitkaTextu* tDrzeneRozvrzeni::Razitka(tVse& aVse, const tPlatno& aKde, const tParametryRozvrzeni& aParametry) {
  std::unique_ptr<tVse::tRazitka>& r = aVse.Razitka;
  if (r && r->KX == aKde.fKX && r->KY == aKde.fKY && r->Parametry == aParametry) return &r->Razitka;
  if (aKde.UniCanvas->JenVzataRazitka()) return nullptr;
  r = std::make_unique<tVse::tRazitka>(tVse::tRazitka{aParametry, aKde.fKX, aKde.fKY, {}});
  return &r->Razitka;
}

tUniCanvasTextLayout* tDrzeneRozvrzeni::Dej(tPlatno& aKde, const tParametryRozvrzeni& aParametry,
                                            std::unique_ptr<tUniCanvasTextLayout>& aNove) {
  tUniCanvas& c = *aKde.UniCanvas;
  const Integer vlakno = c.DrziRozvrzeniTextu() ? tStalaVlakna::Cislo() : -1;
  if (vlakno < 0) return Vytvor(c, aParametry, aNove);
  tVse& vse = Vse();
  tRazitkaTextu* const razitka = Razitka(vse, aKde, aParametry);
  tDrzene* drzene = nullptr;
  if (tStalaVlakna::ZaJine()) {
    // Another thread's work keeps nothing: a layout of the same kept for this thread's
    // own work serves, else one another thread keeps, lent (PripravKresleni), else one is
    // made this once; each is drawn from the glyphs kept for all. Work is shared out so
    // that no other thread does this text meanwhile (tDelenaPrace), so a lent layout stands.
    for (size_t i = 0; i < tStalaVlakna::kNejvic && !drzene; ++i) {
      const std::unique_ptr<tDrzene>& d = vse.Vlakna[(static_cast<size_t>(vlakno) + i) % tStalaVlakna::kNejvic];
      if (d && Plati(*d, aKde, aParametry)) drzene = d.get();
    }
    if (!drzene) {
      if (Vytvor(c, aParametry, aNove)) aNove->SdilejRazitka(razitka);
      return aNove.get();
    }
  } else {
    std::unique_ptr<tDrzene>& vlastni = vse.Vlakna[static_cast<size_t>(vlakno)];
    if (!vlastni) vlastni = std::make_unique<tDrzene>();
    drzene = vlastni.get();
    if (!Plati(*drzene, aKde, aParametry)) {
      Vytvor(c, aParametry, aNove);
      drzene->Rozvrzeni = std::move(aNove);
      drzene->Parametry = aParametry;
      drzene->KX = aKde.fKX;
      drzene->KY = aKde.fKY;
      if (drzene->Rozvrzeni) drzene->Rozvrzeni->SdilejRazitka(razitka);
      return drzene->Rozvrzeni.get();
    }
  }
  // The anchor of the last paint goes; the caller places it anew.
  drzene->Rozvrzeni->MoveTo(0, 0);
  drzene->Rozvrzeni->SdilejRazitka(razitka);
  return drzene->Rozvrzeni.get();
}

void tDrzeneRozvrzeni::PripravKresleni(tPlatno& aKde, tUniCanvasTextLayout& aRozvrzeni,
                                       std::unique_ptr<tUniCanvasTextLayout>& aNove, Double aXScale) {
  tUniCanvas& c = *aKde.UniCanvas;
  const tDrzene* pujcene = nullptr;
  tVse* const vse = fVse.load(std::memory_order_acquire);
  const Integer vlakno = tStalaVlakna::Cislo();
  if (vse && tStalaVlakna::ZaJine())
    for (size_t k = 0; k < tStalaVlakna::kNejvic && !pujcene; ++k)
      if (static_cast<Integer>(k) != vlakno && vse->Vlakna[k] && vse->Vlakna[k]->Rozvrzeni.get() == &aRozvrzeni)
        pujcene = vse->Vlakna[k].get();
  if (c.PripravKresleniTextu(&aRozvrzeni, aXScale, pujcene != nullptr) || !pujcene) return;
  // Glyphs are to be taken, drawn in the layout's fonts, which are the other thread's: the
  // text is laid out anew here for that, at the place the caller gave the lent one.
  if (!Vytvor(c, pujcene->Parametry, aNove)) return;
  aNove->MoveTo(aRozvrzeni.X1, aRozvrzeni.Y1);
  aNove->SdilejRazitka(Razitka(*vse, aKde, pujcene->Parametry));
  c.PripravKresleniTextu(aNove.get(), aXScale, false);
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
