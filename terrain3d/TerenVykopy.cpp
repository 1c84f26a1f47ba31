/*
 * Cuts the triangles of the evaluated terrain with those of the base terrain in plan and turns the
 * overlaps into wedges that carry both heights at each corner. Priprav decides whether the stored
 * wedges still hold; if not, SpoctiVykopy finds the pairs through a quadtree, splits pieces at the
 * zero difference and sums the volumes. KresliVykopy calls Priprav, builds the palette from the
 * range of differences found and then draws through tKresbaVykopu, areas first and lines over
 * them.
 */
#include "terrain3d/TerenVykopy.h"

#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "canvas/UniCanvas.h"
#include "core/OrezTrojuhelniku.h"
#include "core/Vzdalenosti.h"
#include "elements/Vykres.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/KresleniTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenQuadTree.h"
#include "terrain3d/TrojuhelnikTerenu.h"

#include <GL/gl.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A plane standing on edge gives no height; such triangles are left out.
constexpr Double kMinCcRoviny = 1e-10;

// Solves aa*x + bb*y + cc*z + dd = 0 for z. With aa = 2, cc = -1 and the rest zero, x = 3 gives 6.
// The caller has to rule out a cc near zero, as SpoctiVykopy does with kMinCcRoviny.
Double VyskaRoviny(const tRovinaD& r, Double x, Double y) { return -(r.aa * x + r.bb * y + r.dd) / r.cc; }

// New height minus base height, so fill is positive and cut negative: the pair 10 and 12.5 gives
// 2.5.
Double RozdilVysek(const tBod& v) { return v.yy - v.xx; }

// Takes the corners from BodyCache, which PripravRovniciRoviny fills together with Rovina. The
// outline and the plane heights used with it therefore describe the same state of the points.
std::array<tDoublePoint, 3> RohyVPudoryse(const tTrojuhelnikTerenu& t) {
  const auto& b = t.BodyCache;
  return {{{b[0].x, b[0].y}, {b[1].x, b[1].y}, {b[2].x, b[2].y}}};
}

std::vector<tTrojuhelnikTerenu*> TrojuhelnikyTerenu(const tTeren& t) {
  std::vector<tTrojuhelnikTerenu*> v;
  for (Integer i = 0; i < t.Prvky->GetCount(); ++i)
    if (auto* p = dynamic_cast<tTrojuhelnikTerenu*>(t.Prvky->GetItem(i))) v.push_back(p);
  return v;
}

// The fan triangle (point 0, i - 1, i) of a wedge, z the difference.
tTriBodyTrojuhelnikaD VejirovyTrojuhelnik(const tTerenVykopyKlin& k, size_t i) {
  tTriBodyTrojuhelnikaD t;
  const std::array<size_t, 3> vrcholy{0, i - 1, i};
  for (size_t j = 0; j < 3; ++j) {
    const size_t v = vrcholy[j];
    t[j] = {k.Body[v].xx, k.Body[v].yy, RozdilVysek(k.Vysky[v])};
  }
  return t;
}

}  // namespace

// The members are references, so the canvas and both terrains must outlive this object. Without a
// current tTeren on the canvas, the lines take their colours from Ter.
tKresbaVykopu::tKresbaVykopu(tPlatno& Kde, const tTeren& Ter)
    : fKde(Kde),
      fTer(Ter),
      fBarvy(dynamic_cast<const tTeren*>(Kde.AktTeren) ? *dynamic_cast<const tTeren*>(Kde.AktTeren) : Ter) {}

// Gives smoothing back even when an exception ends the drawing. After an explicit DokonciPlochy it
// does nothing, because the flag is already cleared. Lines gathered but not yet drawn are dropped.
tKresbaVykopu::~tKresbaVykopu() { DokonciPlochy(); }

// The difference is linear over the wedge: its largest fan triangle gives the gradient of
// the whole polygon, filled at once.
void tKresbaVykopu::Plocha(const tTerenVykopyKlin& k) {
  if (k.PocetBodu() < 3 || !fKde.UniCanvas) return;
  // The areas tile the plan: smoothed edges would show the seams between them.
  if (!fVyhlazovaniVypnuto) {
    // The returned value is what DokonciPlochy sets back, so it is taken for the first area only;
    // asking again with smoothing already off would overwrite it.
    fVyhlazovani = fKde.UniCanvas->VyhlazovaniVypnout();
    fVyhlazovaniVypnuto = true;
  }
  std::vector<tDoublePoint> rohy;
  rohy.reserve(k.Body.size());
  for (const tBod& b : k.Body) rohy.push_back({b.xx, b.yy});
  // The range starts inverted, so the first corner with a coordinate between 0 and 1 replaces both
  // ends. A wedge from 0.500 to 0.503 spans 0.765 of a colour step and is drawn flat at 0.5015.
  Double min = 1, max = 0;
  for (const tBod& v : k.Vysky) {
    const Double t = fTer.Vykop2Textura(RozdilVysek(v));
    min = std::min(min, t);
    max = std::max(max, t);
  }
  tTriBodyTrojuhelnikaD osa{};
  // Starting below zero means that even a triangle of zero area is taken, so osa gets filled. The
  // largest triangle is preferred because a sliver would magnify rounding errors in the direction
  // of the gradient.
  Double nejvetsi = -1;
  for (size_t i = 2; i < k.Body.size(); ++i) {
    const tTriBodyTrojuhelnikaD t = VejirovyTrojuhelnik(k, i);
    const Double obsah = ObsahTrojuhelniku(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
    if (obsah > nejvetsi) {
      nejvetsi = obsah;
      osa = t;
    }
  }
  // Within one of the 256 colour steps the wedge shows the one colour of its middle.
  for (tBodTrojuhelnikaD& b : osa) b.z = (max - min) * 255 < 1 ? (min + max) / 2 : fTer.Vykop2Textura(b.z);
  KresliPolygonPrechodem(fKde, osa, rohy, fTer.GradientVykopu, Nepruhlednost());
}

void tKresbaVykopu::DokonciPlochy() {
  // The flag is set only after Plocha has found a canvas, hence no test of the pointer here.
  if (fVyhlazovaniVypnuto) fKde.UniCanvas->VyhlazovaniNastavit(fVyhlazovani);
  fVyhlazovaniVypnuto = false;
}

void tKresbaVykopu::Cary(const tTerenVykopyKlin& k) {
  const Double krok = fTer.KrokCarVykopu;
  // Keeps a zero or negative step out of the division below, and a tiny one from producing an
  // enormous number of lines.
  if (krok < 0.01) return;
  for (size_t i = 2; i < k.Body.size(); ++i)
    VrstevniceTrojuhelniku(VejirovyTrojuhelnik(k, i), krok, [&](Double h, Double x1, Double y1, Double x2, Double y2) {
      // The key is the whole multiple of the step: level 0.75 at step 0.25 becomes 3. Levels
      // computed in different triangles may differ in their last digits, and rounding brings them
      // under one key where a key of type Double would scatter them.
      std::vector<tDoublePoint>& u = fUsecky[static_cast<Int64>(std::nearbyint(h / krok))];
      u.push_back({x1, y1});
      u.push_back({x2, y2});
    });
}

void tKresbaVykopu::DokonciCary() {
  if (!fKde.UniCanvas || fUsecky.empty()) return;
  // Coloured by the terrain being drawn, in its basic contour width.
  tUniCanvas& c = *fKde.UniCanvas;
  fKde.UseWide(fBarvy.TloustkaVrstevnicZakladni);
  c.XXPen.SetStyle(psSolid);
  std::vector<Cardinal> pocty;
  for (const auto& [h, u] : fUsecky) {
    // The level is rebuilt from its multiple, 3 at step 0.25 being 0.75, so the step must not
    // change between Cary and this call.
    c.XXPen.SetColor(fBarvy.Vykop2BarvaCary(static_cast<Double>(h) * fTer.KrokCarVykopu));
    // Cary stores two points per segment, and each segment is a polyline of its own: six points
    // give three counts of 2.
    pocty.assign(u.size() / 2, 2);
    c.PolyPolyLine(u.data(), pocty.data(), static_cast<Cardinal>(pocty.size()));
  }
  fKde.UseWide(0);
  fUsecky.clear();
}

Single tKresbaVykopu::Nepruhlednost() const { return fTer.Zobrazit2D.ZobrazitPrvkyVykresu ? 0.5f : 1.0f; }

void tTerenVykopyKlin::NastavBody(Integer aPocetBodu, const tBod* aBodyp, const tBod* aVyskyp) {
  // A negative count is taken as zero and empties the wedge. Otherwise both arrays must hold at
  // least this many points.
  const size_t n = static_cast<size_t>(std::max(aPocetBodu, 0));
  Body.assign(aBodyp, aBodyp + n);
  Vysky.assign(aVyskyp, aVyskyp + n);
}

void tTerenVykopyKlin::SmazBody() {
  Body.clear();
  Vysky.clear();
}

// Differences within 1e-8 of zero belong to neither side, so a wedge that merely touches the zero
// line, say with 0, 0 and 3, is left whole.
Boolean tTerenVykopyKlin::ProtnutNulovouCarou() const {
  Integer kladne = 0, zaporne = 0;
  for (const tBod& v : Vysky) {
    const Double d = RozdilVysek(v);
    if (d > 1e-8) ++kladne;
    else if (d < -1e-8) ++zaporne;
  }
  return kladne > 0 && zaporne > 0;
}

// Walks the edges from the previous point to the current one, sending positive points to A and the
// others to B, and each crossing to both. Differences 2, 2, -2 give A four points and B three.
// When nothing is split, this wedge stays as it was, whichever sign it has, and nullptr is
// returned.
std::unique_ptr<tTerenVykopyKlin> tTerenVykopyKlin::OddelJednuCast() {
  if (!ProtnutNulovouCarou() || PocetBodu() < 3) return nullptr;
  std::vector<tBod> bodyA, vyskyA, bodyB, vyskyB;
  const size_t n = Body.size();
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping at i = 0, where the
    // predecessor is the last point.
    const size_t p = (i + n - 1) % n;
    const Double dP = RozdilVysek(Vysky[p]), dQ = RozdilVysek(Vysky[i]);
    // An exact zero goes with the cut side. A crossing computed next to such a point coincides
    // with it, and VypustShodne removes the repeat.
    const Boolean kladnyP = dP > 0, kladnyQ = dQ > 0;
    tBod X, XV;
    if (kladnyP != kladnyQ) {
      // The share of the edge at which the difference reaches zero: from 3 to -1 it is 0.75. The
      // divisor cannot be zero, as exactly one of the two values is positive.
      const Double t = -dP / (dQ - dP);
      X = {Body[p].xx + t * (Body[i].xx - Body[p].xx), Body[p].yy + t * (Body[i].yy - Body[p].yy)};
      // Both heights are interpolated with the same t, which makes them equal at the crossing up
      // to rounding, so the two parts meet at zero difference.
      XV = {Vysky[p].xx + t * (Vysky[i].xx - Vysky[p].xx), Vysky[p].yy + t * (Vysky[i].yy - Vysky[p].yy)};
    }
    if (kladnyQ && !kladnyP) {
      bodyA.insert(bodyA.end(), {X, Body[i]});
      vyskyA.insert(vyskyA.end(), {XV, Vysky[i]});
      bodyB.push_back(X);
      vyskyB.push_back(XV);
    } else if (kladnyQ) {
      bodyA.push_back(Body[i]);
      vyskyA.push_back(Vysky[i]);
    } else if (kladnyP) {
      bodyA.push_back(X);
      vyskyA.push_back(XV);
      bodyB.insert(bodyB.end(), {X, Body[i]});
      vyskyB.insert(vyskyB.end(), {XV, Vysky[i]});
    } else {
      bodyB.push_back(Body[i]);
      vyskyB.push_back(Vysky[i]);
    }
  }
  Body = std::move(bodyA);
  Vysky = std::move(vyskyA);
  VypustShodne();
  if (bodyB.size() < 3) return nullptr;
  auto novy = std::make_unique<tTerenVykopyKlin>();
  novy->TrojVychozi = TrojVychozi;
  novy->TrojNovy = TrojNovy;
  novy->Body = std::move(bodyB);
  novy->Vysky = std::move(vyskyB);
  // This can leave fewer than three points; PridejKlin discards such a wedge.
  novy->VypustShodne();
  return novy;
}

void tTerenVykopyKlin::VypustShodne() {
  if (Body.size() < 2) return;
  // In place: the kept points move forward, their heights with them.
  size_t n = 0;
  // Starting from the last point lets the first be compared with it, so of a closing repeat the
  // last copy stays. If all points coincide, the wedge ends up empty.
  tBod posledni = Body.back();
  for (size_t i = 0; i < Body.size(); ++i) {
    if (std::abs(Body[i].xx - posledni.xx) <= 1e-6 && std::abs(Body[i].yy - posledni.yy) <= 1e-6) continue;
    posledni = Body[i];
    Body[n] = Body[i];
    Vysky[n] = Vysky[i];
    ++n;
  }
  Body.resize(n);
  Vysky.resize(n);
}

// Under a plane, the volume over a triangle is its area times the mean of the three corner
// heights: area 6 with heights 1, 2 and 3 gives 12. The fan from point 0 relies on the polygon
// being convex.
void tTerenVykopyKlin::DejObjemy(Double& Vychozi, Double& Novy, Double& Zmena) const {
  Vychozi = Novy = Zmena = 0;
  if (PocetBodu() < 3) return;
  for (size_t i = 2; i < Body.size(); ++i) {
    const Double S = ObsahTrojuhelniku(Body[0].xx, Body[0].yy, Body[i - 1].xx, Body[i - 1].yy, Body[i].xx, Body[i].yy);
    Vychozi += S * (Vysky[0].xx + Vysky[i - 1].xx + Vysky[i].xx) / 3;
    Novy += S * (Vysky[0].yy + Vysky[i - 1].yy + Vysky[i].yy) / 3;
  }
  Zmena = Novy - Vychozi;
}

// Uses a helper of its own, so smoothing and lines are settled within the call, whereas
// KresliVykopy shares one helper among all wedges. A Faze other than 0 or 1 draws nothing.
void tTerenVykopyKlin::ZOBRAZ(tPlatno& Kde, const tTeren& Ter, Integer Faze) const {
  tKresbaVykopu kresba(Kde, Ter);
  if (Faze == 0) {
    kresba.Plocha(*this);
    kresba.DokonciPlochy();
  } else if (Faze == 1) {
    kresba.Cary(*this);
    kresba.DokonciCary();
  }
}

void tTerenVykopyKlin::ZOBRAZ_GL(tPlatno& Kde) const {
  const auto* teren = dynamic_cast<const tTeren*>(Kde.AktTeren);
  if (!teren || PocetBodu() < 3) return;
  std::vector<std::array<Single, 3>> v;
  v.reserve(Body.size());
  // Height becomes the y axis and plan y becomes minus z: the point 3, 4 at new height 10 goes to
  // 3, 9.98, -4. Lowering by 0.02 keeps the wedge from coinciding with the new surface.
  for (size_t i = 0; i < Body.size(); ++i)
    v.push_back({static_cast<Single>(Body[i].xx), static_cast<Single>(Vysky[i].yy - 0.02),
                 static_cast<Single>(-Body[i].yy)});
  const std::array<Single, 3> a{v[1][0] - v[0][0], v[1][1] - v[0][1], v[1][2] - v[0][2]},
      b{v[2][0] - v[0][0], v[2][1] - v[0][1], v[2][2] - v[0][2]};
  std::array<Single, 3> n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  // The first three points give one normal for the whole fan. If they lie on a line the length is
  // zero, and the division is skipped so that no NaN reaches OpenGL.
  const Single delka = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (delka > 0)
    for (Single& s : n) s /= delka;
  glNormal3f(n[0], n[1], n[2]);
  glColor3ub(255, 255, 255);
  glEnable(GL_TEXTURE_1D);
  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
  glEnable(GL_CULL_FACE);
  glBegin(GL_TRIANGLE_FAN);
  for (size_t i = 0; i < v.size(); ++i) {
    glTexCoord1f(teren->Vykop2Textura(RozdilVysek(Vysky[i])));
    glVertex3f(v[i][0], v[i][1], v[i][2]);
  }
  glEnd();
  glPopAttrib();
  // Texturing was enabled before glPushAttrib, so glPopAttrib brings it back enabled and it has to
  // be switched off separately.
  glDisable(GL_TEXTURE_1D);
}

tTerenVykopy::~tTerenVykopy() = default;

// The stored result is judged only by the operation number and the base index, so a change that
// moves neither goes unnoticed. Both are recorded after SpoctiVykopy returns. A missing base
// terrain is remembered as well: Chyba stays true until one of the two changes.
void tTerenVykopy::Priprav(tProjekt& aProjekt) {
  fProjekt = &aProjekt;
  if (aProjekt.CisloPosledniOperace != Op || aProjekt.Vykres->VychoziTerenIndex != VychoziTeren) fPripraveno = false;
  if (fPripraveno) return;
  SpoctiVykopy();
  Op = aProjekt.CisloPosledniOperace;
  VychoziTeren = aProjekt.Vykres->VychoziTerenIndex;
}

// Takes ownership and accepts null, which OddelJednuCast returns when there is no second part. The
// cleaning here also covers wedges that were never split.
void tTerenVykopy::PridejKlin(std::unique_ptr<tTerenVykopyKlin> aKlin) {
  if (!aKlin) return;
  aKlin->VypustShodne();
  if (!aKlin->Degenerovany()) fKliny.push_back(std::move(aKlin));
}

void tTerenVykopy::SpoctiVykopy() {
  // Assumed failed until the last line, so each early return leaves Chyba set without further
  // care.
  fChyba = true;
  fPripraveno = true;
  // Starting at -0.01 and 0.01 keeps the range from being empty and zero inside it, even when the
  // two terrains are identical.
  fZmenaMin = -0.01;
  fZmenaMax = 0.01;
  fVysledky_Odkop = fVysledky_Nasyp = fVysledky_Bilance = 0;
  SmazKliny();
  const Integer index = fProjekt->Vykres->VychoziTerenIndex;
  if (!fProjekt->Teren || index < 0 || index >= fProjekt->Teren->GetCount()) return;
  auto* vychozi = dynamic_cast<tTeren*>(fProjekt->Teren->GetItem(index));
  if (!vychozi) return;
  try {
    // Obalka, Rovina and BodyCache are read below as they stand and not computed here, so both
    // terrains go through this call first.
    fTeren->SeradTrojuhelniky();
    vychozi->SeradTrojuhelniky();
    tTerenQuadTree strom;
    const tObalka& o = fTeren->CelkovaObalkaTrojuhelniku;
    strom.Init(o.x1, o.y1, o.x2, o.y2);
    for (tTrojuhelnikTerenu* U : TrojuhelnikyTerenu(*fTeren))
      if (std::abs(U->Rovina.cc) > kMinCcRoviny) strom.PridejTrojuhelnik(U);
    std::vector<tTrojuhelnikTerenu*> kandidati;
    tArrayOfDoublePoint prunik;
    std::vector<tBod> body, vysky;
    for (tTrojuhelnikTerenu* T : TrojuhelnikyTerenu(*vychozi)) {
      if (std::abs(T->Rovina.cc) <= kMinCcRoviny) continue;
      const auto rohyT = RohyVPudoryse(*T);
      kandidati.clear();
      // The tree holds the evaluated terrain and the loop runs over the base. Each candidate comes
      // once, so a pair of triangles adds its volume only once.
      strom.DejKolidujiciTrojuhelniky(T, kandidati);
      for (tTrojuhelnikTerenu* U : kandidati) {
        const auto rohyU = RohyVPudoryse(*U);
        PrunikTrojuhelniku(rohyU, rohyT, prunik);
        // Triangles that are apart or share just a corner or an edge have no common area.
        if (prunik.size() < 3) continue;
        body.clear();
        vysky.clear();
        for (const tDoublePoint& p : prunik) {
          // The point lies inside both triangles in plan, so each plane gives the true height of
          // its surface there.
          const tBod v{VyskaRoviny(T->Rovina, p.x, p.y), VyskaRoviny(U->Rovina, p.x, p.y)};
          const Double d = RozdilVysek(v);
          if (d < fZmenaMin)
            fZmenaMin = d;
          else if (d > fZmenaMax)
            fZmenaMax = d;
          body.push_back({p.x, p.y});
          vysky.push_back(v);
        }
        auto klin = std::make_unique<tTerenVykopyKlin>();
        klin->TrojVychozi = T;
        klin->TrojNovy = U;
        klin->NastavBody(static_cast<Integer>(body.size()), body.data(), vysky.data());
        auto druhy = klin->OddelJednuCast();
        PridejKlin(std::move(klin));
        PridejKlin(std::move(druhy));
      }
    }
  } catch (...) {
    // Nothing half-made is kept, and the next Priprav computes again.
    SmazKliny();
    fPripraveno = false;
    throw;
  }
  for (const auto& k : fKliny) {
    Double vychoziObjem, novyObjem, zmena;
    k->DejObjemy(vychoziObjem, novyObjem, zmena);
    // Both totals are kept positive: changes of 5 and -2 give a fill of 5, a cut of 2 and a
    // balance of 3. A wedge counts wholly on one side, which the split at the zero line makes
    // possible.
    if (std::abs(zmena) <= 1e-12) continue;
    if (zmena > 0)
      fVysledky_Nasyp += zmena;
    else
      fVysledky_Odkop -= zmena;
  }
  fVysledky_Bilance = fVysledky_Nasyp - fVysledky_Odkop;
  fChyba = false;
}

void tTeren::KresliVykopy(tProjekt& aProjekt, tPlatno& Kde, const uint64_t* aZnacka, Boolean& Prerusil) {
  if (!Zobrazit2D.ZobrazitVykopy || !Kde.UniCanvas) return;
  Vykopy->Priprav(aProjekt);
  if (Vykopy->Chyba()) return;
  VykopNastavMinMaxZ(Vykopy->ZmenaMin(), Vykopy->ZmenaMax());
  PripravPaletuTerenu(BarvyListy, nullptr, TexturaTerenu, nullptr, &GradientVykopu);
  PripravPaletuVykopu();
  // The canvas has one gradient brush: the heights' one comes back for the next redraw.
  Kde.PripravKresleniGradientu(GradientVykopu);
  // Declared before kresba and so destroyed after it: the heights' gradient returns only when the
  // drawing is finished, also after an exception.
  struct tObnovGradient {
    tPlatno& Kde;
    const tGradient& Vysky;
    ~tObnovGradient() { Kde.PripravKresleniGradientu(Vysky); }
  } obnov{Kde, GradientVysek};
  // Areas of one colour and the lines of each level go in one call each; what was
  // gathered is drawn also when input stops the drawing.
  tKresbaVykopu kresba(Kde, *this);
  for (Integer faze = 0; faze < 2 && !Prerusil; ++faze) {
    for (Integer i = 0; i < Vykopy->Count(); ++i) {
      if (faze == 0)
        kresba.Plocha(Vykopy->Items(i));
      else
        kresba.Cary(Vykopy->Items(i));
      // The break leaves only the inner loop, so the Dokonci call below still runs; the outer
      // condition then prevents the next phase. A null aZnacka turns the check off.
      if (aZnacka && ZjistiPreruseniKresleni(*aZnacka, Prerusil)) break;
    }
    if (faze == 0)
      kresba.DokonciPlochy();
    else
      kresba.DokonciCary();
  }
}
