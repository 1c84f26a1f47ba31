/*
 * Keeps an axonometric view of the terrain as an arrow on the plan, with an optional section line.
 * X, Y and Uhel place the symbol while DataPohledu holds the view, and Changed carries values from
 * one to the other, the direction depending on the kind of change. While the arrow is dragged,
 * ZmenBodCary keeps the unfinished turn in u1, which drawing and distance measuring add to Uhel;
 * ZmenilBod then folds it into Uhel and clears it. Usecky supplies the geometry for both Zobraz
 * and HowFar.
 */
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "elements/KodyPrvku.h"
#include "platform/Proud.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"

#include <QImage>
#include <cmath>
#include <numbers>

namespace {
constexpr Double Pi = std::numbers::pi;
// The arrow's three segments come first in Usecky, the section after them.
constexpr size_t BodySipky = 6;
}  // namespace

tPohledAxonometrie::tPohledAxonometrie(iDokumentPrvku* pr)
    : tPohled(pr, tr("Pohled v axonometrii")) {}

// Reading and writing share this field list. The drag state is not stored, so a read clears it; a
// leftover u1 would show the symbol turned.
template <class P>
void tPohledAxonometrie::Pole(P& p) {
  PoleParametru(p, DataPohledu);
  p(DelkaSipky);
  if (p.Cte()) x1 = y1 = u1 = 0;
}

void tPohledAxonometrie::Put(TStream& s) const {
  tPohled::Put(s);
  ZapisPole(s, *this);
}

void tPohledAxonometrie::Get(TStream& s) {
  tPohled::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPohledAxonometrie::Klonuj() const { return std::make_unique<tPohledAxonometrie>(*this); }

// Points come in pairs, one segment each: the two head strokes, the shaft, then one or two pairs
// for the section. Zobraz picks points 1, 3 and 5 by index, so the order must stay. At fi = 0 the
// shaft runs from (a, b) towards -y, and the head sits at (a, b), not at the far end.
std::vector<tDoublePoint> tPohledAxonometrie::Usecky(Double a, Double b, Double fi) const {
  const Double L = DelkaSipky, h = std::min(L / 3, 1.0);
  const tDoublePoint stred{a, b}, hrot{a + L * std::sin(fi), b - L * std::cos(fi)};
  const tDoublePoint sipka1{a + h * std::sin(fi + Pi / 6), b - h * std::cos(fi + Pi / 6)};
  const tDoublePoint sipka2{a + h * std::sin(fi - Pi / 6), b - h * std::cos(fi - Pi / 6)};
  std::vector<tDoublePoint> u{stred, sipka1, stred, sipka2, stred, hrot};
  if (!DataPohledu.RezZapnout) return u;
  const tBod p1 = DataPohledu.Rez[0], p2 = DataPohledu.Rez[1];
  // Section ends are kept relative to the symbol, so they are turned about the origin first and
  // moved to (a, b) after.
  const auto umisti = [&](Double x, Double y) {
    OtocBod(x, y, fi);
    return tDoublePoint{x + a, y + b};
  };
  const Double delka = std::hypot(p2.xx - p1.xx, p2.yy - p1.yy), r = DataPohledu.RezDelka;
  // A section 10 long with r = 2 gives the pieces 0 to 2 and 10 to 8; with r = 5 the whole line is
  // drawn. The test also keeps a section of no length away from the division by delka.
  if (r > 0 && r < delka / 2) {
    // Only the two ends of a long section are drawn, r long.
    const Double kx = (p2.xx - p1.xx) / delka * r, ky = (p2.yy - p1.yy) / delka * r;
    for (const tDoublePoint& d : {umisti(p1.xx, p1.yy), umisti(p1.xx + kx, p1.yy + ky), umisti(p2.xx, p2.yy),
                                  umisti(p2.xx - kx, p2.yy - ky)})
      u.push_back(d);
  } else {
    u.push_back(umisti(p1.xx, p1.yy));
    u.push_back(umisti(p2.xx, p2.yy));
  }
  return u;
}

void tPohledAxonometrie::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  const std::vector<tDoublePoint> u = Usecky(ax, ay, Uhel + au + u1);
  UniBarvaBgra(Kde, 35, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  // A third of the head strokes: an arrow of 6 has strokes of 1 and a radius of 1/3.
  const Double r = std::min(DelkaSipky / 9, 1.0 / 3);
  c.Ellipse(ax - r, ay + r, ax + r, ay - r);
  c.Line(ax, ay, u[5].x, u[5].y);
  const tDoublePoint sipka[] = {u[1], {ax, ay}, u[3]};
  c.PolyLine(sipka, 3);
  if (u.size() > BodySipky)
    KresliStylem(Kde, psDashDot, [&] {
      for (size_t i = BodySipky; i + 1 < u.size(); i += 2) c.Line(u[i].x, u[i].y, u[i + 1].x, u[i + 1].y);
    });
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tPohledAxonometrie::HowFar(Double ax, Double ay) { return VzdalenostOdUsecek(Usecky(X, Y, Uhel + u1), ax, ay); }

tBodCary tPohledAxonometrie::DejBodCary(SmallInt cara, Integer poradi) const {
  if (poradi < 0 || poradi >= DejPocetBodu(cara) || cara >= DejPocetCar()) return {};
  Double x = 0, y = -DelkaSipky;
  if (cara == 1) {
    x = DataPohledu.Rez[static_cast<size_t>(poradi)].xx;
    y = DataPohledu.Rez[static_cast<size_t>(poradi)].yy;
  }
  OtocBod(x, y, u1);
  return {{x, y, 0}, 1};
}

void tPohledAxonometrie::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                     const tVrchol& NewW) {
  // Section ends go straight into the data, so ZmenilBod has nothing to fold in for them.
  if (Cara == 1 && (Poradi == 0 || Poradi == 1)) {
    DataPohledu.Rez[static_cast<size_t>(Poradi)] = tBod{NewW.xx, NewW.yy};
  } else if (Cara == 0) {
    DelkaSipky = std::hypot(NewW.xx, NewW.yy);
    x1 = NewW.xx;
    y1 = NewW.yy;
    // At rest the far end (0, -L) gives the vector (L, 0) and so no turn; dragged to (L, 0) it
    // gives a quarter turn.
    u1 = NormalizujUhelRad(-UhelVektoru(-NewW.yy, -NewW.xx));
  }
}

Boolean tPohledAxonometrie::ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) {
  if (Cara == 0 && TazenoHrotem()) {
    // The same turn as u1, worked out again from x1 and y1, so it must come before they are
    // cleared. Otoceni gets the angle in degrees to three places: 0.5 rad becomes 28.648.
    Uhel = NormalizujUhelRad(Uhel - UhelVektoru(-y1, -x1));
    DataPohledu.Otoceni = NormalizujUhelStupne(std::nearbyint(Uhel * 180 / Pi * 1000) / 1000);
  }
  x1 = y1 = u1 = 0;
  return false;
}

Word tPohledAxonometrie::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info)
    VyplnInfo(info, Format(tr("Nadhled %.2n°, měřítko 1:%.0n"),
                           {DataPohledu.Nadhled(), DataPohledu.Meritko()}));
  return kpPohledAxonometrie;
}

// chVlastnosti carries the data to the symbol and returns; a new, turned or moved symbol goes on
// to the end, where its centre is written to the data.
void tPohledAxonometrie::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPohled::Changed(TypZmeny, dx, dy);
  if (ObnovujeSe()) return;
  const Double sinNadhledu = std::sin(DataPohledu.Nadhled() * Pi / 180);
  switch (TypZmeny) {
    case chNovy:
      Uhel = NormalizujUhelRad(DataPohledu.Otoceni * Pi / 180);
      break;
    case chRotace:
      DataPohledu.Otoceni = NormalizujUhelStupne(std::nearbyint(Uhel * 180 / Pi * 1000) / 1000);
      break;
    case chPresun:
    case chPresunBodu:
      break;
    case chVlastnosti: {
      // The centre is stored in the view's turned frame with y foreshortened by the
      // elevation's sine: undo both. After the editor changed the elevation, u1 holds the
      // one the centre was stored with.
      Double x = DataPohledu.StredX, y = DataPohledu.StredY;
      // Here u1 is in degrees, not the radians of a drag, and up to 0.01 counts as not set. A
      // centre stored at 30° with y = 5 gives back 5 / 0.5 = 10.
      const Double sinPuvodni = u1 > 0.01 ? std::sin(u1 * Pi / 180) : sinNadhledu;
      if (std::fabs(sinPuvodni) > 1e-9) {
        y /= sinPuvodni;
      } else {
        // Seen from the side the centre keeps no depth: the symbol keeps its own.
        Double xs = X;
        y = Y;
        // Uhel must still be the angle the symbol stands at, so the new one is taken from Otoceni
        // only afterwards.
        OtocBod(xs, y, -Uhel);
      }
      Uhel = NormalizujUhelRad(DataPohledu.Otoceni * Pi / 180);
      OtocBod(x, y, Uhel);
      X = x;
      Y = y;
      // Left set, it would be added to Uhel as a turn by Zobraz and HowFar.
      u1 = 0;
      return;
    }
    default:
      return;
  }
  Double x = X, y = Y;
  // With no turn and an elevation of 30°, the place (20, 10) is stored as (20, 5).
  OtocBod(x, y, -Uhel);
  DataPohledu.StredX = x;
  DataPohledu.StredY = y * sinNadhledu;
}

void tPohledAxonometrie::Exportuj(tProjekt& aProjekt, QImage& Kam, Boolean aBezPozadi, Boolean aDodrzetMeritkoAxon,
                                  Double aAbsSirkaMm, const tViditelnostVrstev* aViditelnostVrstev) {
  // The picture covers the screen's width at the view's scale, or the printed width.
  const Double S = std::max(VelikostObrazovky().width(), 1);
  // Real millimetres per pixel: 1:500 over 384 mm and 1920 pixels gives 100.
  const Double W = DataPohledu.Meritko() * (aDodrzetMeritkoAxon ? aAbsSirkaMm : SirkaMonitoruMm()) / S;
  const std::unique_ptr<tPar3D0Obj> par = VytvorParametry();
  Export_GL(aProjekt, *par, Kam, W, aBezPozadi, false, aViditelnostVrstev);
}

std::unique_ptr<tPar3D0Obj> tPohledAxonometrie::VytvorParametry() const {
  auto par = std::make_unique<tParAxonometrieObj>();
  par->Assign(&DataPohledu);
  return par;
}

// In metres: a 384 mm screen at 1:500 covers 192.
Double tPohledAxonometrie::SirkaObrazku() const { return SirkaMonitoruMm() * DataPohledu.Meritko() / 1000; }

// Parameters of another kind are refused and change nothing. X, Y and Uhel are not touched here;
// they follow when Changed gets chVlastnosti.
Boolean tPohledAxonometrie::PrevezmiParametry(const tPar3D0Obj& aPar) {
  const auto* par = dynamic_cast<const tParAxonometrie0Obj*>(&aPar);
  if (!par) return false;
  DataPohledu.Assign(par);
  return true;
}
