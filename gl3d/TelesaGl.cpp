#include "gl3d/TelesaGl.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Geometrie3D.h"
#include "core/Primka.h"
#include "core/Uhly.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// GL's saved state is given back also when a drawing step throws.
struct tUlozeneAtributy {
  explicit tUlozeneAtributy(GLbitfield aMaska) { glPushAttrib(aMaska); }
  ~tUlozeneAtributy() { ObnovAtributyGl(); }
};
struct tUlozenaMatice {
  tUlozenaMatice() { glPushMatrix(); }
  ~tUlozenaMatice() { glPopMatrix(); }
};

void Barva(const tPlatno& Kde, Integer aIndex) {
  if (!Kde.Dratene3D_obrysy && aIndex >= 0) GlBarvaBgr(Kde, StandardniPaleta[size_t(aIndex & 0xFF)]);
}

// Faces go out as one batch of quads: software rasterisers pay for every draw, and a
// colour set between the faces would end one. Texture set-ups have to close the batch.
class tDavkaStenCtyruhelniku {
public:
  tDavkaStenCtyruhelniku() = default;
  tDavkaStenCtyruhelniku(const tDavkaStenCtyruhelniku&) = delete;
  tDavkaStenCtyruhelniku& operator=(const tDavkaStenCtyruhelniku&) = delete;
  ~tDavkaStenCtyruhelniku() { Zavri(); }
  void Zavri() {
    if (fOtevrena) glEnd(), fOtevrena = false;
  }
  // A quad with the normal of its first three vertices.
  void Ctyruhelnik(const TVector3f& a, const TVector3f& b, const TVector3f& c, const TVector3f& d) {
    TVector3f n;
    NormalaTrojuhelnikuF(n, a, b, c);
    if (!fOtevrena) glBegin(GL_QUADS), fOtevrena = true;
    glNormal3f(n.x, n.y, n.z);
    for (const TVector3f* v : {&a, &b, &c, &d}) glVertex3f(v->x, v->y, v->z);
  }

private:
  bool fOtevrena = false;
};

TVector3f Gl(Double x, Double y, Double vyska) { return {Single(x), Single(vyska), Single(-y)}; }

// A circle of the quadrics: angle i/n of a turn at (sin, cos) in the quadric's plane,
// which lies in GL's x, −z.
std::vector<std::array<Single, 2>> Kruznice(Integer n) {
  std::vector<std::array<Single, 2>> k(size_t(n) + 1);
  for (Integer i = 0; i < n; ++i) {
    const Double a = 2 * M_PI * i / n;
    k[size_t(i)] = {Single(std::sin(a)), Single(std::cos(a))};
  }
  k[size_t(n)] = k[0];
  return k;
}

// The side of a cylinder or cone the way the GLU quadric lays it out (same vertices,
// smooth normals and texture coordinates), computed straight in GL axes and sent as
// triangles: a software rasteriser draws one batch of triangles far faster than strips
// and fans, and the quadric's own turn would change the matrix, which ends a batch.
void PlastValce(Double rDolni, Double rHorni, Double Vyska, Integer Segmentu, Integer Pater, bool aTextura) {
  const auto k = Kruznice(Segmentu);
  const Double dr = rDolni - rHorni, delka = std::sqrt(dr * dr + Vyska * Vyska);
  const Single nVyska = delka > 0 ? Single(dr / delka) : 0, nBok = delka > 0 ? Single(Vyska / delka) : 0;
  auto vrchol = [&](Integer i, Integer j) {
    const auto& sc = k[size_t(i)];
    const Single r = Single(rDolni - dr * (Single(j) / Single(Pater)));
    glNormal3f(nBok * sc[0], nVyska, -nBok * sc[1]);
    if (aTextura) glTexCoord2f(1 - Single(i) / Single(Segmentu), Single(j) / Single(Pater));
    glVertex3f(r * sc[0], Single(j * Vyska / Pater), -r * sc[1]);
  };
  for (Integer j = 0; j < Pater; ++j)
    for (Integer i = 0; i < Segmentu; ++i) {
      // The strip's quad low i, high i, high i+1, low i+1 as two triangles.
      vrchol(i, j), vrchol(i, j + 1), vrchol(i + 1, j + 1);
      vrchol(i, j), vrchol(i + 1, j + 1), vrchol(i + 1, j);
    }
}

// A disk of 20 segments at the height, facing up or down, as the triangles of a fan.
void PodstavaValce(Double r, Double Vyska, bool aNahoru, bool aTextura) {
  static const auto k = Kruznice(20);
  const Single y = Single(Vyska), s = aNahoru ? 1 : -1;
  glNormal3f(0, s, 0);
  // The disk's own plane: seen from its outside x runs with sin, its other axis with cos.
  auto vrchol = [&](Single sn, Single cs) {
    if (aTextura) glTexCoord2f(sn / 2 + 0.5f, cs / 2 + 0.5f);
    glVertex3f(Single(r) * sn * s, y, -Single(r) * cs);
  };
  for (size_t i = 20; i > 0; --i) vrchol(0, 0), vrchol(k[i][0], k[i][1]), vrchol(k[i - 1][0], k[i - 1][1]);
}

}  // namespace

void KresliValec(const tPlatno& Kde, Double rDolni, Double rHorni, Double Vyska, Boolean BezPodstav,
                 Boolean Texturovat, Integer Segmentu, Integer Pater) {
  std::optional<tUlozeneAtributy> atributy;
  // An open tube is seen from inside too.
  if (!Kde.Dratene3D_obrysy && BezPodstav && rHorni > 0) atributy.emplace(GL_POLYGON_BIT), glDisable(GL_CULL_FACE);
  if (Texturovat) {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    NastavTexturuValce(Single(2 * std::max(rDolni, rHorni)), Single(rHorni < 0 ? 2 * rDolni : Vyska), 1, 0);
  }
  if (rHorni < 0) {
    std::unique_ptr<GLUquadric, void (*)(GLUquadric*)> q(gluNewQuadric(), gluDeleteQuadric);
    gluQuadricNormals(q.get(), GLU_SMOOTH);
    gluQuadricTexture(q.get(), Texturovat ? GL_TRUE : GL_FALSE);
    tUlozenaMatice matice;
    glTranslated(0, rDolni, 0);
    glRotated(-90, 1, 0, 0);
    gluSphere(q.get(), rDolni, Segmentu, Segmentu / 2);
    return;
  }
  if (Segmentu <= 0 || Pater <= 0) return;
  // One batch for the whole solid unless the disks need their own texture scale.
  glBegin(GL_TRIANGLES);
  PlastValce(rDolni, rHorni, Vyska, Segmentu, Pater, Texturovat);
  if (!BezPodstav)
    for (const bool nahore : {true, false}) {
      const Double r = nahore ? rHorni : rDolni;
      if (r <= 0) continue;
      if (Texturovat) glEnd(), NastavTexturuDisku(Single(2 * r), 1, 0), glBegin(GL_TRIANGLES);
      PodstavaValce(r, nahore ? Vyska : 0, nahore, Texturovat);
    }
  glEnd();
}

void KresliKuzele3D(const tPlatno& Kde, const tKuzele3D& Kuzele, Boolean Texturovat) {
  for (const tKuzel3D& k : Kuzele) {
    tUlozeneAtributy barva(GL_CURRENT_BIT);
    tUlozenaMatice matice;
    glTranslated(0, k.NadZemi, 0);
    Barva(Kde, k.Barva);
    KresliValec(Kde, k.rDolni, k.rHorni, k.Vyska, false, Texturovat, 20, 1);
  }
}

std::array<tBod, 4> RohyTramu(Double X1, Double Y1, Double X2, Double Y2, Double Sirka) {
  // Half the width to the right and to the left of the axis.
  const Double dx = X2 - X1, dy = Y2 - Y1;
  std::array<tBod, 4> r = {tBod{X1, Y1}, tBod{X1, Y1}, tBod{X2, Y2}, tBod{X2, Y2}};
  for (int i = 0; i < 4; ++i) PosunBodVeSmeru(-dy, dx, r[size_t(i)].xx, r[size_t(i)].yy, i == 0 || i == 3 ? -Sirka / 2 : Sirka / 2);
  return r;
}

void KresliTram(const tPlatno& Kde, Double X1, Double Y1, Double X2, Double Y2, Double Spodek, Double Vyska,
                Double Sirka, Integer BarvaHorni, Integer BarvaBoky, Integer BarvaSpodni, Byte Steny,
                Boolean Texturovat, Boolean Oboustranne) {
  const auto r = RohyTramu(X1, Y1, X2, Y2, Sirka);
  KresliKvadr(Kde, r[0].xx, r[0].yy, r[1].xx, r[1].yy, r[2].xx, r[2].yy, r[3].xx, r[3].yy, true, Spodek, Spodek + Vyska,
              Spodek + Vyska, 0, BarvaHorni, BarvaBoky, BarvaSpodni, Steny, Texturovat, 0, Oboustranne);
}

void KresliKvadr(const tPlatno& Kde, Double X1, Double Y1, Double X2, Double Y2, Double X3, Double Y3, Double X4,
                 Double Y4, Boolean SpodekZadan, Double Spodek, Double VyskaA, Double VyskaB, Double Uhel,
                 Integer BarvaHorni, Integer BarvaBoky, Integer BarvaSpodni, Byte Steny, Boolean Texturovat,
                 Integer NatoceniTextury, Boolean Oboustranne) {
  const Double spodek = SpodekZadan ? Spodek : NejnizsiVyskaTerenu(Kde);
  if (Steny == 0) Steny = 0xFF;
  tBod R[4] = {{X1, Y1}, {X2, Y2}, {X3, Y3}, {X4, Y4}};
  if (Uhel != 0)
    for (tBod& b : R) OtocBod(b.xx, b.yy, Uhel);
  TVector3f V[9];
  for (int i = 0; i < 4; ++i) V[i + 1] = Gl(R[i].xx, R[i].yy, spodek);
  V[5] = Gl(R[0].xx, R[0].yy, VyskaA), V[8] = Gl(R[3].xx, R[3].yy, VyskaA);
  V[6] = Gl(R[1].xx, R[1].yy, VyskaB), V[7] = Gl(R[2].xx, R[2].yy, VyskaB);
  if (Kde.Dratene3D_obrysy) Texturovat = false;
  std::optional<tUlozeneAtributy> atributy;
  if (Oboustranne) atributy.emplace(GL_POLYGON_BIT), glDisable(GL_CULL_FACE);
  tDavkaStenCtyruhelniku d;
  auto vodorovne = [&] {
    if (Texturovat) d.Zavri(), NastavTexturuVodorovne(Single(R[1].xx - R[0].xx), Single(R[1].yy - R[0].yy), 1, NatoceniTextury);
  };
  // Along corner a → corner b.
  auto svisle = [&](int a, int b) {
    if (Texturovat) d.Zavri(), NastavTexturuSvisle(Single(R[b].xx - R[a].xx), Single(R[b].yy - R[a].yy), 1, 0);
  };
  if (Steny & 1) {
    Barva(Kde, BarvaHorni);
    vodorovne();
    d.Ctyruhelnik(V[8], V[7], V[6], V[5]);
  }
  if (Steny & 2) {
    Barva(Kde, BarvaSpodni);
    vodorovne();
    d.Ctyruhelnik(V[1], V[2], V[3], V[4]);
  }
  if (Steny & 60) Barva(Kde, BarvaBoky);
  if (Steny & 4) svisle(1, 0), d.Ctyruhelnik(V[5], V[6], V[2], V[1]);
  if (Steny & 8) svisle(2, 1), d.Ctyruhelnik(V[6], V[7], V[3], V[2]);
  if (Steny & 16) svisle(3, 2), d.Ctyruhelnik(V[7], V[8], V[4], V[3]);
  if (Steny & 32) svisle(0, 3), d.Ctyruhelnik(V[8], V[5], V[1], V[4]);
}

void KresliDesku(const tPlatno& Kde, tBod A, tBod B, tBod C, tBod D, Double Uhel, Double VyskaDA, Double VyskaCB,
                 Double TloustkaDA, Double TloustkaCB, const tStranyDesky& Strany, Boolean Texturovat) {
  if (Uhel != 0)
    for (tBod* b : {&A, &B, &C, &D}) OtocBod(b->xx, b->yy, Uhel);
  // Relative to D, so that single-precision vertices stay exact far from the origin.
  auto v = [&](const tBod& b, Double h) { return Gl(b.xx - D.xx, b.yy - D.yy, h); };
  const TVector3f V1 = v(D, VyskaDA), V2 = v(C, VyskaCB), V3 = v(B, VyskaCB), V4 = v(A, VyskaDA);
  const TVector3f V5 = v(D, VyskaDA + TloustkaDA), V6 = v(C, VyskaCB + TloustkaCB), V7 = v(B, VyskaCB + TloustkaCB),
                  V8 = v(A, VyskaDA + TloustkaDA);
  if (Kde.Dratene3D_obrysy) Texturovat = false;
  tUlozenaMatice matice;
  glTranslated(D.xx, 0, -D.yy);
  tDavkaStenCtyruhelniku d;
  auto svisle = [&](const tBod& a, const tBod& b) {
    if (Texturovat) d.Zavri(), NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
  };
  auto vodorovne = [&](const tBod& a, const tBod& b) {
    if (Texturovat) d.Zavri(), NastavTexturuVodorovne(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
  };
  if (Strany.CeloDA) svisle(A, D), d.Ctyruhelnik(V1, V5, V8, V4);
  if (Strany.CeloCB) svisle(C, B), d.Ctyruhelnik(V2, V3, V7, V6);
  if (Strany.Horni) vodorovne(D, C), d.Ctyruhelnik(V5, V6, V7, V8);
  if (Strany.Spodni) vodorovne(C, D), d.Ctyruhelnik(V4, V3, V2, V1);
  if (Strany.StranaDC) svisle(D, C), d.Ctyruhelnik(V1, V2, V6, V5);
  if (Strany.StranaBA) svisle(B, A), d.Ctyruhelnik(V3, V4, V8, V7);
}

void KresliZidku(const tPlatno& Kde, const tZidkaGl& Z, Boolean Texturovat) {
  tBod P1 = Z.P1, P2 = Z.P2, P3 = Z.P3, P4 = Z.P4;
  if (Z.Uhel != 0)
    for (tBod* b : {&P1, &P2, &P3, &P4}) OtocBod(b->xx, b->yy, Z.Uhel);
  const Double zaklad = NejnizsiVyskaTerenu(Kde);
  Double oA = Z.OdsazeniA, oB = Z.OdsazeniB;
  // The top keeps a width when the insets would meet.
  if (oA + oB > Z.Sirka && ((Z.StranaA && Z.StranaB) || Z.CeloA || Z.CeloB)) {
    const Double k = Z.Sirka / (oA + oB) * 0.99;
    oA *= k, oB *= k;
  }
  const Double fA = Z.Sirka > 0 ? oA / Z.Sirka : 0, fB = Z.Sirka > 0 ? oB / Z.Sirka : 0;
  auto mezi = [](const tBod& a, const tBod& b, Double f) { return tBod{a.xx + (b.xx - a.xx) * f, a.yy + (b.yy - a.yy) * f}; };
  // Bottom V1..V4 = P4, P3, P2, P1; the tops above them, inset along the end edges.
  tBod dole[4] = {P4, P3, P2, P1};
  const tBod nahore[4] = {mezi(P4, P1, fA), mezi(P3, P2, fA), mezi(P2, P3, fB), mezi(P1, P4, fB)};
  const Double vysky[4] = {Z.VyskaA, Z.VyskaB, Z.VyskaB, Z.VyskaA};
  Double dolniVyska = 0;
  if (Z.VyskaVztazna != 0) {
    // The sloped sides carried on down to the base.
    for (int i = 0; i < 4; ++i) {
      const Double f = (vysky[i] - zaklad) / Z.VyskaVztazna;
      dolniVyska = zaklad;
      dole[i] = {nahore[i].xx + (dole[i].xx - nahore[i].xx) * f, nahore[i].yy + (dole[i].yy - nahore[i].yy) * f};
    }
  }
  const tBod O = P4;
  auto v = [&](const tBod& b, Double h) { return Gl(b.xx - O.xx, b.yy - O.yy, h); };
  const TVector3f V1 = v(dole[0], dolniVyska), V2 = v(dole[1], dolniVyska), V3 = v(dole[2], dolniVyska),
                  V4 = v(dole[3], dolniVyska);
  const TVector3f V5 = v(nahore[0], vysky[0]), V6 = v(nahore[1], vysky[1]), V7 = v(nahore[2], vysky[2]),
                  V8 = v(nahore[3], vysky[3]);
  if (Kde.Dratene3D_obrysy) Texturovat = false;
  tUlozenaMatice matice;
  glTranslated(O.xx, 0, -O.yy);
  tDavkaStenCtyruhelniku d;
  auto svisle = [&](const tBod& a, const tBod& b) {
    if (Texturovat) d.Zavri(), NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
  };
  if (Z.CeloA) Barva(Kde, Z.BarvaCela), svisle(P1, P4), d.Ctyruhelnik(V1, V5, V8, V4);
  if (Z.CeloB) Barva(Kde, Z.BarvaCela), svisle(P3, P2), d.Ctyruhelnik(V2, V3, V7, V6);
  if (Z.Horni) {
    Barva(Kde, Z.BarvaHorni);
    if (Texturovat) d.Zavri(), NastavTexturuVodorovne(V6.x - V5.x, -(V6.z - V5.z), 1, 0);
    d.Ctyruhelnik(V5, V6, V7, V8);
  }
  if (Z.StranaA) Barva(Kde, Z.BarvaBoky), svisle(P4, P3), d.Ctyruhelnik(V1, V2, V6, V5);
  if (Z.StranaB) Barva(Kde, Z.BarvaBoky), svisle(P2, P1), d.Ctyruhelnik(V3, V4, V8, V7);
}
