/*
 * Drives the fixed-function texture state of OpenGL: the planes that generate S and T, the texture
 * matrix, and small patterns uploaded as the current texture. A pattern or material first leaves
 * its repeats, aspect and rotation in the shared variables, and the NastavTexturu routines read
 * them at the moment of the call, so the texture has to be chosen before the face is set up. Scale
 * goes into the generated planes, while rotation and aspect go into the texture matrix. For
 * quadrics, which bring their own coordinates, the matrix carries the scale too.
 */
#include "gl3d/TexturyGl.h"

#include "canvas/Platno.h"
#include "core/PixelyBarvy.h"

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <vector>

Double KoefTextury = 1.0;
Double PomerStranTextury = 1.0;
Integer UhelTextury = 0;
Boolean TexturovaniZapnuto = false;
Boolean TexturyVypnuty = false;

namespace {

using tRovina = std::array<GLfloat, 4>;

// The fourth coefficient stays 0, so coordinates are measured from the origin of the space and not
// from a corner of the face. With s = 0.5 a point at x = 4 on the plane (1, 0, 0) gets coordinate
// 2.
tRovina Rovina(double x, double y, double z, double s) {
  if (s != 1) x *= s, y *= s, z *= s;
  return {GLfloat(x), GLfloat(y), GLfloat(z), 0};
}

// Normalising makes the repeats independent of the length of the given vector: (3, 0, 4) with s =
// 2 gives (1.2, 0, 1.6). A zero vector is left as it is, which makes the coordinate a constant 0
// and avoids the division.
tRovina Jednotkova(double x, double y, double z, double s) {
  const double d = std::sqrt(x * x + y * y + z * z);
  if (d > 0) x /= d, y /= d, z /= d;
  return Rovina(x, y, z, s);
}

void Generuj(GLenum aRezim, GLenum aRovina, const tRovina& S, const tRovina& T) {
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GLint(aRezim));
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GLint(aRezim));
  glTexGenfv(GL_S, aRovina, S.data());
  glTexGenfv(GL_T, aRovina, T.data());
}

// The given scale times the current texture's repeats.
double S(Single aMeritko) { return aMeritko * KoefTextury; }

// Rows of the platform's hatch brushes, the most significant bit leftmost.
constexpr std::array<std::array<uint16_t, 16>, 8> VzorySraf = {{
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
     0xFFFF, 0xFFFF},
    {},
    {0, 0, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
     0x0300, 0x0300},
    {0x8001, 0x0003, 0x0006, 0x000C, 0x0018, 0x0030, 0x0060, 0x00C0, 0x0180, 0x0300, 0x0600, 0x0C00, 0x1800, 0x3000,
     0x6000, 0xC000},
    {0xC000, 0x6000, 0x3000, 0x1800, 0x0C00, 0x0600, 0x0300, 0x0180, 0x00C0, 0x0060, 0x0030, 0x0018, 0x000C, 0x0006,
     0x0003, 0x8001},
    {0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0xFFFF, 0xFFFF, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300, 0x0300,
     0x0300, 0x0300},
    {0xC003, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0660, 0x03C0, 0x0180, 0x03C0, 0x0660, 0x0C30, 0x1818, 0x300C, 0x6006,
     0xC003, 0x8001},
}};

// A fence texture: opaque white where the pattern is, transparent elsewhere.
std::vector<uint8_t> TexturaPlotu(Integer Typ) {
  std::vector<uint8_t> o(16 * 16 * 4, 0);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      bool plny = false;
      // Each diagonal is two pixels thick and its second pixel wraps modulo 16, so neighbouring
      // tiles join without a gap. Row 3 sets columns 3, 4, 11 and 12.
      if (Typ == 0) plny = c == r || c == (r + 1) % 16 || c == (14 - r + 16) % 16 || c == 15 - r;
      if (Typ == 1) plny = c >= 3 && c <= 12;
      if (Typ == 2) plny = r >= 3 && r <= 12;
      if (plny) std::fill_n(o.begin() + (r * 16 + c) * 4, 4, uint8_t(0xFF));
    }
  return o;
}

// Callers return on this before touching any state, so the previous texture, scale and angle stay
// in force.
bool BezVzoru(const tPlatno& Kde) { return TexturyVypnuty || Kde.Dratene3D_obrysy; }

// Works on texture name 0, so each pattern overwrites the one before it and the named textures
// stay untouched. Aspect and rotation are reset because values left by an earlier material would
// distort the pattern.
void PripravVzor(Single Meritko) {
  KoefTextury = Meritko;
  PomerStranTextury = 1;
  UhelTextury = 0;
  glBindTexture(GL_TEXTURE_2D, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Only level 0 is uploaded. The default minifying filter expects mipmaps, and with it the
  // texture would be incomplete and not drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Under GL_MODULATE the white colour lets the texture's own colours through, and the alpha test
// drops the transparent part of the pattern. Only the generation mode is set here; the planes come
// from a later NastavTexturu call, and texturing itself is switched on by PovolTexturovani.
void DokonciVzor() {
  glAlphaFunc(GL_GREATER, 0.5f);
  glEnable(GL_ALPHA_TEST);
  glColor3ub(255, 255, 255);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
}

}  // namespace

void PovolTexturovani(Boolean aPovolit) {
  if (aPovolit && !TexturyVypnuty) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    TexturovaniZapnuto = true;
  } else {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_ALPHA_TEST);
    UhelTextury = 0;
    TexturovaniZapnuto = false;
  }
}

// Plan y runs against the scene's z axis, hence -dy, and T follows the height. Direction (3, 4)
// with a total scale of 2 gives the S plane (1.2, 0, -1.6) and the T plane (0, 2, 0).
void NastavTexturuSvisle(Single dx, Single dy, Single Meritko, Integer Uhel) {
  const double s = S(Meritko);
  Generuj(GL_OBJECT_LINEAR, GL_OBJECT_PLANE, Jednotkova(dx, 0, -dy, s), Rovina(0, 1, 0, s));
  NastavMaticiTextury(Uhel + UhelTextury, 0, 0, 1, true);
}

void NastavTexturuVodorovne(Single dx, Single dy, Single Meritko, Integer Uhel) {
  const double s = S(Meritko);
  // The T direction (-dy, 0, -dx) is perpendicular to S: in the plan it is (dx, dy) turned a
  // quarter to the left.
  Generuj(GL_OBJECT_LINEAR, GL_OBJECT_PLANE, Jednotkova(dx, 0, -dy, s), Jednotkova(-dy, 0, -dx, s));
  NastavMaticiTextury(Uhel + UhelTextury, 0, 0, 1, true);
}

void NastavTexturuRovinaD(const TVector3d& P0, const TVector3d& P1, const TVector3d& P2, Single Meritko) {
  const double s = S(Meritko);
  const TVector3d a = P1 - P0, b = P2 - P0;
  // The two directions are normalised separately and not made perpendicular, so a slanted pair of
  // edges slants the texture with it. A point coinciding with P0 gives a zero plane and a constant
  // coordinate.
  Generuj(GL_OBJECT_LINEAR, GL_OBJECT_PLANE, Jednotkova(a.x, a.y, a.z, s), Jednotkova(b.x, b.y, b.z, s));
  NastavMaticiTextury(UhelTextury, 0, 0, 1, true);
}

void NastavTexturuRovina(const TVector3f& P0, const TVector3f& P1, const TVector3f& P2, Single Meritko) {
  NastavTexturuRovinaD(TVector3d(P0), TVector3d(P1), TVector3d(P2), Meritko);
}

// OpenGL transforms eye planes by the inverse of the modelview matrix current at this call, so
// that matrix decides what the coordinates are fixed to. The texture matrix is not touched and an
// earlier rotation stays in effect.
void NastavTexturuOkoXZ(Single Meritko) {
  const double s = S(Meritko);
  Generuj(GL_EYE_LINEAR, GL_EYE_PLANE, Rovina(1, 0, 0, s), Rovina(0, 0, 1, s));
}

void NastavTexturuOkoXY(Single Meritko) {
  const double s = S(Meritko);
  Generuj(GL_EYE_LINEAR, GL_EYE_PLANE, Rovina(1, 0, 0, s), Rovina(0, 1, 0, s));
}

// Coordinates are rotated first and T is stretched by the aspect afterwards. With aspect 2 and 90
// degrees about z, (1, 0) turns to (0, 1) and ends as (0, 2). Without Vynulovat the result is
// multiplied onto the matrix already there. The caller's matrix mode is put back.
void NastavMaticiTextury(Integer Uhel, Single x, Single y, Single z, Boolean Vynulovat) {
  GLint rezim = 0;
  glGetIntegerv(GL_MATRIX_MODE, &rezim);
  glMatrixMode(GL_TEXTURE);
  if (Vynulovat) glLoadIdentity();
  glScaled(1, PomerStranTextury, 1);
  glRotated(Uhel, x, y, z);
  glMatrixMode(GLenum(rezim));
}

// Multiplies onto the current texture matrix, so repeated calls add up until the matrix is reset.
// The factor includes KoefTextury, which planes built through S() already carry.
void ZmenMeritkoTextury(Single Faktor) {
  GLint rezim = 0;
  glGetIntegerv(GL_MATRIX_MODE, &rezim);
  glMatrixMode(GL_TEXTURE);
  const double f = Faktor * KoefTextury;
  glScaled(f, f, f);
  glMatrixMode(GLenum(rezim));
}

namespace {

// Here the scale acts first and the rotation second: the quadric's 0 to 1 coordinates become
// texture repeats before they are turned, so the turn does not skew the picture.
void MaticeKvadriky(double aSx, double aSy, Integer Uhel) {
  GLint rezim = 0;
  glGetIntegerv(GL_MATRIX_MODE, &rezim);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  if (Uhel + UhelTextury != 0) glRotated(Uhel + UhelTextury, 0, 0, 1);
  glScaled(aSx, aSy, 1);
  glMatrixMode(GLenum(rezim));
}

// A zero scale would collapse the whole surface onto one point of the texture, so 1 is used
// instead.
double SKvadriky(Single Meritko) {
  const double s = S(Meritko);
  return s == 0 ? 1 : s;
}

}  // namespace

void NastavTexturuValce(Single Prumer, Single Vyska, Single Meritko, Integer Uhel) {
  const double s = SKvadriky(Meritko);
  // The circumference gives the repeats round the cylinder: diameter 2, height 3 and scale 0.5
  // make about 3.14 repeats round and 1.5 up.
  MaticeKvadriky(Prumer * M_PI * s, Vyska * s, Uhel);
}

void NastavTexturuDisku(Single Prumer, Single Meritko, Integer Uhel) {
  const double s = SKvadriky(Meritko);
  MaticeKvadriky(Prumer * s, Prumer * s, Uhel);
}

QImage PripravVzorekSrafy(Integer Typ, TAlphaColor Popredi, TAlphaColor Pozadi) {
  const auto& vzor = Typ >= 0 && Typ < 8 ? VzorySraf[size_t(Typ)] : VzorySraf[0];
  QImage o(16, 16, QImage::Format_RGBA8888);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      // Bit 15 belongs to column 0, so 0x8001 paints columns 0 and 15 in the foreground.
      const TAlphaColor b = (vzor[size_t(r)] >> (15 - c)) & 1 ? Popredi : Pozadi;
      o.setPixelColor(c, r, QColor(int((b >> 16) & 0xFF), int((b >> 8) & 0xFF), int(b & 0xFF), int(b >> 24)));
    }
  return o;
}

void NastavVzorekGl(const tPlatno& Kde, const QImage& Pixely, Single Meritko) {
  if (BezVzoru(Kde)) return;
  PripravVzor(Meritko);
  const QImage rgba = Pixely.convertToFormat(QImage::Format_RGBA8888);
  const int w = rgba.width(), h = rgba.height(), n = w * h;
  if (Kde.D3_OpenGlRezimBarev == trbBila) {
    // An image of zero size makes OpenGL draw as if texturing were off, which leaves the plain
    // white surface this mode needs.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  } else {
    const bool seda = Kde.D3_OpenGlRezimBarev == trbSeda;
    // Bias 0 with scale 256 changes nothing, so such pixels skip the adjustment and are only
    // copied or turned to grey.
    const bool upravit = Kde.D3_OpenGlPixelTransferWorkAround &&
                         (Kde.D3_OpenGlColorBias != 0 || Kde.D3_OpenGlColorScale != 256);
    std::vector<uint8_t> data(size_t(n) * (seda ? 2 : 4));
    // Rows of 32-bit pixels have no padding, so the picture can be read as one run of n pixels.
    const uint8_t* zdroj = rgba.constBits();
    if (seda && upravit)
      UpravJasKontrastNaSedouAlfu(zdroj, n, Kde.D3_OpenGlColorBias, uint16_t(Kde.D3_OpenGlColorScale), data.data());
    else if (seda)
      PrevedBgraNaSedouAlfu(zdroj, n, data.data());
    else if (upravit)
      UpravJasKontrastBgra(zdroj, n, Kde.D3_OpenGlColorBias, uint16_t(Kde.D3_OpenGlColorScale), data.data());
    else
      std::copy_n(zdroj, data.size(), data.begin());
    // Grey-and-alpha rows of an odd width are not 4-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = seda ? GL_LUMINANCE_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), w, h, 0, format, GL_UNSIGNED_BYTE, data.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
  DokonciVzor();
}

void NastavSrafuGl(const tPlatno& Kde, Integer Typ, Single Meritko) {
  if (BezVzoru(Kde)) return;
  PripravVzor(Meritko);
  if (Typ >= 0 && Typ <= 2) {
    const std::vector<uint8_t> t = TexturaPlotu(Typ);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
  }
  DokonciVzor();
  // The early return has already excluded forbidden textures, so this call takes the branch that
  // switches texturing on.
  PovolTexturovani(true);
}

// The wrap mode and filters belong to the texture bound at this moment, so the picture must be
// bound before the call. Lighting and the texture matrix are not restored by
// UkonciVyrezovouTexturu, and neither routine changes TexturovaniZapnuto.
void ZacniVyrezovouTexturu(int32_t aOkraj) {
  glColor3ub(255, 255, 255);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, aOkraj);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, aOkraj);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.5F);
  glDisable(GL_LIGHTING);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  GLint rezim = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &rezim);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GLenum(rezim));
}

void UkonciVyrezovouTexturu() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_ALPHA_TEST);
}
