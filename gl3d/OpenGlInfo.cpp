#include "gl3d/OpenGlInfo.h"

#include "canvas/Platno.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <GL/gl.h>
#include <GL/glext.h>

namespace {

QString Text(const GLubyte* s) { return s ? QString::fromLatin1(reinterpret_cast<const char*>(s)) : QString(); }

void Verze(Integer& aMajor, Integer& aMinor) {
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Before 3.0 the query is not known.
  if (glGetError() != GL_NO_ERROR) major = 1, minor = 1;
  aMajor = major;
  aMinor = minor;
}

}  // namespace

Boolean JeVerzeOpenGl(Integer aMajor, Integer aMinor) {
  Integer major = 0, minor = 0;
  Verze(major, minor);
  return major > aMajor || (major == aMajor && minor >= aMinor);
}

void ZjistiOpenGlInfo(tOpenGlInfo& Info) {
  Info = tOpenGlInfo();
  QOpenGLContext* k = QOpenGLContext::currentContext();
  if (!k) return;
  Info.Verze = Text(glGetString(GL_VERSION));
  Verze(Info.VerzeMajor, Info.VerzeMinor);
  Info.Vendor = Text(glGetString(GL_VENDOR));
  Info.Renderer = Text(glGetString(GL_RENDERER));
  Info.GlslVerze = Text(glGetString(GL_SHADING_LANGUAGE_VERSION));
  const QSurfaceFormat f = k->format();
  Info.UsedPfd.DvojityBuffer = f.swapBehavior() == QSurfaceFormat::DoubleBuffer;
  Info.UsedPfd.BarvaBitu = f.redBufferSize() + f.greenBufferSize() + f.blueBufferSize();
  Info.UsedPfd.HloubkaBitu = f.depthBufferSize();
  Info.UsedPfd.StencilBitu = f.stencilBufferSize();
  const QString r = Info.Renderer.toLower();
  Info.UsedPfd.Generic = r.contains(QLatin1String("llvmpipe")) || r.contains(QLatin1String("softpipe")) ||
                         r.contains(QLatin1String("software")) || r.contains(QLatin1String("swrast"));
  // The indexed query exists from 3.0; the count of versions from 4.3, an error before.
  if (Info.VerzeMajor < 3) return;
  auto* dalsi = k->extraFunctions();
  GLint pocet = 0;
  while (glGetError() != GL_NO_ERROR) {
  }
  glGetIntegerv(GL_NUM_SHADING_LANGUAGE_VERSIONS, &pocet);
  if (glGetError() != GL_NO_ERROR) return;
  QStringList seznam;
  for (GLint i = 0; i < pocet; ++i) {
    const QString v = Text(dalsi->glGetStringi(GL_SHADING_LANGUAGE_VERSION, GLuint(i))).trimmed();
    if (!v.isEmpty()) seznam << v;
  }
  Info.GlslSeznam = seznam.join(QStringLiteral(", "));
}

void tOpenGlInfo::ZapisDoPlatna(tPlatno* aPlatno) const {
  if (!aPlatno) return;
  aPlatno->D3_OpenGlVendor = Vendor;
  aPlatno->D3_OpenGlAktSw = UsedPfd.Generic;
  aPlatno->D3_HwGenerovaniNpotMipmap = Vendor.toUpper().contains(QLatin1String("NVIDIA"));
}
