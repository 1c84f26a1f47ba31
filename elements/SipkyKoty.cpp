/*
 * Builds each mark from the line's end point and two directions, back along the line and across
 * it, so no angle is ever computed. Posun and Zrcadli give the corner points, and Kresli chooses
 * between a filled polygon and an open polyline. Drawing ends by asking ZkraceniCaryProZnacku for
 * the shortening, so both public functions give the same answer.
 */
#include "elements/SipkyKoty.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"

#include <cmath>
#include <numbers>

namespace {

// P moved by l along v; a zero vector leaves P where it is.
tDoublePoint Posun(tDoublePoint P, Double l, tDoublePoint v) {
  // The length of v does not matter, only its direction; a negative l moves the other way.
  const Double d = std::hypot(v.x, v.y);
  if (d == 0) return P;
  return {P.x + l * v.x / d, P.y + l * v.y / d};
}

tDoublePoint Zrcadli(tDoublePoint T, tDoublePoint P) { return {2 * T.x - P.x, 2 * T.y - P.y}; }

// The filled dot and the thick tick are missing here because they are drawn without Kresli.
bool JePlna(tSipkaKoty z) {
  return z == skSipkaUzkaPlna || z == skSipkaStredniPlna || z == skCtverecPlny || z == skKosyCtverecPlny;
}

// Polygon closes itself, PolyLine does not: callers repeat the first point for a closed hollow
// mark.
void Kresli(tUniCanvas& c, tSipkaKoty z, std::initializer_list<tDoublePoint> aBody) {
  const tDoublePoint* b = aBody.begin();
  const auto n = static_cast<Integer>(aBody.size());
  if (JePlna(z))
    c.Polygon(b, n);
  else
    c.PolyLine(b, n);
}

}  // namespace

void ZkraceniCaryProZnacku(tSipkaKoty aZnacka, Double aVelikost, Double& aZkraceni) {
  switch (aZnacka) {
    case skSipkaUzkaPlna:
    case skSipkaUzkaPrazdna:
    case skSipkaStredniPlna:
    case skSipkaStredniPrazdna: aZkraceni = aVelikost; break;
    case skTeckaPlna:
    case skTeckaPrazdna:
    case skCtverecPlny:
    case skCtverecPrazdny:
    case skKosyCtverecPlny:
    case skKosyCtverecPrazdny: aZkraceni = aVelikost / 2; break;
    // Open arrows, ticks and the marks with a line through them leave the line at full length, as
    // does an unknown value.
    default: aZkraceni = 0; break;
  }
}

void ZobrazZnackuNaKonciCary(tPlatno& Kde, tSipkaKoty aZnacka, Double aX, Double aY, Double aOdX,
                             Double aOdY, Double aVelikost, Double& aZkraceni) {
  tUniCanvas& c = *Kde.UniCanvas;
  const tDoublePoint T{aX, aY};
  // d points from the end back along the line and n is d turned left by 90°. If both ends
  // coincide, d is zero and Posun leaves every point at T.
  const tDoublePoint d{aOdX - aX, aOdY - aY};
  const tDoublePoint n{-d.y, d.x};
  const tDoublePoint minusN{-n.x, -n.y};
  const tDoublePoint minusD{-d.x, -d.y};
  const Double s = aVelikost;
  const Double h = s / 2;

  c.Brush.SetStyle(bsSolid);
  c.Brush.SetColor(c.XXPen.Color());

  switch (aZnacka) {
    case skSipkaUzkaPlna:
    case skSipkaUzkaPrazdna:
    case skSipkaUzkaPrazdnaSCarou:
    case skSipkaUzkaOtevrena:
    case skSipkaStredniPlna:
    case skSipkaStredniPrazdna:
    case skSipkaStredniPrazdnaSCarou:
    case skSipkaStredniOtevrena: {
      // The comparison relies on the order of the enum, with narrow arrows before the medium ones.
      // The angle is that of the whole tip: for size 1 the half width is tan 12.5° = 0.22 or tan
      // 24° = 0.45.
      const Double alfa = (aZnacka <= skSipkaUzkaOtevrena ? 25.0 : 48.0) * std::numbers::pi / 180;
      const tDoublePoint B = Posun(T, s, d);
      const Double w = s * std::tan(alfa / 2);
      const tDoublePoint L = Posun(B, w, n);
      const tDoublePoint R = Posun(B, w, minusN);
      if (aZnacka == skSipkaUzkaOtevrena || aZnacka == skSipkaStredniOtevrena)
        Kresli(c, aZnacka, {L, T, R});
      else if (JePlna(aZnacka))
        Kresli(c, aZnacka, {T, L, R});
      else
        Kresli(c, aZnacka, {T, L, R, T});
      break;
    }
    case skTeckaPlna:
    case skTeckaPrazdna:
    case skTeckaPrazdnaSCarou:
      if (aZnacka != skTeckaPlna) c.Brush.SetStyle(bsClear);
      c.Ellipse(T.x - h, T.y + h, T.x + h, T.y - h);
      break;
    case skCarkaSlaba:
    case skCarkaSilna: {
      // Half a size back and half a size aside gives a tick at 45° to the line, reaching 0.71 s
      // each way from T.
      const tDoublePoint P = Posun(Posun(T, h, d), h, n);
      const tDoublePoint Q = Zrcadli(T, P);
      if (aZnacka == skCarkaSlaba) {
        c.Line(P.x, P.y, Q.x, Q.y);
      } else {
        const tDoublePoint m{-(P.y - T.y), P.x - T.x};
        const Double t = 0.15 * s / 2;
        const tDoublePoint A = Posun(P, t, m);
        const tDoublePoint Bm = Posun(P, -t, m);
        // Mirroring through T swaps the sides, so the mirrored Bm lies on the same side as A. This
        // order keeps the outline from crossing itself; the tick is 0.15 s thick.
        const tDoublePoint body[4] = {A, Zrcadli(T, Bm), Zrcadli(T, A), Bm};
        c.Polygon(body, 4);
      }
      break;
    }
    case skCtverecPlny:
    case skCtverecPrazdny:
    case skCtverecPrazdnySCarou: {
      // M is the middle of the side nearer the line, and the square is centred on T; hence the
      // shortening by half a size.
      const tDoublePoint M = Posun(T, h, d);
      const tDoublePoint A = Posun(M, h, n);
      const tDoublePoint B = Posun(M, h, minusN);
      const tDoublePoint C = Posun(A, s, minusD);
      const tDoublePoint D = Posun(B, s, minusD);
      if (aZnacka == skCtverecPlny)
        Kresli(c, aZnacka, {A, C, D, B});
      else
        Kresli(c, aZnacka, {A, C, D, B, A});
      break;
    }
    case skKosyCtverecPlny:
    case skKosyCtverecPrazdny:
    case skKosyCtverecPrazdnySCarou: {
      const tDoublePoint P1 = Posun(T, h, d);
      const tDoublePoint P2 = Posun(T, h, n);
      const tDoublePoint P3 = Posun(T, h, minusD);
      const tDoublePoint P4 = Posun(T, h, minusN);
      if (aZnacka == skKosyCtverecPlny)
        Kresli(c, aZnacka, {P1, P2, P3, P4});
      else
        Kresli(c, aZnacka, {P1, P2, P3, P4, P1});
      break;
    }
    default: break;
  }

  ZkraceniCaryProZnacku(aZnacka, aVelikost, aZkraceni);
  // Leaves the brush clear so that the caller's next shape is not filled.
  c.Brush.SetStyle(bsClear);
}
