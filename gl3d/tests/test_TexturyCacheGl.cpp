#include "GlTestu.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"

#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>

namespace {

QImage Obraz(int w, int h, QColor aBarva, QImage::Format aFormat = QImage::Format_RGB888) {
  QImage o(w, h, aFormat);
  o.fill(aBarva);
  return o;
}

const tTexturaId Cihly(utVestavena, 5), Sterk(utVestavena, 6), Trava(utVestavena, 7);

// The cache count of the settings for one test.
class NazvyTextur : public GlSnimek {
protected:
  void SetUp() override {
    GlSnimek::SetUp();
    fPuvodni = Konfigurace().OpenGL_TextureCacheCount;
    fMipmapy = Konfigurace().OpenGL_Mipmap;
    Konfigurace().OpenGL_Mipmap = false;
  }
  void TearDown() override {
    Cache.DeleteTextures();
    Konfigurace().OpenGL_TextureCacheCount = fPuvodni;
    Konfigurace().OpenGL_Mipmap = fMipmapy;
  }
  void Nazvu(int aPocet) {
    Konfigurace().OpenGL_TextureCacheCount = aPocet;
    Cache.GenTextures();
  }
  tMglTexturyCache Cache{GL_TEXTURE_2D};
  tPlatno Platno;
  int fPuvodni = 0;
  bool fMipmapy = false;
};

}  // namespace

TEST(UpraveneTextury, AdjustedPicturesStayWithinTheirBudget) {
  tUpraveneTextury c(8000000);
  const QImage velky = Obraz(1024, 1024, QColor(120, 80, 40));
  // Without a shift the picture itself, and nothing is kept.
  EXPECT_EQ(&c.GetTextureBmp(Cihly, velky, 0, 0, 0), &velky);
  EXPECT_EQ(c.Count(), 0);
  const QImage& a = c.GetTextureBmp(Cihly, velky, 30, 0, 0);
  EXPECT_NE(a.pixelColor(0, 0), velky.pixelColor(0, 0));
  c.GetTextureBmp(Sterk, velky, 30, 0, 0);
  EXPECT_EQ(c.AktSize(), 2 * 3145728);
  // Cihly used again becomes the newest, so the third picture drops Sterk.
  EXPECT_EQ(&c.GetTextureBmp(Cihly, velky, 30, 0, 0), &a);
  c.GetTextureBmp(Trava, velky, 30, 0, 0);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.AktSize(), 6291456);
  EXPECT_EQ(&c.GetTextureBmp(Cihly, velky, 30, 0, 0), &a);
  // One picture over the limit stays alone.
  c.SetMaxSize(1000000);
  EXPECT_EQ(c.Count(), 1);
  c.GetTextureBmp(Sterk, velky, 0, 10, 0);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(c.AktSize(), 3145728);
  c.ClearAll();
  EXPECT_EQ(c.AktSize(), 0);
}

TEST(MipMapId, KeysOrderByKindThenTransferThenContent) {
  const tMipMapId a = tMipMapId::Textura(Cihly, 0, 256, 1, 2, 3, 64, 64);
  tMipMapId b = a;
  EXPECT_EQ(a.Compare(&b), 0);
  EXPECT_EQ(a.Compare(nullptr), -1);
  b.Sirka = 32;
  EXPECT_GT(a.Compare(&b), 0);
  EXPECT_LT(b.Compare(&a), 0);
  const tMipMapId vzor = tMipMapId::Bgra(0, 256, 0xFFFF0000u, 0, 4);
  EXPECT_LT(vzor.Compare(&a), 0);
  const tMipMapId jinySraf = tMipMapId::Bgra(0, 256, 0xFFFF0000u, 0, 5);
  EXPECT_NE(vzor.Compare(&jinySraf), 0);
  const tMipMapId jinaTextura = tMipMapId::Textura(Sterk, 0, 256, 1, 2, 3, 64, 64);
  EXPECT_NE(a.Compare(&jinaTextura), 0);
}

TEST_F(NazvyTextur, NamesAreLimitedAndTheLeastRecentlyUsedIsReplaced) {
  Nazvu(0);
  EXPECT_EQ(Cache.Count(), 2);
  Nazvu(5000);
  EXPECT_EQ(Cache.Count(), 1000);
  EXPECT_EQ(Cache.Stat_Uspesnost(), 100);

  Nazvu(2);
  const QImage r = Obraz(4, 4, Qt::red);
  const tMipMapId a = tMipMapId::Textura(Cihly, 0, 256, 0, 0, 0, 4, 4);
  const tMipMapId b = tMipMapId::Textura(Sterk, 0, 256, 0, 0, 0, 4, 4);
  const tMipMapId c = tMipMapId::Textura(Trava, 0, 256, 0, 0, 0, 4, 4);
  Cache.PouzijTexturu(Platno, a, &r);
  Cache.PouzijTexturu(Platno, b, &r);
  Cache.PouzijTexturu(Platno, a, &r);
  Cache.PouzijTexturu(Platno, a, nullptr);
  Cache.PouzijTexturu(Platno, a, nullptr);
  EXPECT_EQ(Cache.Stat_Uspesnost(), 60);
  // b is the least recently used, so c takes its name.
  Cache.PouzijTexturu(Platno, c, &r);
  EXPECT_TRUE(Cache.TexturaPripravena(a));
  EXPECT_FALSE(Cache.TexturaPripravena(b));
  EXPECT_TRUE(Cache.TexturaPripravena(c));
  // A key not held binds nothing without a picture.
  glBindTexture(GL_TEXTURE_2D, 0);
  Cache.PouzijTexturu(Platno, b, nullptr);
  GLint vazana = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &vazana);
  EXPECT_EQ(vazana, 0);

  Nazvu(4);
  const tMipMapId d = tMipMapId::Textura(Cihly, 0, 256, 0, 0, 0, 4, 4);
  Cache.PouzijTexturu(Platno, d, &r);
  for (int i = 0; i < 3; ++i) Cache.PouzijTexturu(Platno, d, &r);
  EXPECT_EQ(Cache.Stat_PocetZasahu(), 3);
  EXPECT_EQ(Cache.Stat_PocetNahrati(), 1);
  EXPECT_EQ(Cache.Stat_Uspesnost(), 75);
}

TEST_F(NazvyTextur, PicturesKeepTheirOrientationAndTransparencyFiltersSharply) {
  Nazvu(4);
  // Red on top, blue at the bottom, as the picture stands.
  QImage o(2, 2, QImage::Format_RGB888);
  o.setPixelColor(0, 0, Qt::red), o.setPixelColor(1, 0, Qt::red);
  o.setPixelColor(0, 1, Qt::blue), o.setPixelColor(1, 1, Qt::blue);
  Cache.PouzijTexturu(Platno, tMipMapId::Textura(Cihly, 0, 256, 0, 0, 0, 2, 2), &o);
  GLint filtr = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtr);
  EXPECT_EQ(filtr, GL_LINEAR);
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  KoefTextury = 1;
  NastavTexturuRovina({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  PovolTexturovani(true);
  Ctverec();
  PovolTexturovani(false);
  const QImage s = Snimek();
  EXPECT_EQ(s.pixelColor(32, 8), QColor(255, 0, 0));
  EXPECT_EQ(s.pixelColor(32, 56), QColor(0, 0, 255));

  const QImage pruhledny = Obraz(2, 2, QColor(0, 255, 0, 100), QImage::Format_RGBA8888);
  Cache.PouzijTexturu(Platno, tMipMapId::Textura(Sterk, 0, 256, 0, 0, 0, 2, 2), &pruhledny);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtr);
  EXPECT_EQ(filtr, GL_NEAREST);
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  glDisable(GL_ALPHA_TEST);

  // With mipmaps on, a picture without transparency gets its smaller levels.
  Konfigurace().OpenGL_Mipmap = true;
  const QImage velky = Obraz(256, 256, Qt::gray);
  Cache.PouzijTexturu(Platno, tMipMapId::Textura(Trava, 0, 256, 0, 0, 0, 256, 256), &velky);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtr);
  EXPECT_EQ(filtr, GL_LINEAR_MIPMAP_LINEAR);
  GLint w = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 8, GL_TEXTURE_WIDTH, &w);
  EXPECT_EQ(w, 1);
}

TEST_F(NazvyTextur, SnapshotSlotsReplaceTheOneUsedLongestAgo) {
  Nazvu(2);
  const QImage o = Obraz(4, 4, Qt::green, QImage::Format_RGBA8888);
  Cache.PouzijTexturu_ModelStromuSnimky(Platno, TBytes{1}, o);
  Cache.PouzijTexturu_ModelStromuSnimky(Platno, TBytes{2}, o);
  Cache.PouzijTexturu_ModelStromuSnimky(Platno, TBytes{1}, o);
  EXPECT_EQ(Cache.Stat_PocetNahrati(), 2);
  EXPECT_EQ(Cache.Stat_PocetZasahu(), 1);
  int i = -1;
  Cache.PouzijTexturu_NovaKresbaDrevin2(Platno, QStringLiteral("dub"), o, -1);
  Cache.PouzijTexturu_NovaKresbaDrevin2(Platno, QStringLiteral("buk"), o, -1);
  EXPECT_TRUE(Cache.JeTexturaPripravena_NovaKresbaDrevin(QStringLiteral("dub"), i));
  EXPECT_EQ(i, 0);
  // A wrong hint is looked past; the drawing is found where it is.
  Cache.PouzijTexturu_NovaKresbaDrevin2(Platno, QStringLiteral("dub"), o, 1);
  EXPECT_EQ(Cache.Stat_PocetZasahu(), 2);
  // All slots full: the one used longest ago ("buk") goes.
  Cache.PouzijTexturu_NovaKresbaDrevin2(Platno, QStringLiteral("lipa"), o, -1);
  EXPECT_FALSE(Cache.JeTexturaPripravena_NovaKresbaDrevin(QStringLiteral("buk"), i));
  EXPECT_EQ(i, -1);
  EXPECT_TRUE(Cache.JeTexturaPripravena_NovaKresbaDrevin(QStringLiteral("dub"), i));
}

TEST(DataTexturyGl, ColourModesConvertThePixels) {
  tPlatno p;
  QImage o(3, 2, QImage::Format_RGB888);
  o.fill(QColor(200, 100, 0));
  o.setPixelColor(0, 1, QColor(0, 0, 0));
  tDataTexturyGl d = PripravDataTexturyGl(p, o);
  EXPECT_EQ(d.Format, GLenum(GL_RGB));
  ASSERT_EQ(d.Data.size(), 18u);
  // The bottom row first, packed without padding.
  EXPECT_EQ(d.Data[0], 0);
  EXPECT_EQ(d.Data[9], 200);
  p.D3_OpenGlRezimBarev = trbSeda;
  d = PripravDataTexturyGl(p, o.convertToFormat(QImage::Format_RGBA8888));
  EXPECT_EQ(d.Format, GLenum(GL_LUMINANCE_ALPHA));
  EXPECT_EQ(d.Data.size(), 12u);
  EXPECT_EQ(d.Data[6], (77 * 200 + 150 * 100) >> 8);
  EXPECT_EQ(d.Data[7], 255);
  // Adjusted in software where the pixel transfer of GL cannot be trusted.
  p.D3_OpenGlRezimBarev = trbStandardni;
  p.D3_OpenGlPixelTransferWorkAround = true;
  p.D3_OpenGlColorBias = 50;
  p.D3_OpenGlColorScale = 151;
  d = PripravDataTexturyGl(p, o);
  EXPECT_EQ(d.Data[9], 50 + (200 * 151 >> 8));
  EXPECT_EQ(d.Data[0], 50);
}

TEST_F(NazvyTextur, CatalogueTextureSetsTheScaleAndDrawsGreyWhenItFailed) {
  Konfigurace().OpenGL_TextureCacheCount = 4;
  MglTexturyCache().GenTextures();
  tTextura chybi(3, DocasnaSlozkaTestu() + "neni.png", "Dlažba", "Nic", 2.0, 1.0);
  mglNahraj(chybi, Platno, 0, 0, 0, 0.25);
  EXPECT_DOUBLE_EQ(KoefTextury, 2.0);
  GLint w = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  EXPECT_EQ(w, 4);
  KoefTextury = 1;
  PomerStranTextury = 1;
  NastavTexturuRovina({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  PovolTexturovani(true);
  Ctverec();
  PovolTexturovani(false);
  EXPECT_EQ(Snimek().pixelColor(32, 32), QColor(128, 128, 128));
  mglNahraj(chybi, Platno, 0, 0, 0, 0);
  EXPECT_EQ(KoefTextury, 1.0);
  EXPECT_EQ(PomerStranTextury, 1.0);
  MglTexturyCache().DeleteTextures();
}

// The setting in megabytes of 1,048,576 bytes; a damaged Config.dat cannot overflow it.
TEST(UpraveneTextury, TheBudgetFollowsTheSettingWithinItsRange) {
  const struct {
    int32_t MB;
    int32_t Bajty;
  } pripady[] = {{64, 67108864}, {1, 1048576}, {500, 524288000}, {0, 1048576}, {-3, 1048576}, {2048, 524288000},
                 {32767, 524288000}};
  for (const auto& p : pripady) EXPECT_EQ(LimitUpravenychTextur(p.MB), p.Bajty) << p.MB;
}
