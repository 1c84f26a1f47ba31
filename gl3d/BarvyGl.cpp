#include "gl3d/BarvyGl.h"

#include "canvas/DokumentPlatna.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "core/PixelyBarvy.h"

#include <GL/gl.h>

namespace {

void PrenosPixelu(GLfloat aPosun, GLfloat aMeritko) {
  for (GLenum p : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS}) glPixelTransferf(p, aPosun);
  for (GLenum p : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE}) glPixelTransferf(p, aMeritko);
}

Byte Kanal(const tPlatno& Kde, Byte c) { return Byte(Kde.D3_OpenGlColorBias + ((c * Kde.D3_OpenGlColorScale) >> 8)); }

}  // namespace

void NastavRezimBarevGl(tPlatno& Kde, Integer Kategorie, Boolean Reset) {
  GLfloat posun = 0, meritko = 1;
  if (Reset || Kategorie == 3) {
    Kde.D3_OpenGlColorBias = 0;
    Kde.D3_OpenGlColorScale = 256;
    Kde.D3_OpenGlRezimBarev = Reset ? trbStandardni : trbSeda;
  } else {
    tRezimBarev0 rezim = trbStandardni;
    Byte min = 0, max = 255;
    if (Kde.Projekt) Kde.Projekt->RezimBarev3D(Kategorie, rezim, min, max);
    Kde.D3_OpenGlColorBias = min;
    Kde.D3_OpenGlColorScale = SmallInt(max - min + 1);
    Kde.D3_OpenGlRezimBarev = rezim;
    if (rezim == trbBila)
      posun = 255, meritko = 0;
    else
      posun = min / 255.0f, meritko = (max - min) / 255.0f;
  }
  const bool upraveno = Kde.D3_OpenGlColorBias != 0 || Kde.D3_OpenGlColorScale != 256;
  Kde.D3_OpenGlColorTrans = upraveno || Kde.D3_OpenGlRezimBarev != trbStandardni;
  Kde.D3_OpenGlPixelTransferWorkAround =
      upraveno && (Kde.D3_OpenGlAktSw ? Konfigurace().OpenGL_WrongPixelTransferSw : Konfigurace().OpenGL_WrongPixelTransferHw);
  if (!Kde.D3_OpenGlPixelTransferWorkAround) PrenosPixelu(posun, meritko);
}

std::array<Byte, 3> BarvaGl(const tPlatno& Kde, Byte r, Byte g, Byte b) {
  if (!Kde.D3_OpenGlColorTrans) return {r, g, b};
  if (Kde.D3_OpenGlRezimBarev == trbBila) return {255, 255, 255};
  std::array<Byte, 3> c = {Kanal(Kde, r), Kanal(Kde, g), Kanal(Kde, b)};
  if (Kde.D3_OpenGlRezimBarev == trbSeda) c.fill(Byte((30 * c[0] + 59 * c[1] + 11 * c[2]) / 100));
  return c;
}

void GlBarva(const tPlatno& Kde, Byte r, Byte g, Byte b) {
  const auto c = BarvaGl(Kde, r, g, b);
  glColor3ub(c[0], c[1], c[2]);
}

void GlBarvaBgr(const tPlatno& Kde, TColor Barva) {
  GlBarva(Kde, Byte(Barva & 0xFF), Byte((Barva >> 8) & 0xFF), Byte((Barva >> 16) & 0xFF));
}

void GlBarvaAlfa(const tPlatno& Kde, TAlphaColor Barva) {
  const auto c = BarvaGl(Kde, Byte(Barva >> 16), Byte(Barva >> 8), Byte(Barva));
  glColor4ub(c[0], c[1], c[2], Byte(Barva >> 24));
}

TAlphaColor TransformujBarvuGl(const tPlatno& Kde, TAlphaColor Barva) {
  if (!Kde.D3_OpenGlColorTrans) return Barva;
  if (Kde.D3_OpenGlRezimBarev == trbBila) return 0xFFFFFFFFu;
  const TAlphaColor c = (Barva & 0xFF000000u) | (TAlphaColor(Kanal(Kde, Byte(Barva >> 16))) << 16) |
                        (TAlphaColor(Kanal(Kde, Byte(Barva >> 8))) << 8) | Kanal(Kde, Byte(Barva));
  return Kde.D3_OpenGlRezimBarev == trbSeda ? PrevedBarvuNaSedou(c) : c;
}
