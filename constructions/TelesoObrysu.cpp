/*
 * Stands walls, posts and a roof on the first polyline of an element. KresliTelesoObrysu_GL
 * flattens the closed outline once into segments, turned by the element's angle but without its
 * position; the walls use the segments, the posts and the roof their start points, so the parts
 * meet exactly. Walls are cut by the openings of the wall objects, and a pitched roof is built by
 * a skeleton over the eaves line. Plan y becomes −z throughout, and the matrix and attributes
 * pushed at the start are popped at the end.
 */
#include "constructions/TelesoObrysu.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "constructions/Konstrukce.h"
#include "constructions/ObjektyNaZdi.h"
#include "elements/Lomenice.h"
#include "elements/Plochy3D.h"
#include "elements/ProchazeniCar.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr Double ToleranceObrysu = 0.0009;

// One straight piece of the flattened outline. Vrchol is the order number that ProjdiCaru reports,
// which Steny uses as the index of the side's first vertex.
struct tUsekObrysu {
  Integer Vrchol;
  tBod A, B;
};

// Callback for ProjdiCaru: Data must point to the vector that collects the segments.
void PridejUsek(tPlatno*, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2) {
  static_cast<std::vector<tUsekObrysu>*>(Data)->push_back({poradi, {x1, y1}, {x2, y2}});
}

void Priprav(const tPlatno& Kde, const tMaterial& m) {
  if (!Kde.Dratene3D_obrysy) mglPriprav(m, Kde);
}

// A face in plan points at one height, seen from both sides.
void Vodorovne(const tPlatno& Kde, const tMaterial& m, const tArrayOfBod& Obrys, Double Vyska,
               const std::vector<const tArrayOfBod*>& Diry = {}) {
  glPushAttrib(GL_POLYGON_BIT);
  glDisable(GL_CULL_FACE);
  PripravMaterial3D(Kde, m, 1, 0);
  KresliPlochu3D(Kde, Obrys, Vyska, Diry);
  PovolTexturovani(false);
  glPopAttrib();
}

// Upright faces round a closed plan outline from Spodek to Vrch.
void Pas(const tPlatno& Kde, const tMaterial& m, const tArrayOfBod& Obrys, Double Spodek, Double Vrch) {
  Priprav(Kde, m);
  for (size_t i = 0; i < Obrys.size(); ++i) {
    const tBod& a = Obrys[i];
    // The modulo joins the last point to the first, so the outline must not repeat its first point
    // at the end.
    const tBod& b = Obrys[(i + 1) % Obrys.size()];
    if (m.JeTextura() && !Kde.Dratene3D_obrysy) NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
    KresliPolygonF(Kde,
                   {TVector3f(Single(a.xx), Single(Spodek), Single(-a.yy)), TVector3f(Single(a.xx), Single(Vrch), Single(-a.yy)),
                    TVector3f(Single(b.xx), Single(Vrch), Single(-b.yy)), TVector3f(Single(b.xx), Single(Spodek), Single(-b.yy))},
                   false);
  }
  PovolTexturovani(false);
}

void Steny(const tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const std::vector<tUsekObrysu>& Useky) {
  const tLomenaCara& c = p.DejLomenouCaru(0);
  const Integer n = c.PocetVrcholu();
  Priprav(Kde, *t.MaterialSten);
  for (const tUsekObrysu& u : Useky) {
    const Double dx = u.B.xx - u.A.xx, dy = u.B.yy - u.A.yy;
    // A segment of no length has no direction, and the normal below would divide by zero.
    if (dx == 0 && dy == 0) continue;
    tmglDynAxyz_D obrys;
    obrys.PridejXYZ(u.A.xx, u.A.yy, t.Spodek);
    obrys.PridejXYZ(u.B.xx, u.B.yy, t.Spodek);
    obrys.PridejXYZ(u.B.xx, u.B.yy, t.VyskaSten);
    obrys.PridejXYZ(u.A.xx, u.A.yy, t.VyskaSten);
    // Openings only in a straight side, which is one segment from its vertex to the next.
    std::vector<tmglDynAxyz_D> otvory;
    const Integer s = u.Vrchol;
    // For n = 4, side 3 checks vertices 3 and 0. A number outside 0 to n − 1 gets no openings,
    // which also keeps the indexing in range.
    if (t.Objekty && s >= 0 && s < n && c.Vrcholy[size_t(s)].zp == 0 && c.Vrcholy[size_t((s + 1) % n)].zp == 0)
      t.Objekty->PripravOtvory(otvory, s, {u.B.xx, 0, -u.B.yy}, {u.A.xx, 0, -u.A.yy}, t.Base, t.Spodek, t.VyskaSten);
    // The pointers are taken only once otvory is complete, since a growing vector may move its
    // elements.
    std::vector<const tmglDynAxyz_D*> diry;
    for (const tmglDynAxyz_D& o : otvory) diry.push_back(&o);
    if (t.MaterialSten->JeTextura() && !Kde.Dratene3D_obrysy) NastavTexturuSvisle(Single(dx), Single(dy), 1, 0);
    // Outwards: to the left of a clockwise outline's direction of travel.
    const Double d = std::hypot(dx, dy);
    // Example: a side going from (0, 0) to (0, 5) has dx 0, dy 5 and d 5, which gives the normal
    // (−1, 0, 0), to the left of the travel.
    KresliPolygonTeselaci(Kde, obrys, TVector3f(Single(-dy / d), 0, Single(-dx / d)), diry, false);
  }
  PovolTexturovani(false);
}

void Sloupky(const tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const tArrayOfBod& Body) {
  Priprav(Kde, *t.MaterialSloupku);
  tTrCache tr;
  for (const tBod& b : Body) {
    // The terrain is asked at the absolute position, while the post is placed relative to the
    // element. A point without a height gets no post.
    if (!VyskaNaTerenu(Kde, p.X + b.xx, p.Y + b.yy, tr, 0.01)) continue;
    glPushMatrix();
    glTranslated(b.xx, tr.Vyska, -b.yy);
    // Each post starts on its own ground and is as long as the rest up to the eaves, so the tops
    // are level on a slope: with eaves at 202.5, ground at 200.2 gives 2.3 and ground at 199.9
    // gives 2.6.
    KresliValec(Kde, t.PrumerSloupku / 2, t.PrumerSloupku / 2, t.VyskaStrechy - tr.Vyska, false,
                t.MaterialSloupku->JeTextura(), 16, 1);
    glPopMatrix();
  }
  PovolTexturovani(false);
}

void Strecha(const tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const tArrayOfBod& Body,
             Boolean sOblouky) {
  const tMaterial& m = *t.MaterialStrechy;
  // A flat roof lies right on the outline; the overhang, edge and soffit are not used for it.
  if (t.TypStrechy == 0 || sOblouky) return Vodorovne(Kde, m, Body, t.VyskaStrechy);
  tArrayOfBod okap = Body;
  Double vyska = t.VyskaStrechy;
  if (t.TypStrechy == 2) {
    const tLomenaCara& c = p.DejLomenouCaru(0);
    // The offset is made from the stored vertices, which are not yet turned by Uhel, unlike Body.
    // The loop below turns the result by the same angle, or the eaves would not line up with the
    // walls.
    const std::vector<tVrchol> v = OdsadCaru(c.Vrcholy.data(), c.PocetVrcholu(), c.tCary, t.Presah, false);
    const Double cs = std::cos(p.Uhel), sn = std::sin(p.Uhel);
    okap.clear();
    for (const tVrchol& b : v) okap.push_back({b.xx * cs - b.yy * sn, b.xx * sn + b.yy * cs});
    const tMaterial& podbiti = t.MaterialPodbiti ? *t.MaterialPodbiti : m;
    if (t.Tloustka > 0) Pas(Kde, podbiti, okap, vyska, vyska + t.Tloustka);
    // The outline is cut out as a hole, so the soffit covers just the ring between the walls and
    // the eaves.
    Vodorovne(Kde, podbiti, okap, vyska, {&Body});
    // The pitched faces start on top of the edge band: eaves at 2.5 and a thickness of 0.05 put
    // them at 2.55.
    vyska += t.Tloustka;
  }
  Priprav(Kde, m);
  const Boolean textura = m.JeTextura() && !Kde.Dratene3D_obrysy;
  VytvorStrechuSkeletem(
      Kde, okap, vyska, t.Sklon,
      [&](const tPlatno& k, const tmglDynAxyz_D& Plocha, const TVector3f& Normala) {
        KresliPlochuStrechy(k, Plocha, t.Oboustranne, Normala);
      },
      textura);
  PovolTexturovani(false);
}

}  // namespace

void KresliTelesoObrysu_GL(tPlatno& Kde, const tLomenice& Prvek, const tTelesoObrysu& t) {
  if (Prvek.DejPocetCar() < 1) return;
  const tLomenaCara& c = Prvek.DejLomenouCaru(0);
  if (c.PocetVrcholu() < 3) return;
  // Flattened coarsely and the same at every zoom: bodies are drawn in every 3D frame, and
  // a post stands at every point.
  std::vector<tUsekObrysu> useky;
  // tcUzavrena is added to the line's own type, so an outline stored as open still gets its last
  // side. Position 0, 0 keeps the points relative to the element.
  ProjdiCaru(&Kde, &useky, 0, 0, 0, Prvek.Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary | tcUzavrena, 0, false,
             true, PridejUsek, ToleranceObrysu);
  tArrayOfBod body;
  // In a closed ring each segment ends where the next begins, so the start points alone give every
  // point once.
  for (const tUsekObrysu& u : useky) body.push_back(u.A);
  // A single vertex with a nonzero zp counts the whole outline as curved, and Strecha then makes
  // the roof flat.
  const Boolean sOblouky = std::any_of(c.Vrcholy.begin(), c.Vrcholy.end(), [](const tVrchol& v) { return v.zp != 0; });

  glPushMatrix();
  glTranslated(0, t.NadTerenem, 0);
  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
  if (t.Oboustranne) glDisable(GL_CULL_FACE);
  // Walls whose material answers JeJenPruhledny are left out entirely; posts and roof are still
  // drawn.
  if (t.Steny && t.MaterialSten && !t.MaterialSten->JeJenPruhledny()) Steny(Kde, Prvek, t, useky);
  if (t.Sloupky && t.MaterialSloupku && t.PrumerSloupku > 0) Sloupky(Kde, Prvek, t, body);
  if (t.Strecha && t.MaterialStrechy) Strecha(Kde, Prvek, t, body, sOblouky);
  glPopAttrib();
  glPopMatrix();
}
