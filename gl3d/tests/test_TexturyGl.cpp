#include "GlTestu.h"
#include "gl3d/TexturyGl.h"

#include "canvas/Platno.h"

#include <GL/gl.h>

namespace {

constexpr TAlphaColor Cervena = 0xFFFF0000u, Modra = 0xFF0000FFu;

int PocetPopredi(const QImage& aVzorek) {
  int n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) n += aVzorek.pixelColor(x, y) == QColor(255, 0, 0);
  return n;
}

// S along x and T along y of the unit square, one repeat across it.
void TexturaPresCtverec() {
  NastavTexturuRovina({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  PovolTexturovani(true);
  GlSnimek::Ctverec();
  PovolTexturovani(false);
}

}  // namespace

TEST(TexturyGl, HatchPatterns) {
  // Number 9 is no pattern: solid foreground; 1 is clear: all background.
  EXPECT_EQ(PocetPopredi(PripravVzorekSrafy(9, Cervena, Modra)), 256);
  EXPECT_EQ(PocetPopredi(PripravVzorekSrafy(1, Cervena, Modra)), 0);
  const QImage vodorovne = PripravVzorekSrafy(2, Cervena, Modra);
  EXPECT_EQ(PocetPopredi(vodorovne), 32);
  EXPECT_EQ(vodorovne.pixelColor(0, 6), QColor(255, 0, 0));
  EXPECT_EQ(vodorovne.pixelColor(0, 5), QColor(0, 0, 255));
  // The forward diagonal's first row: the leftmost and the rightmost pixel.
  const QImage diagonala = PripravVzorekSrafy(4, Cervena, Modra);
  EXPECT_EQ(diagonala.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(diagonala.pixelColor(15, 0), QColor(255, 0, 0));
  EXPECT_EQ(diagonala.pixelColor(1, 0), QColor(0, 0, 255));
  EXPECT_EQ(PripravVzorekSrafy(7, Cervena, 0).pixelColor(2, 0).alpha(), 0);
}

TEST_F(GlSnimek, PatternTextureKeepsItsOrientation) {
  // The picture's first row is the texture's first row, which lies at t = 0: the bottom.
  QImage vzorek(2, 2, QImage::Format_RGBA8888);
  vzorek.setPixelColor(0, 0, Qt::red);
  vzorek.setPixelColor(1, 0, Qt::green);
  vzorek.setPixelColor(0, 1, Qt::blue);
  vzorek.setPixelColor(1, 1, Qt::white);
  tPlatno p;
  NastavVzorekGl(p, vzorek, 1);
  EXPECT_EQ(KoefTextury, 1.0);
  TexturaPresCtverec();
  const QImage o = Snimek();
  EXPECT_EQ(o.pixelColor(8, 56), QColor(255, 0, 0));
  EXPECT_EQ(o.pixelColor(56, 56), QColor(0, 255, 0));
  EXPECT_EQ(o.pixelColor(8, 8), QColor(0, 0, 255));
  EXPECT_EQ(o.pixelColor(56, 8), QColor(255, 255, 255));
}

TEST_F(GlSnimek, FenceTextureLetsTheGroundThroughOutsideItsBand) {
  tPlatno p;
  NastavSrafuGl(p, 1, 1);
  TexturaPresCtverec();
  const QImage o = Snimek();
  // Columns 3 to 12 of 16 are opaque: pixels 12 to 51 of 64.
  EXPECT_EQ(o.pixelColor(5, 32), QColor(0, 0, 0));
  EXPECT_EQ(o.pixelColor(14, 32), QColor(255, 255, 255));
  EXPECT_EQ(o.pixelColor(49, 32), QColor(255, 255, 255));
  EXPECT_EQ(o.pixelColor(58, 32), QColor(0, 0, 0));
  // Nothing is drawn in wireframe outlines.
  glBindTexture(GL_TEXTURE_2D, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  p.Dratene3D_obrysy = true;
  NastavSrafuGl(p, 1, 1);
  GLint w = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  EXPECT_EQ(w, 0);
}

TEST_F(GlSnimek, TextureCoordinatePlanesAndForbiddenTextures) {
  KoefTextury = 1;
  NastavTexturuSvisle(3, 4, 1, 0);
  GLfloat s[4], t[4];
  glGetTexGenfv(GL_S, GL_OBJECT_PLANE, s);
  glGetTexGenfv(GL_T, GL_OBJECT_PLANE, t);
  EXPECT_FLOAT_EQ(s[0], 0.6f);
  EXPECT_FLOAT_EQ(s[2], -0.8f);
  EXPECT_FLOAT_EQ(t[1], 1.0f);
  KoefTextury = 2;
  NastavTexturuVodorovne(0, 5, 1.5f, 0);
  glGetTexGenfv(GL_S, GL_OBJECT_PLANE, s);
  glGetTexGenfv(GL_T, GL_OBJECT_PLANE, t);
  EXPECT_FLOAT_EQ(s[2], -3.0f);
  EXPECT_FLOAT_EQ(t[0], -3.0f);
  KoefTextury = 1;

  // A cylinder's texture runs once round it: the matrix scales S by the circumference.
  NastavTexturuValce(2, 3, 0, 0);
  GLdouble m[16];
  glGetDoublev(GL_TEXTURE_MATRIX, m);
  EXPECT_NEAR(m[0], 2 * M_PI, 1e-6);
  EXPECT_DOUBLE_EQ(m[5], 3);

  UhelTextury = 30;
  TexturyVypnuty = true;
  PovolTexturovani(true);
  EXPECT_FALSE(TexturovaniZapnuto);
  EXPECT_EQ(UhelTextury, 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  TexturyVypnuty = false;
  PovolTexturovani(true);
  EXPECT_TRUE(TexturovaniZapnuto);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
  PovolTexturovani(false);
}
