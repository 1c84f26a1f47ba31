/*
 * Keeps an arc as a centre, a radius and two angles measured from the element's own x axis,
 * running counter-clockwise from start to end. A handle drag starts with Changed, which records
 * three plan points; ZmenBodCary then replaces one of them and lays a circle through the three at
 * each step. If the arc comes to run the other way, this is only noted, and drawing and the middle
 * handle allow for it. The closing Changed swaps the angles and drops the drag data.
 */
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupneNaRad = std::numbers::pi / 180;

// Takes the point (aPolomer, 0) and turns it by the angle, so the result is local to the centre,
// before Uhel is applied.
tBod BodNaKruznici(Double aPolomer, Double aUhelDeg) {
  Double x = aPolomer, y = 0;
  OtocBod(x, y, aUhelDeg * StupneNaRad);
  return {x, y};
}

}  // namespace

Double UhelDo360(Double aUhelDeg) {
  // Truncation goes towards zero, so a negative angle leaves a negative remainder: -450 gives -90,
  // then 270. An angle of 360 becomes 0.
  Double u = aUhelDeg - std::trunc(aUhelDeg / 360) * 360;
  if (u < 0) u += 360;
  return u;
}

tKresleniKruhovyOblouk::tKresleniKruhovyOblouk(iDokumentPrvku* pr) : tPrvekPudorysu(pr) { VratitVychoziTvar(); }

void tKresleniKruhovyOblouk::VratitVychoziTvar() {
  Polomer = 1.5;
  PocatecniUhelDeg = 45;
  KoncovyUhelDeg = 135;
}

tKresleniKruhovyObloukTmpData* tKresleniKruhovyOblouk::DataTazeni() const {
  // Null when no drag is under way or when the temporary data are of another class, so callers
  // have to test it.
  return dynamic_cast<tKresleniKruhovyObloukTmpData*>(DocasnaData.get());
}

template <class P>
void tKresleniKruhovyOblouk::Pole(P& p) {
  // Put and Get share this list; its order is the stored order.
  p(Polomer, PocatecniUhelDeg, KoncovyUhelDeg, ZobrazitVe3D);
  p.OdJinak(5077, Barva3DBgra, NactiBarvuIndexem);
}

void tKresleniKruhovyOblouk::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKresleniKruhovyOblouk::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKresleniKruhovyOblouk::Klonuj() const {
  return std::make_unique<tKresleniKruhovyOblouk>(*this);
}

void tKresleniKruhovyOblouk::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (Polomer <= 0) return;
  UniBarvaBgra(Kde, 80, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  Double a1 = PocatecniUhelDeg * StupneNaRad, a2 = KoncovyUhelDeg * StupneNaRad;
  // While a drag turns the arc round, it is drawn the way it will be stored.
  if (const auto* d = DataTazeni(); d && d->ProhoditKonce) std::swap(a1, a2);
  Kde.UniCanvas->Arc(ax, ay, Polomer, Polomer, au + Uhel + a1, au + Uhel + a2);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tKresleniKruhovyOblouk::HowFar(Double ax, Double ay) {
  Double px = ax - X, py = ay - Y;
  // Turning the point back by Uhel lets its direction be compared with the stored angles.
  OtocBod(px, py, -Uhel);
  const Double smer = UhelVektoru(px, py) / StupneNaRad;
  if (UhelLeziMezi(smer, PocatecniUhelDeg, KoncovyUhelDeg)) {
    const Double d = std::hypot(px, py) - Polomer;
    return d * d;
  }
  // Beside the arc's span the nearer end decides. For the default arc of radius 1.5 from 45 to 135
  // degrees, placed at the origin, the point (0, 2) lies within the span and yields 0.25; the
  // point (2, 0) does not and yields about 2.01, measured to the start point.
  const tBod a = DejAbsBodCary(0, 2), b = DejAbsBodCary(0, 3);
  return std::min(CtverecVelikosti(ax - a.xx, ay - a.yy), CtverecVelikosti(ax - b.xx, ay - b.yy));
}

tBodCary tKresleniKruhovyOblouk::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara != 0) return {};
  tBod b;
  switch (poradi) {
    case 0: break;
    case 1: {
      const tKresleniKruhovyObloukTmpData* d = DataTazeni();
      if (d && d->TazenyBod != 1) {
        // The middle handle stays where it was while an end is dragged.
        b = {d->OrigBody[0].xx - X, d->OrigBody[0].yy - Y};
        OtocBod(b.xx, b.yy, -Uhel);
      } else {
        // The mean of the angles points to the wrong side when the arc passes through zero: from
        // 300 to 60 it is 180, and adding 180 gives 360, the true middle. A pending swap reverses
        // the choice, so 45 and 135 then give 270 instead of 90.
        const Boolean naopak = (PocatecniUhelDeg > KoncovyUhelDeg) != (d && d->ProhoditKonce);
        b = BodNaKruznici(Polomer, (PocatecniUhelDeg + KoncovyUhelDeg) / 2 + (naopak ? 180 : 0));
      }
      break;
    }
    case 2: b = BodNaKruznici(Polomer, PocatecniUhelDeg); break;
    case 3: b = BodNaKruznici(Polomer, KoncovyUhelDeg); break;
    default: return {};
  }
  return {{b.xx, b.yy, 0}, 1};
}

void tKresleniKruhovyOblouk::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                         const tVrchol& NewW) {
  if (Cara != 0) return;
  if (Poradi == 0) {
    Double dx = NewW.xx, dy = NewW.yy;
    OtocBod(dx, dy, Uhel);
    X += dx;
    Y += dy;
    return;
  }
  tKresleniKruhovyObloukTmpData* d = DataTazeni();
  // The three points on the arc can be moved only after Changed has recorded the start of the
  // drag; the centre needs no such data.
  if (!d || Poradi < 1 || Poradi > 3) return;
  // Must be computed before X and Y change below, since the local coordinates refer to the present
  // centre.
  const tBod p = DejAbsSouradnice(NewW.xx, NewW.yy);
  d->TazenyBod = Poradi;
  // Each step starts from the points recorded at the beginning, so the two that are not dragged
  // stay fixed in the plan and rounding does not build up, although the centre moves.
  std::array<tBod, 3> b = d->OrigBody;
  b[static_cast<size_t>(Poradi - 1)] = p;
  const tBod &M = b[0], &S = b[1], &E = b[2];
  Double cx = 0, cy = 0, r = 0;
  // If no circle can be laid through the points, the arc keeps the shape of the last successful
  // step.
  if (!KruzniceTremiBody(M.xx, M.yy, S.xx, S.yy, E.xx, E.yy, cx, cy, r)) return;
  Polomer = r;
  X = cx;
  Y = cy;
  const Double uhelDeg = Uhel / StupneNaRad;
  PocatecniUhelDeg = UhelDo360(std::atan2(S.yy - cy, S.xx - cx) / StupneNaRad - uhelDeg);
  KoncovyUhelDeg = UhelDo360(std::atan2(E.yy - cy, E.xx - cx) / StupneNaRad - uhelDeg);
  // A counter-clockwise arc lies to the right of the chord from start to end, so a positive
  // product, with the middle point on the left, means the direction has turned. For the default
  // arc the product is about -0.93; with the middle dragged to the centre it is about 2.25. The
  // angles are not swapped yet, so that handles 2 and 3 keep their numbers during the drag.
  d->ProhoditKonce = (E.xx - S.xx) * (M.yy - S.yy) - (E.yy - S.yy) * (M.xx - S.xx) > 0;
}

void tKresleniKruhovyOblouk::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  if (TypZmeny == chZacinaMenit) {
    // Old data must go before the handles are read, or DejBodCary would return the middle point of
    // the previous drag. The new data are installed only after the three points have been
    // measured.
    DocasnaData.reset();
    auto d = std::make_unique<tKresleniKruhovyObloukTmpData>();
    d->StredX = X;
    d->StredY = Y;
    d->OrigBody = {DejAbsBodCary(0, 1), DejAbsBodCary(0, 2), DejAbsBodCary(0, 3)};
    d->Polomer = Polomer;
    d->Uhel = Uhel;
    d->PocatecniUhelDeg = PocatecniUhelDeg;
    d->KoncovyUhelDeg = KoncovyUhelDeg;
    DocasnaData = std::move(d);
  } else {
    // Only a finished move of a point makes the swap permanent; another kind of change discards
    // it. The data are released afterwards because the flag is read from them.
    if (const auto* d = DataTazeni(); TypZmeny == chPresunBodu && d && d->ProhoditKonce)
      std::swap(PocatecniUhelDeg, KoncovyUhelDeg);
    DocasnaData.reset();
  }
  // The drawing box and the picking index follow the new shape.
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tKresleniKruhovyOblouk::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Polomer *= aKoeficient;
  // Goes through this class's Changed, so drag data still held are dropped as well.
  Changed(chVlastnosti, 0, 0);
}

void tKresleniKruhovyOblouk::PreklopPrvekVodorovne(Double aStredX, Double aStredY) {
  // Mirroring left to right turns an angle a into 180 - a and reverses the direction, so the old
  // end becomes the new start: 30 to 90 turns into 90 to 150. The new end is kept in z because the
  // start is overwritten first.
  const Double z = UhelDo360(180 - PocatecniUhelDeg);
  PocatecniUhelDeg = UhelDo360(180 - KoncovyUhelDeg);
  KoncovyUhelDeg = z;
  X = 2 * aStredX - X;
  // The element's own rotation changes sign; the remainder keeps a rotation of 0 at 0 instead of a
  // full turn.
  Uhel = std::fmod(2 * std::numbers::pi - Uhel, 2 * std::numbers::pi);
}

void tKresleniKruhovyOblouk::PreklopPrvekSvisle(Double aStredX, Double aStredY) {
  // Mirroring top to bottom negates the angles and again exchanges the ends: 30 to 90 turns into
  // 270 to 330.
  const Double z = UhelDo360(360 - PocatecniUhelDeg);
  PocatecniUhelDeg = UhelDo360(360 - KoncovyUhelDeg);
  KoncovyUhelDeg = z;
  Y = 2 * aStredY - Y;
  Uhel = std::fmod(2 * std::numbers::pi - Uhel, 2 * std::numbers::pi);
}

// The whole circle: the arc and its handles lie on or inside it.
void tKresleniKruhovyOblouk::PripravBBox2D() {
  BBox2D.SetCircle(static_cast<Single>(X), static_cast<Single>(Y), static_cast<Single>(Polomer));
  BBox2DState = bbsReady;
}

void tKresleniKruhovyOblouk::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  // Added to the base envelope; the full circle is used whatever the span of the arc.
  Obalka.ZvetsiOKruh(X, Y, Polomer);
}

Word tKresleniKruhovyOblouk::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 16;
    info->KKat = 80;
    // The angles are shown as stored, without the element's rotation.
    info->Info1 = Format(tr("Poloměr: %.2n m, počáteční úhel: %.2n°, koncový úhel: %.2n°"),
                         {Polomer, PocatecniUhelDeg, KoncovyUhelDeg});
    info->Info2.clear();
  }
  return kpKresleniKruhovyOblouk;
}
