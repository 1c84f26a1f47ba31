#include "GlTestu.h"

#include <GL/gl.h>

void GlSnimek::SetUp() {
  Gl = std::make_unique<tObjektOpengl>(Velikost, Velikost);
  ASSERT_TRUE(Gl->Pripraveno());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 0, 1, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

QImage GlSnimek::Snimek(bool aStencilProPruhlednost) {
  QImage o;
  Gl->StahniVysledekRgba(o, aStencilProPruhlednost);
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty()) {
    const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    o.save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + QLatin1String(t->test_suite_name()) + QLatin1Char('_') +
           QLatin1String(t->name()) + QStringLiteral(".png"));
  }
  return o;
}

void GlSnimek::Ctverec() {
  glBegin(GL_QUADS);
  glVertex3f(0, 0, 0);
  glVertex3f(1, 0, 0);
  glVertex3f(1, 1, 0);
  glVertex3f(0, 1, 0);
  glEnd();
}

void GlSnimek::PohledShora(Double x1, Double y1, Double x2, Double y2) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(x1, x2, y1, y2, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
}
