#include "gl3d/KontextGl.h"

#include "canvas/DokumentPlatna.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Zpravy.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Whatever happens, the context that was current before is current again.
void ObnovKontext(QOpenGLContext* aKontext, QSurface* aPovrch) {
  if (aKontext && aPovrch)
    aKontext->makeCurrent(aPovrch);
  else if (QOpenGLContext* k = QOpenGLContext::currentContext())
    k->doneCurrent();
}

}  // namespace

std::unique_ptr<QOpenGLContext> VytvorKontextOpenGl(QSurface& aPovrch, int aMajor, int aMinor,
                                                    QOpenGLContext* aSdilet, bool aKompatibilni, bool aLadeni) {
  QSurfaceFormat f = aPovrch.format();
  f.setRenderableType(QSurfaceFormat::OpenGL);
  if (aMajor > 2) {
    f.setVersion(aMajor, aMinor);
    f.setProfile(aKompatibilni ? QSurfaceFormat::CompatibilityProfile : QSurfaceFormat::CoreProfile);
    if (aLadeni) f.setOption(QSurfaceFormat::DebugContext);
  } else {
    f.setVersion(2, 1);
    f.setProfile(QSurfaceFormat::NoProfile);
  }
  auto k = std::make_unique<QOpenGLContext>();
  k->setFormat(f);
  k->setShareContext(aSdilet);
  const QString chyba = aMajor > 2 ? QStringLiteral("Error: Could not create OpenGL %1.%2 context.").arg(aMajor).arg(aMinor)
                                   : QStringLiteral("Error: Could not create an OpenGL legacy rendering context");
  // The window system may hand out a lower version than asked; that is a failure too.
  if (!k->create() || (aMajor > 2 && k->format().version() < qMakePair(aMajor, aMinor))) {
    if (QOpenGLContext* c = QOpenGLContext::currentContext()) c->doneCurrent();
    throw EOpenGlException(chyba);
  }
  if (!k->makeCurrent(&aPovrch)) {
    if (QOpenGLContext* c = QOpenGLContext::currentContext()) c->doneCurrent();
    throw EOpenGlException(chyba);
  }
  return k;
}

tObjektOpengl::tObjektOpengl(int aPozadovanaSirka, int aPozadovanaVyska)
    : fStaryKontext(QOpenGLContext::currentContext()),
      fStaryPovrch(fStaryKontext ? fStaryKontext->surface() : nullptr) {
  fPovrch = std::make_unique<QOffscreenSurface>();
  QSurfaceFormat f;
  f.setDepthBufferSize(24);
  f.setStencilBufferSize(8);
  fPovrch->setFormat(f);
  fPovrch->create();
  try {
    fKontext = VytvorKontextOpenGl(*fPovrch, 2, 1, nullptr, true, false);
  } catch (const EOpenGlException&) {
    // Without a context the caller skips the picture.
    fKontext.reset();
    ObnovKontext(fStaryKontext, fStaryPovrch);
    return;
  }
  GLint viewport[2] = {0, 0}, buffer = 0;
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &buffer);
  const int w = std::min({aPozadovanaSirka, int(viewport[0]), int(buffer)});
  const int h = std::min({aPozadovanaVyska, int(viewport[1]), int(buffer)});
  if (w <= 0 || h <= 0) {
    fKontext.reset();
    ObnovKontext(fStaryKontext, fStaryPovrch);
    ZobrazZpravuAPrerus(tr("Chyba při použití OpenGL (příliš malé rozměry kreslící plochy)."));
  }
  fGlRect = QRect(0, 0, w, h);
  QOpenGLFramebufferObjectFormat ff;
  // Always with a stencil: shadows need it, and so does a transparent background.
  ff.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  ff.setInternalTextureFormat(GL_RGBA8);
  fFbo = std::make_unique<QOpenGLFramebufferObject>(w, h, ff);
  if (!fFbo->isValid() || !fFbo->bind()) {
    fFbo.reset();
    fKontext.reset();
    ObnovKontext(fStaryKontext, fStaryPovrch);
    return;
  }
  glViewport(0, 0, w, h);
  fPripraveno = true;
}

tObjektOpengl::~tObjektOpengl() {
  if (fKontext) {
    fKontext->makeCurrent(fPovrch.get());
    fFbo.reset();
    fKontext->doneCurrent();
    fKontext.reset();
  }
  ObnovKontext(fStaryKontext, fStaryPovrch);
}

void tObjektOpengl::Aktivuj() {
  if (!fPripraveno) return;
  fKontext->makeCurrent(fPovrch.get());
  fFbo->bind();
  glViewport(0, 0, fGlRect.width(), fGlRect.height());
}

void tObjektOpengl::StahniVysledekRgba(QImage& aCil, bool aPouzitStencilProPruhlednost) const {
  if (!fPripraveno) return;
  glFlush();
  glFinish();
  const int w = fGlRect.width(), h = fGlRect.height();
  QImage o(w, h, QImage::Format_RGBA8888);
  // A colour mode left set would scale the read-back too.
  glPushAttrib(GL_PIXEL_MODE_BIT);
  for (GLenum p : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS}) glPixelTransferf(p, 0);
  for (GLenum p : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE}) glPixelTransferf(p, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, o.bits());
  if (aPouzitStencilProPruhlednost) {
    const int radek = ((w - 1) / 4 + 1) * 4;
    std::vector<uint8_t> stencil(size_t(radek) * h);
    glReadPixels(0, 0, w, h, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
    for (int y = 0; y < h; ++y) {
      uint8_t* p = o.scanLine(y);
      for (int x = 0; x < w; ++x) p[4 * x + 3] = stencil[size_t(y) * radek + x] ? 255 : 0;
    }
  }
  glPopAttrib();
  // GL gives the bottom row first.
  aCil = o.mirrored(false, true);
}

void tOpenglTransformace::PripravMatice() {
  glGetDoublev(GL_MODELVIEW_MATRIX, fModel);
  glGetDoublev(GL_PROJECTION_MATRIX, fProjekce);
  glGetIntegerv(GL_VIEWPORT, fViewport);
}

void tOpenglTransformace::Transformuj(const double aBod[3], double aVysledek[3]) const {
  gluProject(aBod[0], aBod[1], aBod[2], fModel, fProjekce, fViewport, &aVysledek[0], &aVysledek[1], &aVysledek[2]);
}

void ProjektujBodGl(double x, double y, double z, double& wx, double& wy, double& wz) {
  tOpenglTransformace t;
  const double b[3] = {x, y, z};
  double v[3];
  t.Transformuj(b, v);
  wx = v[0], wy = v[1], wz = v[2];
}

namespace {

struct tSmerKPozorovateli {
  double x, y, z;
};

// From the model-view and projection matrices; the rotation's transpose takes eye space
// back to the plant's space.
tSmerKPozorovateli SmerKPozorovateli() {
  double mv[16], pr[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  const bool perspektiva = pr[15] == 0;
  const double e[3] = {perspektiva ? -mv[12] : 0, perspektiva ? -mv[13] : 0, perspektiva ? -mv[14] : 1};
  return {mv[0] * e[0] + mv[1] * e[1] + mv[2] * e[2], mv[4] * e[0] + mv[5] * e[1] + mv[6] * e[2],
          mv[8] * e[0] + mv[9] * e[1] + mv[10] * e[2]};
}

double OtocKPozorovateli() {
  constexpr double stupen = std::numbers::pi / 180;
  const tSmerKPozorovateli s = SmerKPozorovateli();
  glRotated(std::atan2(s.x, s.z) / stupen, 0, 1, 0);
  return std::clamp(std::atan2(s.y, std::hypot(s.x, s.z)) / stupen, 0.0, 90.0);
}

}  // namespace

void OtocPodleSeveru(const tPlatno& Kde) {
  const tSlunce* slunce = nullptr;
  if (Kde.Perspektiva) {
    if (const auto* p = dynamic_cast<const tParPerspektivaObj*>(Kde.Par3D)) slunce = &p->Slunce;
  } else if (const auto* a = dynamic_cast<const tParAxonometrieObj*>(Kde.Par3D)) {
    slunce = &a->Slunce;
  }
  const double azimut = slunce ? slunce->HorUhel : 0;
  glRotated(azimut * 180 / std::numbers::pi - (Kde.Projekt ? Kde.Projekt->DejSever() : 0), 0, 1, 0);
}

tOtoceniKPozorovateli::tOtoceniKPozorovateli(const tPlatno& Kde) {
  if (Kde.Co.Contains(zcStin)) {
    OtocPodleSeveru(Kde);
    double nadhled = 0;
    if (const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(Kde.Par3D))
      nadhled = a->Nadhled();
    else if (const auto* p = dynamic_cast<const tParPerspektiva0Obj*>(Kde.Par3D))
      nadhled = p->fSklonPohledu;
    fNadhled = std::clamp(nadhled, 0.0, 90.0);
    return;
  }
  fNadhled = OtocKPozorovateli();
  double mv[16], pr[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  if (pr[15] != 0) return;
  // In eye space: the plane through the origin q spanned by the screen's x axis and the
  // picture's up direction, its normal n the view axis tilted with the view, by 45° at
  // most so that a look from above does not see it edge-on. A point p moves along its ray
  // from the eye onto the plane, p·(n·q)/(n·p); as a matrix before the projection the
  // eye-space position that lighting, fog and clip planes see stays as it was.
  // Pictures whose origins lie equally deep would fight for each pixel they share; a
  // millimetre per metre of the origin's x puts the one more to the right in front.
  const double sklon = std::clamp(std::atan2(mv[6], mv[5]), -std::numbers::pi / 4, std::numbers::pi / 4);
  const double n[3] = {0, -std::sin(sklon), std::cos(sklon)};
  const double nq = n[1] * mv[13] + n[2] * mv[14] + 1e-3 * mv[12];
  // An origin behind the eye, or seen at a steep angle to the plane, keeps the plain turn.
  if (!(mv[14] < 0) || !(std::fabs(nq) >= 0.5 * std::hypot(mv[12], mv[13], mv[14]))) return;
  const double a = std::fabs(nq), z = nq > 0 ? 1 : -1;
  const double m[16] = {a, 0, 0, z * n[0], 0, a, 0, z * n[1], 0, 0, a, z * n[2], 0, 0, 0, 0};
  GLint rezim = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &rezim);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMultMatrixd(m);
  glMatrixMode(GLenum(rezim));
  fProjekce = true;
}

tOtoceniKPozorovateli::~tOtoceniKPozorovateli() {
  if (!fProjekce) return;
  GLint rezim = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &rezim);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GLenum(rezim));
}
