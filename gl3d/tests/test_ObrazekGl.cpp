#include "GlTestu.h"
#include "gl3d/ObrazekGl.h"

#include "canvas/Obrazek.h"
#include "platform/Proud.h"

#include <QBuffer>
#include <GL/gl.h>

namespace {

// A picture read through the image library from PNG bytes, made ready for GL.
std::unique_ptr<tObrazek> ObrazekGl(const QImage& aObrazek) {
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  aObrazek.save(&b, "PNG");
  TMemoryStream s;
  s.WriteBuffer(png.constData(), png.size());
  s.SetPosition(0);
  auto o = std::make_unique<tObrazek>(s, false, 0, 0, false, 0, 255, false, 0);
  o->PrevedNaBGRA();
  return o;
}

}  // namespace

// 600 × 300 goes up as two tiles, 512 and 88 pixels wide, each in its own part of the quad.
TEST_F(GlSnimek, PictureQuadIsTiledAndLeavesTheStateAsItFoundIt) {
  QImage i(600, 300, QImage::Format_ARGB32);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 600; ++x) i.setPixel(x, y, x < 512 ? (y < 150 ? 0xFFFF0000 : 0xFFFFFF00) : (y < 150 ? 0xFF0000FF : 0xFF00FFFF));
  const auto o = ObrazekGl(i);
  ASSERT_TRUE(o->JePlatny());
  glDrawSvisle(*o, 0, 1, 1, 1, 0, 0, 1, 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  GLint delkaRadku = -1;
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &delkaRadku);
  EXPECT_EQ(delkaRadku, 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  const QImage s = Snimek();
  auto barva = [&](double x, double y) { return s.pixel(int(x * Velikost), int((1 - y) * Velikost)); };
  const double hranice = 512.0 / 600;
  EXPECT_EQ(barva(0.1, 0.9), 0xFFFF0000u);
  EXPECT_EQ(barva(hranice - 0.05, 0.1), 0xFFFFFF00u);
  EXPECT_EQ(barva(hranice + 0.05, 0.9), 0xFF0000FFu);
  EXPECT_EQ(barva(0.97, 0.1), 0xFF00FFFFu);
}

// Upright on the origin; transparent pixels of a picture with transparency let the ground through.
TEST_F(GlSnimek, UprightPictureStandsOnTheOriginAndDropsTransparentPixels) {
  QImage i(4, 4, QImage::Format_ARGB32);
  i.fill(0xFF00FF00);
  for (int y = 0; y < 4; ++y) i.setPixel(0, y, 0x00000000);
  const auto o = ObrazekGl(i);
  ASSERT_TRUE(o->Pruhlednost());
  glTranslated(0.5, 0, 0);
  glDrawSvisle(*o, 0.8, 0.6);
  const QImage s = Snimek();
  auto barva = [&](double x, double y) { return s.pixel(int(x * Velikost), int((1 - y) * Velikost)); };
  EXPECT_EQ(barva(0.5, 0.3), 0xFF00FF00u);
  EXPECT_EQ(barva(0.15, 0.3), 0xFF000000u);  // the transparent left column
  EXPECT_EQ(barva(0.5, 0.7), 0xFF000000u);   // above its height
}
