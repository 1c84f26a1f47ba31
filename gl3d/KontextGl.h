// OpenGL contexts off screen: a context of a requested version on a surface of its own,
// and the off-screen object that draws into a framebuffer object and reads the picture
// back. Everything here runs on the user-interface thread.
#pragma once

#include "platform/Vyjimky.h"

#include <QImage>
#include <QRect>
#include <memory>
#include <QCoreApplication>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;

class EOpenGlException : public Exception {
public:
  using Exception::Exception;
};

// A context of version aMajor.aMinor (2 or less: a legacy one), current on aPovrch.
// A request the implementation cannot meet raises and leaves no context current.
std::unique_ptr<QOpenGLContext> VytvorKontextOpenGl(QSurface& aPovrch, int aMajor, int aMinor,
                                                    QOpenGLContext* aSdilet, bool aKompatibilni, bool aLadeni);

// A context of its own that draws into a framebuffer object of the requested size,
// limited to what the implementation allows, with depth and stencil buffers. While it exists its context is current;
// the context current before is current again after it.
class tObjektOpengl {
  Q_DECLARE_TR_FUNCTIONS(tObjektOpengl)
public:
  tObjektOpengl(int aPozadovanaSirka, int aPozadovanaVyska);
  ~tObjektOpengl();
  tObjektOpengl(const tObjektOpengl&) = delete;
  tObjektOpengl& operator=(const tObjektOpengl&) = delete;

  bool Pripraveno() const { return fPripraveno; }
  // The drawing area: (0, 0, width, height).
  const QRect& GlRect() const { return fGlRect; }
  QOpenGLContext* Kontext() const { return fKontext.get(); }
  // Its context current again with its framebuffer bound, for an object kept over
  // several drawings while other contexts came and went.
  void Aktivuj();

  // The picture upright, 32-bit RGBA; with aPouzitStencilProPruhlednost a pixel is
  // opaque where the stencil is set and transparent elsewhere. Without a context the
  // target stays as it was.
  void StahniVysledekRgba(QImage& aCil, bool aPouzitStencilProPruhlednost) const;

private:
  QOpenGLContext* fStaryKontext = nullptr;
  QSurface* fStaryPovrch = nullptr;
  std::unique_ptr<QOffscreenSurface> fPovrch;
  std::unique_ptr<QOpenGLContext> fKontext;
  std::unique_ptr<QOpenGLFramebufferObject> fFbo;
  QRect fGlRect;
  bool fPripraveno = false;
};

// The model-view and projection matrices and the viewport at the time of the copy, for
// projecting points after the GL state has moved on.
class tOpenglTransformace {
public:
  tOpenglTransformace() { PripravMatice(); }
  void PripravMatice();
  // Window coordinates x, y and the depth.
  void Transformuj(const double aBod[3], double aVysledek[3]) const;

private:
  double fModel[16]{}, fProjekce[16]{};
  int fViewport[4]{};
};

// The same with the matrices current at the call.
void ProjektujBodGl(double x, double y, double z, double& wx, double& wy, double& wz);
class tPlatno;

// Turns the model-view about the vertical axis by the sun's azimuth of the view drawn
// less the plan's north, so that a flat picture faces the sun.
void OtocPodleSeveru(const tPlatno& Kde);

// Turns the current origin about the vertical axis to face the viewer (the eye point in
// perspective, the view axis otherwise) for a flat picture standing there, for as long as
// the object lives. In perspective pictures turned each to the eye stand at angles to each
// other, and where two of them overlap the depth test cut them along a straight line:
// here every point keeps its place on screen but gets the depth of the upright plane
// through the origin parallel to the screen, so neighbouring pictures lie one behind the
// other. In the shadow pass the picture faces the sun instead, so that its shadow is cast
// by its whole face whichever way the view looks.
class tOtoceniKPozorovateli {
public:
  explicit tOtoceniKPozorovateli(const tPlatno& Kde);
  ~tOtoceniKPozorovateli();
  tOtoceniKPozorovateli(const tOtoceniKPozorovateli&) = delete;
  tOtoceniKPozorovateli& operator=(const tOtoceniKPozorovateli&) = delete;
  // The elevation toward the viewer in degrees, 0..90; in the shadow pass the view's.
  double Nadhled() const { return fNadhled; }

private:
  double fNadhled = 0;
  bool fProjekce = false;
};
