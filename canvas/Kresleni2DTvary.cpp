#include "canvas/Kresleni2DTvary.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Uhly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

void PripravOtocenyObdelnik(Double StredX, Double StredY, Double Levy, Double Horni, Double Sirka,
                            Double Vyska, Double Uhel, tArray4OfBod& Body) {
  Body = {tBod{Levy, Horni}, tBod{Levy + Sirka, Horni}, tBod{Levy + Sirka, Horni - Vyska},
          tBod{Levy, Horni - Vyska}};
  OtocPoleBodu(StredX, StredY, Uhel, Body);
}

void PripravObdelnikKolemStredu(Double StredX, Double StredY, Double Sirka, Double Vyska, Double Uhel,
                                Boolean Uzavrit, tArrayOfDoublePoint& Body, Integer& Pocet) {
  std::array<tBod, 5> rohy = {tBod{StredX - Sirka / 2, StredY + Vyska / 2}, tBod{StredX + Sirka / 2, StredY + Vyska / 2},
                              tBod{StredX + Sirka / 2, StredY - Vyska / 2}, tBod{StredX - Sirka / 2, StredY - Vyska / 2},
                              tBod{StredX - Sirka / 2, StredY + Vyska / 2}};
  Pocet = Uzavrit ? 5 : 4;
  OtocPoleBodu(StredX, StredY, Uhel, std::span<tBod>(rohy.data(), static_cast<size_t>(Pocet)));
  Body.resize(static_cast<size_t>(Pocet));
  for (Integer i = 0; i < Pocet; ++i) Body[i] = {rohy[i].xx, rohy[i].yy};
}

void KresliOtocenyObdelnik(tPlatno* Kde, Double StredX, Double StredY, Double X1, Double Y1, Double X2,
                           Double Y2, Double Uhel) {
  std::array<tDoublePoint, 5> b = {tDoublePoint{X1, Y1}, tDoublePoint{X2, Y1}, tDoublePoint{X2, Y2},
                                   tDoublePoint{X1, Y2}, tDoublePoint{}};
  if (Uhel != 0)
    for (Integer i = 0; i < 4; ++i) OtocBodKolemStredu(StredX, StredY, b[i].x, b[i].y, Uhel);
  b[4] = b[0];
  Kde->UniCanvas->PolyLine(b.data(), 5);
}

void KresliOtocenouUsecku(tPlatno* Kde, Double StredX, Double StredY, Double X1, Double Y1, Double X2,
                          Double Y2, Double Uhel) {
  if (Uhel != 0) {
    OtocBodKolemStredu(StredX, StredY, X1, Y1, Uhel);
    OtocBodKolemStredu(StredX, StredY, X2, Y2, Uhel);
  }
  Kde->UniCanvas->Line(X1, Y1, X2, Y2);
}

namespace {

// The two strokes of the head: the vector (vx, vy) from the tip turned both ways by half
// the opening.
void KresliHrot(tPlatno* Kde, Double X2, Double Y2, Double vx, Double vy, Double UhelHrotu) {
  const Double polovina = UhelHrotu / 2 * std::numbers::pi / 180;
  Double x1 = vx, y1 = vy, x2 = vx, y2 = vy;
  OtocBod(x1, y1, -polovina);
  OtocBod(x2, y2, polovina);
  const std::array<tDoublePoint, 3> b = {tDoublePoint{X2 + x1, Y2 + y1}, tDoublePoint{X2, Y2},
                                         tDoublePoint{X2 + x2, Y2 + y2}};
  Kde->UniCanvas->PolyLine(b.data(), 3);
}

}  // namespace

void KresliSipku(tPlatno* Kde, Double X1, Double Y1, Double X2, Double Y2, Double UhelHrotu, Double Pomer) {
  Kde->UniCanvas->Line(X1, Y1, X2, Y2);
  KresliHrot(Kde, X2, Y2, (X1 - X2) * Pomer, (Y1 - Y2) * Pomer, UhelHrotu);
}

void KresliSipkuDelka(tPlatno* Kde, Double X1, Double Y1, Double X2, Double Y2, Double UhelHrotu,
                      Double Delka, Boolean SCarou) {
  if (SCarou) Kde->UniCanvas->Line(X1, Y1, X2, Y2);
  const Double l = std::hypot(X1 - X2, Y1 - Y2);
  if (l <= 0) return;
  const Double k = std::min(Delka / l, 1.0);
  KresliHrot(Kde, X2, Y2, (X1 - X2) * k, (Y1 - Y2) * k, UhelHrotu);
}

void KresliOkrajeObdelniku(tPlatno* Kde, Double X, Double Y, Double Sirka, Double Vyska, Double Levy,
                           Double Pravy, Double Horni, Double Dolni, Double Uhel) {
  const Double W = Sirka, H = Vyska;
  const Double s = std::sin(Uhel), c = std::cos(Uhel);
  auto pas = [&](Double aSirkaPasu, std::array<tBod, 4> aRohy) {
    if (aSirkaPasu <= 0) return;
    std::array<tDoublePoint, 4> b;
    for (size_t i = 0; i < 4; ++i) OtocAPosunBod(X, Y, aRohy[i].xx, aRohy[i].yy, s, c, b[i].x, b[i].y);
    Kde->UniCanvas->Polygon(b.data(), 4);
  };
  // Mitred corners: each strip joins the rectangle's side to the outer frame.
  pas(Levy, {tBod{-Levy, Horni}, tBod{0, 0}, tBod{0, -H}, tBod{-Levy, -H - Dolni}});
  pas(Pravy, {tBod{W + Pravy, Horni}, tBod{W + Pravy, -H - Dolni}, tBod{W, -H}, tBod{W, 0}});
  pas(Horni, {tBod{-Levy, Horni}, tBod{W + Pravy, Horni}, tBod{W, 0}, tBod{0, 0}});
  pas(Dolni, {tBod{-Levy, -H - Dolni}, tBod{0, -H}, tBod{W, -H}, tBod{W + Pravy, -H - Dolni}});
}

void KopirujXY(tBod& Cil, const tBod3D& Zdroj) {
  Cil.xx = Zdroj.x;
  Cil.yy = Zdroj.y;
}
