/*
 * Draws crowns, foliage surfaces and ball-shaped plants in OpenGL with a speckled texture mixed
 * from leaf, flower and fruit colours. A crown's size on screen picks its texture size and mesh
 * detail; the shades are worked out, the texels go through one common buffer to GL, and the
 * outline is turned about the vertical axis. While sharing is on, the first drawing is recorded in
 * a display list and later calls replay it. Drawing needs a current GL context with the plant's
 * matrices already set, because the size is measured through them.
 */
#include "databanks/Koruna3D.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/HsvUtil.h"
#include "core/Nahoda.h"
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/ObrysKoruny.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TAlphaColor Bila = 0xFFFFFFFF;
constexpr GLuint SdilenySeznam = 2;
// Object-linear planes of the crown texture: irregular on purpose, so that neighbouring
// crowns do not repeat one pattern.
constexpr GLfloat RovinaS[4] = {4132.1567F, 179.9453F, 12.65786F, 650.0F};
constexpr GLfloat RovinaT[4] = {10.3654F, 1791.6451F, 3137.8789F, 107.8F};

// Working buffer for one texture at a time. A smaller one of edge n takes the first n * n texels,
// and the next crown or slab overwrites them.
std::array<uint32_t, 64 * 64> Textura{};

struct tSdileni {
  Boolean Zapnuto = false;
  Boolean Platne = false;
  // Edge of the texture last loaded; 0 makes the next textured drawing load its own.
  Integer NactenaVelikost = 0;
  Integer PocetPrekladu = 0;
} Sdileni;

// The overflow flag is read before the colour is converted back, and each call overwrites it: a
// value of 0.8 times 1.5 gives 1.2 and sets it.
TAlphaColor SVyssiHodnotou(TAlphaColor aBarva, float aKoef, Boolean& aPreteklo) {
  tHsvPixelFloat hsv = PrevedRgbNaHsvFloat(PrevedBgraNaBarvu(aBarva));
  hsv.V *= aKoef;
  aPreteklo = hsv.V > 1;
  return PrevedBarvuNaBgra(PrevedHsvFloatNaRgb(hsv));
}

// BGRA to the RGBA bytes of a texel.
uint32_t Texel(TAlphaColor c) { return (c & 0xFF00FF00u) | ((c & 0xFF) << 16) | ((c >> 16) & 0xFF); }

Byte Index(const Byte (&aMesice)[12], Integer aMesic) {
  return aMesic >= 1 && aMesic <= 12 ? aMesice[aMesic - 1] : 0;
}

// Turns a grade of 0 to 3 into the share of the crown covered by flowers; a higher grade counts as
// none.
Double PodilKvetu(Byte a) {
  constexpr Double podily[] = {0, 0.17, 0.303, 0.537};
  return a <= 3 ? podily[a] : 0;
}

Double PodilPlodu(Byte a) {
  constexpr Double podily[] = {0, 0.11, 0.15, 0.223};
  return a <= 3 ? podily[a] : 0;
}

void NastavTexturuKoruny_GL(Integer n) {
  // The crowns keep their texture in the default texture object: the one bound now may
  // be a material's of the texture cache.
  glBindTexture(GL_TEXTURE_2D, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, Textura.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Coordinates come from the vertex position, so the drawing code supplies none. A step of 0.001
  // along x adds about 4.13 to s, of which GL_REPEAT keeps just the fraction.
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGenfv(GL_S, GL_OBJECT_PLANE, RovinaS);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, RovinaT);
}

void GlBarvaBgra(TAlphaColor c) { glColor3ub(static_cast<GLubyte>(c >> 16), static_cast<GLubyte>(c >> 8), static_cast<GLubyte>(c)); }

// The vertex of ring point (x, y) at angle φ with the outline normal (nx, ny).
void Vrchol(Double x, Double y, Double nx, Double ny, Double fi) {
  const Double c = std::cos(fi), s = std::sin(fi);
  glNormal3d(nx * c, ny, nx * s);
  glVertex3d(x * c, y, x * s);
}

// Texturing for a crown or ball about to be drawn: the loaded texture is rebuilt when
// the drawing is not shared or the shared one is too small.
class tTexturaKoruny {
public:
  tTexturaKoruny(Boolean aTexturovat, Integer aVelikost) : fTexturovat(aTexturovat), fVelikost(aVelikost) {}
  Boolean Potreba() const { return fTexturovat && (!Sdileni.Zapnuto || Sdileni.NactenaVelikost < fVelikost); }
  // The buffer must already hold a texture of edge fVelikost, so the order is Potreba,
  // VytvorTexturuKoruny, Nacti.
  void Nacti() {
    NastavTexturuKoruny_GL(fVelikost);
    Sdileni.NactenaVelikost = fVelikost;
  }

private:
  Boolean fTexturovat;
  Integer fVelikost;
};

// A shared drawing being recorded is closed and marked valid, also when drawing fails.
class tZaznamSdilene {
public:
  tZaznamSdilene() {
    if (!Sdileni.Zapnuto) return;
    // The first drawing appears on screen while it is being recorded, so the caller need not
    // replay it.
    glNewList(SdilenySeznam, GL_COMPILE_AND_EXECUTE);
    ++Sdileni.PocetPrekladu;
    fNahrava = true;
  }
  ~tZaznamSdilene() {
    if (!fNahrava) return;
    glEndList();
    Sdileni.Platne = true;
  }
  tZaznamSdilene(const tZaznamSdilene&) = delete;
  tZaznamSdilene& operator=(const tZaznamSdilene&) = delete;

private:
  Boolean fNahrava = false;
};

// The flowers and fruits of the month that a crown's texture shows.
tKveteniKoruny KveteniMesice(const tDrevina& d, Integer aMesic, const tVolbyKoruny& aVolby) {
  return {aVolby.Kvety, d.Cha.aKvety, DejBarvuPalety(Index(d.Cha.kKvety, aMesic)), aVolby.Plody, d.Cha.aPlody,
          DejBarvuPalety(Index(d.Cha.kPlody, aMesic))};
}

// A slab laid over the terrain takes its texture coordinates from the repeats of the
// materials: one texture a metre, upright and unturned.
void MeritkoPokryvu() {
  KoefTextury = 1;
  PomerStranTextury = 1;
  UhelTextury = 0;
}

// The crowns' texture on, white modulated by it, its transparent texels dropped.
void ZapniTexturuKoruny() {
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_ALPHA_TEST);
  // Texels that VytvorTexturuKoruny leaves at 0 fail this test and write no depth either, so what
  // stands behind the crown shows through the gaps.
  glAlphaFunc(GL_GREATER, 0.5F);
  glColor3ub(255, 255, 255);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
}

// Outlines cull the front faces and set no colour, and a plain surface gets the base shade alone.
// UkonciPovrch must follow the drawing to turn the texturing off again.
void ZacniPovrch(const tPlatno& Kde, Boolean aTexturovat, TAlphaColor aZakladni) {
  if (aTexturovat) {
    ZapniTexturuKoruny();
  } else if (Kde.Dratene3D_obrysy) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
  } else {
    GlBarvaBgra(aZakladni);
  }
}

void UkonciPovrch() {
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
}

}  // namespace

tOdstinyKoruny SpoctiOdstinyKoruny(TAlphaColor aListy, Boolean aZima, Integer& aSvetlost) {
  tOdstinyKoruny o;
  Boolean preteklo = false;
  o.Nejtmavsi = SVyssiHodnotou(aListy, 0.25F, preteklo);
  o.Tmava = SVyssiHodnotou(aListy, 0.5F, preteklo);
  o.Zakladni = aListy;
  o.Svetla = SVyssiHodnotou(aListy, 1.5F, preteklo);
  // The flag comes from the call just above: a highlight too bright for its hue becomes white.
  if (preteklo) o.Svetla = Bila;
  if (aZima) {
    // Opaque black leaves in winter turn into a white base. The raised aSvetlost goes back to the
    // caller, which has to pass it on to VytvorTexturuKoruny; there it narrows the darkest band.
    if (aListy == 0xFF000000) {
      o.Svetla = DejBarvuPalety(4);
      o.Zakladni = Bila;
      aSvetlost += 10;
    } else {
      o.Svetla = Bila;
    }
  }
  return o;
}

// Fills a table of 256 colours in bands and lets random bytes pick from it, so the width of a band
// is the share of that colour. The bands run from darkest through dark, base and light leaves to
// flowers and fruits; entries from L up stay transparent.
void VytvorTexturuKoruny(Integer n, const tOdstinyKoruny& aOdstiny, Integer aSvetlost, Integer aPlnost,
                         const tKveteniKoruny& k) {
  n = std::clamp(n, 1, 64);
  Double u = k.Kvety && k.aKvety != 0 && k.BarvaKvetu != 0 ? PodilKvetu(k.aKvety) : 0;
  const Double w = k.Plody && k.aPlody != 0 && k.BarvaPlodu != 0 ? PodilPlodu(k.aPlody) : 0;
  const Double v = (1 - u) * (1 - w);
  // Now leaves, flowers and fruits add up to 1. Grades 2 and 1 start as u = 0.303 and w = 0.11, so
  // v = 0.620 and u becomes 0.270.
  u *= 1 - w;
  // Without flowers or fruits, aSvetlost 10 and aPlnost 100 give d = 15, L = 255, A = 24, B = 216
  // and C = 255: entries 0 to 14 are darkest, 15 to 38 dark, 39 to 230 base, 231 to 254 light, and
  // 255 is transparent.
  const Integer d = std::max(0, static_cast<Integer>(std::nearbyint(255 * v * (20.0 / 255 - aSvetlost / 512.0))));
  const Integer L = static_cast<Integer>(std::nearbyint(255 - (100 - aPlnost) / 3.0 * v));
  const Double f = (L - d) * v;
  const Integer A = static_cast<Integer>(std::nearbyint(0.1 * f));
  const Integer B = static_cast<Integer>(std::nearbyint(0.9 * f));
  const Integer C = d + static_cast<Integer>(std::nearbyint(f));
  // With v at 1 both u and w are 0, and the division would be 0 / 0.
  const Integer D = v == 1 ? C : C + static_cast<Integer>(std::nearbyint((L - C) * u / (u + w)));
  std::array<uint32_t, 256> tabulka{};
  for (Integer i = 0; i < 256; ++i) {
    TAlphaColor c = 0;
    if (i < d)
      c = aOdstiny.Nejtmavsi;
    else if (i < d + A)
      c = aOdstiny.Tmava;
    else if (i < d + B)
      c = aOdstiny.Zakladni;
    else if (i < C)
      c = aOdstiny.Svetla;
    else if (i < D)
      c = k.BarvaKvetu;
    else if (i < L)
      c = k.BarvaPlodu;
    tabulka[static_cast<size_t>(i)] = Texel(c);
  }
  // A sequence of the crown's own: the same crown gets the same speckle in every frame,
  // whatever drew from the program's sequence before it.
  tGeneratorNahody nahoda(static_cast<int32_t>(aOdstiny.Zakladni ^ static_cast<uint32_t>(n * 65599 + aPlnost)));
  // Each random number gives two texels, one from its low byte and one from its high byte. n has
  // to be even, or the last texel would not be filled.
  for (Integer i = 0; i < n * n / 2; ++i) {
    const uint32_t r = static_cast<uint32_t>(nahoda.Random(65536));
    Textura[static_cast<size_t>(2 * i)] = tabulka[r & 255];
    Textura[static_cast<size_t>(2 * i + 1)] = tabulka[r >> 8];
  }
}

const std::array<uint32_t, 64 * 64>& TexturaKoruny() { return Textura; }

tPodrobnostKoruny PodrobnostKoruny(Double S) {
  if (S < 4) return {4, 3, 2};
  if (S < 8) return {8, 3, 3};
  if (S < 16) return {16, 6, 4};
  if (S < 32) return {32, 9, 8};
  if (S < 64) return {32, 12, 15};
  if (S < 128) return {64, 15, 20};
  return {64, 18, 25};
}

// Projects the width along x, the width along z and the height to the viewport and returns the
// longest in pixels. All three are needed, since a crown seen from above has almost no height on
// screen. A line that cannot be projected is left out; if none can, the result is 0 and the
// coarsest detail follows.
Double VelikostKorunyNaObrazovce(Double R, Double H) {
  GLdouble mv[16], pr[16];
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  const Double pary[3][6] = {{-R, H / 2, 0, R, H / 2, 0}, {0, H / 2, -R, 0, H / 2, R}, {0, 0, 0, 0, H, 0}};
  Double S = 0;
  for (const auto& p : pary) {
    GLdouble ax, ay, az, bx, by, bz;
    if (!gluProject(p[0], p[1], p[2], mv, pr, vp, &ax, &ay, &az) || !gluProject(p[3], p[4], p[5], mv, pr, vp, &bx, &by, &bz))
      continue;
    S = std::max(S, std::hypot(bx - ax, by - ay));
  }
  return S;
}

void ZapniSdilenouTexturuKoruny() {
  // Clearing both values makes the next plant record its own drawing instead of replaying that of
  // an earlier one.
  Sdileni.Zapnuto = true;
  Sdileni.Platne = false;
  Sdileni.NactenaVelikost = 0;
}

void VypniSdilenouTexturuKoruny() { Sdileni.Zapnuto = false; }

Integer PocetPrekladuSdileneKoruny() { return Sdileni.PocetPrekladu; }

void KresliKorunu_GL(tPlatno& Kde, const tTvar& aTvar, Integer aMesic, Double R, Double H, const tDrevina& d,
                     const tVolbyKoruny& aVolby) {
  const Double S = VelikostKorunyNaObrazovce(R, H);
  const tPodrobnostKoruny p = PodrobnostKoruny(S);
  const Boolean texturovat = aVolby.Texturovat && S > 12 && !Kde.Dratene3D_obrysy;
  // A texture larger than the shared drawing's makes it compile again.
  if (Sdileni.Zapnuto && texturovat && Sdileni.NactenaVelikost < p.Textura) Sdileni.Platne = false;
  // The replay ignores the plant, month and size passed in, so one stretch of sharing must serve
  // equal plants only.
  if (Sdileni.Zapnuto && Sdileni.Platne) {
    glCallList(SdilenySeznam);
    return;
  }
  const Byte listy = Index(d.Cha.kListy, aMesic);
  Integer svetlost = d.Cha.Svetlost;
  tOdstinyKoruny o = SpoctiOdstinyKoruny(DejBarvuPalety(listy), aVolby.Zima, svetlost);
  // In a month without leaf colour the darkest speckles take the colour of the bark.
  if (listy == 0) o.Nejtmavsi = DejBarvuPalety(d.Cha.Kura);
  // The texture is loaded before a shared drawing starts: inside it, every call would
  // load it again.
  tTexturaKoruny textura(texturovat, p.Textura);
  if (textura.Potreba()) {
    VytvorTexturuKoruny(p.Textura, o, svetlost, d.Cha.Plnost, KveteniMesice(d, aMesic, aVolby));
    textura.Nacti();
  }
  // Records all that follows up to the return, trunk included.
  const tZaznamSdilene zaznam;

  std::vector<tBod> obrys;
  for (const TVector3f& b : SpoctiObrysKoruny(aTvar, R, H, p.Useky)) obrys.push_back({b.x, b.y});
  const size_t N = obrys.size();
  // Outline normals: the sum of the unit normals of the two segments at each point.
  std::vector<tBod> normaly(N, tBod{0, 1});
  for (size_t a = 0; a < N; ++a) {
    tBod n{0, 0};
    for (const size_t b : {a, a + 1}) {
      // Segment b runs from point b - 1 to point b, so the two end points have one segment each.
      // Its unit normal is (dy, -dx) / l: a segment (-3, -4) gives (-0.8, 0.6). Segments of zero
      // length are skipped to avoid dividing by zero.
      if (b == 0 || b >= N) continue;
      const Double dx = obrys[b].xx - obrys[b - 1].xx, dy = obrys[b].yy - obrys[b - 1].yy, l = std::hypot(dx, dy);
      if (l > 0) n = {n.xx + dy / l, n.yy - dx / l};
    }
    const Double l = std::hypot(n.xx, n.yy);
    if (l > 0) normaly[a] = {n.xx / l, n.yy / l};
  }
  ZacniPovrch(Kde, texturovat, o.Zakladni);
  const Integer strany = p.Strany;
  const auto uhel = [&](Integer g) { return -2 * std::numbers::pi * g / strany; };
  // The first and last points become tips on the axis and the points between them rings, so at
  // least three are needed. Each ring repeats its first vertex at g = strany to close the seam.
  if (N >= 3) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, 1, 0);
    glVertex3d(0, obrys[0].yy, 0);
    for (Integer g = 0; g <= strany; ++g) Vrchol(obrys[1].xx, obrys[1].yy, normaly[1].xx, normaly[1].yy, uhel(g));
    glEnd();
    for (size_t a = 1; a + 2 < N; ++a) {
      glBegin(GL_TRIANGLE_STRIP);
      for (Integer g = 0; g <= strany; ++g) {
        Vrchol(obrys[a].xx, obrys[a].yy, normaly[a].xx, normaly[a].yy, uhel(g));
        Vrchol(obrys[a + 1].xx, obrys[a + 1].yy, normaly[a + 1].xx, normaly[a + 1].yy, uhel(g));
      }
      glEnd();
    }
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, -1, 0);
    glVertex3d(0, obrys[N - 1].yy, 0);
    // Runs the other way round than the top fan, so that the faces of both ends are wound alike
    // when seen from outside.
    for (Integer g = strany; g >= 0; --g)
      Vrchol(obrys[N - 2].xx, obrys[N - 2].yy, normaly[N - 2].xx, normaly[N - 2].yy, uhel(g));
    glEnd();
  }
  UkonciPovrch();

  const Integer posledni = std::clamp<Integer>(aTvar.Pocet, 1, 5) - 1;
  // The trunk fills the height below the crown: y[0] = 10 and a last y of 82 give H * 18 / 90, a
  // fifth of H. At 100 the crown leaves no room for a trunk, and y[0] below 100 keeps the divisor
  // above zero.
  if (aTvar.y[posledni] < 100 && aTvar.y[0] < 100) {
    if (!Kde.Dratene3D_obrysy) GlBarvaBgra(DejBarvuPalety(d.Cha.Kura));
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    const Double r = std::sqrt(H * H + R * R) / 90;
    glPushMatrix();
    // gluCylinder builds along z; this turns it upright along y.
    glRotated(-90, 1, 0, 0);
    gluCylinder(q, r, r, H * (100 - aTvar.y[posledni]) / (100 - aTvar.y[0]), strany, 1);
    glPopMatrix();
    gluDeleteQuadric(q);
  }
}

void ZacniOlisteniSteny_GL(tPlatno& Kde, Integer aMesic, const tDrevina& d, const tVolbyKoruny& aVolby) {
  // Outlines keep the colour of their pass.
  if (Kde.Dratene3D_obrysy) return;
  const Byte listy = Index(d.Cha.kListy, aMesic);
  Integer svetlost = d.Cha.Svetlost;
  // A month without leaves takes the bark colour for all the shades, not just the darkest as in
  // KresliKorunu_GL.
  const tOdstinyKoruny o = SpoctiOdstinyKoruny(DejBarvuPalety(listy != 0 ? listy : d.Cha.Kura), aVolby.Zima, svetlost);
  tTexturaKoruny textura(aVolby.Texturovat, 64);
  if (textura.Potreba()) {
    VytvorTexturuKoruny(64, o, svetlost, d.Cha.Plnost, KveteniMesice(d, aMesic, aVolby));
    textura.Nacti();
    MeritkoPokryvu();
  }
  ZacniPovrch(Kde, aVolby.Texturovat, o.Zakladni);
}

void ZacniTexturuPokryvu_GL(const std::vector<TAlphaColor>& aTexely) {
  const size_t n = std::min(aTexely.size(), Textura.size());
  // Expects 64 * 64 texels: further ones are ignored, and a shorter vector leaves the rest of the
  // previous texture in place.
  for (size_t i = 0; i < n; ++i) Textura[i] = Texel(aTexely[i]);
  tTexturaKoruny textura(true, 64);
  textura.Nacti();
  MeritkoPokryvu();
  ZapniTexturuKoruny();
}

void UkonciOlisteniSteny_GL() { UkonciPovrch(); }

void KresliKouliRostliny_GL(tPlatno& Kde, Integer aMesic, TAlphaColor aListy, TAlphaColor aKvety, const tDrevina* d,
                            const tVolbyKoruny& aVolby) {
  const Boolean texturovat = aVolby.Texturovat && !Kde.Dratene3D_obrysy;
  if (Sdileni.Zapnuto && texturovat && Sdileni.NactenaVelikost < 64) Sdileni.Platne = false;
  if (Sdileni.Zapnuto && Sdileni.Platne) {
    glCallList(SdilenySeznam);
    return;
  }
  Integer svetlost = 0;
  const tOdstinyKoruny o = SpoctiOdstinyKoruny(aListy, aVolby.Zima, svetlost);
  // A perennial shows flowers only in its marked months; colour 0 brings their share in the
  // texture to nothing.
  if (d && d->JeTrvalka() && aMesic >= 1 && aMesic <= 12 && !d->TrvCha.KvetyMesice[aMesic - 1]) aKvety = 0;
  tTexturaKoruny textura(texturovat, 64);
  if (textura.Potreba()) {
    // Flowers use the fixed grade 2 and fruits are off. A fullness of 0 puts L at 222 when there
    // are no flowers, so 34 of the 256 entries are gaps.
    VytvorTexturuKoruny(64, o, svetlost, 0, {aVolby.Kvety, 2, aKvety, false, 0, 0});
    textura.Nacti();
  }
  const tZaznamSdilene zaznam;
  ZacniPovrch(Kde, texturovat, o.Zakladni);
  GLUquadric* q = gluNewQuadric();
  gluQuadricNormals(q, GLU_SMOOTH);
  gluQuadricTexture(q, GL_TRUE);
  // The ball has a diameter of 1 around the origin, so its size and place come from the caller's
  // matrix.
  gluSphere(q, 0.5, 20, 10);
  gluDeleteQuadric(q);
  UkonciPovrch();
}
