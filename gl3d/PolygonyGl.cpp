#include "gl3d/PolygonyGl.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "core/Geometrie3D.h"
#include "core/Primka.h"
#include "core/Uhly.h"
#include "gl3d/Kostra.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <cmath>
#include <deque>
#include <memory>

namespace {

// Vertices the tessellator makes where contours cross; they must outlive the call
// that made them, so they stay until the next tessellation.
std::deque<std::array<GLdouble, 3>> NoveVrcholyTeselace;

void GLAPIENTRY Slouceni(const GLdouble aBod[3], void*[4], const GLfloat[4], void** aVysledek) {
  NoveVrcholyTeselace.push_back({aBod[0], aBod[1], aBod[2]});
  *aVysledek = NoveVrcholyTeselace.back().data();
}

using tGluVolani = void(GLAPIENTRY*)();

struct tUlozenePolygony {
  tUlozenePolygony() { glPushAttrib(GL_POLYGON_BIT); }
  ~tUlozenePolygony() { glPopAttrib(); }
};

}  // namespace

namespace {

// In outlines only the outer edges of a flat polygon show.
void ObrysPolygonuF(const tPlatno& Kde, const std::vector<TVector3f>& Body) {
  tmglDynAxyz_D obrys;
  for (const TVector3f& b : Body) obrys.PridejBod_Single(b);
  TVector3f n;
  NormalaTrojuhelnikuF(n, Body[2], Body[1], Body[0]);
  KresliPolygonTeselaci(Kde, obrys, n, {}, false);
}

// Only the culling changes, and only for a two-sided polygon: saving the whole polygon
// state around each of thousands of small faces costs more than drawing them.
struct tBezOrezani {
  explicit tBezOrezani(Boolean Jednostranne) : Vypnuto(!Jednostranne && glIsEnabled(GL_CULL_FACE)) {
    if (Vypnuto) glDisable(GL_CULL_FACE);
  }
  ~tBezOrezani() {
    if (Vypnuto) glEnable(GL_CULL_FACE);
  }
  tBezOrezani(const tBezOrezani&) = delete;
  tBezOrezani& operator=(const tBezOrezani&) = delete;
  const bool Vypnuto;
};

}  // namespace

void KresliPolygonF(const tPlatno& Kde, const std::vector<TVector3f>& Body, Boolean Jednostranne) {
  if (Body.size() < 3) return;
  if (Kde.Dratene3D_obrysy) return ObrysPolygonuF(Kde, Body);
  const tBezOrezani orezani(Jednostranne);
  TVector3f n;
  NormalaTrojuhelnikuF(n, Body[2], Body[1], Body[0]);
  glBegin(GL_TRIANGLE_FAN);
  glNormal3f(n.x, n.y, n.z);
  for (auto i = Body.rbegin(); i != Body.rend(); ++i) glVertex3f(i->x, i->y, i->z);
  glEnd();
}

void KresliVejirF(const tPlatno& Kde, const TVector3f& Stred, const std::vector<TVector3f>& Body,
                  Boolean Jednostranne) {
  if (Body.size() < 2) return;
  if (Kde.Dratene3D_obrysy) {
    if (Body.size() >= 3) ObrysPolygonuF(Kde, Body);
    return;
  }
  const tBezOrezani orezani(Jednostranne);
  TVector3f n;
  NormalaTrojuhelnikuF(n, Stred, Body[1], Body[0]);
  glBegin(GL_TRIANGLE_FAN);
  glNormal3f(n.x, n.y, n.z);
  glVertex3f(Stred.x, Stred.y, Stred.z);
  for (auto i = Body.rbegin(); i != Body.rend(); ++i) glVertex3f(i->x, i->y, i->z);
  glVertex3f(Body.back().x, Body.back().y, Body.back().z);
  glEnd();
}

namespace {

// A plane over the plan: the height at (x, y) is z0 + a·(x − x0) + b·(y − y0), raised.
struct tRovinaPlochy {
  Double x0, y0, z0, a, b, PosunY;
};

void GLAPIENTRY VrcholNaRovine(void* aBod, void* aRovina) {
  const auto* v = static_cast<const GLdouble*>(aBod);
  const auto& r = *static_cast<const tRovinaPlochy*>(aRovina);
  const Double x = v[0], y = -v[2];
  glVertex3d(x, r.z0 + r.a * (x - r.x0) + r.b * (y - r.y0) + r.PosunY, v[2]);
}

// The contours fed to the tessellator last point first; on a plane every vertex takes
// its height from it instead of its own.
void Teseluj(const tPlatno& Kde, const std::vector<const tmglDynAxyz_D*>& aObrysy, const TVector3f& Normala,
             Boolean PrunikDvou, const tRovinaPlochy* aRovina) {
  NoveVrcholyTeselace.clear();
  std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> t(gluNewTess(), gluDeleteTess);
  gluTessProperty(t.get(), GLU_TESS_WINDING_RULE, PrunikDvou ? GLU_TESS_WINDING_ABS_GEQ_TWO : GLU_TESS_WINDING_ODD);
  gluTessCallback(t.get(), GLU_TESS_BEGIN, reinterpret_cast<tGluVolani>(glBegin));
  gluTessCallback(t.get(), GLU_TESS_END, reinterpret_cast<tGluVolani>(glEnd));
  if (aRovina)
    gluTessCallback(t.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<tGluVolani>(VrcholNaRovine));
  else
    gluTessCallback(t.get(), GLU_TESS_VERTEX, reinterpret_cast<tGluVolani>(glVertex3dv));
  gluTessCallback(t.get(), GLU_TESS_COMBINE, reinterpret_cast<tGluVolani>(Slouceni));
  if (Kde.Dratene3D_obrysy) gluTessCallback(t.get(), GLU_TESS_EDGE_FLAG, reinterpret_cast<tGluVolani>(glEdgeFlag));
  glNormal3f(Normala.x, Normala.y, Normala.z);
  if (aRovina) gluTessNormal(t.get(), 0, 1, 0);
  // The tessellator keeps pointers to the coordinates until the polygon ends.
  std::vector<std::vector<std::array<GLdouble, 3>>> body;
  for (const tmglDynAxyz_D* b : aObrysy) {
    body.emplace_back();
    for (Integer i = b->PocetBodu() - 1; i >= 0; --i) body.back().push_back({(*b)[i].x, (*b)[i].y, (*b)[i].z});
  }
  gluTessBeginPolygon(t.get(), const_cast<tRovinaPlochy*>(aRovina));
  for (auto& obrys : body) {
    gluTessBeginContour(t.get());
    for (auto& v : obrys) gluTessVertex(t.get(), v.data(), v.data());
    gluTessEndContour(t.get());
  }
  gluTessEndPolygon(t.get());
  if (Kde.Dratene3D_obrysy) glEdgeFlag(GL_TRUE);
}

// Twice the signed plan area of a contour in GL axes; positive counter-clockwise.
Double DvojnasobnaPlocha(const tmglDynAxyz_D& b) {
  Double s = 0;
  for (Integer i = 0, n = b.PocetBodu(); i < n; ++i) {
    const TVector3d& p = b[i];
    const TVector3d& q = b[(i + 1) % n];
    s += p.x * -q.z - q.x * -p.z;
  }
  return s;
}

}  // namespace

void KresliPolygonTeselaci(const tPlatno& Kde, const tmglDynAxyz_D& Obrys, const TVector3f& Normala,
                           const std::vector<const tmglDynAxyz_D*>& Diry, Boolean PrunikDvou) {
  std::vector<const tmglDynAxyz_D*> obrysy{&Obrys};
  obrysy.insert(obrysy.end(), Diry.begin(), Diry.end());
  Teseluj(Kde, obrysy, Normala, PrunikDvou, nullptr);
}

void KresliTrojuhelnikPlochy_GL(const tPlatno& Kde, const tmglDynAxyz_D& Obrys, const TVector3f& Normala,
                                const std::array<tBod3D, 3>& Trojuhelnik, Double PosunY,
                                const std::vector<const tmglDynAxyz_D*>& Diry) {
  if (Obrys.PocetBodu() < 3) return;
  const tBod3D &A = Trojuhelnik[0], &B = Trojuhelnik[1], &C = Trojuhelnik[2];
  const Double ux = B.x - A.x, uy = B.y - A.y, uz = B.z - A.z;
  const Double vx = C.x - A.x, vy = C.y - A.y, vz = C.z - A.z;
  const Double det = ux * vy - uy * vx;
  if (det == 0) return;
  const tRovinaPlochy rovina{A.x, A.y, A.z, (uz * vy - vz * uy) / det, (vz * ux - uz * vx) / det, PosunY};
  // Wound like the outline, the triangle adds one to the winding where they overlap;
  // the holes, wound the other way whatever way they came, take it off again.
  const Boolean kladny = DvojnasobnaPlocha(Obrys) > 0;
  const auto otocene = [](const tmglDynAxyz_D& b) {
    tmglDynAxyz_D o;
    for (Integer i = b.PocetBodu() - 1; i >= 0; --i) o.PridejBod(b[i]);
    return o;
  };
  std::deque<tmglDynAxyz_D> kopie;
  std::vector<const tmglDynAxyz_D*> obrysy{&Obrys};
  for (const tmglDynAxyz_D* d : Diry)
    obrysy.push_back((DvojnasobnaPlocha(*d) > 0) == kladny ? &kopie.emplace_back(otocene(*d)) : d);
  tmglDynAxyz_D troj;
  for (const tBod3D* r : {&A, &B, &C}) troj.PridejXYZ(r->x, r->y, Obrys[0].y);
  obrysy.push_back((DvojnasobnaPlocha(troj) > 0) == kladny ? &troj : &kopie.emplace_back(otocene(troj)));
  Teseluj(Kde, obrysy, Normala, true, &rovina);
}

namespace {

constexpr Double Pi = M_PI;

// The angle at a vertex between the incoming direction a and the outgoing b, from 0 to
// 2π; below π for a convex vertex of a clockwise polygon.
Double UhelVrcholu(Double a, Double b) {
  Double u = (a > b ? b + 2 * Pi : b) - a - Pi;
  return u < 0 ? u + 2 * Pi : u;
}

Double Smer(const tBod3D& z, const tBod3D& k) { return UhelVektoru(k.x - z.x, k.y - z.y); }

}  // namespace

void RozdelNaKonvexniCasti(const tPlatno& Kde, std::vector<tBod3D>& Body, const tKresliKonvexniCast& aKresli,
                           const tPriznaky3D& Priznaky) {
  // Points on top of each other would give no direction.
  std::vector<tBod3D> p;
  for (const tBod3D& b : Body)
    if (p.empty() || std::abs(b.x - p.back().x) > 0.02 || std::abs(b.y - p.back().y) > 0.02) p.push_back(b);
  if (p.size() > 1 && std::abs(p.back().x - p.front().x) <= 0.02 && std::abs(p.back().y - p.front().y) <= 0.02)
    p.pop_back();
  Body = p;
  if (p.size() < 3) return;
  auto uhel = [&](size_t i) {
    const size_t n = p.size();
    return UhelVrcholu(Smer(p[(i + n - 1) % n], p[i]), Smer(p[i], p[(i + 1) % n]));
  };
  std::vector<Double> uhly(p.size());
  Double soucet = 0;
  for (size_t i = 0; i < p.size(); ++i) soucet += uhly[i] = uhel(i);
  if (std::abs(soucet - Double(p.size() - 2) * Pi) > 1e-4) return;
  auto reflexni = [&](size_t i) { return uhly[i] > Pi; };
  auto nejakyReflexni = [&] { return std::any_of(uhly.begin(), uhly.end(), [](Double u) { return u > Pi; }); };
  bool prisne = true;
  while (nejakyReflexni()) {
    const size_t n = p.size();
    bool vydano = false;
    for (size_t k = 0; k < n && !vydano; ++k) {
      const size_t k1 = (k + 1) % n;
      if (prisne ? !(reflexni(k) && !reflexni(k1)) : (reflexni(k) || reflexni(k1))) continue;
      const tBod3D& S = p[k];
      const Double d0 = Smer(S, p[k1]);
      // The angle at S of the piece closed from vertex j.
      auto uhelS = [&](size_t j) { return UhelVrcholu(Smer(p[j], S), d0); };
      std::vector<size_t> kus{k, k1};
      Double posledni = -1;
      for (size_t m = 2; m < n; ++m) {
        const size_t j = (k + m) % n;
        const Double u = uhelS(j);
        if (u < posledni || u >= Pi || reflexni(kus.back())) break;
        posledni = u;
        kus.push_back(j);
      }
      // A reflex vertex inside the wedge at S would be cut off: shrink.
      while (kus.size() > 2) {
        const Double u = uhelS(kus.back());
        bool uvnitr = false;
        for (size_t r = 0; r < n && !uvnitr; ++r)
          uvnitr = r != k && reflexni(r) && std::find(kus.begin(), kus.end(), r) == kus.end() && uhelS(r) < u;
        if (!uvnitr) break;
        kus.pop_back();
      }
      if (kus.size() < 3) continue;
      std::vector<tBod3D> cast;
      for (size_t i : kus) cast.push_back(p[i]);
      // The cut is no real edge.
      cast.back().li = false;
      p[k].li = false;
      aKresli(Kde, cast, Priznaky);
      const size_t konec = kus.back();
      std::vector<bool> smazat(n, false);
      for (size_t i = 1; i + 1 < kus.size(); ++i) smazat[kus[i]] = true;
      std::vector<tBod3D> zbytek;
      std::vector<Double> zbytekUhly;
      size_t novyK = 0, novyKonec = 0;
      for (size_t i = 0; i < n; ++i) {
        if (smazat[i]) continue;
        if (i == k) novyK = zbytek.size();
        if (i == konec) novyKonec = zbytek.size();
        zbytek.push_back(p[i]);
        zbytekUhly.push_back(uhly[i]);
      }
      p = std::move(zbytek);
      uhly = std::move(zbytekUhly);
      uhly[novyK] = uhel(novyK);
      uhly[novyKonec] = uhel(novyKonec);
      vydano = true;
    }
    if (vydano)
      prisne = true;
    else if (prisne)
      prisne = false;
    else
      break;
  }
  aKresli(Kde, p, Priznaky);
}

void KresliKonvexniCastGl(const tPlatno& Kde, const std::vector<tBod3D>& Body, Boolean Oboustranne) {
  std::vector<TVector3f> gl;
  for (const tBod3D& b : Body) gl.push_back({Single(b.x), Single(b.z), Single(-b.y)});
  KresliPolygonF(Kde, gl, !Oboustranne);
}

void VytvorStrechuSkeletem(const tPlatno& Kde, const std::vector<tBod>& Body, Double Vyska, Double SklonStupne,
                           const tPlochaStrechy& aPlocha, Boolean Texturovat) {
  if (Body.size() < 3) return;
  tKostraSLAV sada;
  tKostraLAV* kruh = sada.AddLAV(std::make_unique<tKostraLAV>());
  for (auto i = Body.rbegin(); i != Body.rend(); ++i) kruh->AddPoint(i->xx, i->yy);
  tKostraSkeleton kostra;
  sada.SestavSkeleton(kostra);
  const Double tg = std::tan(SklonStupne * Pi / 180);
  for (int v = 0; v < kruh->Count(); ++v) {
    const std::vector<tKostraPoint> stena = StenaKostry(kostra, kruh->GetVertex(v));
    tmglDynAxyz_D plocha;
    for (const tKostraPoint& b : stena) plocha.LineToXZ(b.x, b.y);
    const Integer n = plocha.PocetBodu();
    if (n < 3) continue;
    // Each point rises with its distance from the eave through the first and last point.
    const TVector3d P0 = plocha[0], PN = plocha[n - 1];
    Double a = 0, b = 0, c = 0;
    PrimkaDvemaBody(P0.x, P0.z, PN.x, PN.z, a, b, c);
    const Double L = std::hypot(a, b);
    auto vyska = [&](Double x, Double z) { return L == 0 ? Vyska : Vyska - (a * x + b * z + c) / L * tg; };
    tmglDynAxyz_D face;
    for (Integer i = 0; i < n; ++i) face.PridejBod({plocha[i].x, vyska(plocha[i].x, plocha[i].z), plocha[i].z});
    TVector3f normala;
    NormalaTrojuhelnikuF(normala, TVector3f(face[0]), TVector3f(face[n - 1]), TVector3f(face[1]));
    if (Texturovat) {
      const Double tx = P0.x + (PN.z - P0.z), tz = P0.z - (PN.x - P0.x);
      NastavTexturuRovinaD(face[0], face[n - 1], {tx, vyska(tx, tz), tz}, 1);
    }
    aPlocha(Kde, face, normala);
  }
}

void KresliPlochuStrechy(const tPlatno& Kde, const tmglDynAxyz_D& Face, Boolean Oboustranne, const TVector3f& Normala) {
  tUlozenePolygony atributy;
  if (Oboustranne) glDisable(GL_CULL_FACE);
  KresliPolygonTeselaci(Kde, Face, Normala, {}, false);
}
