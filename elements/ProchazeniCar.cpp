/*
 * Breaks vertex lines into straight segments, and supplies the handlers that draw, collect or
 * measure them. ProjdiCaru lets OdsadCaru make a changed copy when needed, turns and shifts each
 * vertex, then calls the handler in walking order. The measuring objects carry their last point
 * and running result from one segment to the next, so one object serves one measurement. Handlers
 * writing to the shared PomocneBody buffers only append; starting and emptying those buffers is up
 * to the caller.
 */
#include "elements/ProchazeniCar.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/DataSrafovani.h"
#include "canvas/KrivkyNaUsecky.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Vzdalenosti.h"
#include "elements/ObjektTV.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Tolerance of curve flattening when the walk has no drawing context (a squared distance).
constexpr Double ToleranceBezKontextu = 0.0001;

tBod Stred(const tBod& a, const tBod& b) { return {(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; }

// Direction of a vector in 0..2π.
Double Smer(Double dx, Double dy) {
  // A zero vector also takes the second value, 3π/2.
  if (dx == 0) return dy > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  Double u = std::atan2(dy, dx);
  // atan2 gives −π to π, so the vector (1, −1) goes from −π/4 to 7π/4.
  if (u < 0) u += 2 * std::numbers::pi;
  return u;
}

}  // namespace

void ProjdiCaru(tPlatno* Kde, void* Data, Integer poradi, Double X, Double Y, Double Uhel,
                Integer PocetVrcholu, const tVrchol* Vrcholy, Integer TypCary, Double Odsazeni,
                Boolean Obracene, Boolean Jemne, tLine Obsluha, Double Tolerance) {
  if (PocetVrcholu <= 0) return;
  std::vector<tVrchol> odsazene;
  // Vrcholy is redirected into this local copy, which must therefore live until the walk ends.
  // When reversed, the numbers given to the handler count positions in the copy, not in the
  // caller's array.
  if (Odsazeni != 0 || Obracene) {
    odsazene = OdsadCaru(Vrcholy, PocetVrcholu, TypCary, Odsazeni, Obracene);
    Vrcholy = odsazene.data();
  }
  if (Tolerance <= 0) Tolerance = Kde ? (Jemne ? Kde->BezierNLQ1 : Kde->BezierNLQ0) : ToleranceBezKontextu;

  const Integer n = PocetVrcholu;
  // Two vertices enclose nothing, so such a line is walked as open even with the closed bit set.
  const Boolean uzavrena = n > 2 && (TypCary & tcUzavrena) != 0;
  const Double si = std::sin(Uhel), co = std::cos(Uhel);
  const auto umisti = [&](const tBod& p) -> tBod {
    return {X + p.xx * co - p.yy * si, Y + p.xx * si + p.yy * co};
  };
  const auto bod = [&](Integer i) { return tBod{Vrcholy[i].xx, Vrcholy[i].yy}; };

  // A closed line needs a start that lies on the outline, which a control vertex does not. It is
  // the last vertex if that is a corner, else the first if that is one, else the midpoint between
  // the two. Four corners with poradi 10 give the edges 3-0, 0-1, 1-2 and 2-3, numbered 13, 10, 11
  // and 12.
  tBod S = bod(0);
  Integer m = poradi, prvni = 1;
  if (uzavrena) {
    if (Vrcholy[n - 1].zp != 1) {
      S = bod(n - 1);
      m = poradi + n - 1;
      prvni = 0;
    } else if (Vrcholy[0].zp == 1) {
      S = Stred(bod(0), bod(n - 1));
      m = poradi + n - 1;
      prvni = 0;
    }
  }
  const tBod zacatek = umisti(S);
  tBod C = zacatek;
  for (Integer i = prvni; i < n; ++i) {
    const tBod P = umisti(bod(i));
    // The last vertex of an open line counts as a corner whatever its flag, so the walk ends
    // exactly on it.
    if (Vrcholy[i].zp == 0 || (!uzavrena && i == n - 1)) {
      Obsluha(Kde, Data, m, C.xx, C.yy, P.xx, P.yy);
      C = P;
      m = poradi + i;
      continue;
    }
    // P is a control vertex, so the curve's end has to be found. A following corner is the end
    // itself; a following control vertex puts it halfway, so (2, 2) and (6, 2) meet at (4, 2) and
    // the next curve continues from there. With no vertex left the line must be closed, and the
    // curve returns to the start.
    tBod konec = zacatek;
    Integer posledni = i;
    if (i + 1 < n) {
      const tBod dalsi = umisti(bod(i + 1));
      if (Vrcholy[i + 1].zp == 0 || (!uzavrena && i + 1 == n - 1)) {
        konec = dalsi;
        posledni = i + 1;
      } else {
        konec = Stred(P, dalsi);
      }
    }
    RozlozBezierNaUsecky(Kde, Data, m, C, P, konec, Tolerance, Obsluha);
    C = konec;
    m = poradi + posledni;
    // Skips a corner already used as the curve's end; visiting it again would emit a segment of
    // zero length.
    i = posledni;
  }
}

std::vector<tVrchol> OdsadCaru(const tVrchol* Vrcholy, Integer PocetVrcholu, Integer TypCary,
                               Double Vzdalenost, Boolean Obracene) {
  if (PocetVrcholu <= 0) return {};
  const Integer n = PocetVrcholu;
  std::vector<tVrchol> vysledek(Vrcholy, Vrcholy + n);
  if (Vzdalenost != 0) {
    const Boolean uzavrena = (TypCary & tcUzavrena) != 0;
    const auto bod = [&](Integer i) { return tBod{Vrcholy[i].xx, Vrcholy[i].yy}; };
    // Makes up a neighbour beyond each end of an open line, straight on from the end edge, so the
    // end vertex moves at right angles to that edge.
    const auto zrcadlo = [](const tBod& p, const tBod& stred) {
      return tBod{2 * stred.xx - p.xx, 2 * stred.yy - p.yy};
    };
    // A single vertex has no direction (callers offset longer lines); it mirrors itself.
    tBod predchozi = uzavrena ? bod(n - 1) : zrcadlo(bod(n > 1 ? 1 : 0), bod(0));
    tBod akt = bod(0);
    Double m = Smer(akt.xx - predchozi.xx, akt.yy - predchozi.yy);
    for (Integer i = 0; i < n; ++i) {
      const tBod dalsi = i + 1 < n ? bod(i + 1) : (uzavrena ? bod(0) : zrcadlo(predchozi, akt));
      const Double u = Smer(dalsi.xx - akt.xx, dalsi.yy - akt.yy);
      // v is the mean of the incoming direction m and the outgoing u. It may point backwards, but
      // then c is negative too and the signs cancel. Going east then north, m becomes 2π, v is
      // 5π/4 and c about −0.707, which moves the corner by (−Vzdalenost, Vzdalenost), left of both
      // edges.
      if (m < u) m += 2 * std::numbers::pi;
      const Double v = (m + u) / 2;
      const Double c = std::cos(v - m);
      // Dividing by c keeps both edges at the full distance. The limit caps the shift at 20 times
      // Vzdalenost, as c nears 0 when the line doubles back.
      const Double w = std::abs(c) < 0.05 ? 0 : Vzdalenost / c;
      vysledek[i].xx = akt.xx + w * std::cos(v + std::numbers::pi / 2);
      vysledek[i].yy = akt.yy + w * std::sin(v + std::numbers::pi / 2);
      predchozi = akt;
      akt = dalsi;
      m = u;
    }
  }
  // Reversed only after offsetting, so left still refers to the original direction.
  if (Obracene) std::reverse(vysledek.begin(), vysledek.end());
  return vysledek;
}

void ProdluzKonceCary(tVrchol* Vrcholy, Integer PocetVrcholu, Double Vzdalenost, Boolean NaZacatku,
                      Boolean NaKonci) {
  if (PocetVrcholu < 2) return;
  tVrchol& a = Vrcholy[0];
  tVrchol& z = Vrcholy[PocetVrcholu - 1];
  // Both directions before either end moves, so a two-vertex line keeps its direction.
  const Double ax = a.xx - Vrcholy[1].xx, ay = a.yy - Vrcholy[1].yy;
  const Double zx = z.xx - Vrcholy[PocetVrcholu - 2].xx, zy = z.yy - Vrcholy[PocetVrcholu - 2].yy;
  const auto posun = [Vzdalenost](tVrchol& v, Double dx, Double dy) {
    const Double d = std::hypot(dx, dy);
    // Coinciding end vertices give no direction, so that end stays. Otherwise an end at (3, 4)
    // with its neighbour at (0, 0) and distance 5 moves to (6, 8).
    if (d == 0) return;
    v.xx += dx / d * Vzdalenost;
    v.yy += dy / d * Vzdalenost;
  };
  if (NaZacatku) posun(a, ax, ay);
  if (NaKonci) posun(z, zx, zy);
}

// t is not clamped; values outside 0 to 1 give points beyond A or B.
tBod InterpolujBod(const tBod& A, const tBod& B, Double t) {
  return {A.xx + (B.xx - A.xx) * t, A.yy + (B.yy - A.yy) * t};
}

void KresliUsek(tPlatno* Kde, void*, Integer, Double x1, Double y1, Double x2, Double y2) {
  Kde->UniCanvas->Line(x1, y1, x2, y2);
}

void KresliUsekVlnovkou(tPlatno* Kde, void*, Integer, Double x1, Double y1, Double x2, Double y2) {
  tVlnLine& vln = *Kde->VlnLine;
  // Only the first segment supplies a start; for later ones x1, y1 is ignored.
  if (!vln.ZadanStart()) vln.ZadejStart(x1, y1);
  vln.LineTo(x2, y2);
}

void PridejUsekDoBodu(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& body = *static_cast<tArrayOfBod*>(Data);
  for (const tBod b : {tBod{x1, y1}, tBod{x2, y2}})
    if (body.empty() || !(body.back() == b)) body.push_back(b);
}

void PridejUsekDoDvojic(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& usecky = *static_cast<tArrayOfDoublePoint*>(Data);
  usecky.push_back({x1, y1});
  usecky.push_back({x2, y2});
}

void PridejUsekDoBoduMon(tPlatno* Kde, void*, Integer, Double x1, Double y1, Double x2, Double y2) {
  Integer nx, ny;
  Kde->TransMonXy(x1, y1, nx, ny);
  PomocneBodyXY.LineTo(nx, ny);
  Kde->TransMonXy(x2, y2, nx, ny);
  PomocneBodyXY.LineTo(nx, ny);
}

void PridejUsekDoBodu3D(tPlatno*, void*, Integer poradi, Double x1, Double y1, Double x2, Double y2) {
  PomocneBodyXYZ.LineTo(x1, y1, 0, poradi, true);
  PomocneBodyXYZ.LineTo(x2, y2, 0, poradi, true);
}

void PridejUsekDoBoduXZ(tPlatno*, void*, Integer, Double x1, Double y1, Double x2, Double y2) {
  PomocneBodyGl.LineToXZ(x1, y1);
  PomocneBodyGl.LineToXZ(x2, y2);
}

void RozdelUsekNaCarky(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double) {
  // Only y1 is handed on, so the segment has to be horizontal.
  static_cast<tDataSrafovaniObj*>(Data)->RozdelNaCarky(x1, y1, x2);
}

void tVypocetPlochy::HandleLine(Double x1, Double y1, Double x2, Double y2) {
  if (!zacal) {
    zacal = true;
    PrvniX = x1;
    PrvniY = y1;
  } else {
    // Bridges the gap from the previous end to this start; the term is zero when they touch.
    plocha += (x1 - lx) * (y1 + ly);
  }
  // Each term is twice the signed area between the segment and the x axis. The unit square walked
  // counter-clockwise sums to −2, which DejPlochu halves to −1.
  plocha += (x2 - x1) * (y2 + y1);
  lx = x2;
  ly = y2;
}

void tVypocetPlochy::Uzavri() {
  // The flag lets DejPlochu be called repeatedly without adding the closing edge twice. Feed no
  // more segments after closing.
  if (!zacal || uzavren) return;
  uzavren = true;
  plocha += (PrvniX - lx) * (PrvniY + ly);
}

Double tVypocetPlochy::DejPlochu() {
  Uzavri();
  return plocha / 2;
}

void tVypocetDelky::HandleLine(Double x1, Double y1, Double x2, Double y2) {
  if (!zacal) {
    zacal = true;
    PrvniX = x1;
    PrvniY = y1;
  } else {
    delka += std::hypot(x1 - lx, y1 - ly);
  }
  delka += std::hypot(x2 - x1, y2 - y1);
  lx = x2;
  ly = y2;
}

void tVypocetDelky::Uzavri() {
  // Neuzavirat must be set before the first DejDelku, since a closing length once added stays.
  // Three sides of a unit square measure 3 with it and 4 without.
  if (Neuzavirat || uzavren) return;
  uzavren = true;
  if (zacal) delka += std::hypot(PrvniX - lx, PrvniY - ly);
}

Double tVypocetDelky::DejDelku() {
  Uzavri();
  return delka;
}

void tHledaniMinVzdalenosti::Init(tPlatno* aKde, Double aX, Double aY) {
  // Bod is not reset, so it means something only once Delka has dropped below 1e20.
  Delka = 1e20;
  Kde = aKde;
  x = aX;
  y = aY;
  Cara = -1;
  AktCara = -1;
}

void tHledaniMinVzdalenosti::HandleLine(Double x1, Double y1, Double x2, Double y2, Integer poradi) {
  // Rounding to Single turns tiny differences, such as those between two edges sharing the nearest
  // corner, into ties, which the strict comparison leaves to the earlier segment.
  const Double d = static_cast<Single>(std::abs(VzdalenostBoduOdUsecky(x1, y1, x2, y2, x, y, vuObaKonce)));
  if (d < Delka) {
    Delka = d;
    Bod = poradi;
    Cara = AktCara;
  }
}

// The cast is unchecked: Data must point to the very class each adapter names.
void PlochaUseku(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  static_cast<tVypocetPlochy*>(Data)->HandleLine(x1, y1, x2, y2);
}

void DelkaUseku(tPlatno*, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  static_cast<tVypocetDelky*>(Data)->HandleLine(x1, y1, x2, y2);
}

void MinVzdalenostUseku(tPlatno*, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2) {
  static_cast<tHledaniMinVzdalenosti*>(Data)->HandleLine(x1, y1, x2, y2, poradi);
}
