// How the user's plant symbols draw themselves: the fractal branching, the parts of a
// drawn symbol and the picture.
#include "plantlook/ZnackyRostlin.h"

#include "canvas/KrivkyNaUsecky.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Nahoda.h"
#include "core/OrezTrojuhelniku.h"
#include "core/Uhly.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double DvePi = 2 * std::numbers::pi;

Boolean SrafovatElement(const tElementObecny& e, const tSrafovaniVPudoryseObj* Srafovani) {
  return e.Srafovat != 0 && Srafovani && Srafovani->Typ != 0;
}

// Fewer than three points bound no area. The opacity is put back so that the outline drawn next
// keeps the caller's value, whatever the hatching sets.
void Vysrafuj(tPlatno& Kde, const tSrafovaniVPudoryseObj& Srafovani, const tArrayOfBod& Body) {
  if (Body.size() < 3) return;
  const Single kryti = Kde.UniCanvas->Opacity();
  Srafovani.VysrafujZadanouOblast(Kde, static_cast<Integer>(Body.size()), Body.data(), nullptr, 0);
  Kde.UniCanvas->SetOpacity(kryti);
}

void KresliLomenou(tPlatno& Kde, const tArrayOfBod& Body) {
  tArrayOfDoublePoint body;
  body.reserve(Body.size());
  for (const tBod& b : Body) body.push_back({b.xx, b.yy});
  Kde.UniCanvas->PolyLine(body.data(), static_cast<Integer>(body.size()));
}

void NastavObrys(tUniCanvas& c) {
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetStyle(psSolid);
}

}  // namespace

// ---- parts of a drawn symbol

void tElementObecny::ZobrazBod(tPlatno& Kde, Double x, Double y) {
  const Double r = Kde.TransPrj(4);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  Kde.UniCanvas->Ellipse(x - r, y + r, x + r, y - r);
}

// Hatching goes first so that the outline lies over it. A negative AktBod leaves out the two
// handles.
void tElementKruznice::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean,
                              const tSrafovaniVPudoryseObj* Srafovani, Integer AktBod) const {
  tUniCanvas& c = *Kde.UniCanvas;
  const Double cx = sx + koef * Data.xx, cy = sy + koef * Data.yy, R = koef * Data.r;
  if (SrafovatElement(*this, Srafovani)) {
    // The hatched area is a polygon with about two vertices per monitor unit of radius: 300 gives
    // 600, while 5 gives 10 and is raised to 20. Clamping before the cast keeps a huge radius
    // within Integer.
    const Integer n = static_cast<Integer>(std::nearbyint(std::clamp(2 * std::fabs(Kde.TransMonXDouble(R)), 20.0, 5000.0)));
    tArrayOfBod body(static_cast<size_t>(n));
    for (Integer i = 0; i < n; ++i) {
      const Double u = DvePi * i / n;
      body[static_cast<size_t>(i)] = {cx + R * std::cos(u), cy + R * std::sin(u)};
    }
    Vysrafuj(Kde, *Srafovani, body);
  }
  NastavObrys(c);
  c.Ellipse(cx - R, cy + R, cx + R, cy - R);
  if (AktBod >= 0) {
    ZobrazBod(Kde, cx, cy);
    ZobrazBod(Kde, sx + koef * (Data.xx + Data.r), cy);
  }
}

void tElementCara0::ZobrazVrcholy(tPlatno& Kde, Double sx, Double sy, Double koef, Integer AktBod) const {
  if (AktBod < 0) return;
  for (const tVrcholCary0& b : Body) ZobrazBod(Kde, sx + koef * b.xx, sy + koef * b.yy);
}

void tElementCara::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean,
                          const tSrafovaniVPudoryseObj* Srafovani, Integer AktBod) const {
  if (Body.empty()) return;
  tArrayOfBod body;
  body.reserve(Body.size());
  for (const tVrcholCary0& b : Body) body.push_back({sx + koef * b.xx, sy + koef * b.yy});
  if (SrafovatElement(*this, Srafovani) && JeUzavreny()) Vysrafuj(Kde, *Srafovani, body);
  NastavObrys(*Kde.UniCanvas);
  KresliLomenou(Kde, body);
  ZobrazVrcholy(Kde, sx, sy, koef, AktBod);
}

// Each vertex is the control point of a quadratic Bézier, and the pieces join at the midpoints
// between neighbours, which keeps the curve smooth. With vertices P0 to P3 an open curve runs from
// P0 over P1 to mid(P1, P2), then over P2 to P3. A closed one, where P3 equals P0, starts and ends
// at mid(P2, P0).
void tElementKrivka::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean,
                            const tSrafovaniVPudoryseObj* Srafovani, Integer AktBod) const {
  const Integer n = PocetBodu();
  if (n < 2) return;
  const auto P = [&](Integer i) {
    const tVrcholCary0& b = Body[static_cast<size_t>(i)];
    return tBod{sx + koef * b.xx, sy + koef * b.yy};
  };
  const auto stred = [](tBod a, tBod b) { return tBod{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; };
  const Boolean uzavrena = Body.front().xx == Body.back().xx && Body.front().yy == Body.back().yy;
  const Boolean srafovat = SrafovatElement(*this, Srafovani) && JeUzavreny();
  NastavObrys(*Kde.UniCanvas);
  tArrayOfBod obrys;
  tBod S = uzavrena ? stred(P(n - 2), P(0)) : P(0);
  Integer k = uzavrena ? 0 : 1;
  // The body has to run once even for an open curve of two vertices, where k starts at 1 and
  // already equals n - 1; the piece is then the straight line from P0 to P1.
  do {
    const Integer j = k + 1 < n ? k + 1 : uzavrena ? 0 : n - 1;
    const tBod E = k < n - 2 || uzavrena ? stred(P(k), P(j)) : P(j);
    // Only what is visible is divided finely: a file can give a curve of any size.
    if (srafovat)
      RozlozViditelnyBezierNaUsecky(Kde, &obrys, k, S, P(k), E, Kde.BezierNLQ1, PridejUsekDoBodu);
    else
      RozlozViditelnyBezierNaUsecky(Kde, nullptr, k, S, P(k), E, Kde.BezierNLQ1, KresliUsek);
    S = E;
    ++k;
  } while (k < n - 1);
  if (srafovat) {
    Vysrafuj(Kde, *Srafovani, obrys);
    KresliLomenou(Kde, obrys);
  }
  ZobrazVrcholy(Kde, sx, sy, koef, AktBod);
}

// ---- drawn symbol

void tNormalniZnacka::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, Boolean Listnac,
                             const tSrafovaniVPudoryseObj* Srafovani) {
  if (ZnackaMimoLimity(Kde, sx, sy, koef)) return;
  ZobrazStred(Kde, sx, sy, koef, Listnac);
  for (const auto& e : Elementy.Polozky) {
    if (e->Srafovat != 0 && e->SrafovaniBarva != 0 && Srafovani) {
      // The element's own hatching colour instead of the plant's.
      tSrafovaniVPudoryseObj vlastni;
      vlastni.Assign(Srafovani);
      vlastni.BarvaBgra = e->SrafovaniBarva;
      vlastni.VlastniBarva = true;
      e->Zobraz(Kde, sx, sy, koef, NLQ, &vlastni, -1);
    } else {
      e->Zobraz(Kde, sx, sy, koef, NLQ, Srafovani, -1);
    }
  }
}

// ---- fractal symbol

struct tFraktalniZnacka::tParametryVetve {
  // The factors are applied at each step to the next level. While measuring, Kde stays null and
  // MinDelka 0, so nothing is drawn and no path is cut short.
  Single KoefVidlice = 1, KoefDelky = 1, KoefTloustky = 1;
  Boolean NLQ = false;
  Double MinDelka = 0;
  tPlatno* Kde = nullptr;
  // Measuring instead of drawing: the largest squared distance from the origin met.
  Double* MaxVzdalenostSqr = nullptr;
};

namespace {

void KresliUsekVetve(tPlatno& Kde, Double x1, Double y1, Single t1, Double x, Double y, Single t, Single Delka) {
  if (Delka == 0) return;
  // A symbol far larger than the view has most branches outside it; each would still be
  // clipped by the rasteriser at the cost of its whole size.
  const Double okraj = std::max(std::fabs(t), std::fabs(t1)) / 2;
  const Double minX = std::min(x1, x) - okraj, minY = std::min(y1, y) - okraj, maxX = std::max(x1, x) + okraj,
               maxY = std::max(y1, y) + okraj;
  if (Kde.ObdelnikMinMaxJeMimoLimity(minX, minY, maxX, maxY)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  // With NLQ off the width is 0 on every level, so the whole fractal is drawn as lines.
  if (std::fabs(Kde.TransMonXDouble(std::max(t, t1))) <= 1) {
    c.Line(x1, y1, x, y);
    return;
  }
  const Double dx = x - x1, dy = y - y1, d = std::hypot(dx, dy);
  // Delka can be too small to change large coordinates; the ends then coincide and the division
  // below would be by zero.
  if (d == 0) return;
  // Unit normal to the axis; the corners lie half a width to either side. From (0, 0) to (10, 0)
  // with t = 4 and t1 = 2 they are (10, 1), (0, 2), (0, -2) and (10, -1).
  const Double nx = dy / d, ny = -dx / d;
  const tDoublePoint body[4] = {{x1 + nx * t1 / 2, y1 + ny * t1 / 2},
                                {x + nx * t / 2, y + ny * t / 2},
                                {x - nx * t / 2, y - ny * t / 2},
                                {x1 - nx * t1 / 2, y1 - ny * t1 / 2}};
  // A branch far wider than the view is filled only around it (the cut edges lie well
  // outside): the rasteriser takes many times longer for coordinates far off its device.
  const Double w = Kde.LimX2 - Kde.LimX1, h = Kde.LimY2 - Kde.LimY1;
  if (minX < Kde.LimX1 - w || minY < Kde.LimY1 - h || maxX > Kde.LimX2 + w || maxY > Kde.LimY2 + h) {
    tArrayOfDoublePoint orezane;
    OrizniKonvexniObdelnikem(body, Kde.LimX1 - w, Kde.LimY1 - h, Kde.LimX2 + w, Kde.LimY2 + h, orezane);
    if (orezane.size() >= 3) c.Polygon(orezane.data(), static_cast<Integer>(orezane.size()));
    return;
  }
  c.Polygon(body, 4);
}

}  // namespace

// The first section's length is chosen so that the sections of one path add up to 1. Plochost 50
// and three levels give 0.5 / 0.875 = 0.571, followed by 0.286 and 0.143. At 100 the formula would
// be 0 / 0, hence the separate case.
Double tFraktalniZnacka::PrvniUsek() const {
  if (Plochost == 100) return 1.0 / Urovne;
  const Double p = Plochost / 100.0;
  const Double P = Urovne <= 1 ? p : std::pow(p, Urovne);
  return (p - 1) / (P - 1);
}

// Handles one section, then recurses from its end into two forked children or a single straight
// one. Uroven counts down to 1, so forking on every level gives 2^Urovne - 1 sections per main
// branch, 31 for five levels.
void tFraktalniZnacka::KresliVetev(const tParametryVetve& P, Double x, Double y, Single Uhel, Single Vidl,
                                   Single Delka, Single t, Integer Uroven, Integer KrokyOdVidlice) const {
  const Double x1 = x + static_cast<Single>(Delka * std::sin(Uhel));
  const Double y1 = y - static_cast<Single>(Delka * std::cos(Uhel));
  const Single t1 = t * P.KoefTloustky;
  if (P.MaxVzdalenostSqr) {
    *P.MaxVzdalenostSqr = std::max({*P.MaxVzdalenostSqr, x1 * x1 + y1 * y1, x * x + y * y});
  } else {
    KresliUsekVetve(*P.Kde, x1, y1, t1, x, y, t, Delka);
  }
  if (Uroven <= 1) return;
  // From the third level on, a section shorter than MinDelka ends its path after being drawn,
  // which limits the work for a symbol that is small in the view.
  if (Urovne - Uroven >= 2 && Delka < P.MinDelka) return;
  --Uroven;
  // A zero forces the fork unless Rozvetveni is 0 too. With Urovne 9 this happens at the third
  // section since the last fork; before that Rozvetveni is the chance in percent.
  const Integer r = Rozvetveni >= 100 || 3 * KrokyOdVidlice >= Urovne ? 0 : Random(100);
  const Single vidlice = Vidl * P.KoefVidlice, delka = Delka * P.KoefDelky;
  if (r < Rozvetveni) {
    // A - Nahoda lies between -Nahoda and Nahoda, so with Nahoda 20 a child turns by 80 to 120
    // percent of Vidl.
    Integer A = Random(2 * Nahoda + 1);
    KresliVetev(P, x1, y1, static_cast<Single>(Uhel - Vidl * (A - Nahoda + 100) * 0.01), vidlice, delka, t1, Uroven, 1);
    A = Random(2 * Nahoda + 1);
    KresliVetev(P, x1, y1, static_cast<Single>(Uhel + Vidl * (A - Nahoda + 100) * 0.01), vidlice, delka, t1, Uroven, 1);
  } else {
    KresliVetev(P, x1, y1, Uhel, vidlice, delka, t1, Uroven, KrokyOdVidlice + 1);
  }
}

void tFraktalniZnacka::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, Boolean Listnac,
                              const tSrafovaniVPudoryseObj*) {
  ZobrazStred(Kde, sx, sy, koef, Listnac);
  const Double c = koef * VlastniKoef;
  const Double e = c * PrvniUsek();
  // The sections of one path add up to c, so c bounds the fractal however the random turns fall;
  // koef would be too small when VlastniKoef exceeds 1.
  if (ZnackaMimoLimity(Kde, sx, sy, c)) return;
  const Double t = NLQ ? c * 0.002 * Tloustka : 0;
  const Double h = Otaceni ? Random() * DvePi : 0;
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.Brush.SetStyle(bsSolid);
  uc.Brush.SetColor(uc.XXPen.Color());
  uc.XXPen.SetWidth(1);
  tParametryVetve P;
  P.KoefVidlice = static_cast<Single>(Vidlice2 / 100.0);
  P.KoefDelky = static_cast<Single>(Plochost / 100.0);
  P.KoefTloustky = static_cast<Single>(Ztenceni / 100.0);
  P.NLQ = NLQ;
  P.MinDelka = Kde.TransPrj(NLQ ? 1 : 5);
  P.Kde = &Kde;
  for (Integer i = 0; i < Vetve; ++i) {
    const Integer r = Random(Nahoda + 1);
    // Main branches are spread evenly, each moved forward by up to Nahoda percent of the gap: with
    // four branches and Nahoda 20 the second lies between 90 and 108 degrees, plus the common turn
    // h.
    const Double uhel = (i + r * 0.01) * DvePi / Vetve + h;
    KresliVetev(P, sx, sy, static_cast<Single>(uhel), static_cast<Single>(Vidlice * std::numbers::pi / 200),
                static_cast<Single>(e), static_cast<Single>(t), Urovne, 1);
  }
}

// Measures the fractal at 1000 times its unit size and sets VlastniKoef so that the farthest point
// met lies koef from the centre: a reach of 800 gives 1.25. Every main branch starts at angle 0,
// as direction does not affect distance. A change of the shape parameters makes the result stale
// until this runs again.
void tFraktalniZnacka::UpravKoef() {
  Double maxVzdalenostSqr = 0;
  tParametryVetve P;
  P.KoefVidlice = static_cast<Single>(Vidlice2 / 100.0);
  P.KoefDelky = static_cast<Single>(Plochost / 100.0);
  P.KoefTloustky = static_cast<Single>(Ztenceni / 100.0);
  P.MaxVzdalenostSqr = &maxVzdalenostSqr;
  for (Integer i = 0; i < Vetve; ++i)
    KresliVetev(P, 0, 0, 0, static_cast<Single>(Vidlice * std::numbers::pi / 200), static_cast<Single>(PrvniUsek() * 1000),
                0, Urovne, 1);
  VlastniKoef = maxVzdalenostSqr > 0 ? 1000 / std::sqrt(maxVzdalenostSqr) : 1.0;
}

// ---- picture symbol

void tObrazkovaZnacka::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean, Boolean Listnac,
                              const tSrafovaniVPudoryseObj*) {
  if (ZnackaMimoLimity(Kde, sx, sy, koef)) return;
  ZobrazStred(Kde, sx, sy, koef, Listnac);
  NactiObrazek();
  if (!fPngObrazek || fPngObrazek->width() < 1 || fPngObrazek->height() < 1) return;
  // Polomer is a fraction of the picture's longer side, which is drawn 2 * b long: 0.25 gives b =
  // 2 * koef, so a quarter of that side measures koef.
  const Double b = Polomer <= 0 ? koef : koef * 0.5 / Polomer;
  const Double W = fPngObrazek->width(), H = fPngObrazek->height();
  const Double g = W < H ? W / H : 1, e = W < H ? 1 : H / W;
  // Offset of the picture's corner from the symbol's centre. StredX 0.5 centres the picture; both
  // values count in fractions of the longer side, so StredX 0.75 shifts it left by half of b.
  Double dx = -((StredX - 0.5) * 2 + g) * b, dy = ((0.5 - StredY) * 2 + e) * b;
  Double a = 0;
  if (PovolitOtaceni) {
    a = Random() * DvePi;
    // The corner has to turn about the symbol's centre by the picture's own angle, or the picture
    // would drift off that centre.
    OtocBod(dx, dy, a);
  }
  Kde.UniCanvas->DrawPng(fPngObrazek.get(), sx + dx, sy + dy, 2 * g * b, 2 * e * b, a, fBmpCache);
}
