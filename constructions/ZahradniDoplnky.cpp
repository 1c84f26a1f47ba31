/*
 * Draws, measures, stores and scales a clothes dryer, a parasol and a flag, which stand at the
 * point X, Y and turn by Uhel. Shapes are worked out in the element's own frame; the plan drawing
 * turns them by Uhel + au, the 3D drawing by a rotation about the vertical axis. Put and Get call
 * the base class first and then run the one field list in Pole, so writing and reading keep the
 * same order. The 3D methods obtain the ground height in Tr before they build the body up from it.
 * The flag also holds u1, a turn that lasts from ZmenBodCary until ZmenilBod adds it to Uhel.
 */
#include "constructions/ZahradniDoplnky.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Mobiliar.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "elements/KodyPrvku.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Radians in one degree: multiply to get radians, divide to get the degrees that glRotated takes.
constexpr Double StupneNaRadDoplnku = std::numbers::pi / 180;

// Squared, so that HowFar can compare the result directly with x * x + y * y and take the smaller.
Double CtverecOdUsecky(const tBod& A, const tBod& B, Double x, Double y) {
  const Double d = std::fabs(VzdalenostBoduOdUsecky(A.xx, A.yy, B.xx, B.yy, x, y, vuObaKonce));
  return d * d;
}

// The plan's y axis becomes −z and the height becomes y: the plan point (1, 2) at height 3 gives
// (1, 3, −2).
TVector3f Gl(const tBod& b, Double h) { return {Single(b.xx), Single(h), Single(-b.yy)}; }

}  // namespace

// ---- rotary dryer ----

tSusak::tSusak(iDokumentPrvku* pr) : tPrvekPudorysu(pr), BarvaDratuBgra(StandardniPaletaBgra[153]) {
  Material->SetBarva(246, 0, 0);
}

tSusak::~tSusak() = default;

template <class P>
void tSusak::Pole(P& p) {
  // The order of these calls is the layout of the record, so a field moved here would make stored
  // records unreadable.
  p(Vyska, VyskaSloupku);
  p.Od(3562, VyskaVzper);
  p(Sirka, Delka, PrumerSloupku, PocetDratu);
  p.Od(3562, *Material);
  // Records from 3562 up to 5072 hold the line colour as an index, which is turned into a colour
  // on reading. Older ones hold none, and the colour set in the constructor stays.
  if (p.Verze() >= 5073)
    p(BarvaDratuBgra);
  else if (p.Verze() >= 3562)
    BarvaDratuBgra = NactiBarvuIndexem(p.Proud());
}

void tSusak::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tSusak::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tSusak::Klonuj() const { return std::make_unique<tSusak>(*this); }

void tSusak::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 60, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  tBod r[4] = {{-Sirka / 2, Delka / 2}, {Sirka / 2, Delka / 2}, {Sirka / 2, -Delka / 2}, {-Sirka / 2, -Delka / 2}};
  for (tBod& b : r) OtocBod(b.xx, b.yy, Uhel + au);
  // Draws a line between two corners scaled towards the centre by k; k = 1 is the full size, and
  // the rings use 1/3, 2/3 and 1.
  const auto cara = [&](const tBod& A, const tBod& B, Double k) {
    c.Line(ax + k * A.xx, ay + k * A.yy, ax + k * B.xx, ay + k * B.yy);
  };
  cara(r[0], r[2], 1);
  cara(r[1], r[3], 1);
  // Three rings in the plan, however many lines the dryer has.
  for (Integer j = 1; j <= 3; ++j)
    for (size_t i = 0; i < 4; ++i) cara(r[i], r[(i + 1) % 4], j / 3.0);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tSusak::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

// Only the spread in plan grows. The heights, the pole's diameter and the number of lines stay, so
// the arms become flatter when enlarged.
void tSusak::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Sirka *= aKoeficient;
  Delka *= aKoeficient;
}

// The kind code is returned even when info is null; the description is filled in only on request.
Word tSusak::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 8;
    info->KKat = 60;
    info->Info1 = Format(tr("Sušák %.2n x %.2n m, výška %.2n m"), {Sirka, Delka, Vyska});
  }
  return kpSusak;
}

void tSusak::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  // Half the diagonal reaches the corners at whatever turn, so Uhel need not enter: 1.8 × 1.8 m
  // gives about 1.27 m to each side.
  const Double r = std::hypot(Sirka / 2, Delka / 2);
  Obalka.ZvetsiOOkoli(X, Y, r, r);
}

void tSusak::Zobraz_GL(tPlatno& Kde) {
  // This call must come before Tr.Vyska is used below; if it fails, nothing is drawn.
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  const tUlozenyStavGl stav(GL_ENABLE_BIT | GL_CURRENT_BIT, &Kde);
  glTranslated(X, Tr.Vyska, -Y);
  glRotated(Uhel / StupneNaRadDoplnku, 0, 1, 0);
  mglPriprav(*Material, Kde);
  const Boolean tex = Material->JeTextura();
  // d is the rise of the arms from the pole's top to their ends and L their sloping length. With
  // the defaults d = 0.6 and L = √(0.81 + 0.81 + 0.36), about 1.41 m.
  const Double d = Vyska - VyskaSloupku, L = std::sqrt(Sirka * Sirka / 4 + Delka * Delka / 4 + d * d);
  // The joint of the struts is kept no higher than the arm ends, and at 0 when the arms do not
  // rise.
  const Double w = PrumerSloupku / 4, h = PrumerSloupku * 3 / 5, j = d > 0 ? std::min(d, VyskaVzper) : 0;
  KresliValec(Kde, PrumerSloupku / 2, PrumerSloupku / 2, VyskaSloupku + 0.08 + j, false, false, 20, 1);
  // From here on heights are measured from the pole's top, where the arms start.
  glTranslated(0, VyskaSloupku, 0);
  // alfa is the direction of a corner in plan and eps the slope of an arm, both in degrees. The
  // defaults give 45° and about 25°; the test of L avoids a division by zero.
  const Double alfa = std::atan2(Delka, Sirka) / StupneNaRadDoplnku, eps = L > 0 ? std::asin(d / L) / StupneNaRadDoplnku : 0;
  // Draws four bars from the axis towards the corners. The azimuths mirror alfa about both axes,
  // so they also fit a dryer that is not square. sirka is half the bar's width, vyska its whole
  // thickness.
  const auto ramena = [&](Double elevace, Double sirka, Double vyska, Double delka) {
    for (const Double azimut : {alfa, 180 - alfa, 180 + alfa, 360 - alfa}) {
      glPushMatrix();
      glRotated(azimut, 0, 1, 0);
      glRotated(elevace, 0, 0, 1);
      KresliKvadr(Kde, 0, sirka, delka, sirka, delka, -sirka, 0, -sirka, true, -vyska / 2, vyska / 2, vyska / 2, 0, -1, -1, -1, 0,
                  tex, 0, false);
      glPopMatrix();
    }
  };
  ramena(eps, w, h, L);
  // d > 0 also guards the division by d below.
  if (d > 0 && VyskaVzper > 0) {
    glPushMatrix();
    glTranslated(0, j, 0);
    // A strut falls at the angle at which the arm rises, so they meet at half the joint's height,
    // after j / (2 sin eps) = L * j / d / 2. With the defaults that is 1.41 × 0.4 / 0.6 / 2, about
    // 0.47 m along the arm.
    ramena(-eps, 0.75 * w, 0.75 * h, L * j / d / 2);
    glPopMatrix();
  }
  PovolTexturovani(false);
  if (!Kde.Dratene3D_obrysy) GlBarvaAlfa(Kde, BarvaDratuBgra);
  for (Integer k = 0; k < 4; ++k) {
    // W is the length of the side being strung and E the extent across it; they swap with each
    // quarter turn.
    const Double W = k % 2 == 0 ? Sirka : Delka, E = k % 2 == 0 ? Delka : Sirka;
    for (Integer r = 1; r <= PocetDratu; ++r) {
      // The share of the arm's length at which the line hangs. The outermost stops at 0.98, just
      // short of the arm's end; with no lines the loop does not run, so there is no division by
      // zero.
      const Double f = 0.98 * r / PocetDratu;
      glPushMatrix();
      glRotated(-90.0 * k, 0, 1, 0);
      glTranslated(-W * f / 2, d * f, E * f / 2);
      // Lays the upright cylinder along +x, so it spans from one arm to the next.
      glRotated(-90, 0, 0, 1);
      KresliValec(Kde, 0.003, 0.003, W * f, true, false, 4, 1);
      glPopMatrix();
    }
  }
}

// ---- parasol ----

tSlunecnik::tSlunecnik(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {
  MaterialSlunecniku->SetBarva(180, 0, 0);
  MaterialSloupku->SetBarva(246, 0, 0);
  MaterialPodstavce->SetTextInt(15);
}

tSlunecnik::~tSlunecnik() = default;

template <class P>
void tSlunecnik::Pole(P& p) {
  p(Vyska, Prumer, SklonStrechy, PocetStran, VyskaVolanu, *MaterialSlunecniku, PrumerSloupku, *MaterialSloupku,
    VyskaPodstavce, PrumerPodstavce, KulatyPodstavec, *MaterialPodstavce);
}

void tSlunecnik::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tSlunecnik::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tSlunecnik::Klonuj() const { return std::make_unique<tSlunecnik>(*this); }

// Below 3 sides there is no canopy: VrcholyOkraje then returns an empty list, and the loops over
// it in the drawing and in HowFar do nothing.
Integer tSlunecnik::StranKresleni() const { return PocetStran < 3 ? 0 : std::min<Integer>(PocetStran, 100); }

std::vector<tBod> tSlunecnik::VrcholyOkraje() const {
  const Integer n = StranKresleni();
  std::vector<tBod> v(static_cast<size_t>(n));
  for (Integer i = 0; i < n; ++i) {
    Double x = Prumer / 2 * std::sin(2 * std::numbers::pi * i / n), y = Prumer / 2 * std::cos(2 * std::numbers::pi * i / n);
    // Half a step of turn puts the middle of a side, not a corner, on the y axis. Four sides at a
    // diameter of 3 give corners at (±1.06, ±1.06), a square parallel to the axes.
    OtocBod(x, y, std::numbers::pi / n);
    v[size_t(i)] = {x, y};
  }
  return v;
}

// The upper limit keeps the tangent finite. At 20° and a diameter of 3 m the rise is 0.364 × 1.5,
// about 0.55 m.
Double tSlunecnik::Prevyseni() const { return std::tan(std::clamp(SklonStrechy, 0.0, 85.0) * StupneNaRadDoplnku) * Prumer / 2; }

void tSlunecnik::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 63, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  std::vector<tBod> v = VrcholyOkraje();
  for (tBod& b : v) OtocBod(b.xx, b.yy, Uhel + au);
  for (size_t i = 0; i < v.size(); ++i) {
    const tBod& A = v[i];
    const tBod& B = v[(i + 1) % v.size()];
    c.Line(ax + A.xx, ay + A.yy, ax + B.xx, ay + B.yy);
    c.Line(ax, ay, ax + A.xx, ay + A.yy);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tSlunecnik::HowFar(Double ax, Double ay) {
  Double x = ax - X, y = ay - Y;
  // The point is turned back into the element's frame, so the corners can be used without turning
  // them.
  OtocBod(x, y, -Uhel);
  // The distance to the centre is the starting value and the whole answer when there are no sides.
  Double d = x * x + y * y;
  const std::vector<tBod> v = VrcholyOkraje();
  for (size_t i = 0; i < v.size(); ++i) {
    d = std::min(d, CtverecOdUsecky(v[i], v[(i + 1) % v.size()], x, y));
    d = std::min(d, CtverecOdUsecky({0, 0}, v[i], x, y));
  }
  return d;
}

void tSlunecnik::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  // The canopy's rise follows, since Prevyseni derives it from Prumer; the rim height, valance,
  // pole and base keep their size.
  Prumer *= aKoeficient;
}

Word tSlunecnik::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 8;
    info->KKat = 63;
    info->Info1 = Format(tr("Výška %0:f, průměr %1:f, počet stran %2:d"),
                         {Vyska, Prumer, static_cast<Integer>(PocetStran)});
  }
  return kpSlunecnik;
}

void tSlunecnik::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  if (Prumer > 0) Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}

void tSlunecnik::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  const tUlozenyStavGl stav(GL_ENABLE_BIT | GL_CURRENT_BIT, &Kde);
  // The canopy and valance are single sheets that must be seen from below and inside as well.
  glDisable(GL_CULL_FACE);
  glTranslated(X, Tr.Vyska, -Y);
  glRotated(Uhel / StupneNaRadDoplnku, 0, 1, 0);
  // p is how far the canopy has dropped at the pole's radius. Ending the pole p + 0.01 below the
  // peak keeps its flat top under the cloth: 2 + 0.546 − 0.009 − 0.01, about 2.53 m.
  const Double a = Prevyseni(), p = Prumer != 0 ? a / Prumer * PrumerSloupku : 0;
  const std::vector<tBod> v = VrcholyOkraje();
  const size_t n = v.size();
  if (n >= 3) {
    mglPriprav(*MaterialSlunecniku, Kde);
    const TVector3f vrchol{0, Single(Vyska + a), 0};
    for (size_t i = 0; i < n; ++i) {
      const tBod& A = v[i];
      const tBod& B = v[(i + 1) % n];
      NastavTexturuRovina(Gl({(A.xx + B.xx) / 2, (A.yy + B.yy) / 2}, Vyska), Gl(A, Vyska), vrchol, 1);
      KresliPolygonF(Kde, {Gl(B, Vyska), Gl(A, Vyska), vrchol}, false);
    }
    if (VyskaVolanu > 0)
      for (size_t i = 0; i < n; ++i) {
        const tBod& A = v[i];
        const tBod& B = v[(i + 1) % n];
        const Double hrana = std::hypot(B.xx - A.xx, B.yy - A.yy);
        // The inset of the valance's lower corners, at most a quarter of the side, so the lower
        // edge keeps at least half the upper one's length. The defaults give 0.15 / 3 = 0.05 m.
        const Double k = std::min(std::max(VyskaVolanu / 3, 0.0), Prumer / 2 * std::sin(std::numbers::pi / Double(n)) / 2);
        const Double ux = hrana > 0 ? (B.xx - A.xx) / hrana : 0, uy = hrana > 0 ? (B.yy - A.yy) / hrana : 0;
        NastavTexturuSvisle(Single(B.xx - A.xx), Single(B.yy - A.yy), 1, 0);
        KresliPolygonF(Kde,
                       {Gl(A, Vyska), Gl(B, Vyska), Gl({B.xx - k * ux, B.yy - k * uy}, Vyska - VyskaVolanu),
                        Gl({A.xx + k * ux, A.yy + k * uy}, Vyska - VyskaVolanu)},
                       false);
      }
    PovolTexturovani(false);
  }
  if (PrumerSloupku > 0) {
    mglPriprav(*MaterialSloupku, Kde);
    KresliValec(Kde, PrumerSloupku / 2, PrumerSloupku / 2, Vyska + a - p - 0.01, true, MaterialSloupku->JeTextura(), 20, 1);
    PovolTexturovani(false);
  }
  if (PrumerPodstavce > 0 && VyskaPodstavce > 0) {
    mglPriprav(*MaterialPodstavce, Kde);
    // Half the size: the radius of a round base, or half the side of a square one.
    const Double q = PrumerPodstavce / 2;
    if (KulatyPodstavec)
      KresliValec(Kde, q, q, VyskaPodstavce, false, MaterialPodstavce->JeTextura(), 20, 1);
    else
      KresliKvadr(Kde, -q, q, q, q, q, -q, -q, -q, true, 0, VyskaPodstavce, VyskaPodstavce, 0, -1, -1, -1, 1 | 4 | 8 | 16 | 32,
                  MaterialPodstavce->JeTextura(), 0, false);
  }
}

// ---- flag ----

tPraporek::tPraporek(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {
  MaterialTyce->SetBarva(7, 0, 0);
  MaterialPraporku->SetBarva(12, 0, 0);
}

tPraporek::~tPraporek() = default;

template <class P>
void tPraporek::Pole(P& p) {
  p(VyskaTyce, PrumerTyce, VyskaPraporku, SirkaPraporku, *MaterialTyce, *MaterialPraporku, NadZemi);
}

void tPraporek::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tPraporek::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPraporek::Klonuj() const {
  auto k = std::make_unique<tPraporek>(*this);
  // A copy made during a drag gets the stored direction Uhel without the unfinished turn.
  k->u1 = 0;
  return k;
}

tBod tPraporek::Spicka() const {
  Double x = PrumerTyce / 2 + SirkaPraporku, y = 0;
  OtocBod(x, y, u1);
  return {x, y};
}

void tPraporek::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 68, nullptr, 0);
  if (PrumerTyce > 0) {
    c.Brush.SetStyle(bsClear);
    const Double r = PrumerTyce / 2;
    c.Ellipse(ax - r, ay + r, ax + r, ay - r);
  }
  if (SirkaPraporku > 0) {
    Double x1 = PrumerTyce / 2, y1 = 0, x2 = PrumerTyce / 2 + SirkaPraporku, y2 = 0;
    OtocBod(x1, y1, Uhel + au + u1);
    OtocBod(x2, y2, Uhel + au + u1);
    c.Line(ax + x1, ay + y1, ax + x2, ay + y2);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tPraporek::HowFar(Double ax, Double ay) {
  Double x = PrumerTyce / 2 + SirkaPraporku, y = 0;
  // u1 is included, so the measured line follows the flag while it is being dragged.
  OtocBod(x, y, Uhel + u1);
  return CtverecOdUsecky({X, Y}, {X + x, Y + y}, ax, ay);
}

tBodCary tPraporek::DejBodCary(SmallInt cara, Integer poradi) const {
  const tBod s = Spicka();
  return {{s.xx, s.yy, 0}, 1};
}

// NewW is relative to the pole and not yet turned by Uhel, so its angle is the extra turn u1 and
// its distance less the pole's radius is the width. (0, 0.5) gives a turn of 90° and a width of
// 0.4935 m.
void tPraporek::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) {
  if (Poradi != 0) return;
  SirkaPraporku = std::clamp(std::hypot(NewW.xx, NewW.yy) - PrumerTyce / 2, 0.0, 100.0);
  u1 = NormalizujUhelRad(std::atan2(NewW.yy, NewW.xx));
}

Boolean tPraporek::ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) {
  if (Bod == 0) {
    // The turn moves into Uhel and u1 is cleared in the same step; otherwise the drawing, which
    // adds both, would count it twice.
    Uhel = NormalizujUhelRad(Uhel + u1);
    u1 = 0;
  }
  return false;
}

Word tPraporek::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 8;
    info->KKat = 68;
    info->Info1 =
        Format(tr("Praporek - tyč %.2n m, praporek %.2n x %.2n m"), {VyskaTyce, VyskaPraporku, SirkaPraporku});
  }
  return kpPraporek;
}

void tPraporek::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  Double x = PrumerTyce / 2 + SirkaPraporku, y = 0;
  OtocBod(x, y, Uhel + u1);
  Obalka.ZvetsiOBod(X + x, Y + y);
}

void tPraporek::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  const tUlozenyStavGl stav(GL_ENABLE_BIT | GL_CURRENT_BIT, &Kde);
  glTranslated(X, NadZemi + Tr.Vyska, -Y);
  mglPriprav(*MaterialTyce, Kde);
  if (PrumerTyce > 0 && VyskaTyce > 0)
    KresliValec(Kde, PrumerTyce / 2, PrumerTyce / 2, VyskaTyce, false, MaterialTyce->JeTextura(), 20, 1);
  PovolTexturovani(false);
  // The pole is already drawn by now, so a flag without area leaves a bare pole.
  if (VyskaPraporku <= 0 || SirkaPraporku <= 0) return;
  glRotated(Uhel / StupneNaRadDoplnku, 0, 1, 0);
  // The flag hangs from the pole's top, its lower edge at 2.0 − 0.3 = 1.7 m. One taller than the
  // pole starts at the pole's foot instead of below it.
  glTranslated(PrumerTyce / 2, std::max(VyskaTyce - VyskaPraporku, 0.0), 0);
  mglPriprav(*MaterialPraporku, Kde);
  NastavTexturuSvisle(1, 0, 1, 0);
  const Single v = Single(VyskaPraporku), s = Single(SirkaPraporku);
  KresliPolygonF(Kde, {{0, v, 0}, {s, v, 0}, {s, 0, 0}, {0, 0, 0}}, false);
}
