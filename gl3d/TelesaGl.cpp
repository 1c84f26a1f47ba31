#include "gl3d/TelesaGl.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Geometrie3D.h"
#include "core/Primka.h"
#include "core/Uhly.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <memory>

namespace {

// GL's saved state is given back also when a drawing step throws.
struct tUlozeneAtributy {
  explicit tUlozeneAtributy(GLbitfield aMaska) { glPushAttrib(aMaska); }
  ~tUlozeneAtributy() { glPopAttrib(); }
};
struct tUlozenaMatice {
  tUlozenaMatice() { glPushMatrix(); }
  ~tUlozenaMatice() { glPopMatrix(); }
};

Double ZakladTerenu(const tPlatno& Kde) {
  const auto* t = dynamic_cast<const iTerenTeles*>(Kde.AktTeren);
  return t ? t->MinZ() : 0;
}

void Barva(const tPlatno& Kde, Integer aIndex) {
  if (!Kde.Dratene3D_obrysy && aIndex >= 0) GlBarvaBgr(Kde, StandardniPaleta[size_t(aIndex & 0xFF)]);
}

// A quad with the normal of its first three vertices.
void Ctyruhelnik(const TVector3f& a, const TVector3f& b, const TVector3f& c, const TVector3f& d) {
  TVector3f n;
  NormalaTrojuhelnikuF(n, a, b, c);
  glBegin(GL_QUADS);
  glNormal3f(n.x, n.y, n.z);
  for (const TVector3f* v : {&a, &b, &c, &d}) glVertex3f(v->x, v->y, v->z);
  glEnd();
}

TVector3f Gl(Double x, Double y, Double vyska) { return {Single(x), Single(vyska), Single(-y)}; }

}  // namespace

void KresliValec(const tPlatno& Kde, Double rDolni, Double rHorni, Double Vyska, Boolean BezPodstav,
                 Boolean Texturovat, Integer Segmentu, Integer Pater) {
  tUlozeneAtributy atributy(GL_POLYGON_BIT);
  // An open tube is seen from inside too.
  if (!Kde.Dratene3D_obrysy && BezPodstav && rHorni > 0) glDisable(GL_CULL_FACE);
  std::unique_ptr<GLUquadric, void (*)(GLUquadric*)> q(gluNewQuadric(), gluDeleteQuadric);
  gluQuadricDrawStyle(q.get(), GLU_FILL);
  gluQuadricNormals(q.get(), GLU_SMOOTH);
  if (Texturovat) {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    gluQuadricTexture(q.get(), GL_TRUE);
    NastavTexturuValce(Single(2 * std::max(rDolni, rHorni)), Single(rHorni < 0 ? 2 * rDolni : Vyska), 1, 0);
  }
  tUlozenaMatice matice;
  if (rHorni < 0) {
    glTranslated(0, rDolni, 0);
    glRotated(-90, 1, 0, 0);
    gluSphere(q.get(), rDolni, Segmentu, Segmentu / 2);
    return;
  }
  glRotated(-90, 1, 0, 0);
  gluCylinder(q.get(), rDolni, rHorni, Vyska, Segmentu, Pater);
  if (BezPodstav) return;
  if (rHorni > 0) {
    tUlozenaMatice vrch;
    glTranslated(0, 0, Vyska);
    if (Texturovat) NastavTexturuDisku(Single(2 * rHorni), 1, 0);
    gluDisk(q.get(), 0, rHorni, 20, 1);
  }
  if (rDolni > 0) {
    tUlozenaMatice spodek;
    glRotated(180, 0, 1, 0);
    if (Texturovat) NastavTexturuDisku(Single(2 * rDolni), 1, 0);
    gluDisk(q.get(), 0, rDolni, 20, 1);
  }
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
  const Double spodek = SpodekZadan ? Spodek : ZakladTerenu(Kde);
  if (Steny == 0) Steny = 0xFF;
  tBod R[4] = {{X1, Y1}, {X2, Y2}, {X3, Y3}, {X4, Y4}};
  if (Uhel != 0)
    for (tBod& b : R) OtocBod(b.xx, b.yy, Uhel);
  TVector3f V[9];
  for (int i = 0; i < 4; ++i) V[i + 1] = Gl(R[i].xx, R[i].yy, spodek);
  V[5] = Gl(R[0].xx, R[0].yy, VyskaA), V[8] = Gl(R[3].xx, R[3].yy, VyskaA);
  V[6] = Gl(R[1].xx, R[1].yy, VyskaB), V[7] = Gl(R[2].xx, R[2].yy, VyskaB);
  if (Kde.Dratene3D_obrysy) Texturovat = false;
  tUlozeneAtributy atributy(GL_POLYGON_BIT);
  if (Oboustranne) glDisable(GL_CULL_FACE);
  auto vodorovne = [&] {
    if (Texturovat) NastavTexturuVodorovne(Single(R[1].xx - R[0].xx), Single(R[1].yy - R[0].yy), 1, NatoceniTextury);
  };
  // Along corner a → corner b.
  auto svisle = [&](int a, int b) {
    if (Texturovat) NastavTexturuSvisle(Single(R[b].xx - R[a].xx), Single(R[b].yy - R[a].yy), 1, 0);
  };
  if (Steny & 1) {
    Barva(Kde, BarvaHorni);
    vodorovne();
    Ctyruhelnik(V[8], V[7], V[6], V[5]);
  }
  if (Steny & 2) {
    Barva(Kde, BarvaSpodni);
    vodorovne();
    Ctyruhelnik(V[1], V[2], V[3], V[4]);
  }
  if (Steny & 60) Barva(Kde, BarvaBoky);
  if (Steny & 4) svisle(1, 0), Ctyruhelnik(V[5], V[6], V[2], V[1]);
  if (Steny & 8) svisle(2, 1), Ctyruhelnik(V[6], V[7], V[3], V[2]);
  if (Steny & 16) svisle(3, 2), Ctyruhelnik(V[7], V[8], V[4], V[3]);
  if (Steny & 32) svisle(0, 3), Ctyruhelnik(V[8], V[5], V[1], V[4]);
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
  auto svisle = [&](const tBod& a, const tBod& b) {
    if (Texturovat) NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
  };
  auto vodorovne = [&](const tBod& a, const tBod& b) {
    if (Texturovat) NastavTexturuVodorovne(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
  };
  tUlozenaMatice matice;
  glTranslated(D.xx, 0, -D.yy);
  if (Strany.CeloDA) svisle(A, D), Ctyruhelnik(V1, V5, V8, V4);
  if (Strany.CeloCB) svisle(C, B), Ctyruhelnik(V2, V3, V7, V6);
  if (Strany.Horni) vodorovne(D, C), Ctyruhelnik(V5, V6, V7, V8);
  if (Strany.Spodni) vodorovne(C, D), Ctyruhelnik(V4, V3, V2, V1);
  if (Strany.StranaDC) svisle(D, C), Ctyruhelnik(V1, V2, V6, V5);
  if (Strany.StranaBA) svisle(B, A), Ctyruhelnik(V3, V4, V8, V7);
}

void KresliZidku(const tPlatno& Kde, const tZidka& Z, Boolean Texturovat) {
  tBod P1 = Z.P1, P2 = Z.P2, P3 = Z.P3, P4 = Z.P4;
  if (Z.Uhel != 0)
    for (tBod* b : {&P1, &P2, &P3, &P4}) OtocBod(b->xx, b->yy, Z.Uhel);
  const Double zaklad = ZakladTerenu(Kde);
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
  auto svisle = [&](const tBod& a, const tBod& b) {
    if (Texturovat) NastavTexturuSvisle(Single(b.xx - a.xx), Single(b.yy - a.yy), 1, 0);
  };
  tUlozenaMatice matice;
  glTranslated(O.xx, 0, -O.yy);
  if (Z.CeloA) Barva(Kde, Z.BarvaCela), svisle(P1, P4), Ctyruhelnik(V1, V5, V8, V4);
  if (Z.CeloB) Barva(Kde, Z.BarvaCela), svisle(P3, P2), Ctyruhelnik(V2, V3, V7, V6);
  if (Z.Horni) {
    Barva(Kde, Z.BarvaHorni);
    if (Texturovat) NastavTexturuVodorovne(V6.x - V5.x, -(V6.z - V5.z), 1, 0);
    Ctyruhelnik(V5, V6, V7, V8);
  }
  if (Z.StranaA) Barva(Kde, Z.BarvaBoky), svisle(P4, P3), Ctyruhelnik(V1, V2, V6, V5);
  if (Z.StranaB) Barva(Kde, Z.BarvaBoky), svisle(P2, P1), Ctyruhelnik(V3, V4, V8, V7);
}
