/*
 * Draws a plant arch in plan and in 3D from a few stored dimensions, and also saves, loads, clones
 * and scales it. Oblouk turns the width and top height into an arc, Pricky spreads the rungs along
 * the path up, over and down, and Rohy gives the turned footprint corners; these three compute
 * their results afresh on every call. Both drawing methods interpolate between the corners, so
 * they depend on the corner order. In 3D the tubes are built around the origin and the GL matrix
 * moves them to their place on the terrain.
 */
#include "constructions/ObloukProRostliny.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/ValceZobecnene.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Not clamped: t = 0 gives A, t = 1 gives B. From (0, 0) to (4, 2), t = 0.25 gives (1, 0.5).
tBod Interpoluj(const tBod& A, const tBod& B, Double t) { return {A.xx + (B.xx - A.xx) * t, A.yy + (B.yy - A.yy) * t}; }

}  // namespace

tObloukProRostliny::tObloukProRostliny(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {
  for (tMaterial* m : {MaterialKrajnichTrubek.get(), MaterialVnitrnichTrubek.get(), MaterialPricek.get()}) m->SetBarva(15, 0, 0);
}

// Defined here, where tMaterial is a complete type; the header just forward-declares it.
tObloukProRostliny::~tObloukProRostliny() = default;

// One field list serves both Put and Get, so its order is the order in the file. Moving or
// inserting a field changes how existing files are read.
template <class P>
void tObloukProRostliny::Pole(P& p) {
  p(Sirka, Hloubka, VyskaStran, VyskaOblouku, PrumerKrajnichTrubek, PrumerVnitrnichTrubek, PrumerVodorovnychPricek,
    PocetVnitrnichTrubek, VyskaSpodniPricky, VzdalenostPricek, *MaterialKrajnichTrubek, *MaterialVnitrnichTrubek,
    *MaterialPricek);
}

void tObloukProRostliny::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tObloukProRostliny::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tObloukProRostliny::Klonuj() const { return std::make_unique<tObloukProRostliny>(*this); }

// Corners run from front left to back left, back right and front right. So 0→3 and 1→2 span the
// width, while 0→1 and 3→2 span the depth; the drawing code pairs them that way.
std::array<tBod, 4> tObloukProRostliny::Rohy(Double cx, Double cy, Double aUhel) const {
  std::array<tBod, 4> r = {tBod{-Sirka / 2, -Hloubka / 2}, tBod{-Sirka / 2, Hloubka / 2}, tBod{Sirka / 2, Hloubka / 2},
                           tBod{Sirka / 2, -Hloubka / 2}};
  for (tBod& b : r) {
    // Turned while still centred on the origin; shifting first would swing the footprint around
    // (0, 0).
    OtocBod(b.xx, b.yy, aUhel);
    b.xx += cx;
    b.yy += cy;
  }
  return r;
}

// Derives the arc from its chord (the width) and its height. With width 1.2, posts 1.8 and top
// 0.6, the radius is 0.6, the angle π, the length about 1.885, the centre at height 1.8, and there
// are 24 segments.
tObloukArchy tObloukProRostliny::Oblouk() const {
  tObloukArchy o;
  o.r = std::clamp(VyskaOblouku, -std::fabs(Sirka) / 2, std::fabs(Sirka) / 2);
  // A nearly flat top would need a huge radius, so it becomes a straight bar. R and Phi stay 0
  // then, and callers must test Rovny before dividing by R.
  if (std::fabs(o.r) < 0.001) {
    o.A = Sirka;
    return o;
  }
  o.Rovny = false;
  o.Segmentu = static_cast<Integer>(std::clamp(std::nearbyint(Sirka * 20), 10.0, 100.0));
  o.R = PolomerObloukuZTetivy(std::fabs(Sirka), std::fabs(o.r));
  o.Phi = UhelObloukuZTetivy(std::fabs(Sirka), std::fabs(o.r), o.R);
  // An undefined angle falls back to a half circle, the largest arc the clamp above allows.
  if (std::isnan(o.Phi)) o.Phi = std::numbers::pi;
  o.Theta0 = -o.Phi / 2;
  o.A = o.R * o.Phi;
  o.Sigma = o.r > 0 ? 1 : -1;
  // Puts the arc's ends exactly at post height. An arc has its centre R below its crown, a sag has
  // it R above its lowest point.
  o.c = o.r > 0 ? VyskaStran + o.r - o.R : VyskaStran + o.r + o.R;
  return o;
}

// Rounds the number of gaps, then stretches the spacing to fit. With the default sizes the path is
// 2 · 1.6 + 1.885 = 5.085; divided by 0.4 that rounds to 13 gaps, so 14 rungs about 0.391 apart.
tPrickyArchy tObloukProRostliny::Pricky() const {
  tPrickyArchy p;
  if (VzdalenostPricek < 0.001) return p;
  Double P = VyskaStran - VyskaSpodniPricky;
  // Without a positive width there is a single post, and the path runs up it once.
  if (Sirka > 0) P = 2 * P + Oblouk().A;
  const Double n = std::nearbyint(P / VzdalenostPricek);
  p.Pocet = static_cast<Integer>(n) + 1;
  // With fewer than two rungs n may be 0, so the wanted spacing is kept instead of dividing by it.
  p.Rozestup = p.Pocet < 2 ? VzdalenostPricek : P / n;
  return p;
}

void tObloukProRostliny::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 82, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const auto K = Rohy(ax, ay, Uhel + au);
  const auto cara = [&](const tBod& A, const tBod& B) { c.Line(A.xx, A.yy, B.xx, B.yy); };
  for (size_t i = 0; i < 4; ++i) cara(K[i], K[(i + 1) % 4]);
  if (Hloubka > 0 && Sirka > 0 && PocetVnitrnichTrubek > 0 && PrumerVnitrnichTrubek > 0)
    for (Integer j = 1; j <= PocetVnitrnichTrubek; ++j) {
      // Splits the depth into equal gaps: one inner frame lands at 1/2, two at 1/3 and 2/3.
      const Double m = Double(j) / (PocetVnitrnichTrubek + 1);
      cara(Interpoluj(K[0], K[1], m), Interpoluj(K[3], K[2], m));
    }
  if (Sirka <= 0 || VzdalenostPricek < 0.001 || PrumerVodorovnychPricek <= 0) return;
  const tObloukArchy o = Oblouk();
  if (o.Rovny) {
    const Double a = std::nearbyint(Sirka / VzdalenostPricek);
    for (Integer b = 1; b < a; ++b) cara(Interpoluj(K[0], K[3], b / a), Interpoluj(K[1], K[2], b / a));
    return;
  }
  // The plan counts rungs over the top alone, separately from Pricky. The end positions coincide
  // with the outline and are left out.
  const Double l = std::nearbyint(o.A / VzdalenostPricek);
  const tBod pred = Interpoluj(K[0], K[3], 0.5), zad = Interpoluj(K[1], K[2], 0.5);
  for (Integer m = 1; m < l; ++m) {
    // Equal steps along the arc, projected onto the width as an offset from its middle. With the
    // default sizes l is 5, and m = 1 gives p ≈ -0.405, so the lines crowd towards the posts.
    const Double theta = (m / l) * o.A / o.R + o.Theta0, p = std::sin(theta) * o.R / Sirka;
    cara({pred.xx + p * (K[3].xx - K[0].xx), pred.yy + p * (K[3].yy - K[0].yy)},
         {zad.xx + p * (K[2].xx - K[1].xx), zad.yy + p * (K[2].yy - K[1].yy)});
  }
}

// A squared distance to the element's origin; the footprint and its turn play no part.
Double tObloukProRostliny::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

// Heights, diameters and rung spacing keep their values. Halving a width of 1.2 still leaves
// VyskaOblouku at 0.6, but Oblouk then limits the drawn height to 0.3.
void tObloukProRostliny::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Sirka *= aKoeficient;
  Hloubka *= aKoeficient;
}

Word tObloukProRostliny::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  // A null info asks for the element's code alone.
  if (info) {
    info->Kat = 8;
    info->KKat = 82;
    info->Info1 = Format(tr("Výška stran %.2n m, výška oblouku %.2n m, šířka %.2n m, hloubka %.2n m"),
                         {VyskaStran, VyskaOblouku, Sirka, Hloubka});
  }
  return kpObloukProRostliny;
}

void tObloukProRostliny::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  for (const tBod& b : Rohy(X, Y, Uhel)) Obalka.ZvetsiOBod(b.xx, b.yy);
}

void tObloukProRostliny::Zobraz_GL(tPlatno& Kde) {
  // These tests come before the GL state is pushed, so leaving here keeps the stacks balanced.
  if (!JePruchodTeles(Kde) || Sirka < 0 || !VyskaNaTerenu(Kde, X, Y, Tr, 0)) return;
  NastavRezimBarevGl(Kde, 2, false);
  // Corners are taken around the origin because the translation below adds X and Y; using them
  // here too would shift the arch twice.
  const auto K = Rohy(0, 0, Uhel);
  const tObloukArchy o = Oblouk();
  const tPrickyArchy pricky = Pricky();
  const Boolean dveStrany = Sirka > 0;
  glPushMatrix();
  glPushAttrib(GL_ENABLE_BIT);
  glTranslated(X, Tr.Vyska + NadTerenem, -Y);
  if (PrumerVodorovnychPricek > PrumerKrajnichTrubek || o.r < 0 || Sirka <= 0) glDisable(GL_CULL_FACE);
  // The plan's y becomes -z and the height becomes y, matching the -Y in the translation.
  const auto gl = [](const tBod& b, Double h) { return TVector3f{Single(b.xx), Single(h), Single(-b.yy)}; };
  // Maps an arc angle to a plan point between two post positions. At -Phi/2 the factor k is -0.5,
  // giving F; at +Phi/2 it gives G.
  const auto naOblouku = [&](const tBod& F, const tBod& G, Double theta) {
    const Double k = std::sin(theta) * o.R / Sirka;
    return tBod{(F.xx + G.xx) / 2 + k * (G.xx - F.xx), (F.yy + G.yy) / 2 + k * (G.yy - F.yy)};
  };
  tGeneralizedCylinders3D trubky(true);
  // Sets up cross-section, material and texture once for a family of tubes, then lets kresli add
  // them. The section has radius 0.5 and the real diameter travels with each point.
  const auto rodina = [&](Double prumer, const tMaterial& m, Integer minSegmentu, auto&& kresli) {
    Integer n = static_cast<Integer>(std::clamp(std::nearbyint(prumer * 64), Double(minSegmentu), 150.0));
    // Rungs, recognised by their minimum of 4, get an even number of sides: 5 becomes 4.
    if (minSegmentu == 4) n -= n % 2;
    tDynAxyFlt tvar;
    tvar.PripravKruznici(0, 0, 0.5, n);
    trubky.PouzijTvar(tvar);
    mglPriprav(m, Kde);
    trubky.SetTexturaSirka(Single(prumer * 2 * std::numbers::pi));
    // Read after mglPriprav, since preparing the material decides whether texturing is on.
    trubky.TexturaMapovat = glIsEnabled(GL_TEXTURE_2D);
    trubky.PripravVykresleni();
    kresli(Single(prumer));
    PovolTexturovani(false);
  };
  // Traces one frame as a tube: up the first post, over the top and down the second. At zero width
  // it stops after the first post.
  const auto ram = [&](const tBod& F, const tBod& G, Single d) {
    trubky.NoveKresleni(true);
    trubky.PridejBod(gl(F, 0), d);
    if (VyskaStran > 0) trubky.PridejBod(gl(F, VyskaStran), d);
    if (dveStrany) {
      if (!o.Rovny && o.r > 0)
        for (Integer h = 1; h < o.Segmentu; ++h) {
          const Double th = o.Theta0 + h * o.Phi / o.Segmentu;
          trubky.PridejBod(gl(naOblouku(F, G, th), o.c + o.Sigma * std::cos(th) * o.R), d);
        }
      // A sag is drawn as a separate tube between two separate posts, so here both end points are
      // included.
      if (!o.Rovny && o.r < 0) {
        trubky.PridejPokracovani();
        trubky.NoveKresleni(true);
        for (Integer h = 0; h <= o.Segmentu; ++h) {
          const Double th = o.Theta0 + h * o.Phi / o.Segmentu;
          trubky.PridejBod(gl(naOblouku(F, G, th), o.c + o.Sigma * std::cos(th) * o.R), d);
        }
        trubky.PridejPokracovani();
        trubky.NoveKresleni(true);
      }
      if (VyskaStran > 0) trubky.PridejBod(gl(G, VyskaStran), d);
      trubky.PridejBod(gl(G, 0), d);
    }
    trubky.PridejPokracovani();
  };
  if (PrumerKrajnichTrubek > 0)
    rodina(PrumerKrajnichTrubek, *MaterialKrajnichTrubek, 5, [&](Single d) {
      ram(K[0], K[3], d);
      if (Hloubka > 0) ram(K[1], K[2], d);
    });
  if (PocetVnitrnichTrubek > 0 && PrumerVnitrnichTrubek > 0 && Hloubka > 0)
    rodina(PrumerVnitrnichTrubek, *MaterialVnitrnichTrubek, 5, [&](Single d) {
      for (Integer i = 1; i <= PocetVnitrnichTrubek; ++i) {
        const Double e = Double(i) / (PocetVnitrnichTrubek + 1);
        ram(Interpoluj(K[0], K[1], e), Interpoluj(K[3], K[2], e), d);
      }
    });
  const Boolean kresliPricky = (pricky.Pocet > 1 || (pricky.Pocet == 1 && std::fabs(Sirka) < 0.001)) &&
                               PrumerVodorovnychPricek > 0 && Hloubka > 0;
  if (kresliPricky)
    rodina(PrumerVodorovnychPricek, *MaterialPricek, 4, [&](Single d) {
      const auto pricka = [&](const tBod& A, Double hA, const tBod& B, Double hB) {
        trubky.NoveKresleni(true);
        trubky.PridejBod(gl(A, hA), d);
        trubky.PridejBod(gl(B, hB), d);
        trubky.PridejPokracovani();
      };
      // Rungs are placed in mirrored pairs from the bottom up, so half the count is enough; an odd
      // one is added at the centre below.
      const Integer m = dveStrany ? pricky.Pocet / 2 : pricky.Pocet;
      for (Integer k = 0; k < m; ++k) {
        const Double q = VyskaSpodniPricky + k * pricky.Rozestup;
        if (q <= VyskaStran || !dveStrany) {
          pricka(K[0], q, K[1], q);
          if (dveStrany) pricka(K[2], q, K[3], q);
          continue;
        }
        // Distance travelled along the top beyond the post. On an arc, dividing it by R gives the
        // angle from the start.
        const Double u = q - VyskaStran;
        Double h = VyskaStran;
        auto bod = [&](const tBod& F, const tBod& G) { return Interpoluj(F, G, u / Sirka); };
        if (!o.Rovny) {
          const Double th = u / o.R + o.Theta0;
          h = o.c + o.Sigma * std::cos(th) * o.R;
          pricka(naOblouku(K[0], K[3], th), h, naOblouku(K[1], K[2], th), h);
          pricka(naOblouku(K[2], K[1], th), h, naOblouku(K[3], K[0], th), h);
        } else {
          pricka(bod(K[0], K[3]), h, bod(K[1], K[2]), h);
          pricka(bod(K[2], K[1]), h, bod(K[3], K[0]), h);
        }
      }
      if (dveStrany && pricky.Pocet % 2 == 1)
        pricka(Interpoluj(K[0], K[3], 0.5), VyskaStran + o.r, Interpoluj(K[1], K[2], 0.5), VyskaStran + o.r);
    });
  // Restores culling and texturing to their state before this element.
  glPopAttrib();
  glPopMatrix();
}
