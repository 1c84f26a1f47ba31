/*
 * Keeps a perspective view as an arrow on the plan, from the observer at X, Y towards what is
 * looked at, with the opening angle shown while selected. Symbol works out the points for Zobraz
 * and HowFar, and DejBodCary offers the tip and two opening handles for dragging. A dragged tip
 * leaves its turn in Pomocneu1 until ZmenilBod folds it into Uhel, while a dragged handle changes
 * DataPohledu at once. Uhel is in radians and DataPohledu.Otoceni in degrees with the opposite
 * sign, so each conversion between them must flip it.
 */
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/Uhly.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "platform/Proud.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"

#include <QImage>
#include <cmath>
#include <numbers>

namespace {
constexpr Double PiPerspektivy = std::numbers::pi;
// How far the opening's rays reach on the plan, in metres.
constexpr Double DelkaPaprsku = 1000;
}  // namespace

tPohledPerspektiva::tPohledPerspektiva(iDokumentPrvku* pr)
    : tPohled(pr, tr("Pohled v perspektivě")) {}

template <class P>
void tPohledPerspektiva::Pole(P& p) {
  PoleParametru(p, DataPohledu);
  p(DelkaSipky);
  // Drag state belongs to a running edit, not to the stored view, so it starts from zero after a
  // read.
  if (p.Cte()) x1 = y1 = Pomocneu1 = 0;
}

void tPohledPerspektiva::Put(TStream& s) const {
  tPohled::Put(s);
  ZapisPole(s, *this);
}

void tPohledPerspektiva::Get(TStream& s) {
  tPohled::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPohledPerspektiva::Klonuj() const { return std::make_unique<tPohledPerspektiva>(*this); }

// Angles are measured from +y, counter-clockwise, so a point at distance d lies at (-d sin, d cos)
// from its origin. The head strokes start at the tip and point back, half a turn from the arrow
// and 30° to either side.
tPohledPerspektiva::tSymbol tPohledPerspektiva::Symbol(Double a, Double b, Double fi) const {
  const Double L = DelkaSipky, h = std::min(L / 3, 1.0), alfa = DataPohledu.ZornyUhel() / 2 * PiPerspektivy / 180;
  tSymbol s;
  s.Hrot = {a - L * std::sin(fi), b + L * std::cos(fi)};
  s.Sipka1 = {s.Hrot.x - h * std::sin(fi + PiPerspektivy + PiPerspektivy / 6), s.Hrot.y + h * std::cos(fi + PiPerspektivy + PiPerspektivy / 6)};
  s.Sipka2 = {s.Hrot.x - h * std::sin(fi + PiPerspektivy - PiPerspektivy / 6), s.Hrot.y + h * std::cos(fi + PiPerspektivy - PiPerspektivy / 6)};
  // The rays lean half the opening to each side: an opening of 60° puts them at 30° either way
  // from the arrow.
  s.Paprsek1 = {a - DelkaPaprsku * std::sin(fi + alfa), b + DelkaPaprsku * std::cos(fi + alfa)};
  s.Paprsek2 = {a - DelkaPaprsku * std::sin(fi - alfa), b + DelkaPaprsku * std::cos(fi - alfa)};
  return s;
}

void tPohledPerspektiva::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  const Double fi = Uhel + au + Pomocneu1;
  const tSymbol s = Symbol(ax, ay, fi);
  UniBarvaBgra(Kde, 35, nullptr, 0);
  c.Line(ax, ay, s.Hrot.x, s.Hrot.y);
  const tDoublePoint sipka[] = {s.Sipka1, s.Hrot, s.Sipka2};
  c.PolyLine(sipka, 3);
  // An unselected symbol is the bare arrow; the rays, 1000 m long, would otherwise cover the plan.
  if (!Sel) return;
  KresliStylem(Kde, psDash, [&] {
    c.Brush.SetStyle(bsClear);
    const tDoublePoint oteviram[] = {s.Paprsek1, {ax, ay}, s.Paprsek2};
    c.PolyLine(oteviram, 3);
    const Double alfa = DataPohledu.ZornyUhel() / 2 * PiPerspektivy / 180, r = 0.67 * DelkaSipky;
    // The arc's angles start from +x and fi from +y, hence the added quarter turn. The radius of
    // 0.67 of the arrow is also used in DejBodCary, so the arc passes through the handles; change
    // both together.
    c.Arc(ax, ay, r, r, fi - alfa + PiPerspektivy / 2, fi + alfa + PiPerspektivy / 2);
  });
  tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tPohledPerspektiva::HowFar(Double ax, Double ay) {
  // The opening's rays are not hit.
  const tSymbol s = Symbol(X, Y, Uhel + Pomocneu1);
  // The points are read in pairs, so the tip is repeated as the start of each head stroke.
  return VzdalenostOdUsecek({{X, Y}, s.Hrot, s.Hrot, s.Sipka1, s.Hrot, s.Sipka2}, ax, ay);
}

// Coordinates are relative to the observer and leave out Uhel. Point 0 is the tip at (0, L), 1 and
// 2 the opening handles: an arrow of 3 with an opening of 60° has them 2.01 away, turned by 30°
// and -30°. Any other index gives an empty result.
tBodCary tPohledPerspektiva::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara != 0 || poradi < 0 || poradi > 2) return {};
  const Double L = DelkaSipky, alfa = DataPohledu.ZornyUhel() / 2 * PiPerspektivy / 180;
  Double x = 0, y = poradi == 0 ? L : 0.67 * L;
  if (poradi > 0) OtocBod(x, y, poradi == 1 ? alfa : -alfa);
  OtocBod(x, y, Pomocneu1);
  return {{x, y, 0}, 1};
}

void tPohledPerspektiva::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                     const tVrchol& NewW) {
  if (Cara != 0) return;
  if (Poradi != 0) {
    // The angle to the arrow, which points along +y; a handle dragged onto the
    // observer has no direction and changes nothing.
    if (NewW.xx == 0 && NewW.yy == 0) return;
    // Doubled because a handle marks half the opening: at (1, 1) it is 45° from the arrow, which
    // makes 90°. The angle has no sign, so both handles act alike, and their distance does not
    // matter.
    DataPohledu.SetZornyUhel(2 * UhelMeziVektory(NewW.xx, NewW.yy, 0, 1) * 180 / PiPerspektivy);
    return;
  }
  DelkaSipky = std::hypot(NewW.xx, NewW.yy);
  x1 = NewW.xx;
  y1 = NewW.yy;
  // A tip at (0, L) gives no turn, one at (-L, 0) a quarter turn counter-clockwise.
  Pomocneu1 = NormalizujUhelRad(UhelVektoru(NewW.yy, -NewW.xx));
}

Boolean tPohledPerspektiva::ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) {
  // The handles have already changed the opening and left no turn to fold in.
  if (Bod != 0) return false;
  if (TazenoHrotem()) {
    Uhel = NormalizujUhelRad(UhelVektoru(y1, -x1) + Uhel);
    // A Uhel of 0.5 rad gives -28.648 before it is normalised.
    DataPohledu.Otoceni = NormalizujUhelStupne(std::nearbyint(Uhel * -180 / PiPerspektivy * 1000) / 1000);
  }
  x1 = y1 = Pomocneu1 = 0;
  return false;
}

Word tPohledPerspektiva::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info)
    VyplnInfo(info, Format(tr("Výška pozorování %.2n, zorný úhel %.2n°"),
                           {DataPohledu.StredZ, DataPohledu.ZornyUhel()}));
  return kpPohledPerspektiva;
}

// Turning and moving write the symbol's place to the data, turning its angle as well, by falling
// through; chVlastnosti goes the other way. The centre is stored in plain plan coordinates, so it
// needs no conversion.
void tPohledPerspektiva::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPohled::Changed(TypZmeny, dx, dy);
  if (ObnovujeSe()) return;
  switch (TypZmeny) {
    case chRotace:
      DataPohledu.Otoceni = NormalizujUhelStupne(-std::nearbyint(Uhel * 180 / PiPerspektivy * 1000) / 1000);
      [[fallthrough]];
    case chPresun:
    case chPresunBodu:
    case chNovy:
      DataPohledu.StredX = X;
      DataPohledu.StredY = Y;
      break;
    case chVlastnosti:
      X = DataPohledu.StredX;
      Y = DataPohledu.StredY;
      Uhel = NormalizujUhelRad(-DataPohledu.Otoceni * PiPerspektivy / 180);
      break;
    default:
      break;
  }
}

// Each read moves the stream on, so the reads must keep this order, the base part first.
void tPohledPerspektiva::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  // The arrow as a vector in the old format's units, y pointing down.
  const Double c = NactiStarySmallInt(s) * ii.mul;
  const Double e = -NactiStarySmallInt(s) * ii.mul;
  DelkaSipky = std::hypot(c, e);
  // With ii.mul = 1, stored values 3 and -4 give c = 3 and e = 4: an arrow of 5, turned by
  // -36.87°, so Otoceni is set from +36.87.
  Uhel = NormalizujUhelRad(UhelVektoru(e, -c));
  DataPohledu.Otoceni = NormalizujUhelStupne(std::nearbyint(Uhel * -180 / PiPerspektivy * 1000) / 1000);
  DataPohledu.StredX = X;
  DataPohledu.StredY = Y;
  DataPohledu.StredZ = NactiStarySmallInt(s) * ii.mul;
  // Lengths and heights are scaled by ii.mul, the opening angle is not.
  DataPohledu.SetZornyUhel(NactiStarySmallInt(s));
  DataPohledu.SetHorizont(NactiStarySmallInt(s));
  Jmeno = NactiShortStringKamenicky(s, 40);
}

void tPohledPerspektiva::Exportuj(tProjekt& aProjekt, QImage& Kam, Boolean aBezPozadi, Boolean, Double,
                                  const tViditelnostVrstev* aViditelnostVrstev) {
  // A perspective has no scale to keep.
  const std::unique_ptr<tPar3D0Obj> par = VytvorParametry();
  // The 0 stands where the axonometric view passes its millimetres per pixel.
  Export_GL(aProjekt, *par, Kam, 0, aBezPozadi, true, aViditelnostVrstev);
}

// The caller owns the new object; Exportuj holds it until Export_GL has returned.
std::unique_ptr<tPar3D0Obj> tPohledPerspektiva::VytvorParametry() const {
  auto par = std::make_unique<tParPerspektivaObj>();
  par->Assign(&DataPohledu);
  return par;
}

// The cast fails for parameters of another kind, and the view stays as it was. On success only
// DataPohledu is set; Changed with chVlastnosti brings the symbol into line.
Boolean tPohledPerspektiva::PrevezmiParametry(const tPar3D0Obj& aPar) {
  const auto* par = dynamic_cast<const tParPerspektiva0Obj*>(&aPar);
  if (!par) return false;
  DataPohledu.Assign(par);
  return true;
}
