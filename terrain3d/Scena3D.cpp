/*
 * Draws one frame of the project into the current GL context, seen through a parallel or a
 * perspective camera. Both frame functions set viewport, projection and camera, clear, set the
 * common state, lay down the backdrop and pass on to PREKRESLI_GL_UNI, which has tKresleni3D walk
 * the element list once per pass with another choice of parts in Kde.Co. The order of calls
 * matters: GL stores the sun's position and the clip planes through the camera matrix current at
 * the call, and the common state switches off clip planes its mask does not name. One interruption
 * flag, owned by the caller, ends the frame early.
 */
#include "terrain3d/Scena3D.h"

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "core/Barvy.h"
#include "core/Geometrie3D.h"
#include "core/Konfigurace.h"
#include "elements/Vykres.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/KontextGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "platform/PreruseniVstupu.h"
#include "project/DatumACas.h"
#include "project/PrekresleniOkno.h"
#include "project/PripojeneDxf.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Material.h"
#include "resources/Obrazky.h"
#include "terrain3d/Obloha.h"
#include "terrain3d/Teren.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Degrees in one radian: dividing degrees by it gives radians, multiplying radians by it gives
// degrees.
constexpr Double StupnuNaRadian = 57.295779513;

// Right and bottom edges as the picture rectangles count them: one past the last pixel.
Integer Prava(const QRect& r) { return r.x() + r.width(); }
Integer Spodni(const QRect& r) { return r.y() + r.height(); }

// The colour holds red in its lowest byte, so 0x0000FF clears to pure red; the alpha is 1, an
// opaque picture.
void BarvaMazani(TColor aBarva) {
  glClearColor((aBarva & 0xFF) / 255.0f, ((aBarva >> 8) & 0xFF) / 255.0f, ((aBarva >> 16) & 0xFF) / 255.0f, 1);
}

// Colour, depth and stencil writes on; clears give depth 1 and stencil 0.
void PripravZapisAMazani() {
  glDisable(GL_STENCIL_TEST);
  // glClear obeys the write masks, so a mask left shut by an earlier pass, such as the stencil
  // mask of 1 from the shadows, would leave old values in the buffers.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(~0u);
  glClearDepth(1);
  glClearStencil(0);
}

// Clears a part of the window to a colour, and the buffers of aDalsi with it.
void SmazVyrez(TColor aBarva, GLint x, GLint y, GLint aSirka, GLint aVyska, GLbitfield aDalsi) {
  // glClear ignores the viewport; only the scissor keeps it inside the rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, aSirka, aVyska);
  BarvaMazani(aBarva);
  glClear(GL_COLOR_BUFFER_BIT | aDalsi);
  glDisable(GL_SCISSOR_TEST);
}

void NastavViewport(const QRect& aGlRect, const QRect& aAktRect) {
  // GL counts rows from the bottom, the rectangles from the top. On a surface 600 high, a part at
  // y = 0 with height 200 gets the viewport row 600 - 200 = 400.
  glViewport(aAktRect.x(), Spodni(aGlRect) - Spodni(aAktRect), aAktRect.width(), aAktRect.height());
}

Double PomerStran(const QRect& aTotalRect) {
  // Height over width: 800 × 600 gives 0.75. An empty width or height gives 1, so that the
  // projections never get a zero or infinite ratio from here.
  const Double pomer = aTotalRect.width() > 0 ? Double(aTotalRect.height()) / aTotalRect.width() : 1;
  return std::isfinite(pomer) && pomer > 0 ? pomer : 1;
}

// The far clipping distance: deep buffers and the large-size setting allow far views.
Double DalekaRovina(Integer aHloubkaBitu, Double aMalaVzdalenost) {
  // With 24 depth bits the result is 50000; with 16 bits it is the caller's smaller distance
  // unless the setting is 1, as a coarse buffer spread over a long range cannot tell near surfaces
  // apart.
  return Konfigurace().OpenGL_Velikost3D == 1 || aHloubkaBitu > 16 ? 50000 : aMalaVzdalenost;
}

// The ground disc (a cone in the perspective view) under the scene, textured with the
// season's ground material when the drawing asks for a textured ground.
void GL_KresliZemi(const tProjekt& aProjekt, const tPlatno& Kde, Double x, Double y, Double z, Double r) {
  const tVykres& v = *aProjekt.Vykres;
  glPushMatrix();
  glTranslated(x, y, z);
  if (v.PodkladTyp == 1) {
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT);
    glDisable(GL_CULL_FACE);
    // The ground neither tests nor writes depth, so whatever is drawn later covers it, even at the
    // same height. The pushed attributes bring both settings back.
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDepthMask(GL_FALSE);
    glColor3ub(255, 255, 255);
    mglPriprav(JeZima(aProjekt) ? *v.PodkladZimaMaterial : *v.PodkladLetoMaterial, Kde);
    NastavTexturuVodorovne(1, 0, 1, 0);
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0, 1, 0);
    // The tip lies y below the rim, at height 0. The axonometric view passes y = 0 and gets a flat
    // disc; the perspective one passes the eye's height, so with y = 1.6 the ground rises from 0
    // under the eye to 1.6 at the rim, level with the eye on flat land.
    glVertex3d(0, -y, 0);
    // Step 128 repeats the position of step 0 and closes the fan.
    for (int i = 0; i <= 128; ++i) {
      const Double a = 2 * std::numbers::pi * i / 128;
      glVertex3d(r * std::sin(a), 0, r * std::cos(a));
    }
    glEnd();
    PovolTexturovani(false);
    glPopAttrib();
  }
  glPopMatrix();
}

// Nothing more than a centimetre below the flat ground shows.
void GL_OrizniPodZemi(const tPlatno& Kde) {
  // A shown terrain has its own heights, which may go below zero, so nothing is cut then.
  if (Kde.AktTeren) return;
  // Keeps points with y + 0.01 >= 0. GL transforms the plane by the modelview matrix of this
  // moment, so the camera must be set already, and GL_ZakladniNastaveni must have run, since it
  // switches this plane off.
  const GLdouble rovina[4] = {0, 1, 0, 0.01};
  glClipPlane(GL_CLIP_PLANE1, rovina);
  glEnable(GL_CLIP_PLANE1);
}

// The planar projection onto the ground y = 0 from a light at infinity in direction L:
// M = (P·L) I − L Pᵀ with P = (0, 1, 0, 0), column-major.
void NasobStinovouMatici(const std::array<Single, 4>& L) {
  // A point (x, y, z, 1) becomes (Ly·x - Lx·y, 0, Ly·z - Lz·y, Ly), to be divided by the last
  // member. With L = (1, 2, 0, 0) the point (0, 4, 0) gives (-4, 0, 0, 2), which is (-2, 0, 0) on
  // the ground.
  GLfloat m[16] = {};
  const GLfloat pl = L[1];
  for (int sloupec = 0; sloupec < 4; ++sloupec)
    for (int radek = 0; radek < 4; ++radek)
      m[sloupec * 4 + radek] = (radek == sloupec ? pl : 0) - L[size_t(radek)] * (sloupec == 1 ? 1 : 0);
  glMultMatrixf(m);
}

// The passes of one redraw over the project's elements.
class tKresleni3D {
public:
  // Input can stop the redraw only when the caller allows it and the canvas has a window. The
  // input mark is taken once, so all passes test against the same moment. The caller's flag is not
  // cleared here and must come in false.
  tKresleni3D(tProjekt& aProjekt, tPlatno& aKde, Byte aClipPlanes, Boolean aSmiPrerusit, Boolean& aPrerusil,
              const tViditelnostVrstev* aViditelnost)
      : fProjekt(aProjekt), fKde(aKde), fClipPlanes(aClipPlanes),
        fPrerusovat(aSmiPrerusit && DejOknoPlatna(aKde) != nullptr), fZnacka(ZnackaVstupu()), fPrerusil(aPrerusil),
        fViditelnost(aViditelnost) {}

  // With outlines on, their pass first; false when input cut the redraw short.
  Boolean ObrysyANormalne(tZobrazitCasti aCo) {
    if (fProjekt.Vykres->Dratene3D) {
      KresliPrvky(true, aCo);
      if (fPrerusil) return false;
    }
    KresliPrvky(false, aCo);
    return !fPrerusil;
  }

  void KresliPrvky(Boolean aObrysy, tZobrazitCasti aCo) {
    const tVykres& v = *fProjekt.Vykres;
    if (aObrysy) {
      // Outlines are at least 2 pixels wide: a factor of 0.5 with thickness 3 gives 1.5, raised to
      // 2 without smoothing, while a factor of 2 gives 6 with it.
      const Double tloustka = std::max(2.0, fKde.fKoef * v.TloustkaObrysu3D);
      glLineWidth(static_cast<GLfloat>(tloustka));
      if (tloustka > 2) glEnable(GL_LINE_SMOOTH);
      glEnable(GL_POLYGON_OFFSET_LINE);
      // Pulls the lines five depth steps towards the viewer. The filled faces of the next pass
      // then fail the depth test along their own edges and do not paint over the outlines.
      glPolygonOffset(0, -5);
      glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
      glEnable(GL_CULL_FACE);
      GlBarvaAlfa(fKde, v.BarvaObrysu3DBgra);
      fKde.Dratene3D_obrysy = true;
    }
    // The caller's choice of parts is kept and put back after the walk, as the passes follow each
    // other on the same canvas.
    const tZobrazitCasti co = fKde.Co;
    fKde.Co = aCo;
    const tPrvky& prvky = *fProjekt.VsechnyPrvky;
    const Integer n = prvky.GetCount();
    const Integer maska = DejMaskuTestuPreruseni(n);
    Integer pocet = 0;
    for (Integer i = 0; i < n; ++i) {
      tObjektTV* p = prvky.GetItem(i);
      if (!p || !p->JeViditelny(&fProjekt, fViditelnost)) continue;
      p->Zobraz_GL(fKde);
      // Only drawn elements count. With a mask of 15 the input would be looked at after every 16th
      // of them; the cheap comparison comes first because the query is made inside the longest
      // loop.
      if ((++pocet & maska) == 0 && fPrerusovat && ZjistiPreruseniKresleni(fZnacka, fPrerusil)) break;
    }
    fKde.Co = co;
    if (aObrysy) {
      fKde.Dratene3D_obrysy = false;
      glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
      glDisable(GL_POLYGON_OFFSET_LINE);
      glDisable(GL_LINE_SMOOTH);
      glLineWidth(1);
      // A clip plane opens the bodies and shows their inner sides, so culling comes back only when
      // nothing is cut.
      if (fClipPlanes == 0) glEnable(GL_CULL_FACE);
      else glDisable(GL_CULL_FACE);
      NastavRezimBarevGl(fKde, 0, true);
    }
  }

  // The attached DXF drawings switched on for 3D, over what is drawn.
  void PripojeneDxf() {
    iPripojeneDxf* dxf = fProjekt.PripojeneDXF.get();
    if (!dxf || !dxf->PovolitZobrazeni()) return;
    const tZobrazitCasti co = fKde.Co;
    fKde.Co = tZobrazitCasti{zcPovrch, zc3D};
    // The DXF drawing gets the same input mark as the element passes, or nullptr when this redraw
    // must not be interrupted.
    dxf->ZOBRAZ_GL(fKde, fPrerusovat ? &fZnacka : nullptr, fPrerusil);
    fKde.Co = co;
  }

  // Bodies throw their shadows onto the ground plane: their projection from the sun
  // marks the stencil, and the marked pixels are darkened.
  void Stiny(const tSlunce& aSlunce, const tMlhaObj* aMlha) {
    GL_NastavMlhu(nullptr, 0);
    // While the shadows are projected only the lowest stencil bit may change; colour and depth
    // stay as the ground surfaces left them.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glStencilMask(1);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_STENCIL_TEST);
    // Every fragment fails the test and writes 1.
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    // The test asks whether 1 is less than a one-bit value, which cannot be, so the failure action
    // stores the 1. Overlapping shadows mark a pixel just once and it is darkened just once.
    glStencilFunc(GL_LESS, 1, 1);
    glDisable(GL_ALPHA_TEST);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    NasobStinovouMatici(aSlunce.SluncePos);
    KresliPrvky(false, tZobrazitCasti{zcStin});
    // An interrupted projection leaves the marks incomplete, so the darkening is skipped, but the
    // state below is put back in either case.
    if (!fPrerusil) {
      // The fog colour is cut to 64 / 256, a quarter, so the black sheet fades towards a dark tone
      // in the distance and not towards the full fog colour.
      GL_NastavMlhu(aMlha, 64);
      // The picture stays opaque under the shadow.
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      // Now 0 must be less than the stencil bit: only marked pixels pass. Black with alpha 64 of
      // 255 leaves about three quarters of their colour.
      glStencilFunc(GL_LESS, 0, 1);
      glColor4ub(0, 0, 0, 64);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDisable(GL_CULL_FACE);
      // The shadow matrix is still in force, but it does not move this sheet: for y = 0 it scales
      // x, z and the last coordinate alike, and the division cancels that.
      glBegin(GL_QUADS);
      glVertex3d(-1000, 0, -1000);
      glVertex3d(-1000, 0, 1000);
      glVertex3d(1000, 0, 1000);
      glVertex3d(1000, 0, -1000);
      glEnd();
      glDisable(GL_BLEND);
    }
    glPopMatrix();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
  }

private:
  tProjekt& fProjekt;
  tPlatno& fKde;
  // Zero means no clip plane; KresliPrvky decides by it whether culling returns after the
  // outlines.
  Byte fClipPlanes;
  Boolean fPrerusovat;
  uint64_t fZnacka;
  Boolean& fPrerusil;
  const tViditelnostVrstev* fViditelnost;
};

// The backdrop photograph in front of the far distance, cut into tiles of 128 × 128.
void GL_KresliFotografii(tPlatno& Kde, const QRect& aTotalRect, const tParPerspektivaObj& aPersp) {
  if (!aPersp.Fotografie.Zapnuta) return;
  InitD3Fotografie(Kde, aPersp.Fotografie.Soubor, aTotalRect.width() + 1, aTotalRect.height() + 1, false);
  if (!Kde.D3Fotografie || Kde.D3Fotografie->isNull()) return;
  const QImage foto = Kde.D3Fotografie->convertToFormat(QImage::Format_RGB888);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // Without the camera matrix the vertices are in eye coordinates, so the photograph stays fixed
  // in the window however the view turns.
  glLoadIdentity();
  glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDepthMask(GL_FALSE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // White times the texture, with lighting off, shows the photograph in its own colours.
  glColor3ub(255, 255, 255);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  // Half the width the photograph needs at distance 20 to fill its angle: 90 degrees give 20 × tan
  // 45° = 20. An 800 × 600 picture then has the half height 15.
  const Double polovina = 20 * std::tan(aPersp.Fotografie.ZornyUhel / 2 / StupnuNaRadian);
  const Double vyska = polovina * foto.height() / foto.width();
  const Double x0 = -polovina, y0 = aPersp.StredZ + vyska;  // the photo's top
  // The division is rounded up: a width of 128 makes one tile, 129 two and 800 seven.
  const Integer nx = (foto.width() - 1) / 128 + 1, ny = (foto.height() - 1) / 128 + 1;
  for (Integer i = 0; i < ny; ++i)
    for (Integer j = 0; j < nx; ++j) {
      // Neighbouring tiles round the same boundary, so no pixel column is lost or doubled. For 800
      // pixels in seven tiles the first covers 0 to 113 and the second starts at 114.
      const QRect cast(QPoint(int(std::lround(Double(foto.width()) * j / nx)), int(std::lround(Double(foto.height()) * i / ny))),
                       QPoint(int(std::lround(Double(foto.width()) * (j + 1) / nx)) - 1,
                              int(std::lround(Double(foto.height()) * (i + 1) / ny)) - 1));
      // GL takes the first row of an image as the bottom one, hence the vertical flip. A row of
      // 128 RGB pixels has 384 bytes, a multiple of 4, so it suits the unpack alignment without
      // padding.
      const QImage dlazdice = foto.copy(cast).scaled(128, 128).mirrored(false, true);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      // Each tile replaces the image of the same bound texture, so its quad must be drawn before
      // the next round.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 128, 128, 0, GL_RGB, GL_UNSIGNED_BYTE, dlazdice.constBits());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      // GL's default minifying filter expects mipmaps, and only level 0 is loaded here.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      const Double sx = 2 * polovina / nx, sy = 2 * vyska / ny;
      const Double l = x0 + j * sx, t = y0 - i * sy;
      glBegin(GL_QUADS);
      glTexCoord2i(0, 0);
      glVertex3d(l, t - sy, -20);
      glTexCoord2i(1, 0);
      glVertex3d(l + sx, t - sy, -20);
      glTexCoord2i(1, 1);
      glVertex3d(l + sx, t, -20);
      glTexCoord2i(0, 1);
      glVertex3d(l, t, -20);
      glEnd();
    }
  glPopAttrib();
  glPopMatrix();
}

// The sky picture of the drawing on a dome about the eye, its sun turned to the sun
// of the view when shadows are shown.
void GL_KresliOblohu(const tProjekt& aProjekt, const tParPerspektivaObj& aPersp, Double aH0) {
  const tVykres& v = *aProjekt.Vykres;
  if (v.OblohaTyp != 1) return;
  tObloha& obloha = Obloha();
  obloha.Load(tObloha::DejJmenoSouboru(v.OblohaNebe), 0, 0);
  glPushMatrix();
  // Moving the dome to the eye cancels the shift of the camera, so the sky never comes nearer as
  // the eye moves.
  glTranslated(aPersp.StredX, aPersp.StredZ + aH0, -aPersp.StredY);
  // The picture's sun position is in radians, the north angle in degrees. A position of 0 with
  // north at 30 gives 150 degrees; a sun angle of 0.5 radian adds about 28.6 more when shadows are
  // shown.
  Double uhel = tObloha::DejPoziciSlunceX(v.OblohaNebe) * StupnuNaRadian - v.Sever + 180;
  if (aPersp.Slunce.ZobrazitStiny) uhel += aPersp.Slunce.HorUhel * StupnuNaRadian;
  glRotated(uhel, 0, 1, 0);
  tSkyDome().Draw(800, 800, &obloha);
  glPopMatrix();
}

// The ground colour, which the context keeps as the picture's background, and the sky's.
TColor BarvyPozadi(const tProjekt& aProjekt, tPlatno& Kde, Boolean aBilePozadi, TColor& aNebe) {
  TColor zeme = 0;
  DejBarvyZemeANebe(aProjekt, aBilePozadi, zeme, aNebe);
  Kde.Pozadi3D = zeme;
  return zeme;
}

}  // namespace

void GL_ZakladniNastaveni(const tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, Byte aClipPlanes, Byte aRezim) {
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes too, so a surface drawn later at the same depth replaces the earlier one.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_COLOR_MATERIAL);
  if (aClipPlanes == 0) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_FOG);
  glLineWidth(1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  // The texture matrix is reset on the side and the matrix mode put back, because the callers go
  // on working with the modelview matrix.
  GLint rezimMatice = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &rezimMatice);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GLenum(rezimMatice));

  aProjekt.PrepocitejPolohuSlunce(aSlunce);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // GL turns the position by the current modelview matrix. With the camera already set the sun
  // stays fixed to the scene; called earlier, it would turn with the viewer.
  glLightfv(GL_LIGHT0, GL_POSITION, aSlunce.SluncePos.data());
  const GLfloat difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
  glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
  // Back faces get light by their reversed normal; they are visible when a clip plane has switched
  // culling off.
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glShadeModel(GL_SMOOTH);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

  glPolygonMode(GL_FRONT_AND_BACK, aRezim == 1 ? GL_LINE : GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  NastavRezimBarevGl(Kde, 0, true);
  // A mask of 1 switches on plane 0 and switches off planes 1 to 5, among them the one
  // GL_OrizniPodZemi uses.
  for (int i = 0; i < 6; ++i) {
    if (aClipPlanes & (1 << i)) glEnable(GLenum(GL_CLIP_PLANE0 + i));
    else glDisable(GLenum(GL_CLIP_PLANE0 + i));
  }
}

void GL_NastavMlhu(const tMlhaObj* aMlha, Integer aKoef) {
  // Fog goes off first, so a null or switched-off fog also ends the one set before.
  glDisable(GL_FOG);
  if (!aMlha || !aMlha->Zapnuta) return;
  glFogi(GL_FOG_MODE, GL_EXP);
  // A density of 10 becomes 0.01 per metre: at 100 metres a surface keeps e^-1, about 37 %, of its
  // own colour.
  glFogf(GL_FOG_DENSITY, aMlha->Hustota / 1000.0f);
  // BGRA: blue in the lowest byte.
  const TAlphaColor b = aMlha->BarvaBgra;
  const GLfloat barva[4] = {((b >> 16) & 0xFF) / 255.0f * aKoef / 256, ((b >> 8) & 0xFF) / 255.0f * aKoef / 256,
                            (b & 0xFF) / 255.0f * aKoef / 256, 1};
  glFogfv(GL_FOG_COLOR, barva);
  glEnable(GL_FOG);
}

void DejBarvyZemeANebe(const tProjekt& aProjekt, Boolean aBilePozadi, TColor& aBarvaZeme, TColor& aBarvaNebe) {
  if (aBilePozadi) {
    aBarvaZeme = aBarvaNebe = clWhite;
    return;
  }
  const tVykres& v = *aProjekt.Vykres;
  const Boolean zima = JeZima(aProjekt);
  // A textured ground still needs a plain colour, for the clearing behind and beyond the textured
  // disc.
  if (v.PodkladTyp == 1)
    aBarvaZeme = (zima ? v.PodkladZimaMaterial : v.PodkladLetoMaterial)->NahradniBarva();
  else
    aBarvaZeme = PrevedBgraNaBarvu(zima ? v.PodkladZimaBarvaBgra : v.PodkladLetoBarvaBgra);
  aBarvaNebe = PrevedBgraNaBarvu(v.OblohaBarvaBgra);
}

void PREKRESLI_GL_UNI(tProjekt& aProjekt, tPlatno& Kde, const tSlunce& aSlunce, const tMlhaObj* aMlha,
                      Byte aClipPlanes, Boolean aSmiPrerusit, Boolean& Prerusil,
                      const tViditelnostVrstev* aViditelnostVrstev) {
  tKresleni3D k(aProjekt, Kde, aClipPlanes, aSmiPrerusit, Prerusil, aViditelnostVrstev);
  NastavTerenProZobrazeni(aProjekt, Kde);
  try {
    // A canvas whose terrain is null or is not a tTeren goes on to the passes over the drawing's
    // elements.
    auto* teren = dynamic_cast<tTeren*>(Kde.AktTeren);
    if (teren) {
      // A terrain carries no shadows; the drawing's elements stand on it when it says so.
      teren->SeradTrojuhelniky();
      GL_NastavMlhu(aMlha, 256);
      const tZobrazitCasti co = Kde.Co;
      Kde.Co = tZobrazitCasti{zc3D};
      teren->Zobraz_GL(Kde);
      Kde.Co = co;
      if (teren->Zobrazit3D.ZobrazitPrvkyVykresu) {
        if (aProjekt.Vykres->Dratene3D) k.KresliPrvky(true, tZobrazitCasti{zc3D});
        if (!Prerusil) k.KresliPrvky(false, tZobrazitCasti{zcPovrch, zc3D});
      }
    } else if (aSlunce.ZobrazitStiny) {
      GL_NastavMlhu(aMlha, 256);
      // Ground surfaces first, the shadows over them and the raised bodies last, so that the
      // shadow sheet darkens the ground and not the bodies.
      if (k.ObrysyANormalne(tZobrazitCasti{zcPovrch})) {
        k.Stiny(aSlunce, aMlha);
        if (!Prerusil) {
          // The shadows left the fog at a quarter of its colour; the bodies need it whole.
          GL_NastavMlhu(aMlha, 256);
          k.ObrysyANormalne(tZobrazitCasti{zc3D});
        }
      }
    } else {
      GL_NastavMlhu(aMlha, 256);
      k.ObrysyANormalne(tZobrazitCasti{zcPovrch, zc3D});
    }
    if (!Prerusil) k.PripojeneDxf();
  } catch (const ExKresleniPreruseno&) {
    // An interruption thrown from deep inside the drawing counts as an ordinary early end: the
    // caller sees only the flag. Other exceptions go on to it after the same clean-up.
    Prerusil = true;
  } catch (...) {
    NastavRezimBarevGl(Kde, 0, true);
    MglTexturyCache().DeleteTextures();
    throw;
  }
  NastavRezimBarevGl(Kde, 0, true);
  MglTexturyCache().DeleteTextures();
}

void Prekresli_GL_Axon(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                       Double aTotalSirkaM, const QRect& aAktRect, tParAxonometrieObj& aAxon, Boolean aSmiPrerusit,
                       Boolean& Prerusil, Integer aHloubkaBitu, const tViditelnostVrstev* aViditelnostVrstev,
                       Boolean aBilePozadi) {
  NastavTerenProZobrazeni(aProjekt, Kde);
  NastavViewport(aGlRect, aAktRect);
  const Double W = aTotalSirkaM * Kde.Meritko;
  const Double pomer = PomerStran(aTotalRect);
  const Double daleko = DalekaRovina(aHloubkaBitu, 500);
  const Double tw = aTotalRect.width(), th = aTotalRect.height();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Each tile takes its share of the picture's width W. With W = 40, a picture 1000 pixels wide
  // and a tile from 250 to 500, the edges are -10 and 0 from the view centre, and the next tile
  // starts at exactly 0. Heights are subtracted from 0.5 as pixels count downwards.
  glOrtho(((aAktRect.x() - aTotalRect.x()) / tw - 0.5) * W + aAxon.StredX,
          ((Prava(aAktRect) - aTotalRect.x()) / tw - 0.5) * W + aAxon.StredX,
          (0.5 - (Spodni(aAktRect) - aTotalRect.y()) / th) * W * pomer + aAxon.StredY,
          (0.5 - (aAktRect.y() - aTotalRect.y()) / th) * W * pomer + aAxon.StredY, -daleko, daleko);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // GL applies the last call first: the scene turns about the vertical axis and is tilted after
  // that.
  glRotated(aAxon.fNadhled, 1, 0, 0);
  glRotated(-aAxon.Otoceni, 0, 1, 0);

  Kde.D3_ClipPlanesCount = 0;
  if (aAxon.RezZapnout) {
    // The view centre is in the turned and tilted picture; back to the plan first.
    Double cx = aAxon.StredX, cy = aAxon.StredY;
    // The tilt shortens ground distances by its sine: at 30 degrees 10 metres show as 5, and 5 /
    // 0.5 gives 10 back. Near zero tilt the division is left out.
    if (aAxon.fNadhled > 0.01) cy /= std::sin(aAxon.fNadhled / StupnuNaRadian);
    const Double o = aAxon.Otoceni / StupnuNaRadian, so = std::sin(o), coo = std::cos(o);
    const Double sx = cx * coo - cy * so, sy = cx * so + cy * coo;
    auto otoc = [&](const tBod& b) { return tBod{b.xx * coo - b.yy * so + sx, b.xx * so + b.yy * coo + sy}; };
    const tBod p0 = otoc(aAxon.Rez[0]), p1 = otoc(aAxon.Rez[1]);
    Double a = 0, b = 0, c = 0, d = 0;
    // Two of the points stand above each other at p1, at heights 100 and 0, which makes the plane
    // vertical through the cut line. The order of the points decides which side remains.
    RovinaZeTriBodu(p1.xx, 100, -p1.yy, p1.xx, 0, -p1.yy, p0.xx, 0, -p0.yy, a, b, c, d);
    const GLdouble rovina[4] = {a, b, c, d};
    glClipPlane(GL_CLIP_PLANE0, rovina);
    Kde.D3_ClipPlanes[0].p0 = p0;
    Kde.D3_ClipPlanes[0].p1 = p1;
    Kde.D3_ClipPlanesCount = 1;
  }

  PripravZapisAMazani();
  TColor nebe = 0;
  const TColor zeme = BarvyPozadi(aProjekt, Kde, aBilePozadi, nebe);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  // Clears only the viewport, so the parts of the surface outside this tile keep their contents.
  SmazVyrez(zeme, vp[0], vp[1], vp[2], vp[3], GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  MglTexturyCache().GenTextures();
  // The count serves as the mask of planes as well: 1 is one plane and also bit 0, which is
  // GL_CLIP_PLANE0.
  GL_ZakladniNastaveni(aProjekt, Kde, aAxon.Slunce, Kde.D3_ClipPlanesCount, 0);
  if (!aBilePozadi) GL_KresliZemi(aProjekt, Kde, aAxon.StredX, 0, -aAxon.StredY, 100000);
  GL_OrizniPodZemi(Kde);
  PREKRESLI_GL_UNI(aProjekt, Kde, aAxon.Slunce, nullptr, Kde.D3_ClipPlanesCount, aSmiPrerusit, Prerusil,
                   aViditelnostVrstev);
}

void Prekresli_GL_Persp(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                        const QRect& aAktRect, tParPerspektivaObj& aPersp, Boolean aSmiPrerusit, Boolean& Prerusil,
                        Integer aHloubkaBitu, const tViditelnostVrstev* aViditelnostVrstev, Boolean aBilePozadi) {
  NastavTerenProZobrazeni(aProjekt, Kde);
  NastavViewport(aGlRect, aAktRect);
  const Double pomer = PomerStran(aTotalRect);
  // The width of the picture on the near plane at 0.8: twice 0.8 times the tangent of half the
  // angle, so 90 degrees give 1.6.
  const Double w = 1.6 * std::tan(aPersp.fZornyUhel / 2 / StupnuNaRadian), h = w * pomer;
  // The horizon's place as a share of the height from the top. At 60 the frustum reaches 0.6 h
  // above the eye's axis and 0.4 h below it, which moves the horizon without tilting the camera.
  const Double z = aPersp.fHorizont / 100;
  const Double daleko = DalekaRovina(aHloubkaBitu, 1000);
  const Double tw = aTotalRect.width(), th = aTotalRect.height();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(((aAktRect.x() - aTotalRect.x()) / tw - 0.5) * w, ((Prava(aAktRect) - aTotalRect.x()) / tw - 0.5) * w,
            (z - (Spodni(aAktRect) - aTotalRect.y()) / th) * h, (z - (aAktRect.y() - aTotalRect.y()) / th) * h, 0.8,
            daleko);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotated(aPersp.Otoceni, 0, 1, 0);
  const Double o = aPersp.Otoceni / StupnuNaRadian;
  // The axis is given in the scene; the turn by Otoceni carries it onto the x axis of the window,
  // so a positive angle makes the eye look down whatever its direction.
  glRotated(aPersp.fSklonPohledu, std::cos(o), 0, std::sin(o));
  // The far point of the ground straight ahead marks the horizon in the window.
  Double hx = 0, hy = 0, hz = 0;
  // This must come before the shift to the eye's position. With the turns alone the point lies
  // level with the eye and so falls on the horizon.
  ProjektujBodGl(10000 * std::sin(o), 0, -10000 * std::cos(o), hx, hy, hz);

  Double h0 = 0;
  // With VyskaDleTerenu the eye stands above the terrain under it; where the terrain has no height
  // there, it is taken as 0.
  if (const iVyskaTerenu* teren = VyskaTerenu(Kde); teren && aPersp.VyskaDleTerenu)
    if (!teren->ZjistiVysku(aPersp.StredX, aPersp.StredY, h0)) h0 = 0;
  glTranslated(-aPersp.StredX, -aPersp.StredZ - h0, aPersp.StredY);

  glDisable(GL_SCISSOR_TEST);
  PripravZapisAMazani();
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  TColor nebe = 0;
  const TColor zeme = BarvyPozadi(aProjekt, Kde, aBilePozadi, nebe);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  // A horizon that projects to no finite number counts as outside the window.
  const Boolean horizontVidet = std::isfinite(hy) && hy > vp[1] && hy < vp[1] + vp[3];
  if (horizontVidet) {
    // Rows count from the bottom: in a window of 600 rows with the horizon at 400 the ground fills
    // 0 to 400 and the sky the remaining 200.
    const GLint hr = GLint(std::lround(hy));
    SmazVyrez(zeme, vp[0], vp[1], vp[2], hr - vp[1], 0);
    SmazVyrez(nebe, vp[0], hr, vp[2], vp[1] + vp[3] - hr, 0);
  } else {
    const Boolean nad = hy >= vp[1] + vp[3];
    // A horizon above the window leaves only ground in it and one below only sky. Beyond 75
    // degrees of tilt the projected point no longer decides: looking down gives ground, looking up
    // gives sky.
    const Boolean zemeVsude = aPersp.fSklonPohledu > 75 || (aPersp.fSklonPohledu > -75 && nad);
    SmazVyrez(zemeVsude ? zeme : nebe, vp[0], vp[1], vp[2], vp[3], 0);
  }

  MglTexturyCache().GenTextures();
  GL_ZakladniNastaveni(aProjekt, Kde, aPersp.Slunce, 0, aPersp.Rezim);
  if (!aBilePozadi) {
    // The sky is drawn while fog is still off, so its picture keeps its colours; the ground and
    // the elements then get the fog.
    GL_KresliOblohu(aProjekt, aPersp, h0);
    GL_NastavMlhu(&aPersp.MlhaObj, 256);
    GL_KresliZemi(aProjekt, Kde, aPersp.StredX, aPersp.StredZ, -aPersp.StredY, 800);
  }
  GL_OrizniPodZemi(Kde);
  // Drawn without depth before the elements, so they cover it. The ground clip plane is already on
  // and cuts the photograph too.
  GL_KresliFotografii(Kde, aTotalRect, aPersp);
  PREKRESLI_GL_UNI(aProjekt, Kde, aPersp.Slunce, &aPersp.MlhaObj, 0, aSmiPrerusit, Prerusil, aViditelnostVrstev);
}
