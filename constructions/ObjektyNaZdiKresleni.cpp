// The wall objects on the plan (the opening as a line in the wall, with the door's swing
// or slide), in the editor's preview seen from outside, and as the holes the 3D walls
// leave for them.
#include "constructions/ObjektyNaZdi.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/ObjektTV.h"

#include <algorithm>
#include <cmath>

namespace {

tBod Plus(const tBod& a, const tBod& b) { return {a.xx + b.xx, a.yy + b.yy}; }
tBod Krat(const tBod& a, Double k) { return {a.xx * k, a.yy * k}; }
// Turned by 90°: clockwise (v.y, −v.x), anticlockwise (−v.y, v.x).
tBod Kolmo(const tBod& v, Boolean PoSmeru) { return PoSmeru ? tBod{v.yy, -v.xx} : tBod{-v.yy, v.xx}; }

// h is the hinge and konec the opposite jamb. The open leaf is the opening turned a quarter about
// the hinge, and the arc joins the two positions. With h = (0, 0), konec = (0.9, 0) and PoSmeru,
// the leaf ends at (0, −0.9) and the arc runs from −90° to 0°. The angles are passed in rising
// order, hence the two branches.
void OtocneDvere(tUniCanvas& c, const tBod& h, const tBod& konec, Boolean PoSmeru) {
  const tBod v{konec.xx - h.xx, konec.yy - h.yy};
  const Double r = std::hypot(v.xx, v.yy);
  const tBod otevrene = Plus(h, Kolmo(v, PoSmeru));
  c.Line(h.xx, h.yy, otevrene.xx, otevrene.yy);
  const Double uhel = std::atan2(v.yy, v.xx), ctvrt = std::numbers::pi / 2;
  if (PoSmeru)
    c.Arc(h.xx, h.yy, r, r, uhel - ctvrt, uhel);
  else
    c.Arc(h.xx, h.yy, r, r, uhel, uhel + ctvrt);
}

// An arrow in one stroke, scaled by the opening's width. For an opening from (0, 0) to (1, 0) with
// Vlevo, it leaves the wall at x = 0.2, runs along y = 0.15 to x = 0.65, and draws a head 0.1 wide
// with its tip at x = 0.8. The last point repeats the third to close the head.
void PosuvneDvere(tUniCanvas& c, const tBod& s, const tBod& konec, Boolean Vlevo) {
  const tBod v{konec.xx - s.xx, konec.yy - s.yy};
  const tBod n = Krat(Kolmo(v, !Vlevo), 0.15), m = Krat(Kolmo(v, true), 0.05);
  const tBod b[7] = {Plus(s, Krat(v, 0.2)),
                     Plus(Plus(s, Krat(v, 0.2)), n),
                     Plus(Plus(s, Krat(v, 0.65)), n),
                     Plus(Plus(Plus(s, Krat(v, 0.65)), n), m),
                     Plus(Plus(s, Krat(v, 0.8)), n),
                     Plus(Plus(Plus(s, Krat(v, 0.65)), n), Krat(m, -1)),
                     Plus(Plus(s, Krat(v, 0.65)), n)};
  tDoublePoint d[7];
  for (int i = 0; i < 7; ++i) d[i] = {b[i].xx, b[i].yy};
  c.PolyLine(d, 7);
}

}  // namespace

void tObjektNaZdi::PripravOtvory(std::vector<tmglDynAxyz_D>& Kam, const TVector3d& Zacatek, const TVector3d& Konec,
                                 Double RelVyska, Double MinVyskaStrany, Double MaxVyskaStrany) const {
  // GL points back to the plan: (x, −z).
  const tBod a{Zacatek.x, -Zacatek.z}, k{Konec.x, -Konec.z};
  const Double g = std::hypot(k.xx - a.xx, k.yy - a.yy);
  // Without a length there is no direction, and the next line would divide by zero.
  if (g <= 0) return;
  const tBod u{(k.xx - a.xx) / g, (k.yy - a.yy) / g};
  const Double w = SirkaObjektuCelkem(), h = VyskaObjektuCelkem();
  for (Integer i = 0; i < PocetX; ++i)
    for (Integer j = 0; j < PocetY; ++j) {
      // RelVyska is already in y, so both height limits must be given in that same raised measure.
      const Double x0 = LevyDolniX + i * KrokX, y = LevyDolniY + j * KrokY + RelVyska;
      if (!KopieSeVejde(x0, y, g, MinVyskaStrany, MaxVyskaStrany)) continue;
      const tBod p = Plus(a, Krat(u, x0 + w)), q = Plus(a, Krat(u, x0));
      tmglDynAxyz_D& o = Kam.emplace_back();
      // The outline starts at the bottom of the end nearer Konec, goes up, back and down. With the
      // default sizes on a wall along x from the origin and RelVyska 0, x runs from 1.0 to 2.2 and
      // the height from 0.8 to 2.2.
      o.PridejXYZ(p.xx, p.yy, y);
      o.PridejXYZ(p.xx, p.yy, y + h);
      o.PridejXYZ(q.xx, q.yy, y + h);
      o.PridejXYZ(q.xx, q.yy, y);
    }
}

void tObjektNaZdi::Zobraz(tPlatno& Kde, const tObjektTV& Prvek, Double VyskaOd, Double VyskaDo, Boolean Vybrano) const {
  if (PudorysZnazornit == zopNezobrazit) return;
  if (PudorysZnazornit == zopAutomaticky) {
    // One row within the cut is enough, as the rows coincide on the plan. The default window spans
    // 0.8 to 2.2, so a cut from 1.0 to 1.5 shows it and one from 2.5 to 3.0 does not. Touching the
    // edge counts.
    Boolean vRezu = false;
    for (Integer j = 0; j < PocetY && !vRezu; ++j) {
      const Double y = LevyDolniY + j * KrokY;
      vRezu = VyskaOd <= y + Vyska && VyskaDo >= y;
    }
    if (!vRezu) return;
  }
  tBod A, B;
  if (!KonceStrany(Prvek, Bod, A, B)) return;
  const Double delka = std::hypot(B.xx - A.xx, B.yy - A.yy);
  if (!(delka > 0)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  tUniPen& pero = c.XXPen;
  // Changed after the last early return, so the pen cannot leave dashed; the end of the method
  // sets it solid.
  if (Vybrano) pero.SetStyle(psDash);
  const tBod ab{B.xx - A.xx, B.yy - A.yy};
  for (Integer i = 0; i < PocetX; ++i) {
    const Double x = LevyDolniX + RamSirkaVlevo + i * KrokX;
    // Copies are cut to the side here rather than dropped: one that runs past the end is
    // shortened, and one wholly beyond shrinks to a point.
    const tBod P1 = Plus(A, Krat(ab, std::clamp(x / delka, 0.0, 1.0)));
    const tBod P2 = Plus(A, Krat(ab, std::clamp((x + Sirka) / delka, 0.0, 1.0)));
    pero.SetDashCapsRounded(false);
    c.Line(P1.xx, P1.yy, P2.xx, P2.yy);
    pero.SetDashCapsRounded(true);
    if (Vybrano) {
      // ab is delka long, so n comes out 0.25 long and each tick 0.5 across the wall.
      const tBod n = Krat(Kolmo(ab, false), 0.25 / delka);
      for (const tBod& p : {P1, P2}) c.Line(p.xx - n.xx, p.yy - n.yy, p.xx + n.xx, p.yy + n.yy);
    }
    if (PudorysZpusobOteviraniDveri == zodZadne) continue;
    const Single sirkaPera = pero.Width();
    // The door marks are thinner than the opening's line. The width must be put back before the
    // next copy, or it would shrink by 0.3 each time.
    pero.SetWidth(sirkaPera * 0.3f);
    const Boolean dovnitr = PudorysSmerOteviraniDveri == sodDovnitr;
    // Seen from outside, P1 is the left jamb and P2 the right. Left and right are judged from the
    // side the door opens to, so an inward left door hinges at P2 and an outward one at P1. The
    // turning flag stays the same for both, because swapping the jambs reverses the direction and
    // so moves the leaf to the other face.
    switch (PudorysZpusobOteviraniDveri) {
      case zodOtocneDvereLeve:
        if (dovnitr) OtocneDvere(c, P2, P1, true);
        else OtocneDvere(c, P1, P2, true);
        break;
      case zodOtocneDverePrave:
        if (dovnitr) OtocneDvere(c, P1, P2, false);
        else OtocneDvere(c, P2, P1, false);
        break;
      case zodPosuvneDoleva:
        if (dovnitr) PosuvneDvere(c, P1, P2, true);
        else PosuvneDvere(c, P2, P1, true);
        break;
      case zodPosuvneDoprava:
        if (dovnitr) PosuvneDvere(c, P2, P1, false);
        else PosuvneDvere(c, P1, P2, false);
        break;
      default: break;
    }
    pero.SetWidth(sirkaPera);
  }
  if (Vybrano) pero.SetStyle(psSolid);
}

void tObjektNaZdi::ZobrazNahled(tPlatno& Kde, Double ax, Double ay, Boolean Vsechny) const {
  tUniCanvas& c = *Kde.UniCanvas;
  const Double L = RamSirkaVlevo, B = RamSirkaDole;
  const Double h = Sirka - PrickyTloustkaVlevo - PrickyTloustkaVpravo;
  const Double l = Vyska - PrickyTloustkaDole - PrickyTloustkaNahore;
  // Panes are drawn when the bars leave some free length both ways; otherwise the lists stay empty
  // and just the two outlines appear.
  const Boolean tabulky = PrickyPocetSvislych >= 0 && PrickyPocetVodorovnych >= 0 &&
                          h > PrickyTloustkaSvisle * PrickyPocetSvislych &&
                          l > PrickyTloustkaVodorovne * PrickyPocetVodorovnych;
  const std::vector<Double> sloupce =
      tabulky ? SpocitejPozicePricek(h, PrickyPocetSvislych, PrickyTloustkaSvisle, PrickyPoziceSvisle)
              : std::vector<Double>();
  const std::vector<Double> radky =
      tabulky ? SpocitejPozicePricek(l, PrickyPocetVodorovnych, PrickyTloustkaVodorovne, PrickyPoziceVodorovne)
              : std::vector<Double>();
  const Integer nx = Vsechny ? PocetX : 1, ny = Vsechny ? PocetY : 1;
  for (Integer i = 0; i < nx; ++i)
    for (Integer j = 0; j < ny; ++j) {
      const Double x = ax + i * KrokX, y = ay + j * KrokY;
      c.Rectangle(x, y, x + SirkaObjektuCelkem(), y + VyskaObjektuCelkem());
      c.Rectangle(x + L, y + B, x + L + Sirka, y + B + Vyska);
      const Double x1 = x + L + PrickyTloustkaVlevo, y1 = y + B + PrickyTloustkaDole;
      for (size_t k = 0; k < sloupce.size(); ++k) {
        // Each pane runs from the end of the previous bar to the start of the next. With the
        // default widths sloupce is {0.495, 1.04}, which gives panes from 0 to 0.495 and from
        // 0.545 to 1.04.
        const Double sx = k == 0 ? 0 : sloupce[k - 1] + PrickyTloustkaSvisle;
        for (size_t m = 0; m < radky.size(); ++m) {
          const Double sy = m == 0 ? 0 : radky[m - 1] + PrickyTloustkaVodorovne;
          c.Rectangle(x1 + sx, y1 + sy, x1 + sloupce[k], y1 + radky[m]);
        }
      }
    }
}

void tObjektyNaZdi::PripravOtvory(std::vector<tmglDynAxyz_D>& Kam, Integer Strana, const TVector3d& Zacatek,
                                  const TVector3d& Konec, Double RelVyska, Double MinVyskaStrany,
                                  Double MaxVyskaStrany) const {
  // Zacatek and Konec must be the ends of side Strana, since the objects' offsets are measured
  // from Zacatek.
  for (const auto& o : Objekty)
    if (o->Bod == Strana) o->PripravOtvory(Kam, Zacatek, Konec, RelVyska, MinVyskaStrany, MaxVyskaStrany);
}

void tObjektyNaZdi::Zobraz(tPlatno& Kde, const tObjektTV& Prvek, Double VyskaOd, Double VyskaDo, Boolean Vybrano) const {
  for (const auto& o : Objekty) o->Zobraz(Kde, Prvek, VyskaOd, VyskaDo, Vybrano);
}
