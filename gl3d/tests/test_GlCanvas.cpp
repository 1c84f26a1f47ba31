#include "gl3d/GlCanvas.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// Four quadrants of the whole picture (0..100 × 0..60 in view units), split off the
// tile grid, and a diagonal so that a repeated tile would show.
void Ctvrtiny(const QRect& aOblast, const QRect& aDlazdice) {
  NastavProjekciDlazdice(aOblast, aDlazdice, 0, 100, 0, 60, -1, 1, false);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const struct {
    float x0, y0, x1, y1;
    GLubyte r, g, b;
  } ctverce[] = {{0, 30, 50, 60, 255, 0, 0}, {50, 30, 100, 60, 0, 255, 0}, {0, 0, 50, 30, 0, 0, 255},
                 {50, 0, 100, 30, 255, 255, 0}};
  for (const auto& c : ctverce) {
    glColor3ub(c.r, c.g, c.b);
    glRectf(c.x0, c.y0, c.x1, c.y1);
  }
  glColor3ub(255, 255, 255);
  glBegin(GL_TRIANGLES);
  glVertex2f(0, 0), glVertex2f(100, 60), glVertex2f(0, 60);
  glEnd();
}

QImage Vykresli(QSize aMaxPlocha, int& aDlazdic) {
  QImage o(100, 60, QImage::Format_RGB32);
  o.fill(Qt::magenta);
  QPainter p(&o);
  tGlCanvas c(QRect(0, 0, 100, 60), aMaxPlocha);
  c.Vykresli(p, 0, 0, 1, QRect(0, 0, 100, 60), Ctvrtiny, [&](int aHotovo, int aCelkem) {
    EXPECT_LE(aHotovo, aCelkem);
    aDlazdic = aHotovo;
  });
  return o;
}

}  // namespace

TEST(GlCanvas, ALargeAreaRendersInTilesEachWithItsOwnPart) {
  int jedna = 0, mnoho = 0;
  const QImage cely = Vykresli(QSize(200, 200), jedna);
  const QImage poDilech = Vykresli(QSize(32, 32), mnoho);
  EXPECT_EQ(jedna, 1);
  EXPECT_EQ(mnoho, 4 * 2);
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty()) {
    cely.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/GlCanvas_cely.png"));
    poDilech.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/GlCanvas_po_dilech.png"));
  }
  for (const QImage& o : {cely, poDilech}) {
    EXPECT_EQ(o.pixelColor(95, 24), QColor(0, 255, 0));
    EXPECT_EQ(o.pixelColor(40, 55), QColor(0, 0, 255));
    EXPECT_EQ(o.pixelColor(90, 55), QColor(255, 255, 0));
    EXPECT_EQ(o.pixelColor(5, 5), QColor(255, 255, 255));
  }
  // Tiled, the picture is the same but for rounding where the diagonal crosses a pixel.
  int jinych = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) jinych += cely.pixel(x, y) != poDilech.pixel(x, y);
  EXPECT_LE(jinych, 20);
}
