#include "GlTestu.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"

#include "canvas/Platno.h"
#include "resources/Material.h"
#include "resources/Textury.h"

#include <GL/gl.h>
#include <map>

namespace {

class MaterialGl : public GlSnimek {
protected:
  void SetUp() override {
    GlSnimek::SetUp();
    MglTexturyCache().GenTextures();
  }
  void TearDown() override {
    PovolTexturovani(false);
    MglTexturyCache().DeleteTextures();
  }

  // The unit square in the material; the square's height is one pattern repeat at
  // scale code 90 and a bit.
  QImage Nakresli(const tMaterial& m) {
    mglPriprav(m, fPlatno);
    NastavTexturuRovina({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
    Ctverec();
    PovolTexturovani(false);
    return Snimek();
  }

  // How many pixels of the middle column have each colour.
  static std::map<QRgb, int> Sloupec(const QImage& o) {
    std::map<QRgb, int> n;
    for (int y = 0; y < o.height(); ++y) ++n[o.pixel(o.width() / 2, y) | 0xFF000000u];
    return n;
  }

  tPlatno fPlatno;
};

constexpr QRgb Cerna = 0xFF000000u, Cervena = 0xFFFF0000u, Modra = 0xFF0000FFu;

}  // namespace

TEST_F(MaterialGl, HatchesCutTheirGapsOnlyWithoutBackground) {
  tMaterial m;
  m.SetBarvaBgra(0xFFFF0000u, 2, 90);
  auto n = Sloupec(Nakresli(m));
  EXPECT_DOUBLE_EQ(KoefTextury, 0.6);
  EXPECT_EQ(n.size(), 2u);
  EXPECT_GT(n[Cervena], 6);
  EXPECT_GT(n[Cerna], 30) << "the cleared frame shows through the gaps";

  m.Barva2Bgra = 0xFF0000FFu;
  glClear(GL_COLOR_BUFFER_BIT);
  n = Sloupec(Nakresli(m));
  EXPECT_EQ(n.size(), 2u);
  EXPECT_GT(n[Cervena], 6);
  EXPECT_GT(n[Modra], 30);

  m.Srafy = 0;
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(Sloupec(Nakresli(m))[Cervena], Velikost);
  EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 3) << "one pattern each, uploaded once";
  Nakresli(m);
  EXPECT_EQ(MglTexturyCache().Stat_PocetNahrati(), 3);
}

TEST_F(MaterialGl, MissingTexturesWireframesAndRotation) {
  tMaterial chybi;
  chybi.SetTextInt(32000);
  chybi.Natoceni = 45;
  fPlatno.D3_OpenGlRezimBarev = trbSeda;
  const QImage o = Nakresli(chybi);
  const QColor c = o.pixelColor(32, 32);
  EXPECT_EQ(c.red(), c.green());
  EXPECT_EQ(c.green(), c.blue());
  EXPECT_NE(c.red(), 0) << "grey through the colour mode";
  mglPriprav(chybi, fPlatno);
  EXPECT_EQ(UhelTextury, 45);
  EXPECT_FALSE(TexturovaniZapnuto);

  // Wireframe outlines: not even the rotation changes.
  UhelTextury = 7;
  glColor3ub(1, 2, 3);
  fPlatno.Dratene3D_obrysy = true;
  tMaterial srafa;
  srafa.SetBarvaBgra(0xFFFF0000u, 5, 0);
  srafa.Natoceni = 90;
  mglPriprav(srafa, fPlatno);
  EXPECT_EQ(UhelTextury, 7);
  EXPECT_FALSE(TexturovaniZapnuto);
  GLfloat barva[4];
  glGetFloatv(GL_CURRENT_COLOR, barva);
  EXPECT_FLOAT_EQ(barva[2] * 255, 3);

  // White outline drawing: plain white, no pattern.
  fPlatno.Dratene3D_obrysy = false;
  fPlatno.D3_OpenGlRezimBarev = trbBila;
  mglPriprav(srafa, fPlatno);
  EXPECT_FALSE(TexturovaniZapnuto);
  EXPECT_EQ(UhelTextury, 90);
  glGetFloatv(GL_CURRENT_COLOR, barva);
  EXPECT_FLOAT_EQ(barva[0] + barva[1] + barva[2], 3);
}
