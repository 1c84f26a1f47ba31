// The simple elements in the 3D views: a line in the element's 3D colour, lifted to the
// element's height where it has one.
#include "elements/JednoduchePrvky.h"

#include "canvas/Platno.h"
#include "elements/ProchazeniCar.h"
#include "gl3d/BarvyGl.h"

#include <GL/gl.h>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupneNaRad = std::numbers::pi / 180;

// Only in the body and shadow passes, never among wireframe outlines, and only when the
// element asks for it with a colour. The matrix comes back also when drawing throws.
template <class F>
void Kresli3D(tPlatno& Kde, Boolean aZobrazit, TAlphaColor aBarva, F aKresli) {
  if (!aZobrazit || aBarva == 0 || !(Kde.Co.Contains(zc3D) || Kde.Co.Contains(zcStin)) || Kde.Dratene3D_obrysy)
    return;
  NastavRezimBarevGl(Kde, 2, false);
  struct tMatice {
    tMatice() { glPushMatrix(); }
    ~tMatice() {
      glPopMatrix();
      glDisable(GL_TEXTURE_2D);
    }
  } matice;
  GlBarvaAlfa(Kde, aBarva);
  aKresli();
}

void Kruh(Double r, Integer n, GLenum aTyp, auto aBod) {
  glBegin(aTyp);
  for (Integer i = 0; i < n; ++i) {
    const auto [x, z] = aBod(r, i);
    glVertex3d(x, 0, z);
  }
  glEnd();
}

}  // namespace

void tKresleniUsecka::Zobraz_GL(tPlatno& Kde) {
  Kresli3D(Kde, ZobrazitVe3D, Barva3DBgra, [&] {
    glTranslated(X, 0, -Y);
    glRotated(Uhel / StupneNaRad, 0, 1, 0);
    glBegin(GL_LINES);
    glVertex3d(ZacatekX, ZacatekVyska, -ZacatekY);
    glVertex3d(KonecX, KonecVyska, -KonecY);
    glEnd();
  });
}

void tKresleniKruznice::Zobraz_GL(tPlatno& Kde) {
  Kresli3D(Kde, ZobrazitVe3D, Barva3DBgra, [&] {
    glTranslated(X, Base, -Y);
    Kruh(Polomer, 128, GL_LINE_LOOP, [](Double r, Integer i) {
      const Double a = 2 * std::numbers::pi * i / 128;
      return std::pair{r * std::sin(a), -r * std::cos(a)};
    });
  });
}

void tKresleniKruhovyOblouk::Zobraz_GL(tPlatno& Kde) {
  Kresli3D(Kde, ZobrazitVe3D, Barva3DBgra, [&] {
    glTranslated(X, Base, -Y);
    const Double a1 = PocatecniUhelDeg * StupneNaRad, a2 = KoncovyUhelDeg * StupneNaRad;
    const Double u0 = a1 + Uhel, rozsah = a2 <= a1 ? a2 - a1 + 2 * std::numbers::pi : a2 - a1;
    Kruh(Polomer, 129, GL_LINE_STRIP, [&](Double r, Integer i) {
      const Double a = u0 + rozsah * i / 128;
      return std::pair{r * std::cos(a), -r * std::sin(a)};
    });
  });
}

void tKresleniKrivka::Zobraz_GL(tPlatno& Kde) {
  if (DejPocetCar() == 0) return;
  Kresli3D(Kde, ZobrazitVe3D, Barva3DBgra, [&] {
    glTranslated(X, Base, -Y);
    const tLomenaCara& cara = DejLomenouCaru(0);
    tArrayOfBod body;
    ProjdiCaru(&Kde, &body, 0, 0, 0, Uhel, Integer(cara.Vrcholy.size()), cara.Vrcholy.data(), cara.tCary, 0, false,
               false, PridejUsekDoBodu);
    glBegin(GL_LINE_STRIP);
    for (const tBod& b : body) glVertex3d(b.xx, 0, -b.yy);
    glEnd();
  });
}
