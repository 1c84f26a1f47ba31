#include "elements/TelesoObrysu.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "elements/Lomenice.h"
#include "elements/Plochy3D.h"
#include "elements/ProchazeniCar.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr Double ToleranceObrysu = 0.0009;

struct tUsekObrysu {
  Integer Vrchol;
  tBod A, B;
};

void PridejUsek(tPlatno*, void* Data, Integer poradi, Double x1, Double y1, Double x2, Double y2) {
  static_cast<std::vector<tUsekObrysu>*>(Data)->push_back({poradi, {x1, y1}, {x2, y2}});
}

// Line 0 turned by the element's angle and offset sideways (outwards for a positive
// distance), flattened coarsely and the same at every zoom: bodies are drawn in every 3D
// frame, and a post stands at every point.
std::vector<tUsekObrysu> Useky(tPlatno& Kde, const tLomenice& p, Double Odsazeni) {
  const tLomenaCara& c = p.DejLomenouCaru(0);
  std::vector<tUsekObrysu> useky;
  ProjdiCaru(&Kde, &useky, 0, 0, 0, p.Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary | tcUzavrena, Odsazeni, false,
             true, PridejUsek, ToleranceObrysu);
  return useky;
}

tArrayOfBod Body(const std::vector<tUsekObrysu>& Useky) {
  tArrayOfBod body;
  for (const tUsekObrysu& u : Useky) body.push_back(u.A);
  return body;
}

void Priprav(const tPlatno& Kde, const tMaterial& m) {
  if (!Kde.Dratene3D_obrysy) mglPriprav(m, Kde);
}

// Culling off for one group of faces when they are seen from both sides.
class tOboustranne {
public:
  explicit tOboustranne(Boolean Ano) : fAno(Ano) {
    if (fAno) {
      glPushAttrib(GL_POLYGON_BIT);
      glDisable(GL_CULL_FACE);
    }
  }
  ~tOboustranne() {
    if (fAno) glPopAttrib();
  }
  tOboustranne(const tOboustranne&) = delete;
  tOboustranne& operator=(const tOboustranne&) = delete;

private:
  const Boolean fAno;
};

// A face in plan points at one height, seen from both sides.
void Vodorovne(const tPlatno& Kde, const tMaterial& m, const tArrayOfBod& Obrys, Double Vyska,
               const std::vector<const tArrayOfBod*>& Diry = {}) {
  const tOboustranne oboustranne(true);
  PripravMaterial3D(Kde, m, 1, 0);
  KresliPlochu3D(Kde, Obrys, Vyska, Diry);
  PovolTexturovani(false);
}

// Upright faces round a closed clockwise plan outline from Spodek to Vrch, facing out of
// it or into it.
void Pas(const tPlatno& Kde, const tMaterial& m, const tArrayOfBod& Obrys, Double Spodek, Double Vrch, Boolean Ven,
         Boolean Oboustranne) {
  Priprav(Kde, m);
  for (size_t i = 0; i < Obrys.size(); ++i) {
    const tBod& a = Obrys[i];
    const tBod& b = Obrys[(i + 1) % Obrys.size()];
    if (a.xx == b.xx && a.yy == b.yy) continue;
    if (m.JeTextura() && !Kde.Dratene3D_obrysy) NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
    const TVector3f aDole(Single(a.xx), Single(Spodek), Single(-a.yy)), aNahore(Single(a.xx), Single(Vrch), Single(-a.yy));
    const TVector3f bDole(Single(b.xx), Single(Spodek), Single(-b.yy)), bNahore(Single(b.xx), Single(Vrch), Single(-b.yy));
    if (Ven)
      KresliPolygonF(Kde, {aNahore, aDole, bDole, bNahore}, !Oboustranne);
    else
      KresliPolygonF(Kde, {aDole, aNahore, bNahore, bDole}, !Oboustranne);
  }
  PovolTexturovani(false);
}

void Steny(const tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const std::vector<tUsekObrysu>& Useky,
           Double Spodek) {
  const tLomenaCara& c = p.DejLomenouCaru(0);
  const Integer n = c.PocetVrcholu();
  const tOboustranne oboustranne(t.OboustranneSteny);
  Priprav(Kde, *t.MaterialSten);
  for (const tUsekObrysu& u : Useky) {
    const Double dx = u.B.xx - u.A.xx, dy = u.B.yy - u.A.yy;
    if (dx == 0 && dy == 0) continue;
    tmglDynAxyz_D obrys;
    obrys.PridejXYZ(u.A.xx, u.A.yy, Spodek);
    obrys.PridejXYZ(u.B.xx, u.B.yy, Spodek);
    obrys.PridejXYZ(u.B.xx, u.B.yy, t.VyskaSten);
    obrys.PridejXYZ(u.A.xx, u.A.yy, t.VyskaSten);
    // Openings only in a straight side, which is one segment from its vertex to the next.
    std::vector<tmglDynAxyz_D> otvory;
    const Integer s = u.Vrchol;
    if (t.Otvory && s >= 0 && s < n && c.Vrcholy[size_t(s)].zp == 0 && c.Vrcholy[size_t((s + 1) % n)].zp == 0)
      t.Otvory(otvory, s, {u.B.xx, 0, -u.B.yy}, {u.A.xx, 0, -u.A.yy}, t.Base, Spodek, t.VyskaSten);
    std::vector<const tmglDynAxyz_D*> diry;
    for (const tmglDynAxyz_D& o : otvory) diry.push_back(&o);
    if (t.MaterialSten->JeTextura() && !Kde.Dratene3D_obrysy) NastavTexturuSvisle(Single(dx), Single(dy), 1, 0);
    // Outwards: to the left of a clockwise outline's direction of travel.
    const Double d = std::hypot(dx, dy);
    KresliPolygonTeselaci(Kde, obrys, TVector3f(Single(-dy / d), 0, Single(-dx / d)), diry, false);
  }
  PovolTexturovani(false);
}

void Sloupky(const tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const tArrayOfBod& Body) {
  Priprav(Kde, *t.MaterialSloupku);
  const iVyskaTerenu* teren = VyskaTerenu(Kde);
  Integer posledni = 0;
  for (const tBod& b : Body) {
    Double pata = 0;
    if (teren) {
      Boolean mimo = false;
      pata = teren->ZjistiVysku(p.X + b.xx, p.Y + b.yy, posledni, mimo) + 0.01;
      if (mimo) continue;
    }
    glPushMatrix();
    glTranslated(b.xx, pata, -b.yy);
    KresliValec(Kde, t.PrumerSloupku / 2, t.PrumerSloupku / 2, t.VyskaStrechy - pata, false,
                t.MaterialSloupku->JeTextura(), 16, 1);
    glPopMatrix();
  }
  PovolTexturovani(false);
}

void Valba(const tPlatno& Kde, const tTelesoObrysu& t, const tArrayOfBod& Okap, Double Vyska) {
  const tMaterial& m = *t.MaterialStrechy;
  Priprav(Kde, m);
  VytvorStrechuSkeletem(
      Kde, Okap, Vyska, t.Sklon,
      [&](const tPlatno& k, const tmglDynAxyz_D& Plocha, const TVector3f& Normala) {
        KresliPlochuStrechy(k, Plocha, t.OboustrannaStrecha, Normala);
      },
      m.JeTextura() && !Kde.Dratene3D_obrysy);
  PovolTexturovani(false);
}

// The overhanging roof or the rim: both lie on a second outline, the first pushed out by
// the overhang or drawn in by the rim's width.
void StrechaNaDruhemObrysu(tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const tArrayOfBod& Body) {
  const Boolean okraj = t.TypStrechy == tsOkraj;
  const tArrayOfBod druhy = ::Body(Useky(Kde, p, okraj ? -t.SirkaOkraje : t.Presah));
  const tMaterial& podbiti = t.MaterialPodbiti ? *t.MaterialPodbiti : *t.MaterialStrechy;
  const Double pas = std::max(0.0, t.Tloustka);
  // From above a parallel projection never shows the soffit: only the rim's upper face,
  // or a view from below or into a section, needs it.
  if ((!okraj || t.PodbitiVzdy) && (Kde.Perspektiva || Kde.D3_ClipPlanesCount > 0 || okraj)) {
    if (okraj)
      Vodorovne(Kde, podbiti, Body, t.VyskaSten, {&druhy});
    else
      Vodorovne(Kde, podbiti, druhy, t.VyskaStrechy, {&Body});
  }
  if (t.Pas || pas > 0) {
    const tMaterial& m = pas > 0 ? podbiti : t.MaterialPasu ? *t.MaterialPasu : podbiti;
    Pas(Kde, m, druhy, t.VyskaStrechy, okraj ? t.VyskaSten : t.VyskaStrechy + pas, !okraj, t.OboustranneSteny);
  }
  if (okraj)
    Vodorovne(Kde, *t.MaterialStrechy, druhy, t.VyskaStrechy);
  else
    Valba(Kde, t, druhy, t.VyskaStrechy + pas);
}

void Strecha(tPlatno& Kde, const tLomenice& p, const tTelesoObrysu& t, const tArrayOfBod& Body) {
  const tLomenaCara& c = p.DejLomenouCaru(0);
  const Boolean sOblouky = std::any_of(c.Vrcholy.begin(), c.Vrcholy.end(), [](const tVrchol& v) { return v.zp != 0; });
  if (t.TypStrechy == tsOkraj || (t.TypStrechy == tsValbovaSPresahem && !sOblouky))
    StrechaNaDruhemObrysu(Kde, p, t, Body);
  else if (t.TypStrechy == tsValbova && !sOblouky)
    Valba(Kde, t, Body, t.VyskaStrechy);
  else
    Vodorovne(Kde, *t.MaterialStrechy, Body, t.VyskaStrechy);
}

}  // namespace

void KresliTelesoObrysu_GL(tPlatno& Kde, const tLomenice& Prvek, const tTelesoObrysu& t) {
  if (Prvek.DejPocetCar() < 1 || Prvek.DejLomenouCaru(0).PocetVrcholu() < 3) return;
  const std::vector<tUsekObrysu> useky = Useky(Kde, Prvek, 0);
  const tArrayOfBod body = Body(useky);
  if (body.size() < 2) return;
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  const Double spodek = !teren ? 0 : t.NadTerenem == 0 ? NejnizsiVyskaTerenu(Kde) : t.Base;

  // The matrix and the culling as they were, also after a failure.
  const tUlozenyStavGl stav(GL_POLYGON_BIT | GL_ENABLE_BIT);
  glTranslated(0, t.NadTerenem, 0);
  if (t.Steny && t.MaterialSten && !t.MaterialSten->JeJenPruhledny()) Steny(Kde, Prvek, t, useky, spodek);
  if (t.Sloupky && t.MaterialSloupku && t.PrumerSloupku > 0) Sloupky(Kde, Prvek, t, body);
  if (t.Strecha && t.MaterialStrechy) Strecha(Kde, Prvek, t, body);
}
