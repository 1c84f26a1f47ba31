// The layered redraw of plan and print-layout views: what each picture part holds, and
// the drivers that keep the lower parts in the canvas's cache picture.
#include "canvas/CastiObrazu.h"
#include "canvas/KresleniVPasech.h"
#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "canvas/UniCanvas.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/ZmenyPrvku.h"
#include "platform/PreruseniVstupu.h"
#include "project/NastaveniProjektu.h"
#include "project/PrekresleniOkno.h"
#include "project/PrekresleniRastr.h"
#include "project/PrekresleniRozvrzeni.h"
#include "project/PripojeneDxf.h"
#include "project/PripojeneWms.h"
#include "project/RadaPrvku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Tazeni.h"
#include "project/Vyber.h"
#include "project/TerenOkna.h"
#include "project/VodiciCary.h"

#include <QRect>

#include <cmath>
#include <memory>

tOkno* DejOknoPlatna(const tPlatno& Kde) { return dynamic_cast<tOkno*>(Kde.MatOkno); }

namespace {

// Boxes that only touch still overlap.
Boolean Protinaji(const tBoundingBox& a, const tBoundingBox& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// The world area of the pixels of Rect, a unit wider on every side, for culling.
tBoundingBox DejOrezavaciBox(const tPlatno& Kde, const QRect& Rect) {
  Double ax, ay, bx, by;
  Kde.TransPrjXy(Rect.left(), Rect.top(), ax, ay);
  Kde.TransPrjXy(Rect.right() + 1, Rect.bottom() + 1, bx, by);
  tBoundingBox b;
  b.x1 = static_cast<Single>(std::min(ax, bx) - 1);
  b.y1 = static_cast<Single>(std::min(ay, by) - 1);
  b.x2 = static_cast<Single>(std::max(ax, bx) + 1);
  b.y2 = static_cast<Single>(std::max(ay, by) + 1);
  return b;
}

// One part being drawn: what the loops of the part share.
struct tKresleniCasti {
  tProjekt& Projekt;
  tPlatno& Kde;
  tBoundingBox Box;
  const tViditelnostVrstev* ViditelnostVrstev;
  // Only a window's screen drawing may be cut short by user input.
  Boolean Prerusovat;
  uint64_t ZnackaVstupu;
  Boolean& Prerusil;
  // This paint began at the selected elements or above them: what lies under them was
  // not drawn anew.
  Boolean OdVybranych;

  // A loop over aPocet objects counts those it handles and polls for input every
  // (mask + 1) of them.
  struct tPocitadlo {
    Integer Maska;
    Integer Pocet = 0;
  };

  tPocitadlo ZacniSmycku(Integer aPocet) const { return {DejMaskuTestuPreruseni(aPocet)}; }

  // True when the loop is to stop.
  Boolean Zapocitej(tPocitadlo& p) {
    ++p.Pocet;
    return (p.Pocet & p.Maska) == 0 && Prerusovat && ZjistiPreruseniKresleni(ZnackaVstupu, Prerusil);
  }

  Boolean Viditelny(tObjektTV& p) { return p.JeViditelny(&Projekt, ViditelnostVrstev); }

  // The elements of a part in order, in bands where they allow it; not while a vertex is
  // dragged, when a selected element shows its edges' lengths in text.
  tRadaPrvku Rada(Boolean aVybrane, Integer aOd, Integer aPo) {
    return tRadaPrvku(Kde, aVybrane, !Projekt.TahneSeBod(), static_cast<size_t>(std::max<Integer>(0, aPo - aOd + 1)),
                      [this] { return Prerusovat && ZjistiPreruseniKresleni(ZnackaVstupu, Prerusil); });
  }

  // An element whose box cannot be computed is always drawn.
  Boolean Orezany(tObjektTV& p, const tBoundingBox& aBox) const {
    if (p.BBox2DState == bbsNull) p.PripravBBox2D();
    return p.BBox2DState == bbsReady && !Protinaji(p.BBox2D, aBox);
  }

  // A window's own list; drawn for no window, a terrain's picture shows the terrain.
  tPrvky* SeznamPrvku() const {
    if (tOkno* okno = DejOknoPlatna(Kde)) return okno->Prvky();
    if (auto* t = dynamic_cast<iTerenOkna*>(Kde.AktTeren); t && Kde.KreslitTeren) return t->PrvkyTerenu();
    return Projekt.VsechnyPrvky.get();
  }

  void PrvkyNevybrane() {
    tPrvky* s = SeznamPrvku();
    if (!s) return;
    const Integer n = s->GetCount();
    tPocitadlo pocitadlo = ZacniSmycku(n);
    // Only the stretch of the list that holds unselected elements: with a large plan all
    // selected, none.
    const tPrvky::tOznaceni oznaceni = s->DejOznaceni();
    const Integer od = oznaceni.PrvniNevybrany, po = oznaceni.PosledniNevybrany;
    // A terrain's triangles go under everything else it shows.
    if (Kde.AktTeren && Kde.KreslitTeren) {
      for (Integer i = od; i >= 0 && i <= po; ++i) {
        tObjektTV* p = s->GetItem(i);
        if (!p || p->Sel || p->WhoAmI(nullptr, &Projekt) != kpTrojuhelnikTerenu || !Viditelny(*p))
          continue;
        p->Zobraz(Kde, 0, 0, 0);
        if (Zapocitej(pocitadlo)) return;
      }
    }
    tRadaPrvku rada = Rada(false, od, po);
    for (Integer i = od; i >= 0 && i <= po; ++i) {
      tObjektTV* p = s->GetItem(i);
      if (!p || p->Sel || !Viditelny(*p)) continue;
      if (p->WhoAmI(nullptr, &Projekt) != kpTrojuhelnikTerenu && !Orezany(*p, Box) && !rada.Kresli(*p)) return;
      if (Zapocitej(pocitadlo)) return;
    }
    rada.Dokonci();
  }

  // The plan's elements under a terrain, in the terrain's colours for them.
  void PrvkyPodTerenem() {
    auto* teren = dynamic_cast<iTerenOkna*>(Kde.AktTeren);
    if (!teren || !teren->ZobrazitPrvkyPudorysu() || !Projekt.VsechnyPrvky) return;
    Boolean prevod;
    TColor tmava, svetla;
    Kde.DejPrevod(prevod, tmava, svetla);
    teren->NastavPrevodBarevPrvku(Kde);
    const auto obnov = [&] { Kde.NastavPrevod(prevod, tmava, svetla); };
    try {
      tPrvky& s = *Projekt.VsechnyPrvky;
      const Integer n = s.GetCount();
      tPocitadlo pocitadlo = ZacniSmycku(n);
      for (Integer i = 0; i < n; ++i) {
        tObjektTV* p = s.GetItem(i);
        if (p && Viditelny(*p) && !Orezany(*p, Box)) p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
        if (Zapocitej(pocitadlo)) break;
      }
    } catch (...) {
      obnov();
      throw;
    }
    obnov();
  }

  // A selected element's box holds all it draws but its vertex marks, which reach beyond
  // it by their size and the pen, and the lengths of the two edges shown beside the
  // vertex being dragged, which reach up to this many pixels.
  static constexpr Double kPresahDelekHranPx = 100;
  static constexpr Double kPeroZnacekPx = 2;

  void PrvkyVybrane() {
    tPrvky* s = SeznamPrvku();
    if (!s) return;
    const Integer n = s->GetCount();
    tPocitadlo pocitadlo = ZacniSmycku(n);
    const Single presah = static_cast<Single>(
        Projekt.TahneSeBod() ? std::abs(Kde.TransPrjDouble(kPresahDelekHranPx))
                             : std::abs(Kde.ZakladniVelikostSymbolu) + std::abs(Kde.TransPrjDouble(kPeroZnacekPx)));
    const tBoundingBox boxVybranych{Box.x1 - presah, Box.y1 - presah, Box.x2 + presah, Box.y2 + presah};
    // Only the stretch of the list that holds selected elements.
    const tPrvky::tOznaceni oznaceni = s->DejOznaceni();
    // With a large plan all selected, every element of it is looked at: those a few
    // steps ahead are fetched meanwhile.
    constexpr Integer predem = 8;
    tRadaPrvku rada = Rada(true, oznaceni.PrvniVybrany, oznaceni.PosledniVybrany);
    for (Integer i = oznaceni.PrvniVybrany; i >= 0 && i <= oznaceni.PosledniVybrany; ++i) {
      if (i + predem <= oznaceni.PosledniVybrany) __builtin_prefetch(s->GetItem(i + predem));
      tObjektTV* p = s->GetItem(i);
      if (!p || !p->Sel || !Viditelny(*p) || Orezany(*p, boxVybranych)) continue;
      if (!rada.Kresli(*p) || Zapocitej(pocitadlo)) return;
    }
    rada.Dokonci();
  }

  Boolean VelkyVyber() const {
    return Projekt.Vyber->GetCount() >= static_cast<Integer>(tKresleniVPasech::kNejkratsiRada);
  }

  // A selection this large takes about as long to draw as the whole plan: when the mouse
  // moves it, the window shows it from a picture drawn at the first step of the move.
  Boolean PosunujeVelkyVyber() const {
    return Tazeni.Tahne == taTahne && Tazeni.Pohnul && Tazeni.Zdroj && &Tazeni.Zdroj->Platno() == &Kde &&
           VelkyVyber();
  }

  tPohledObrazu Pohled() const { return {Kde.fKX, Kde.fKY, Kde.PosunX, Kde.PosunY, Kde.PlusX, Kde.PlusY}; }

  // The selected elements just drawn: a window keeps the picture of a large selection
  // for a move that may start next, so that its first step need not draw them again.
  void ZapamatujVybrane() {
    tUniCanvas& c = *Kde.UniCanvas;
    c.ZahodObrazVybranych();
    if (Prerusil || Tazeni.Tahne != taNic || !DejOknoPlatna(Kde) || !VelkyVyber()) return;
    c.ZapamatujObrazVybranych();
    c.KlicObrazuVybranych = {Pohled(), ZmenyPrvku::Stav()};
  }

  // Whether the kept picture shows the selection as it is but for the move: drawn in this
  // view with the elements as they were when the move began, and nothing under the
  // selection drawn anew since. (A window asked to draw the selection or what lies under
  // it anew, but for the move's own steps, drops the picture.)
  Boolean VybraneJakoPredPresunem() const {
    const tUniCanvas& c = *Kde.UniCanvas;
    return OdVybranych && c.MaObrazVybranych() && c.KlicObrazuVybranych.Pohled == Pohled() &&
           c.KlicObrazuVybranych.StavPrvku == Tazeni.StavPrvkuPriZacatku();
  }

  // The selected elements being moved: their picture shifted by the move since it was
  // drawn, to the nearest pixel. The end of the move draws them anew where they are.
  void PrvkyVybranePosouvane() {
    tUniCanvas& c = *Kde.UniCanvas;
    const tKlicObrazuTazenych klic{Tazeni.CisloPresunu(), Pohled(), Tazeni.LastX(), Tazeni.LastY()};
    if (!c.MaObrazTazenych() || !c.KlicObrazuTazenych.TentyzPohled(klic)) {
      c.ZahodObrazTazenych();
      // The picture the selection had where the move began.
      const Boolean jakoPred = VybraneJakoPredPresunem() && c.ObrazTazenychZObrazuVybranych();
      c.ZahodObrazVybranych();
      if (jakoPred) {
        c.KlicObrazuTazenych = {klic.Tazeni, klic.Pohled, Tazeni.StartX(), Tazeni.StartY()};
        return VlozPosunuty(klic);
      }
      if (!c.KresliDoObrazuTazenych()) return PrvkyVybrane();
      Kde.ObrazTazenych = true;
      try {
        PrvkyVybrane();
      } catch (...) {
        Kde.ObrazTazenych = false;
        c.SetTargetToMain();
        c.ZahodObrazTazenych();
        throw;
      }
      Kde.ObrazTazenych = false;
      c.SetTargetToMain();
      // A picture cut short is not kept.
      if (Prerusil) return c.ZahodObrazTazenych();
      c.KlicObrazuTazenych = klic;
    }
    VlozPosunuty(klic);
  }

  // The picture of the moved elements shifted from where it was drawn to aKlic's point.
  void VlozPosunuty(const tKlicObrazuTazenych& aKlic) {
    tUniCanvas& c = *Kde.UniCanvas;
    const tKlicObrazuTazenych& nakreslen = c.KlicObrazuTazenych;
    c.VlozObrazTazenych(static_cast<Integer>(std::nearbyint((aKlic.BodX - nakreslen.BodX) * Kde.fKX)),
                        static_cast<Integer>(std::nearbyint((aKlic.BodY - nakreslen.BodY) * Kde.fKY)));
  }
};

// What every part of one redraw is drawn with.
struct tParametryCasti {
  tZobrazovanyObsah Obsah;
  const tViditelnostVrstev* ViditelnostVrstev;
  Boolean PotlacitWms, PotlacitDxf;
  Double MeritkoRastru;
  Boolean PotlacitRastr;
  // The paint began at the selected elements or above them.
  Boolean OdVybranych = false;
};

void VykresliCastSeZnackou(tProjekt& Projekt, tPlatno& Kde, tCastiObrazu aCast, const QRect& Rect,
                           Boolean SmiPrerusit, Boolean& Prerusil, const tParametryCasti& aPar,
                           uint64_t aZnackaVstupu) {
  if (Prerusil || !Kde.UniCanvas) return;
  tKresleniCasti k{Projekt,
                   Kde,
                   DejOrezavaciBox(Kde, Rect),
                   aPar.ViditelnostVrstev,
                   SmiPrerusit && DejOknoPlatna(Kde) != nullptr,
                   aZnackaVstupu,
                   Prerusil,
                   aPar.OdVybranych};
  switch (aCast) {
    case coPozadiRozvrzeniTisku:
      KresliListRozvrzeni(Kde);
      break;
    case coRastrPodPrvky:
    case coRastrNadPrvky:
      // The grid lies either under or over the elements.
      if (Projekt.Rastr && !aPar.PotlacitRastr && Projekt.Rastr->ZobrazitVPopredi == (aCast == coRastrNadPrvky))
        KresliRastr(Kde, Rect, aPar.MeritkoRastru, *Projekt.Rastr);
      break;
    case coDxfPodPrvky:
    case coDxfNadPrvky:
      if (Projekt.PripojeneDXF && Projekt.PripojeneDXF->PovolitZobrazeni() && !aPar.PotlacitDxf)
        Projekt.PripojeneDXF->ZOBRAZ_SPEC(Kde, aCast == coDxfNadPrvky, k.Prerusovat ? &k.ZnackaVstupu : nullptr,
                                          Prerusil);
      break;
    case coWMS:
      if (Projekt.PripojeneWms && Projekt.PripojeneWms->JeTrebaZobrazit2D() && !aPar.PotlacitWms)
        Projekt.PripojeneWms->KresliWmsPodklady(Kde, *Projekt.Vykres, Rect, k.Prerusovat ? &k.ZnackaVstupu : nullptr,
                                                Prerusil);
      break;
    case coTerenTrojuhelniky:
    case coTerenVrstevnice:
    case coTerenBody:
      KresliPrubehTerenu(Projekt, Kde, aCast);
      break;
    case coPrvkyPodTerenem:
      k.PrvkyPodTerenem();
      break;
    case coPrvkyNevybrane:
      k.PrvkyNevybrane();
      break;
    case coPrvkyVybrane:
      if (k.PosunujeVelkyVyber()) {
        k.PrvkyVybranePosouvane();
      } else {
        Kde.UniCanvas->ZahodObrazTazenych();
        k.PrvkyVybrane();
        k.ZapamatujVybrane();
      }
      break;
    case coVykopy:
      if (auto* t = dynamic_cast<iTerenOkna*>(Kde.AktTeren))
        t->KresliVykopy(Projekt, Kde, k.Prerusovat ? &k.ZnackaVstupu : nullptr, Prerusil);
      break;
    case coVodiciCary:
      if (aPar.Obsah != zoRozvrzeniTisku)
        KresliVodiciCary(Kde, *Projekt.VodiciCary);
      else if (auto* r = dynamic_cast<iVodiciCaryRozvrzeni*>(Kde.AktRT))
        KresliVodiciCary(Kde, r->VodiciCaryRozvrzeni());
      break;
    case coObsluha:
      if (tOkno* okno = DejOknoPlatna(Kde)) okno->ZobrazObsluhu(Kde);
      break;
    case coTazeni:
      if (Tazeni.Tahne != taNic) Tazeni.Zobraz(Kde);
      break;
    default:
      // The empty area, background and foreground are the caller's.
      return;
  }
  Kde.UniCanvas->XXPen.SetStyle(psSolid);
}

// Draws the parts of the list from aOd (at least index 1) upward. With aPouzivatCache
// the parts below aOd come from the canvas's cache picture, which is cut back or
// extended to hold exactly them.
void PrekresliPodleSeznamu(tProjekt& Projekt, tPlatno& Kde, const tZobrazitCastiObrazu& aCasti,
                           tCastiObrazu aOd, const QRect& Rect, Boolean SmiPrerusit,
                           Boolean& Prerusil, tParametryCasti aPar, Boolean aPouzivatCache) {
  tUniCanvas& c = *Kde.UniCanvas;
  const uint64_t znacka = ZnackaVstupu();
  const Integer n = static_cast<Integer>(aCasti.size());
  Integer i = aCasti.IndexOf(aOd);
  if (i < 1) i = 1;
  if (i >= n) return;
  const tCastiObrazu start = aCasti[static_cast<size_t>(i)];
  aPar.OdVybranych = i >= aCasti.IndexOf(coPrvkyVybrane);
  auto preruseno = [&] { return SmiPrerusit && Prerusil; };

  if (aPouzivatCache) {
    const Integer p = i - 1;
    const tCastiObrazu pod = aCasti[static_cast<size_t>(p)];
    const Integer obsah = aCasti.IndexOf(c.CacheContent());
    if (c.CacheContent() == pod && start == coPopredi) {
      c.DrawCacheBitmap();
      return;
    }
    if (obsah != p) {
      if (p > 0) {
        c.SetTargetToCache();
        Integer od = 1;
        // A picture of parts this list lacks is of no use; one of fewer parts is extended.
        if (obsah >= 0 && obsah < p) {
          c.DrawCacheBitmap();
          od = obsah + 1;
        }
        for (Integer j = od; j <= p; ++j) {
          VykresliCastSeZnackou(Projekt, Kde, aCasti[static_cast<size_t>(j)], Rect, SmiPrerusit,
                                Prerusil, aPar, znacka);
          if (preruseno()) {
            // Stored first and then dropped, so that no half-built picture is kept.
            c.SetTargetToMain();
            c.DeleteCache();
            return;
          }
        }
        c.SetTargetToMain();
      } else {
        c.DeleteCache();
      }
      c.SetCacheContent(pod);
    }
    if (c.CacheContent() != coPrazdnaPlocha) c.DrawCacheBitmap();
  }

  for (Integer j = i; j < n; ++j) {
    VykresliCastSeZnackou(Projekt, Kde, aCasti[static_cast<size_t>(j)], Rect, SmiPrerusit, Prerusil,
                          aPar, znacka);
    if (preruseno()) return;
  }
}

}  // namespace

void tProjekt::VykresliCast(tPlatno& Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah,
                            const QRect& Rect, Boolean SmiPrerusit, Boolean& Prerusil,
                            const tViditelnostVrstev* ViditelnostVrstev, Boolean PotlacitWms,
                            Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr) {
  const tParametryCasti par{aObsah, ViditelnostVrstev, PotlacitWms, PotlacitDxf, MeritkoRastru, PotlacitRastr};
  VykresliCastSeZnackou(*this, Kde, aCast, Rect, SmiPrerusit, Prerusil, par, ZnackaVstupu());
}

void tProjekt::PrekresliNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect,
                             Boolean SmiPrerusit, Boolean& Prerusil,
                             const tViditelnostVrstev* ViditelnostVrstev, Boolean PotlacitWms,
                             Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr,
                             Boolean PouzivatCache) {
  if (!Kde || !Kde->UniCanvas || Prerusil) return;
  tZobrazitCastiObrazu planu;
  const tZobrazitCastiObrazu* casti = nullptr;
  if (tOkno* okno = DejOknoPlatna(*Kde)) casti = okno->ZobrazitCasti();
  if (!casti) {
    planu.NastavProPudorys();
    casti = &planu;
  }
  const tParametryCasti par{zoPudorys, ViditelnostVrstev, PotlacitWms, PotlacitDxf, MeritkoRastru, PotlacitRastr};
  PrekresliPodleSeznamu(*this, *Kde, *casti, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, par, PouzivatCache);
}

void tProjekt::PrekresliRTNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect,
                               tObjektTV* rt, Boolean SmiPrerusit, Boolean& Prerusil) {
  if (!Kde || !Kde->UniCanvas || Prerusil) return;
  Kde->AktRT = rt;
  tZobrazitCastiObrazu rozvrzeni;
  const tZobrazitCastiObrazu* casti = nullptr;
  if (tOkno* okno = DejOknoPlatna(*Kde)) casti = okno->ZobrazitCasti();
  if (!casti) {
    rozvrzeni.NastavProRozvrzeniTisku();
    casti = &rozvrzeni;
  }
  const tParametryCasti par{zoRozvrzeniTisku, DejViditelneVrstvyRozvrzeni(rt), false, false, 100.0, true};
  PrekresliPodleSeznamu(*this, *Kde, *casti, ZobrazitOdCasti, Rect, SmiPrerusit, Prerusil, par, true);
}

void PrekresliTerenNove(tProjekt& aProjekt, tPlatno* Kde, tCastiObrazu aOdCasti, const QRect& Rect, TObject* aTeren,
                        Boolean SmiPrerusit, Boolean& Prerusil, const tViditelnostVrstev* ViditelnostVrstev,
                        Boolean PotlacitWms, Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr,
                        Boolean PouzivatCache) {
  if (!Kde || !Kde->UniCanvas || (SmiPrerusit && Prerusil)) return;
  tZobrazitCastiObrazu terenu;
  const tZobrazitCastiObrazu* casti = nullptr;
  if (tOkno* okno = DejOknoPlatna(*Kde)) casti = okno->ZobrazitCasti();
  if (!casti) {
    terenu.NastavProTeren();
    casti = &terenu;
  }
  Kde->AktTeren = aTeren;
  Kde->KreslitTeren = true;
  if (auto* t = dynamic_cast<iTerenOkna*>(aTeren)) t->PripravKresleni(*Kde);
  const tParametryCasti par{zoTeren, ViditelnostVrstev, PotlacitWms, PotlacitDxf, MeritkoRastru, PotlacitRastr};
  PrekresliPodleSeznamu(aProjekt, *Kde, *casti, aOdCasti, Rect, SmiPrerusit, Prerusil, par, PouzivatCache);
}
