/*
 * Holds the hatching settings of an area and paints them: a solid fill, or a line pattern with an
 * optional underlay. The lines of a pattern are costly to work out, so DejCarySrafovani keeps two
 * results, each with the outline, angle, scale and pattern it came from, and checks these before
 * using one again. Changing a setting therefore needs no call to drop old lines. Painting plays
 * the stored record back to the canvas. The store may be reached by several threads and is guarded
 * by locks picked by address.
 */
#include "elements/SrafovaniVPudorysu.h"

#include "canvas/DataSrafovani.h"
#include "canvas/Kresleni2DSrafovani.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/ObjektTV.h"
#include "platform/Proud.h"
#include "resources/SrafovaniSeznam.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>

namespace {

constexpr Single ToleranceKryti = 1e-5f;

// Equal within the default tolerance of a floating comparison.
Boolean StejneDouble(Double a, Double b) {
  // The allowance grows with the smaller value but never falls below 1e-12: for 45 it is 4.5e-11.
  const Double tolerance = std::max(1e-12, std::min(std::abs(a), std::abs(b)) * 1e-12);
  return std::abs(a - b) <= tolerance;
}

Boolean StejneKryti(Single a, Single b) { return std::abs(a - b) <= ToleranceKryti; }

tCaraBgra JenBarva(TAlphaColor aBarva) {
  tCaraBgra c;
  c.Init_BarvaBgra(aBarva);
  return c;
}

// Puts the canvas opacity back however the drawing ends.
class tObnovaKryti {
public:
  explicit tObnovaKryti(tUniCanvas& aCanvas) : fCanvas(aCanvas), fKryti(aCanvas.Opacity()) {}
  ~tObnovaKryti() { fCanvas.SetOpacity(fKryti); }
  // The opacity before the drawing, which serves as the base for every opacity set during it.
  Single Puvodni() const { return fKryti; }

private:
  tUniCanvas& fCanvas;
  Single fKryti;
};

// Remembers the colour and style of a brush and puts them back at the end of the scope. It holds a
// reference, so the brush must outlive it.
class tObnovaStetce {
public:
  explicit tObnovaStetce(TBrush& aBrush) : fBrush(aBrush), fBarva(aBrush.Color()), fStyl(aBrush.Style()) {}
  ~tObnovaStetce() {
    fBrush.SetColor(fBarva);
    fBrush.SetStyle(fStyl);
  }

private:
  TBrush& fBrush;
  TColor fBarva;
  TBrushStyle fStyl;
};

}  // namespace

// The stored hatch lines are left alone, since they are compared with the current settings before
// each use.
void tSrafovaniVPudoryseObj::Nuluj() {
  Typ = srNic;
  NazevSrafy.clear();
  Cara = 1;
  UhelSrafDeg = 0;
  Meritko = 1.0;
  VlastniBarva = false;
  BarvaBgra = 0xFF000000u;
  Kryti = 1.0f;
  PodlozeniPouzit = false;
  PodlozeniVlastniBarva = false;
  PodlozeniBarvaBgra = 0xFF000000u;
  PodlozeniKryti = 1.0f;
}

void tSrafovaniVPudoryseObj::Assign(const tSrafovaniVPudoryseObj* Zdroj) {
  // A null source changes nothing.
  if (Zdroj) *this = *Zdroj;
}

void tSrafovaniVPudoryseObj::NastavPlneSrafovani() {
  Nuluj();
  Typ = srPlna;
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvu(TAlphaColor aBarvaBgra, Single aKryti) {
  // The reset comes first, so no angle, pattern or underlay of the former hatching remains.
  Nuluj();
  Typ = srPlna;
  VlastniBarva = true;
  BarvaBgra = aBarvaBgra;
  Kryti = std::clamp(aKryti, 0.0f, 1.0f);
}

void tSrafovaniVPudoryseObj::NastavPlnouBarvuRGB(Byte aRed, Byte aGreen, Byte aBlue, Single aKryti) {
  // Full alpha, then red, green and blue from the high byte down: (255, 128, 0) becomes
  // 0xFFFF8000.
  NastavPlnouBarvu(0xFF000000u | (TAlphaColor{aRed} << 16) | (TAlphaColor{aGreen} << 8) | aBlue, aKryti);
}

Boolean tSrafovaniVPudoryseObj::JeOdlisne(const tSrafovaniVPudoryseObj* aDruhe) const {
  // More than a test of inequality: a missing partner counts as different, and so do two objects
  // that both have no hatching.
  if (!aDruhe || Typ != aDruhe->Typ || Typ == srNic) return true;
  const tSrafovaniVPudoryseObj& d = *aDruhe;
  const auto stejnaBarva = [&] {
    // The colour matters only when it is the hatching's own; two unused colours may differ.
    return VlastniBarva == d.VlastniBarva && (!VlastniBarva || BarvaBgra == d.BarvaBgra) &&
           StejneKryti(Kryti, d.Kryti);
  };
  if (Typ == srVzor) {
    if (NazevSrafy != d.NazevSrafy || Cara != d.Cara || !StejneDouble(UhelSrafDeg, d.UhelSrafDeg) ||
        Meritko != d.Meritko || !stejnaBarva() || PodlozeniPouzit != d.PodlozeniPouzit)
      return true;
    if (PodlozeniPouzit &&
        (PodlozeniVlastniBarva != d.PodlozeniVlastniBarva ||
         (PodlozeniVlastniBarva && PodlozeniBarvaBgra != d.PodlozeniBarvaBgra) ||
         !StejneKryti(PodlozeniKryti, d.PodlozeniKryti)))
      return true;
    return false;
  }
  // For a solid fill the angle, scale, pattern and underlay have no effect and are not compared.
  if (Typ == srPlna) return !stejnaBarva();
  return false;
}

void tSrafovaniVPudoryseObj::Kombinuj(const tSrafovaniVPudoryseObj& Prvni, const tSrafovaniVPudoryseObj& Dalsi) {
  // Carries over just the fields in which Dalsi differs from Prvni; the rest of this object stays.
  // If the scale went from 1 to 2 while both angles are 45, this object takes scale 2 and keeps
  // its own angle.
  if (Dalsi.Typ != Prvni.Typ) Typ = Dalsi.Typ;
  if (Dalsi.NazevSrafy != Prvni.NazevSrafy) NazevSrafy = Dalsi.NazevSrafy;
  if (!StejneDouble(Dalsi.UhelSrafDeg, Prvni.UhelSrafDeg)) UhelSrafDeg = Dalsi.UhelSrafDeg;
  if (Dalsi.Meritko != Prvni.Meritko) Meritko = Dalsi.Meritko;
  if (Dalsi.VlastniBarva != Prvni.VlastniBarva) VlastniBarva = Dalsi.VlastniBarva;
  if (Dalsi.BarvaBgra != Prvni.BarvaBgra) BarvaBgra = Dalsi.BarvaBgra;
  if (Dalsi.Cara != Prvni.Cara) Cara = Dalsi.Cara;
  if (!StejneKryti(Dalsi.Kryti, Prvni.Kryti)) Kryti = Dalsi.Kryti;
  if (Dalsi.PodlozeniPouzit != Prvni.PodlozeniPouzit) PodlozeniPouzit = Dalsi.PodlozeniPouzit;
  if (Dalsi.PodlozeniVlastniBarva != Prvni.PodlozeniVlastniBarva) PodlozeniVlastniBarva = Dalsi.PodlozeniVlastniBarva;
  if (Dalsi.PodlozeniBarvaBgra != Prvni.PodlozeniBarvaBgra) PodlozeniBarvaBgra = Dalsi.PodlozeniBarvaBgra;
  if (!StejneKryti(Dalsi.PodlozeniKryti, Prvni.PodlozeniKryti)) PodlozeniKryti = Dalsi.PodlozeniKryti;
}

tCaraBgra tSrafovaniVPudoryseObj::DejCaraBgra() const { return JenBarva(BarvaBgra); }

tCaraBgra tSrafovaniVPudoryseObj::DejPodlozeniCaraBgra() const { return JenBarva(PodlozeniBarvaBgra); }

void tSrafovaniVPudoryseObj::Put(TStream& s) const {
  // Writes the newest layout; order and widths must match the newest branches of Get.
  s.WriteValue<Byte>(Typ);
  s.WriteValue<Double>(UhelSrafDeg);
  s.WriteValue<Double>(Meritko);
  s.WriteValue<Byte>(VlastniBarva);
  s.WriteValue<TAlphaColor>(BarvaBgra);
  s.WriteValue<Byte>(Cara);
  ZapisString(s, NazevSrafy);
  s.WriteValue<Single>(Kryti);
  s.WriteValue<Byte>(PodlozeniPouzit);
  s.WriteValue<Byte>(PodlozeniVlastniBarva);
  s.WriteValue<TAlphaColor>(PodlozeniBarvaBgra);
  s.WriteValue<Single>(PodlozeniKryti);
}

void tSrafovaniVPudoryseObj::Get(TStream& s) {
  // Fields that a file of an older version lacks keep the values the object had before the call.
  const Integer verze = s.VerzeSouboru();
  Typ = s.ReadValue<Byte>();
  // Older files hold whole degrees in a SmallInt.
  UhelSrafDeg = verze >= 6043 ? s.ReadValue<Double>() : s.ReadValue<SmallInt>();
  Meritko = s.ReadValue<Double>();
  if (verze < 4814) {
    // Before 4814 the scale meant half as much, and types 1 to 3 were built-in patterns. Type 2,
    // for example, becomes the named pattern TVL2.
    Meritko *= 2;
    if (Typ >= 1 && Typ <= 3) {
      NazevSrafy = QStringLiteral("TVL%1").arg(Typ);
      Typ = srVzor;
    }
  }
  if (verze >= 4806) {
    VlastniBarva = s.ReadValue<Byte>() != 0;
    // From 4806 to 5092 the colour is stored as an index.
    BarvaBgra = verze >= 5093 ? s.ReadValue<TAlphaColor>() : NactiBarvuIndexem(s);
  }
  if (verze >= 4814) {
    Cara = s.ReadValue<Byte>();
    NazevSrafy = NactiString(s);
  }
  if (verze >= 6011) Kryti = s.ReadValue<Single>();
  if (verze >= 6173) {
    PodlozeniPouzit = s.ReadValue<Byte>() != 0;
    PodlozeniVlastniBarva = s.ReadValue<Byte>() != 0;
    PodlozeniBarvaBgra = s.ReadValue<TAlphaColor>();
    PodlozeniKryti = s.ReadValue<Single>();
  }
}

// The hatch lines of one outline, with what they were worked out from.
struct tUlozeneSrafovani {
  // One line family of the pattern as it was.
  struct tRodina {
    Double UhelStupnu, OriginX, OriginY, DeltaX, DeltaY;
    tSrafovaniCarky Carky;
    Double DelkaCarek;

    // Copies the values instead of keeping a pointer, so that a later change to the pattern shows
    // up in Je.
    static tRodina Z(const tSrafovaniJednaCara& r) {
      return {r.UhelStupnu, r.OriginX, r.OriginY, r.DeltaX, r.DeltaY, r.Carky(), r.DelkaCarek()};
    }
    // Compared in place: every paint asks it of every area's every family.
    bool Je(const tSrafovaniJednaCara& r) const {
      return UhelStupnu == r.UhelStupnu && OriginX == r.OriginX && OriginY == r.OriginY && DeltaX == r.DeltaX &&
             DeltaY == r.DeltaY && Carky == r.Carky() && DelkaCarek == r.DelkaCarek();
    }
  };
  // The outline, angle, scale and families are the key by which a result is recognised; Zaznam is
  // the result itself.
  std::vector<tBod> Obrys;
  Double UhelSrafDeg, Meritko;
  std::vector<tRodina> Rodiny;
  tZaznamSrafovani Zaznam;

  static std::vector<tRodina> RodinyVzoru(const tSrafovaniKompletni& aVzor) {
    std::vector<tRodina> rodiny;
    rodiny.reserve(static_cast<size_t>(aVzor.Count()));
    for (Integer i = 0; i < aVzor.Count(); ++i) rodiny.push_back(tRodina::Z(*aVzor.GetItem(i)));
    return rodiny;
  }

  // With aPosun the outline may be this one moved: by aPosun.
  Boolean Plati(const tSrafovaniKompletni& aVzor, Double aUhel, Double aMeritko, Integer aPocet, const tBod* aObrys,
                tBod* aPosun = nullptr) const {
    // The cheap tests come first. The equal counts are also needed further on: std::equal reads as
    // many points from aObrys as Obrys holds.
    if (UhelSrafDeg != aUhel || Meritko != aMeritko || Obrys.size() != static_cast<size_t>(aPocet) ||
        Rodiny.size() != static_cast<size_t>(aVzor.Count()))
      return false;
    if (aPosun && aPocet > 0) {
      // Moved vertices differ from the move by rounding errors only.
      constexpr Double kTolerance = 1e-6;
      // The first vertex gives the move and the others have to agree with it. A stored (0, 0), (2,
      // 0) and a new (5, 1), (7, 1) give the move (5, 1).
      const tBod d{aObrys[0].xx - Obrys[0].xx, aObrys[0].yy - Obrys[0].yy};
      for (Integer i = 0; i < aPocet; ++i)
        if (std::abs(aObrys[i].xx - Obrys[i].xx - d.xx) > kTolerance ||
            std::abs(aObrys[i].yy - Obrys[i].yy - d.yy) > kTolerance)
          return false;
      *aPosun = d;
    } else if (!std::equal(Obrys.begin(), Obrys.end(), aObrys)) {
      return false;
    }
    for (Integer i = 0; i < aVzor.Count(); ++i)
      if (!Rodiny[static_cast<size_t>(i)].Je(*aVzor.GetItem(i))) return false;
    return true;
  }
};

namespace {

// Bands of one picture painted side by side may hatch the same area at once.
std::mutex& ZamekUlozenych(const void* aSrafovani) {
  // A fixed set of locks shared by all objects and picked by address, so that no object carries
  // its own. The shift drops low address bits that alignment tends to make equal. Two objects may
  // get the same lock, so a thread must not hold two of them at once.
  static std::array<std::mutex, 64> zamky;
  return zamky[(reinterpret_cast<uintptr_t>(aSrafovani) >> 4) % zamky.size()];
}

}  // namespace

tSrafovaniVPudoryseObj::tUlozene& tSrafovaniVPudoryseObj::tUlozene::operator=(const tUlozene& aZdroj) {
  if (&aZdroj == this) return *this;
  // Copies out under the source's lock and moves in under its own, one after the other. Holding
  // both could block two opposite assignments for good, or a single one whose two addresses share
  // a lock.
  tCary posledni, drivejsi;
  {
    const std::lock_guard zamek(ZamekUlozenych(&aZdroj));
    posledni = aZdroj.Posledni;
    drivejsi = aZdroj.Drivejsi;
  }
  const std::lock_guard zamek(ZamekUlozenych(this));
  Posledni = std::move(posledni);
  Drivejsi = std::move(drivejsi);
  return *this;
}

std::shared_ptr<const tUlozeneSrafovani> tSrafovaniVPudoryseObj::DejCarySrafovani(const tSrafovaniKompletni& aVzor,
                                                                                Integer aPocet,
                                                                                const tBod* aObrys,
                                                                                tBod* aPosun) const {
  {
    // Held only for the search. The lines are worked out without the lock, so two threads may
    // compute the same outline at once; each gets a valid result.
    const std::lock_guard zamek(ZamekUlozenych(&fUlozene));
    const auto plati = [&](const tUlozene::tCary& c) {
      return c.Cary && c.Cary->Plati(aVzor, UhelSrafDeg, Meritko, aPocet, aObrys);
    };
    const Boolean posledni = plati(fUlozene.Posledni);
    if (posledni || plati(fUlozene.Drivejsi)) {
      // A hit moves to the front and is counted; the count decides below which result is given up.
      if (!posledni) std::swap(fUlozene.Posledni, fUlozene.Drivejsi);
      ++fUlozene.Posledni.Uziti;
      return fUlozene.Posledni.Cary;
    }
    if (aPosun)
      for (const tUlozene::tCary* c : {&fUlozene.Posledni, &fUlozene.Drivejsi})
        if (c->Cary && c->Cary->Plati(aVzor, UhelSrafDeg, Meritko, aPocet, aObrys, aPosun)) return c->Cary;
  }
  auto ulozene = std::make_shared<tUlozeneSrafovani>();
  ulozene->Obrys.assign(aObrys, aObrys + aPocet);
  ulozene->UhelSrafDeg = UhelSrafDeg;
  ulozene->Meritko = Meritko;
  ulozene->Rodiny = tUlozeneSrafovani::RodinyVzoru(aVzor);
  // Noted first into this thread's record, which keeps its room from one area to the next,
  // then copied once: grown step by step, an area's record would be copied over and over
  // into memory never touched before.
  thread_local tZaznamSrafovani zaznam;
  zaznam.Vymaz();
  // It draws nothing: it only says where the dashes of each span begin.
  thread_local tDataSrafovaniObj data(nullptr);
  // Captures nothing, which lets it turn into a plain function pointer; the thread's own record
  // can be used without a capture. In the turned outline a span is horizontal, so one y is enough.
  const tUseckaSrafovani usecka = [](tPlatno*, tDataSrafovaniObj* aData, Integer, Double x1, Double y1, Double x2,
                                     Double) { zaznam.PridejUsek(y1, x1, x2, aData->ZacatekPeriody(x1, x2)); };
  std::vector<tBod> otocene;
  Double predchoziUhel = 0;
  for (Integer i = 0; i < aVzor.Count(); ++i) {
    const tSrafovaniJednaCara& rodina = *aVzor.GetItem(i);
    const Double uhel = rodina.UhelStupnu + UhelSrafDeg;
    // Must precede ZacniRodinu, which notes the dashes as data holds them after scaling.
    data.NastavCarky(rodina.Carky(), rodina.DelkaCarek(), Meritko);
    // Opens the family to which the spans that follow belong.
    zaznam.ZacniRodinu(uhel, data.Carky(), data.DelkaCarek());
    // Families of one angle share the turned copy of the outline.
    if (i == 0 || uhel != predchoziUhel) {
      // The outline is turned back by the hatch angle, so that the lines can be cut as horizontal
      // rows. At 90° the point (0, 1) becomes (1, 0). Each turn starts from the original outline,
      // so rounding errors do not add up.
      otocene.assign(aObrys, aObrys + aPocet);
      const Double rad = uhel * std::numbers::pi / 180;
      if (rad != 0) {
        const Double si = std::sin(-rad), co = std::cos(-rad);
        for (tBod& b : otocene) b = {b.xx * co - b.yy * si, b.yy * co + b.xx * si};
      }
      predchoziUhel = uhel;
    }
    // The origin is turned back by the family's angle alone. It belongs to the pattern, which
    // turns as a whole by UhelSrafDeg, so that part cancels out.
    const Double a = -rodina.UhelStupnu * std::numbers::pi / 180;
    const Double ox = rodina.OriginX * Meritko, oy = rodina.OriginY * Meritko;
    const Double otX = ox * std::cos(a) - oy * std::sin(a), otY = oy * std::cos(a) + ox * std::sin(a);
    VysrafujPolygon(nullptr, aPocet, otocene.data(), otX, otY, rodina.DeltaX * Meritko, rodina.DeltaY * Meritko,
                    usecka, &data);
  }
  // Copied and not moved, so the thread's record keeps its memory for the next area.
  ulozene->Zaznam = zaznam;
  // The room of a huge area is not kept.
  constexpr size_t kNejvicUseku = size_t{1} << 16;
  if (zaznam.Useky.capacity() > kNejvicUseku) zaznam = {};
  const std::lock_guard zamek(ZamekUlozenych(&fUlozene));
  // The former front result replaces the older one only if it was used at least as often. With 1
  // use against 20 it is dropped, and an outline drawn once does not push out one that is painted
  // again and again.
  if (fUlozene.Posledni.Uziti >= fUlozene.Drivejsi.Uziti) fUlozene.Drivejsi = std::move(fUlozene.Posledni);
  fUlozene.Posledni = {ulozene, 1};
  return ulozene;
}

void tSrafovaniVPudoryseObj::VysrafujZadanouOblast(tPlatno& Kde, Integer PocetBodu, const tBod* Body,
                                                  tObjektTV* ObjektTV, TAlphaColor PodlozeniPouzitBarvu) const {
  // Works in two layers: first the fill, for a solid hatching or the underlay of a pattern, then
  // the pattern's lines over it.
  const tSrafovaniKompletni* vzor = nullptr;
  Boolean vypln = false;
  if (Typ == srVzor) {
    vzor = SrafovaniSeznam.NajdiPodleJmena(NazevSrafy);
    // An unknown name falls back to TVL1. If that is missing too, just the underlay is painted.
    if (!vzor) vzor = SrafovaniSeznam.NajdiPodleJmena(QStringLiteral("TVL1"));
    vypln = PodlozeniPouzit && PodlozeniKryti > 0;
  } else if (Typ == srPlna) {
    vypln = true;
  } else {
    return;
  }
  if (PocetBodu <= 0 || !Kde.UniCanvas) return;
  tUniCanvas& canvas = *Kde.UniCanvas;
  const tObnovaKryti kryti(canvas);
  // Both layers multiply this starting value, not each other's. With 0.5 here, an underlay of 0.4
  // is painted at 0.2 and lines of 1 at 0.5.
  const Single o = kryti.Puvodni();

  // Own colour through the element's pen rules, or straight onto the pen without one.
  const auto nastavBarvu = [&](Boolean aVlastni, TAlphaColor aBarva) {
    if (!aVlastni) return;
    if (ObjektTV) {
      const tCaraBgra vynutit = JenBarva(aBarva);
      ObjektTV->UniBarvaBgra(Kde, -1, &vynutit, 0);
    } else {
      canvas.XXPen.SetColorBgra(aBarva);
    }
  };

  if (vypln) {
    // Pen and brush changes for the fill end with this block, so the lines start again from the
    // caller's pen.
    const TUniPenRecall pero(canvas.XXPen);
    const tObnovaStetce stetec(canvas.Brush);
    if (Typ == srPlna) {
      canvas.SetOpacity(o * Kryti);
      nastavBarvu(VlastniBarva, BarvaBgra);
    } else {
      canvas.SetOpacity(o * PodlozeniKryti);
      // The underlay takes its own colour, else the one handed in unless that is 0, else the pen's
      // present colour.
      if (PodlozeniVlastniBarva)
        nastavBarvu(true, PodlozeniBarvaBgra);
      else if (PodlozeniPouzitBarvu != 0)
        canvas.XXPen.SetColorBgra(PodlozeniPouzitBarvu);
    }
    tArrayOfDoublePoint body(static_cast<size_t>(PocetBodu));
    for (Integer i = 0; i < PocetBodu; ++i) body[i] = {Body[i].xx, Body[i].yy};
    // The brush takes its colour from the pen, so this must follow the choice above. The clear pen
    // then leaves the polygon without a border.
    canvas.Brush.SetColor(canvas.XXPen.Color());
    canvas.Brush.SetStyle(bsSolid);
    canvas.XXPen.SetStyle(psClear);
    canvas.Polygon(body.data(), PocetBodu);
    canvas.XXPen.SetStyle(psSolid);
  }

  if (!vzor) return;
  const TUniPenRecall pero(canvas.XXPen);
  canvas.SetOpacity(o * Kryti);
  nastavBarvu(VlastniBarva, BarvaBgra);
  Kde.UseWide(Cara);
  canvas.XXPen.SetStyle(psSolid);

  tBod posun{0, 0};
  // Stored lines of a moved outline are accepted only for ObrazTazenych; otherwise the null
  // pointer demands an exact match. The returned shared pointer keeps the record alive during
  // playback, even if another thread replaces it in the store.
  DejCarySrafovani(*vzor, PocetBodu, Body, Kde.ObrazTazenych ? &posun : nullptr)
      ->Zaznam.Prehraj(Kde, {posun.xx, posun.yy});
}

void tSrafovaniVPudoryseObj::VytvorUkazku(QImage* Cil, TColor BarvaSraf, TColor BarvaRamecku,
                                         TAlphaColor BarvaPodlozeni) const {
  if (!Cil || Cil->isNull()) return;
  const Integer w = Cil->width(), h = Cil->height();
  {
    // The inner block ends the drawing and destroys the canvas before QPainter opens the same
    // image below; an image can have one active painter at a time.
    tPlatno platno;
    platno.PripravProPainter(Cil, Cil->rect(), true, false);
    platno.NastavBarvyBgra2(toPudorys, 0xFFFFFFFFu);
    tUniCanvas& canvas = *platno.UniCanvas;
    // Declared after the canvas and so destroyed before it: EndDraw runs while the canvas still
    // exists, also when the hatching throws.
    struct tKresleni {
      tUniCanvas& c;
      ~tKresleni() { c.EndDraw(); }
    };
    canvas.BeginDraw();
    const tKresleni konec{canvas};
    canvas.Clear(0xFFFFFFFFu);
    canvas.XXPen.SetColor(BarvaSraf);
    tBod rohy[4];
    const Integer px[4] = {0, w, w, 0}, py[4] = {0, 0, h, h};
    // The image corners in pixels become drawing coordinates, so the sample area covers the whole
    // picture.
    for (int i = 0; i < 4; ++i) platno.TransPrjXy(px[i], py[i], rohy[i].xx, rohy[i].yy);
    VysrafujZadanouOblast(platno, 4, rohy, nullptr, BarvaPodlozeni);
  }
  QPainter malir(Cil);
  // A TColor holds red in its lowest byte, the reverse of the BGRA colours used above.
  malir.setPen(QColor(BarvaRamecku & 0xFF, (BarvaRamecku >> 8) & 0xFF, (BarvaRamecku >> 16) & 0xFF));
  malir.setBrush(Qt::NoBrush);
  // One less each way, because drawRect puts the right and bottom lines at x + width and y +
  // height, which would fall outside the image.
  malir.drawRect(0, 0, w - 1, h - 1);
}
