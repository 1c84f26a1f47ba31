/*
 * Draws, measures, stores and imports three pieces of garden furniture: a bench, a waste bin and a
 * lamp. Each class lists its stored fields once in Pole, which Put and Get both walk after the
 * base part. On the plan an element hatches or fills its shape, draws the outline and leaves the
 * selection marks to the base class. In 3D it looks up the terrain height into Tr, opens a
 * tModel3D guard and builds the body from boxes, a cylinder or cones. Plan y becomes GL −z
 * throughout.
 */
#include "constructions/Mobiliar.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The old format keeps angles in whole degrees, while Uhel is in radians.
constexpr Double StupneNaRadMobiliare = std::numbers::pi / 180;

// The rectangle Sirka (along x) × Delka centred on (ax, ay), turned by u; closed.
std::array<tBod, 5> OtocenyObdelnik(Double ax, Double ay, Double Sirka, Double Delka, Double u) {
  const tBod r[4] = {{-Sirka / 2, -Delka / 2}, {Sirka / 2, -Delka / 2}, {Sirka / 2, Delka / 2}, {-Sirka / 2, Delka / 2}};
  std::array<tBod, 5> o;
  // The fifth point repeats the first, so the outline closes as a polyline; hatching takes only
  // the first four. Sirka 2 and Delka 1 at angle 0 give (−1, −0.5), (1, −0.5), (1, 0.5), (−1, 0.5)
  // and (−1, −0.5) again.
  for (size_t i = 0; i < 5; ++i) {
    Double x = r[i % 4].xx, y = r[i % 4].yy;
    OtocBod(x, y, u);
    o[i] = {ax + x, ay + y};
  }
  return o;
}

// Draws exactly the points given and does not close the shape; the caller repeats the first point.
void KresliLomenou(tUniCanvas& c, const tBod* Body, size_t Pocet) {
  std::vector<tDoublePoint> b(Pocet);
  for (size_t i = 0; i < Pocet; ++i) b[i] = {Body[i].xx, Body[i].yy};
  c.PolyLine(b.data(), static_cast<Integer>(Pocet));
}

// Tests the square around the centre, so r has to reach the farthest point of the symbol at any
// angle.
Boolean MimoLimity(const tPlatno& Kde, Double ax, Double ay, Double r) {
  return Kde.ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r);
}

// The matrix and the texturing come back on every way out of a 3D model.
struct tModel3D {
  // Create the guard only after the early returns for the pass and the terrain, so that nothing
  // needs undoing there. The colour mode set here is not put back by the destructor.
  explicit tModel3D(tPlatno& Kde) {
    NastavRezimBarevGl(Kde, 2, false);
    glPushMatrix();
  }
  ~tModel3D() {
    glPopMatrix();
    PovolTexturovani(false);
  }
  // A copy would pop the matrix a second time.
  tModel3D(const tModel3D&) = delete;
  tModel3D& operator=(const tModel3D&) = delete;
};

// R holds unturned corners around the element's position, because Uhel is handed on separately.
// The calls here list them clockwise on the plan, though from different starting corners; keep
// that direction when adding a box.
void Kvadr(const tPlatno& Kde, const std::array<tBod, 4>& R, Boolean SpodekZadan, Double Spodek, Double Vrch, Double Uhel,
           Byte Steny, Boolean Texturovat, Boolean Oboustranne) {
  KresliKvadr(Kde, R[0].xx, R[0].yy, R[1].xx, R[1].yy, R[2].xx, R[2].yy, R[3].xx, R[3].yy, SpodekZadan, Spodek, Vrch, Vrch,
              Uhel, -1, -1, -1, Steny, Texturovat, 0, Oboustranne);
}

constexpr Byte StenyBoky = 4 | 8 | 16 | 32;

}  // namespace

// The square of the distance to the position, not to the outline: a point 3 and 4 away gives 25.
// Compare it only with other squared distances.
Double CtverecVzdalenostiOdPolohy(const tPrvekPudorysu& p, Double ax, Double ay) {
  return (ax - p.X) * (ax - p.X) + (ay - p.Y) * (ay - p.Y);
}

// ---- bench ----

tLavicka::tLavicka(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {
  MaterialSedatko->SetBarva(4, 0, 0);
  MaterialNozicky->SetBarva(8, 0, 0);
}

tLavicka::~tLavicka() = default;

template <class P>
void tLavicka::Pole(P& p) {
  // The order of these calls is the layout of the stream. The version numbers do not rise down the
  // list, so sorting the lines by them would break reading.
  p(Sirka, Delka, Vyska, Operatko);
  p.Od(6083, *Srafovani);
  p.OdJinak(3632, *MaterialSedatko, NactiMaterialBarvou);
  // Unlike the seat's fallback, this one takes no byte from the stream and gives the constructor's
  // colour 8. Reading a byte here would shift every field after it.
  p.OdJinak(3632, *MaterialNozicky, [](TStream&) { return MaterialBarvy(8); });
  p.Od(3641, OdsazeniNozicekSirka, OdsazeniNozicekDelka, NozickySirka, NozickyDelka, OperatkoTloustka, SedatkoTloustka,
       OperatkoSpodek, OperatkoVrsek);
}

void tLavicka::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tLavicka::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tLavicka::Klonuj() const { return std::make_unique<tLavicka>(*this); }

void tLavicka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const Double u = Uhel + au;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 15, nullptr, 0);
  // Delka goes in as the x size, so the bench lies lengthwise along its local x axis, unlike the
  // bin.
  const auto obdelnik = OtocenyObdelnik(ax, ay, Delka, Sirka, u);
  VysrafujPudorys(Kde, *Srafovani, this, 4, obdelnik.data());
  KresliLomenou(c, obdelnik.data(), obdelnik.size());
  if (Operatko) {
    // The back is a line an eighth of the width inside the −y edge: with Sirka 0.4 the edge is at
    // −0.2 and the line at −0.15.
    Double x1 = -Delka / 2, y1 = -0.375 * Sirka, x2 = Delka / 2, y2 = -0.375 * Sirka;
    OtocBod(x1, y1, u);
    OtocBod(x2, y2, u);
    c.Line(ax + x1, ay + y1, ax + x2, ay + y2);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tLavicka::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

void tLavicka::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  // Only the plan sizes scale. Height, legs and back keep theirs, and the clamps in Zobraz_GL fit
  // the legs into the new seat.
  Sirka *= aKoeficient;
  Delka *= aKoeficient;
}

Word tLavicka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 8;
    info->KKat = 15;
    info->Info1 = Format(tr("Délka %f, šířka %f, výška %f"), {Delka, Sirka, Vyska});
  }
  return kpLavicka;
}

void tLavicka::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  tModel3D model(Kde);
  glTranslated(X, NadTerenem, -Y);
  // s is the top of the seat with the terrain height included, which is why the translation above
  // carries only NadTerenem.
  const Double D = Delka, S = Sirka, s = Vyska + Tr.Vyska;
  // A leg takes at most half the seat and its inset at most what is left, so opposite inset legs
  // can meet but not overlap. With S 0.4 a leg 0.3 wide is cut to 0.2 and its inset to 0.
  const Double nS = std::clamp(NozickySirka, 0.0, S / 2), nD = std::clamp(NozickyDelka, 0.0, D / 2);
  const Double oS = std::clamp(OdsazeniNozicekSirka, 0.0, std::max(0.0, S / 2 - nS));
  const Double oD = std::clamp(OdsazeniNozicekDelka, 0.0, std::max(0.0, D / 2 - nD));
  // The seat is never thicker than the bench is high, which keeps its underside from sinking below
  // the ground.
  const Double t = std::clamp(SedatkoTloustka, 0.0, std::max(0.0, Vyska)), T = OperatkoTloustka;
  // Both heights count from the top of the seat; a top below the bottom is raised to it, and the
  // back is then not drawn.
  const Double b = std::max(OperatkoSpodek, 0.0), v = std::max(b, OperatkoVrsek);
  mglPriprav(*MaterialSedatko, Kde);
  const Boolean tex = MaterialSedatko->JeTextura();
  if (t > 0) Kvadr(Kde, {{{D / 2, -S / 2}, {-D / 2, -S / 2}, {-D / 2, S / 2}, {D / 2, S / 2}}}, true, s - t, s, Uhel, 0, tex, false);
  if (Operatko && T > 0 && v > b)
    Kvadr(Kde, {{{-D / 2, -S / 2 + T}, {D / 2, -S / 2 + T}, {D / 2, -S / 2}, {-D / 2, -S / 2}}}, true, s + b, s + v, Uhel, 0, tex,
          false);
  PovolTexturovani(false);
  if (nS <= 0 || nD <= 0) return;
  mglPriprav(*MaterialNozicky, Kde);
  const Boolean texN = MaterialNozicky->JeTextura();
  // The x ranges of the left and right legs. D 1.5, inset 0.1 and leg 0.05 give −0.65 to −0.6 and
  // 0.6 to 0.65.
  const Double xs[2][2] = {{-D / 2 + oD, -D / 2 + oD + nD}, {D / 2 - oD - nD, D / 2 - oD}};
  for (const auto& x : xs) {
    const Double y0 = S / 2 - oS - nS, y1 = S / 2 - oS;
    Kvadr(Kde, {{{x[0], y0}, {x[0], y1}, {x[1], y1}, {x[1], y0}}}, false, 0, s - t, Uhel, StenyBoky, texN, false);
  }
  // With a back, the rear legs stand behind the seat, ignore the inset across the width and rise
  // to the top of the back. Without one they mirror the front legs and end under the seat.
  const Double y0 = Operatko ? -S / 2 - nS : -S / 2 + oS, y1 = Operatko ? -S / 2 : -S / 2 + oS + nS;
  const Double vrch = Operatko ? s + v : s - t;
  Kvadr(Kde, {{{xs[0][1], y1}, {xs[0][1], y0}, {xs[0][0], y0}, {xs[0][0], y1}}}, false, 0, vrch, Uhel, 1 | StenyBoky, texN, false);
  Kvadr(Kde, {{{xs[1][0], y0}, {xs[1][0], y1}, {xs[1][1], y1}, {xs[1][1], y0}}}, false, 0, vrch, Uhel, 1 | StenyBoky, texN, false);
}

void tLavicka::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  // The reads must stay in this order. The old angle turns the other way, and length and width are
  // stored as halves: 30 with a factor of 0.01 becomes 0.6.
  Uhel = -NactiStarySmallInt(s) * StupneNaRadMobiliare;
  Delka = 2 * NactiStarySmallInt(s) * ii.mul;
  Sirka = 2 * NactiStarySmallInt(s) * ii.mul;
  Operatko = NactiStaryBoolean(s);
  MaterialSedatko->SetBarva(NactiStaryByte(s), 0, 0);
  // Older streams hold no height, so Vyska keeps its default.
  if (ii.OpeningVer >= 130) Vyska = NactiStarySmallInt(s) * ii.mul;
}

tSrafovaniVPudoryseObj* tLavicka::DejSrafovani() { return Srafovani.get(); }

void tLavicka::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  for (const tBod& b : OtocenyObdelnik(X, Y, Delka, Sirka, Uhel)) Obalka.ZvetsiOBod(b.xx, b.yy);
}

// ---- waste bin ----

tKos::tKos(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {
  Material->SetBarva(7, 0, 0);
  Srafovani->NastavPlneSrafovani();
}

tKos::~tKos() = default;

template <class P>
void tKos::Pole(P& p) {
  p(Vyska, Sirka, Delka, Kulaty);
  p.OdJinak(3633, *Material, NactiMaterialBarvou);
  p.Od(6082, *Srafovani);
}

void tKos::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKos::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKos::Klonuj() const { return std::make_unique<tKos>(*this); }

void tKos::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  // Half the diameter or diagonal would be enough at any angle; 0.6 leaves a margin.
  const Double r = Kulaty ? 0.6 * Sirka : 0.6 * std::hypot(Sirka, Delka);
  if (MimoLimity(Kde, ax, ay, r)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 13, nullptr, 0);
  // Cleared here as well, because VysrafujPudorys may return without touching the brush and the
  // outline could then be filled.
  c.Brush.SetStyle(bsClear);
  const auto obdelnik = OtocenyObdelnik(ax, ay, Sirka, Delka, Uhel + au);
  if (Kulaty) {
    const Double polomer = Sirka / 2;
    // The circle is a polygon only for the hatching, with two corners per unit of on-screen
    // radius: 40 gives 80 corners. The limits keep small circles round and large ones affordable.
    const auto n = static_cast<Integer>(std::clamp(std::nearbyint(2 * std::fabs(Kde.TransMonXDouble(polomer))), 20.0, 5000.0));
    std::vector<tBod> kruh(static_cast<size_t>(n));
    for (Integer i = 0; i < n; ++i)
      kruh[size_t(i)] = {ax + polomer * std::cos(2 * std::numbers::pi * i / n), ay + polomer * std::sin(2 * std::numbers::pi * i / n)};
    VysrafujPudorys(Kde, *Srafovani, this, n, kruh.data());
    c.Ellipse(ax - polomer, ay + polomer, ax + polomer, ay - polomer);
  } else {
    VysrafujPudorys(Kde, *Srafovani, this, 4, obdelnik.data());
    KresliLomenou(c, obdelnik.data(), obdelnik.size());
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tKos::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

void tKos::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Sirka *= aKoeficient;
  Delka *= aKoeficient;
}

Word tKos::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 8;
    info->KKat = 13;
    info->Info1 = Kulaty ? Format(tr("Výška %f, průměr %f"), {Vyska, Sirka})
                         : Format(tr("Výška %f, šířka %f, délka %f"), {Vyska, Sirka, Delka});
  }
  return kpKos;
}

void tKos::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  tModel3D model(Kde);
  mglPriprav(*Material, Kde);
  // The cylinder starts at height 0 and needs the terrain height in the translation. The box has
  // it in its top height instead; using both would count it twice.
  if (Kulaty) {
    glTranslated(X, Tr.Vyska + NadTerenem, -Y);
    KresliValec(Kde, Sirka / 2, Sirka / 2, Vyska, true, Material->JeTextura(), 20, 1);
  } else {
    glTranslated(X, NadTerenem, -Y);
    Kvadr(Kde, {{{-Sirka / 2, -Delka / 2}, {-Sirka / 2, Delka / 2}, {Sirka / 2, Delka / 2}, {Sirka / 2, -Delka / 2}}}, false, 0,
          Tr.Vyska + Vyska, Uhel, StenyBoky, Material->JeTextura(), true);
  }
}

void tKos::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  // Older streams hold only the base part of a bin, so reading on would consume the next data.
  if (ii.OpeningVer < 155) return;
  Uhel = -NactiStarySmallInt(s) * StupneNaRadMobiliare;
  // Full sizes here, not halves as for the bench.
  Sirka = NactiStarySmallInt(s) * ii.mul;
  Delka = NactiStarySmallInt(s) * ii.mul;
  Vyska = NactiStarySmallInt(s) * ii.mul;
  Kulaty = NactiStaryBoolean(s);
  Material->SetBarva(NactiStaryByte(s), 0, 0);
}

tSrafovaniVPudoryseObj* tKos::DejSrafovani() { return Srafovani.get(); }

void tKos::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  // A round bin uses Sirka as its diameter and ignores Delka.
  if (Kulaty)
    Obalka.ZvetsiOKruh(X, Y, Sirka / 2);
  else
    for (const tBod& b : OtocenyObdelnik(X, Y, Sirka, Delka, Uhel)) Obalka.ZvetsiOBod(b.xx, b.yy);
}

// ---- lamp ----

template <class P>
void tLampa::Pole(P& p) {
  p(Typ, Vyska, Prumer, Spodek);
}

void tLampa::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tLampa::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tLampa::Klonuj() const { return std::make_unique<tLampa>(*this); }

void tLampa::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (MimoLimity(Kde, ax, ay, 0.6 * Prumer)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 14, nullptr, 0);
  const Double r = Prumer / 4, R = Prumer / 2;
  c.Ellipse(ax - r, ay + r, ax + r, ay - r);
  // Cleared between the circles, so that the outer one cannot paint over the inner one.
  c.Brush.SetStyle(bsClear);
  c.Ellipse(ax - R, ay + R, ax + R, ay - R);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tLampa::HowFar(Double ax, Double ay) { return CtverecVzdalenostiOdPolohy(*this, ax, ay); }

void tLampa::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Prumer *= aKoeficient;
}

Word tLampa::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 8;
    info->KKat = 14;
    info->Info1 = Format(tr("Výška %f, průměr %f"), {Vyska, Prumer});
  }
  return kpLampa;
}

// Stacks the lamp from the ground up; each entry starts with its bottom height and its length.
// Vyska 4 and Prumer 0.7 with a foot give a foot from 0 to 1, a pole from 1 to 4 and a head on
// top, so the whole lamp is taller than Vyska. The lower limits keep parts of a narrow lamp from
// becoming too thin.
std::vector<tKuzel3D> KuzeleLampy(const tLampa& l) {
  std::vector<tKuzel3D> k;
  Double patka = 0;
  // Lamps lower than 2 get no foot even when Spodek is set; their pole starts at the ground.
  if (l.Vyska >= 2 && l.Spodek) {
    const Double r = std::max(l.Prumer * 2 / 7, 0.08);
    patka = std::min(l.Vyska / 4, 1.0);
    k.push_back({0, patka, 0.6 * r, r, 4});
  }
  const Double rs = std::max(l.Prumer / 20, 0.01);
  k.push_back({patka, l.Vyska - patka, rs, rs, 7});
  const Double hlava = std::max(l.Prumer / 3, 0.1);
  if (l.Typ == 1)
    k.push_back({l.Vyska, hlava, -1, l.Prumer / 2, 15});
  else
    k.push_back({l.Vyska, hlava, l.Prumer / 2, l.Prumer / 2, 6});
  return k;
}

void tLampa::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || !VyskaNaTerenu(Kde, X, Y, Tr, 0.01)) return;
  tModel3D model(Kde);
  glTranslated(X, Tr.Vyska + NadTerenem, -Y);
  KresliKuzele3D(Kde, KuzeleLampy(*this), false);
}

void tLampa::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  const Byte typ = NactiStaryByte(s);
  // The old type counts from one: 1 becomes 0 and 2 becomes 1. Zero stays 0, as subtracting would
  // wrap the byte to 255.
  Typ = typ != 0 ? typ - 1 : 0;
  Vyska = NactiStarySmallInt(s) * ii.mul;
  Prumer = NactiStarySmallInt(s) * ii.mul;
  Spodek = NactiStaryBoolean(s);
}

void tLampa::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}
