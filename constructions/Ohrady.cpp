/*
 * Draws three kinds of fence along the element's first line in plan, stores them and imports them
 * from older file formats. BodyPrvniCary flattens that line into points, from which the palisade
 * sets out stakes, the plain fence fields and posts, and the wall its end caps and height pieces.
 * A new element starts with a short default line. The palisade also stores a stake count that must
 * follow the line's length, so it is recomputed on changes and after import. Field order in the
 * Pole and import methods is the file order.
 */
#include "constructions/Ohrady.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Deleni.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "core/OmezenePocty.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "project/Projekt.h"
#include "resources/Material.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The palisade and the low wall share this line type for their default line; the plain fence uses
// the one below.
constexpr Integer TypCaryOhrady = 0xF003;
constexpr Integer TypCaryPlotu = 0xF001;

// Consumes a value from the stream, so calls must follow the file's order. A stored 20000 with mul
// 1 gives 2.
Double Skalovane(TStream& s, const tImportInfo& ii) { return NactiStarySmallInt(s) * ii.mul / 10000; }

// Clears existing lines first, so it serves both new elements and resets. The result is 3 units
// long and centred on the element's origin.
void VychoziCara(tLomenice& p, Integer aTyp) {
  p.OdstranCary();
  const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
  p.VytvorCaru(2, v, aTyp);
}

// Tests the circle's bounding square, so a circle just beyond a corner may still be drawn.
Boolean KruhMimo(const tPlatno& Kde, Double x, Double y, Double r) {
  return Kde.ObdelnikMinMaxJeMimoLimity(x - r, y - r, x + r, y + r);
}

void Kruh(tUniCanvas& c, Double x, Double y, Double r) { c.Ellipse(x - r, y + r, x + r, y - r); }

// A selected fence shows its axis and the vertex handles.
void KresliOsu(tLomenice& p, tPlatno& Kde, Double ax, Double ay, Double au) {
  const tLomenaCara& c = p.DejLomenouCaru(0);
  ProjdiCaru(&Kde, nullptr, 0, ax, ay, p.Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true, KresliUsek);
  // The qualified call bypasses virtual dispatch. A virtual one would return to the fence's own
  // Zobraz, which calls this function while selected, and recurse without end.
  p.tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double DelkaCary(const std::vector<tBod>& b) {
  Double d = 0;
  for (size_t i = 1; i < b.size(); ++i) d += std::hypot(b[i].xx - b[i - 1].xx, b[i].yy - b[i - 1].yy);
  return d;
}

}  // namespace

// Returns an empty list when the element has no line, so callers check before using the first or
// last point. Kde may be null, as in Kusy.
std::vector<tBod> BodyPrvniCary(const tLomenice& p, tPlatno* Kde, Double ax, Double ay, Double au) {
  tArrayOfBod body;
  if (p.DejPocetCar() < 1) return body;
  const tLomenaCara& c = p.DejLomenouCaru(0);
  // Walked as an open line.
  ProjdiCaru(Kde, &body, 0, ax, ay, p.Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary & ~tcUzavrena, 0, false, true,
             PridejUsekDoBodu);
  return body;
}

// ---- palisade ----

tPalisada::tPalisada(iDokumentPrvku* pr) : tLomenice(pr) {
  Material->SetBarva(6, 0, 0);
  // A virtual call in a constructor resolves to this class's own version, so the palisade line
  // type is used.
  VratitVychoziTvar();
}

tPalisada::~tPalisada() = default;

void tPalisada::VratitVychoziTvar() { VychoziCara(*this, TypCaryOhrady); }

// Shared by Put and Get, so the order is the file format. The numbers are file versions: files
// before 3635 load the material through NactiMaterialBarvou, and VyskyNadTerenem belongs to files
// from 3663 on.
template <class P>
void tPalisada::Pole(P& p) {
  p(Vyska1, Vyska2, Prumer);
  p.OdJinak(3635, *Material, NactiMaterialBarvou);
  p(Pocet);
  p.Od(3663, VyskyNadTerenem);
}

void tPalisada::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tPalisada::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPalisada::Klonuj() const { return std::make_unique<tPalisada>(*this); }

Double tPalisada::VyskaKulu(Integer k) const { return Vyska1 + (Vyska2 - Vyska1) * k / std::max(Pocet - 1, 1); }

// Positions come from the line and the diameter, not from Pocet. The fallback of 0.1 keeps the
// step positive; Zobraz uses the same one for the circles.
std::vector<tBod> tPalisada::Kuly(tPlatno* Kde, Double ax, Double ay, Double au) const {
  return DeliciBodyTetivami(BodyPrvniCary(*this, Kde, ax, ay, au), Prumer > 0 ? Prumer : 0.1);
}

void tPalisada::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (DejPocetCar() < 1) return;
  UniBarvaBgra(Kde, 43, nullptr, 0);
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  // While selected, the axis and handles replace the stakes.
  if (Sel) return KresliOsu(*this, Kde, ax, ay, au);
  const Double r = (Prumer > 0 ? Prumer : 0.1) / 2;
  for (const tBod& b : Kuly(&Kde, ax, ay, au))
    if (!KruhMimo(Kde, b.xx, b.yy, r)) Kruh(c, b.xx, b.yy, r);
}

Word tPalisada::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 7;
    info->KKat = 43;
    info->Info1 = Format(tr("Délka %f, počet kůlů: %d"),
                         {const_cast<tPalisada*>(this)->SpocitejDelku(false), Pocet});
  }
  return kpPalisada;
}

// Keeps Pocet in step with the line. The base class goes first, and the count is left alone during
// deletion, at the start of a change and while ObnovujeSe holds.
void tPalisada::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  if (TypZmeny == chMazani || TypZmeny == chZacinaMenit || ObnovujeSe()) return;
  const Double podil = SpocitejDelku(false) / Prumer;
  // One more stake than whole gaps: length 3.25 with diameter 0.5 gives 6 gaps and 7 stakes. A
  // zero diameter makes the ratio infinite or undefined, and the count becomes 1.
  Pocet = std::isfinite(podil) ? OmezenyPocet(std::trunc(podil)) + 1 : 1;
}

void tPalisada::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  Prumer = ii.sx * ii.mul / 10000;
  Material->SetBarva(NactiStaryByte(s), 0, 0);
  // Files up to 150 hold neither count nor heights here, so both ends take the one imported height
  // and the count is provisional.
  if (ii.OpeningVer <= 150) {
    Vyska1 = Vyska2 = ii.sy * ii.mul / 10000;
    Pocet = 1;
  } else {
    Pocet = NactiStarySmallInt(s);
    Vyska1 = Skalovane(s, ii);
    Vyska2 = Skalovane(s, ii);
  }
}

// Replaces whatever count the import set, using the formula from Changed; the two must stay alike.
void tPalisada::ImportZeStareVerze_Loading() {
  const Double podil = SpocitejDelku(false) / Prumer;
  Pocet = std::isfinite(podil) ? OmezenyPocet(std::trunc(podil)) + 1 : 1;
}

// ---- plain fence ----

tPlot::tPlot(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tPlot::VratitVychoziTvar() { VychoziCara(*this, TypCaryPlotu); }

// Post settings are part of files from version 4011 on; the order here is the file order.
template <class P>
void tPlot::Pole(P& p) {
  p(Vyska, SirkaPole, Barva, MaterialPole);
  p.Od(4011, PrumerSloupku, PoleOdSloupku, PrevyseniSloupku, BarvaSloupku);
}

void tPlot::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tPlot::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPlot::Klonuj() const { return std::make_unique<tPlot>(*this); }

void tPlot::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (DejPocetCar() < 1) return;
  UniBarvaBgra(Kde, 33, nullptr, 0);
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  if (Sel) return KresliOsu(*this, Kde, ax, ay, au);
  const std::vector<tBod> cara = BodyPrvniCary(*this, &Kde, ax, ay, au);
  const Double r = PrumerSloupku / 2;
  const auto sloupek = [&](const tBod& b) {
    if (r > 0 && !KruhMimo(Kde, b.xx, b.yy, r)) Kruh(c, b.xx, b.yy, r);
  };
  // Each field draws the post at its start and its base line; the line's last post is added after
  // the loop.
  for (const tPoleRuseku& p : RozdelUseky(cara, SirkaPole)) {
    sloupek(p.S);
    c.Line(p.S.xx, p.S.yy, p.E.xx, p.E.yy);
    const Double lambda = std::hypot(p.E.xx - p.S.xx, p.E.yy - p.S.yy);
    // A zero length would be divided by below. Panel types 2 and 3 show the plain line without
    // marks.
    if (lambda <= 0 || MaterialPole >= 2) continue;
    // Roughly one gap per unit of length, but at least two, so even a short field gets a mark in
    // its middle. A field 2.5 long rounds to 2 and is marked at 1.25.
    const Integer m = std::max<Integer>(OmezenyPocet(std::nearbyint(lambda)), 2);
    // u is a step of 0.1 along the field and v is the same step turned by 90°, so the marks keep
    // their size whatever the field's length.
    const Double ux = 0.1 * (p.E.xx - p.S.xx) / lambda, uy = 0.1 * (p.E.yy - p.S.yy) / lambda, vx = -uy, vy = ux;
    for (Integer j = 1; j < m; ++j) {
      const Double x = p.S.xx + (p.E.xx - p.S.xx) * j / m, y = p.S.yy + (p.E.yy - p.S.yy) * j / m;
      if (MaterialPole == 0) {
        c.Line(x, y, x + vx, y + vy);
      } else {
        // Two strokes meeting on the line form a V, which sets type 1 apart from the single tick
        // of type 0.
        c.Line(x + ux + vx, y + uy + vy, x, y);
        c.Line(x, y, x - ux + vx, y - uy + vy);
      }
    }
  }
  // The guard matters because back() on an empty list is undefined.
  if (!cara.empty()) sloupek(cara.back());
}

Word tPlot::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 7;
    info->KKat = 33;
    info->Info1 = Format(tr("Výška %f, šířka pole %f"), {Vyska, SirkaPole});
    info->Info2 = Format(tr("délka %.2f m"), {const_cast<tPlot*>(this)->SpocitejDelku(false)});
  }
  return kpPlot;
}

void tPlot::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  const Byte m = NactiStaryByte(s);
  // The old value counts from 1, with 0 also accepted: 0 and 1 both become 0, and 3 becomes 2.
  MaterialPole = m != 0 ? m - 1 : 0;
  // Bytes without a counterpart must still be consumed, or the following reads would start at the
  // wrong place.
  PreskocStareBajty(s, 3);
  SirkaPole = Skalovane(s, ii);
  PreskocStareBajty(s, 5);
  Barva = NactiStaryByte(s);
  if (ii.OpeningVer >= 130) PreskocStareBajty(s, 2);
}

// ---- low wall ----

tZidka::tZidka(iDokumentPrvku* pr) : tLomenice(pr) {
  Base = 1.0;
  // Inside a project the wall takes the project's wall materials; otherwise both materials get the
  // same fixed value.
  if (tProjekt* p = ProjektPrvku(pr)) {
    MaterialZidky->Assign(p->Zidka_MaterialZidky.get());
    MaterialVrsku->Assign(p->Zidka_MaterialVrsku.get());
  } else {
    MaterialZidky->SetTextInt(15);
    MaterialVrsku->SetTextInt(15);
  }
  VratitVychoziTvar();
}

tZidka::~tZidka() = default;

void tZidka::VratitVychoziTvar() { VychoziCara(*this, TypCaryOhrady); }

template <class P>
void tZidka::Pole(P& p) {
  p(VyskaNaZacatku);
  p.Od(4851, VyskaNaKonci, BaseNaKonci);
  p(Sirka, SklonL, SklonP, *MaterialZidky, *MaterialVrsku);
  p.Od(4697, *Srafovani);
  // Older files knew one height and one top.
  if (p.Cte() && p.Verze() < 4851) {
    VyskaNaKonci = VyskaNaZacatku;
    BaseNaKonci = Base;
  }
}

void tZidka::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tZidka::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tZidka::Klonuj() const { return std::make_unique<tZidka>(*this); }

tSrafovaniVPudoryseObj* tZidka::DejSrafovani() { return Srafovani.get(); }

// Hatches the wall's whole plan strip, building its outline from the two side lines at half the
// width either way.
void tZidka::VykresliSrafy(tPlatno& Kde, Integer CaraMin, Integer CaraMax, const tSrafovaniVPudoryseObj& sr) {
  if (sr.Typ == 0 || DejPocetCar() < 1) return;
  const tLomenaCara& c = DejLomenouCaru(0);
  tArrayOfBod body;
  const Integer typ = c.tCary & ~tcUzavrena;
  ProjdiCaru(&Kde, &body, 0, X, Y, Uhel, c.PocetVrcholu(), c.Vrcholy.data(), typ, Sirka / 2, false, true, PridejUsekDoBodu);
  // The second side is walked backwards, so the two sides join into one ring instead of crossing.
  ProjdiCaru(&Kde, &body, 0, X, Y, Uhel, c.PocetVrcholu(), c.Vrcholy.data(), typ, -Sirka / 2, true, true, PridejUsekDoBodu);
  sr.VysrafujZadanouOblast(Kde, static_cast<Integer>(body.size()), body.data(), this, 0);
}

void tZidka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (DejPocetCar() < 1) return;
  UniBarvaBgra(Kde, 46, nullptr, 0);
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.Brush.SetStyle(bsClear);
  if (Srafovani->Typ != 0 && Kde.PovoleneSrafovani >= 0) {
    // VykresliSrafy works at the element's own place; VysrafujPudorys only gates and dims.
    const Single kryti = uc.Opacity();
    if (!Sel || Konfigurace().SrafyVybranychPrvkuZobrazit()) {
      if (Sel) uc.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
      VykresliSrafy(Kde, 0, 0, *Srafovani);
      uc.SetOpacity(kryti);
      // Hatching may leave a different brush, so the clear style is set again for the outline.
      uc.Brush.SetStyle(bsClear);
    }
  }
  const tLomenaCara& c = DejLomenouCaru(0);
  const Integer typ = c.tCary & ~tcUzavrena;
  for (const Double o : {Sirka / 2, -Sirka / 2})
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), typ, o, false, true, KresliUsek);
  const std::vector<tBod> b = BodyPrvniCary(*this, &Kde, ax, ay, au);
  if (b.size() >= 2) {
    // Closes an open end with a stroke across the wall at V, perpendicular to the direction of W.
    // For V (0, 0), W (0, 2) and width 0.2 it runs from (-0.1, 0) to (0.1, 0). Coinciding points
    // have no direction and are skipped.
    const auto konec = [&](const tBod& V, const tBod& W) {
      const Double d = std::hypot(W.xx - V.xx, W.yy - V.yy);
      if (d <= 0) return;
      const Double nx = -(W.yy - V.yy) / d * Sirka / 2, ny = (W.xx - V.xx) / d * Sirka / 2;
      uc.Line(V.xx + nx, V.yy + ny, V.xx - nx, V.yy - ny);
    };
    konec(b[0], b[1]);
    konec(b[b.size() - 1], b[b.size() - 2]);
  }
  // Adds the selection on top of the full wall, unlike the other two fences. The qualified call
  // also avoids re-entering this method.
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tZidka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 7;
    info->KKat = 46;
    info->Info1 = VyskaNaZacatku != VyskaNaKonci
                      ? Format(tr("Výška %f - %f, šířka %f, sklon L=%f, P=%f"),
                               {VyskaNaZacatku, VyskaNaKonci, Sirka, SklonL, SklonP})
                      : Format(tr("Výška %f, šířka %f, sklon L=%f, P=%f"), {VyskaNaZacatku, Sirka, SklonL, SklonP});
    info->Info2 = Format(tr("délka %.2f m"), {const_cast<tZidka*>(this)->SpocitejDelku(false)});
  }
  return kpZidka;
}

// Points are relative to the element's position but already turned by Uhel, so a caller has to
// shift them and not rotate them again. Fewer than two points give an empty result.
std::vector<tZidka::tKusZidky> tZidka::Kusy(Boolean sTerenem) const {
  std::vector<tKusZidky> o;
  const std::vector<tBod> b = BodyPrvniCary(*this, nullptr, 0, 0, 0);
  const Double h0 = sTerenem ? Base : VyskaNaZacatku, h1 = sTerenem ? BaseNaKonci : VyskaNaKonci;
  const Double L = DelkaCary(b);
  Double a = 0;
  for (size_t i = 1; i < b.size(); ++i) {
    const Double lambda = std::hypot(b[i].xx - b[i - 1].xx, b[i].yy - b[i - 1].yy);
    const auto vyska = [&](Double d) { return h1 == h0 || L <= 0 ? h0 : h0 + (h1 - h0) * std::clamp(d / L, 0.0, 1.0); };
    o.push_back({b[i - 1], b[i], vyska(a), vyska(a + lambda)});
    // The running distance makes the next piece start at the height where this one ended, leaving
    // no step at the joints.
    a += lambda;
  }
  return o;
}

void tZidka::Odsazeni(Double& dL, Double& dR) const {
  dL = VyskaNaZacatku / std::tan(SklonL * std::numbers::pi / 180);
  dR = VyskaNaZacatku / std::tan(SklonP * std::numbers::pi / 180);
  if (dL + dR > Sirka && dL + dR > 0) {
    const Double k = 0.99 * Sirka / (dL + dR);
    dL *= k;
    dR *= k;
  }
}

void tZidka::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  VyskaNaZacatku = VyskaNaKonci = ii.sy * ii.mul / 10000;
  Sirka = ii.sx * ii.mul / 10000;
  // The top's material comes before the wall's in the old format; swapping these reads would swap
  // the materials.
  MaterialVrsku->SetTextInt(NactiStaryByte(s));
  MaterialZidky->SetTextInt(NactiStaryByte(s));
  // Old files hold one slope, used for both faces.
  SklonL = SklonP = NactiStarySmallInt(s);
  PreskocStareBajty(s, 8);
  // From version 130 one stored top height serves both ends; for older files both tops keep the
  // values they had.
  if (ii.OpeningVer >= 130) Base = BaseNaKonci = Skalovane(s, ii);
}
