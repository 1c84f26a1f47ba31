/*
 * Stores, draws and measures three plan elements that share one pattern. Pole names the stored
 * fields once, and Put and Get hand the object to ZapisPole and NactiPole after the base class has
 * handled its own part, so writing and reading keep the same order. Zobraz draws the plan symbol
 * around a given point; Zobraz_GL builds the solid and first needs the terrain height in Tr.Vyska.
 * A plan point (x, y) at height h becomes GL (x, h, −y). The seesaw and the climbing frame are
 * laid out in their own axes, with Delka along local y, and then turned by Uhel.
 */
#include "constructions/Hriste.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Deleni.h"
#include "constructions/Mobiliar.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/OmezenePocty.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupneNaRad = std::numbers::pi / 180;

void Kruh(tUniCanvas& c, Double x, Double y, Double r) { c.Ellipse(x - r, y + r, x + r, y - r); }

void BarvaPalety(const tPlatno& Kde, Byte aIndex) { GlBarvaBgr(Kde, StandardniPaleta[aIndex]); }

// Both ends come in the element's own axes and by value, so OtocBod can turn them in place about
// the origin before the shift to (ax, ay). Shifting first would swing the line around the plan's
// origin.
void Cara(tUniCanvas& c, Double ax, Double ay, Double u, Double x1, Double y1, Double x2, Double y2) {
  OtocBod(x1, y1, u);
  OtocBod(x2, y2, u);
  c.Line(ax + x1, ay + y1, ax + x2, ay + y2);
}

}  // namespace

// ---- carousel ----

template <class P>
void tKolotoc::Pole(P& p) {
  // The sequence is the stored format: a field moved, or added without a version test, would make
  // existing files read wrongly.
  p(Prumer, vyska, barva, PocetStran);
}

void tKolotoc::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKolotoc::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKolotoc::Klonuj() const { return std::make_unique<tKolotoc>(*this); }

void tKolotoc::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  // The outer ring reaches 0.5 · Prumer, so 0.6 leaves a margin before the carousel is skipped as
  // out of view.
  const Double r = 0.6 * Prumer;
  if (Kde.ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 23, nullptr, 0);
  c.Brush.SetColor(c.XXPen.Color());
  c.Brush.SetStyle(bsSolid);
  Kruh(c, ax, ay, Prumer / 40);
  c.Brush.SetStyle(bsClear);
  // At diameter 3 with six sides the rings have radii 1.5 and 1.23 and the spokes end on the inner
  // one. Below three sides the rings are circles, but n is still 6 for the spokes.
  const Integer n = PocetPaprsku();
  if (PocetStran >= 3) {
    for (const Double R : {0.5 * Prumer, 0.41 * Prumer}) {
      // One point more than there are sides: k = n falls on k = 0 again and closes the polyline.
      std::vector<tDoublePoint> b(static_cast<size_t>(n) + 1);
      for (Integer k = 0; k <= n; ++k)
        b[size_t(k)] = {ax + R * std::sin(2 * std::numbers::pi * k / n), ay + R * std::cos(2 * std::numbers::pi * k / n)};
      c.PolyLine(b.data(), n + 1);
    }
  } else {
    Kruh(c, ax, ay, 0.5 * Prumer);
    Kruh(c, ax, ay, 0.41 * Prumer);
  }
  for (Integer k = 0; k < n; ++k)
    c.Line(ax, ay, ax + 0.41 * Prumer * std::sin(2 * std::numbers::pi * k / n),
           ay + 0.41 * Prumer * std::cos(2 * std::numbers::pi * k / n));
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tKolotoc::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

void tKolotoc::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  // The plan size alone is scaled here; vyska stays as it was set.
  Prumer *= aKoeficient;
}

Word tKolotoc::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 9;
    info->KKat = 23;
    info->Info1 = Format(tr("Průměr %f"), {Prumer});
  }
  return kpKolotoc;
}

void tKolotoc::Zobraz_GL(tPlatno& Kde) {
  // Both tests come before any GL call, so an early return leaves the matrix and attribute stacks
  // balanced.
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  NastavRezimBarevGl(Kde, 2, false);
  glPushMatrix();
  // The saved groups cover the culling switch and the current colour and normal, all of which
  // change below.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glTranslated(X, Tr.Vyska, -Y);
  const Double P = Prumer, h = vyska;
  const Integer n = PocetPaprsku();
  KresliKuzele3D(Kde, {{0, h, P / 40, P / 40, 4}, {h, 0.5, P / 60, P / 60, 4}}, false);
  if (!Kde.Dratene3D_obrysy) BarvaPalety(Kde, 4);
  for (Integer k = 0; k < n; ++k) {
    glPushMatrix();
    glTranslated(0, h + 0.025, 0);
    // The spoke lies along plan (−sin φ, cos φ): GL (−sin φ, 0, −cos φ).
    glRotated(360.0 * k / n, 0, 1, 0);
    // GL applies this turn first: it lays the cylinder's own +y axis along −z, the plan's +y, and
    // the turn written above then swings it to the spoke's angle.
    glRotated(-90, 1, 0, 0);
    KresliValec(Kde, 0.025, 0.025, 0.48 * P, false, false, 5, 1);
    glPopMatrix();
  }
  if (!Kde.Dratene3D_obrysy) BarvaPalety(Kde, barva);
  glDisable(GL_CULL_FACE);
  const Double y = h + 0.07;
  // A round seat is approximated by 36 segments while its spokes stay at six. With three or more
  // sides the corners use the spokes' angles and so lie above them.
  const Integer pocet = PocetStran < 3 ? 36 : n;
  glNormal3f(0, 1, 0);
  glBegin(GL_TRIANGLE_STRIP);
  // Inner and outer vertices alternate, and i = pocet repeats the first pair to close the ring:
  // six sides give 7 pairs, 14 vertices and 12 triangles.
  for (Integer i = 0; i <= pocet; ++i) {
    const Double a = 2 * std::numbers::pi * i / pocet, sx = -std::sin(a), sy = std::cos(a);
    glVertex3d(0.41 * P * sx, y, -0.41 * P * sy);
    glVertex3d(0.5 * P * sx, y, -0.5 * P * sy);
  }
  glEnd();
  ObnovAtributyGl();
  glPopMatrix();
}

void tKolotoc::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  // The old record holds half the diameter as a whole number in a unit that ii.mul converts.
  // Height, colour and number of sides are not read here.
  Prumer = 2 * NactiStarySmallInt(s) * ii.mul;
}

// ---- seesaw ----

template <class P>
void tHoupacka::Pole(P& p) {
  p(Delka);
}

void tHoupacka::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tHoupacka::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tHoupacka::Klonuj() const { return std::make_unique<tHoupacka>(*this); }

void tHoupacka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const Double r = 0.6 * Delka;
  if (Kde.ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 24, nullptr, 0);
  // Other sizes follow from the half length: at Delka 3, h is 1.5, the seats are squares of 0.375
  // lying between 1.125 and 1.5 from the centre, and the beam joins their inner edges.
  const Double h = Delka / 2, u = Uhel + au;
  c.Brush.SetStyle(bsClear);
  for (const Double y0 : {-h, 0.75 * h}) {
    const Double y1 = y0 + h / 4;
    Cara(c, ax, ay, u, -h / 8, y0, h / 8, y0);
    Cara(c, ax, ay, u, h / 8, y0, h / 8, y1);
    Cara(c, ax, ay, u, h / 8, y1, -h / 8, y1);
    Cara(c, ax, ay, u, -h / 8, y1, -h / 8, y0);
  }
  Cara(c, ax, ay, u, 0, -0.75 * h, 0, 0.75 * h);
  c.Brush.SetColor(c.XXPen.Color());
  c.Brush.SetStyle(bsSolid);
  Kruh(c, ax, ay, h / 10);
  c.Brush.SetStyle(bsClear);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tHoupacka::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

void tHoupacka::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Delka *= aKoeficient;
}

Word tHoupacka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 9;
    info->KKat = 24;
    info->Info1 = Format(tr("Délka %f"), {Delka});
  }
  return kpHoupacka;
}

void tHoupacka::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  NastavRezimBarevGl(Kde, 2, false);
  glPushMatrix();
  glTranslated(X, 0, -Y);
  // The terrain height is already part of e, which is why the shift above leaves the vertical at
  // 0; adding it there too would lift the boards twice. Delka 3 on terrain at 200 puts them at
  // 200.5.
  const Double h = Delka / 2, e = Delka / 6 + Tr.Vyska, q = 0.01;
  const auto deska = [&](Double x1, Double y1, Double x2, Double y2, Integer barva) {
    KresliKvadr(Kde, x1, y1, x2, y1, x2, y2, x1, y2, true, e, e, e, Uhel, -1, -1, barva, 2, false, 0, true);
  };
  deska(-h / 8, -h, h / 8, -0.75 * h, 7);
  deska(-h / 8, 0.75 * h, h / 8, h, 7);
  if (!Kde.Dratene3D_obrysy) BarvaPalety(Kde, Barva);
  deska(-q, -0.75 * h, q, 0.75 * h, Barva);
  KresliKvadr(Kde, -q, q, q, q, q, -q, -q, -q, false, 0, e, e, Uhel, -1, Barva, -1, 4 | 8 | 16 | 32, false, 0, false);
  glPopMatrix();
}

void tHoupacka::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  // The old angle is in whole degrees and turns the opposite way, hence the sign and the
  // conversion to radians.
  Uhel = -NactiStarySmallInt(s) * StupneNaRad;
  Delka = 2 * NactiStarySmallInt(s) * ii.mul;
  // Read and dropped to bring the stream past a value that is not kept.
  NactiStarySmallInt(s);
}

// ---- climbing frame ----

tProlezacka::tProlezacka(iDokumentPrvku* pr) : tPrvekPudorysu(pr), BarvaBgra(StandardniPaletaBgra[4]) {}

template <class P>
void tProlezacka::Pole(P& p) {
  p(Delka, Sirka);
  p.Od(3522, Vyska);
  // A file of version 4500 holds a palette index here, while one of 4000 holds no colour and keeps
  // the constructor's. The index branch reads straight from the stream, so it makes sense for
  // reading alone.
  if (p.Verze() >= 5072)
    p(BarvaBgra);
  else if (p.Verze() >= 4101)
    BarvaBgra = NactiBarvuIndexem(p.Proud());
}

void tProlezacka::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tProlezacka::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tProlezacka::Klonuj() const { return std::make_unique<tProlezacka>(*this); }

void tProlezacka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 25, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const Double u = Uhel + au, S = Sirka / 2, D = Delka / 2;
  Cara(c, ax, ay, u, -S, -D, S, -D);
  Cara(c, ax, ay, u, S, -D, S, D);
  Cara(c, ax, ay, u, S, D, -S, D);
  Cara(c, ax, ay, u, -S, D, -S, -D);
  Cara(c, ax, ay, u, -S, 0, S, 0);
  // The m lines divide the width evenly: Sirka 3 gives m = 6 and a spacing of 3/7, about 0.43. A
  // width under 0.5 gives none.
  const Integer m = OmezenyPocet(std::trunc(Sirka / 0.5));
  for (Integer i = 1; i <= m; ++i) {
    const Double x = -S + Sirka * i / (m + 1);
    Cara(c, ax, ay, u, x, -D, x, D);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tProlezacka::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

void tProlezacka::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Sirka *= aKoeficient;
  Delka *= aKoeficient;
}

Word tProlezacka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 9;
    info->KKat = 25;
    info->Info1 = Format(tr("Délka %f, šířka %f, výška %f"), {Delka, Sirka, Vyska});
  }
  return kpProlezacka;
}

Boolean tProlezacka::UrciVysku(const tPlatno& Kde) {
  Tr.Vyska = 0;
  const iVyskaTerenu* teren = VyskaTerenu(Kde);
  if (!teren) return true;
  Double nejnizsi = 0;
  for (Integer i = 0; i < 4; ++i) {
    Double x = (i == 0 || i == 3) ? -Sirka / 2 : Sirka / 2, y = i < 2 ? -Delka / 2 : Delka / 2;
    OtocBod(x, y, Uhel);
    Boolean chyba = false;
    const Double v = teren->ZjistiVysku(X + x, Y + y, Tr.LastTroj, chyba);
    if (chyba) return false;
    // The first corner seeds the minimum; starting from 0 would win over any terrain that lies
    // higher. Corners at 2.0, 2.3, 1.8 and 2.1 give 1.8.
    nejnizsi = i == 0 ? v : std::min(nejnizsi, v);
  }
  Tr.Vyska = nejnizsi;
  return true;
}

std::vector<tBod> tProlezacka::CaraOblouku() const {
  // Thirty steps of 6° need 31 points: from (Sirka/2, 0) over the top (0, Vyska) at i = 15 down to
  // −Sirka/2.
  std::vector<tBod> b(31);
  for (Integer i = 0; i <= 30; ++i)
    b[size_t(i)] = {Sirka / 2 * std::cos(i * std::numbers::pi / 30), Vyska * std::sin(i * std::numbers::pi / 30)};
  return b;
}

void tProlezacka::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !UrciVysku(Kde)) return;
  NastavRezimBarevGl(Kde, 2, false);
  if (!Kde.Dratene3D_obrysy) GlBarvaAlfa(Kde, BarvaBgra);
  glPushMatrix();
  glTranslated(X, Tr.Vyska, -Y);
  // A left turn in the plan is a positive turn about GL +y, because z is −y; GL wants degrees.
  glRotated(Uhel / StupneNaRad, 0, 1, 0);
  const std::vector<tBod> oblouk = CaraOblouku();
  const std::vector<tBod> body = DeliciBodyTetivami(oblouk, 0.5);
  // Rails on every chord, a rung at the end of every whole chord; the rest of the arch
  // after the last whole chord gets rails only.
  const auto kus = [&](const tBod& P, const tBod& Q, Boolean pricka) {
    if (pricka) {
      glPushMatrix();
      // The rung starts at +Delka/2 and, laid along −z, ends at −Delka/2.
      glTranslated(Q.xx, Q.yy, Delka / 2);
      glRotated(-90, 1, 0, 0);
      KresliValec(Kde, 0.015, 0.015, Delka, false, false, 6, 1);
      glPopMatrix();
    }
    const Double delka = std::hypot(Q.xx - P.xx, Q.yy - P.yy);
    // When the last whole chord ends exactly at the arch's end, the remainder has no length and
    // needs no rail.
    if (delka <= 0) return;
    for (const Double z : {-Delka / 2, 0.0, Delka / 2}) {
      glPushMatrix();
      glTranslated(P.xx, P.yy, z);
      // The cylinder stands along +y, which is already 90°, so that much is taken off the chord's
      // angle: a level chord towards +x gets −90.
      glRotated(std::atan2(Q.yy - P.yy, Q.xx - P.xx) / StupneNaRad - 90, 0, 0, 1);
      KresliValec(Kde, 0.02, 0.02, delka, false, false, 6, 1);
      glPopMatrix();
    }
  };
  // The rung goes to the chord's far end, so the starting foot gets none. The default arch, about
  // 4.9 long, takes nine whole chords and a shorter remainder.
  for (size_t i = 1; i < body.size(); ++i) kus(body[i - 1], body[i], true);
  if (!body.empty()) kus(body.back(), oblouk.back(), false);
  glPopMatrix();
}

void tProlezacka::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  Uhel = -NactiStarySmallInt(s) * StupneNaRad;
  // The old record has the width before the length, the reverse of the order in Pole, and stores
  // halves.
  Sirka = 2 * NactiStarySmallInt(s) * ii.mul;
  Delka = 2 * NactiStarySmallInt(s) * ii.mul;
}
