#include "GlTestu.h"
#include "gl3d/KontextGl.h"
#include "gl3d/OpenGlInfo.h"

#include "canvas/DokumentPlatna.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <optional>

TEST_F(GlSnimek, PictureComesBackUprightAndStencilDecidesTransparency) {
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  // Red over the top half only.
  glColor3ub(255, 0, 0);
  glPushMatrix();
  glTranslatef(0, 0.5f, 0);
  glScalef(1, 0.5f, 1);
  Ctverec();
  glPopMatrix();
  const QImage o = Snimek(true);
  ASSERT_EQ(o.size(), QSize(Velikost, Velikost));
  EXPECT_EQ(o.pixelColor(10, 5), QColor(255, 0, 0, 255));
  // The green background where nothing marked the stencil is transparent.
  const QColor pozadi = o.pixelColor(10, 60);
  EXPECT_EQ(pozadi.alpha(), 0);
  EXPECT_EQ(pozadi.green(), 255);
  EXPECT_EQ(Snimek(false).pixelColor(10, 60), QColor(0, 255, 0, 255));
}

TEST(KontextGl, ThePreviousContextIsCurrentAgainAfterDestruction) {
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  {
    tObjektOpengl vnejsi(16, 16);
    ASSERT_TRUE(vnejsi.Pripraveno());
    EXPECT_EQ(QOpenGLContext::currentContext(), vnejsi.Kontext());
    {
      tObjektOpengl vnitrni(8, 8);
      EXPECT_EQ(QOpenGLContext::currentContext(), vnitrni.Kontext());
      EXPECT_EQ(vnitrni.GlRect(), QRect(0, 0, 8, 8));
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), vnejsi.Kontext());
  }
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(KontextGl, ARequestThatFailsLeavesNoContextCurrent) {
  tObjektOpengl vnejsi(16, 16);
  ASSERT_TRUE(vnejsi.Pripraveno());
  QOffscreenSurface povrch;
  povrch.create();
  try {
    VytvorKontextOpenGl(povrch, 9, 9, nullptr, false, false);
    FAIL() << "no implementation offers OpenGL 9.9";
  } catch (const EOpenGlException& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Error: Could not create OpenGL 9.9 context."));
  }
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  // A legacy request and a 3.3 compatibility one are met.
  for (const auto& [major, minor] : {std::pair{2, 1}, std::pair{3, 3}}) {
    const auto k = VytvorKontextOpenGl(povrch, major, minor, nullptr, true, false);
    EXPECT_EQ(QOpenGLContext::currentContext(), k.get());
    EXPECT_TRUE(JeVerzeOpenGl(major, minor));
    EXPECT_FALSE(JeVerzeOpenGl(9, 0));
    k->doneCurrent();
  }
}

TEST(KontextGl, InformationOfTheCurrentContext) {
  tObjektOpengl gl(16, 16);
  tOpenGlInfo info;
  ZjistiOpenGlInfo(info);
  EXPECT_FALSE(info.Vendor.isEmpty());
  EXPECT_FALSE(info.Renderer.isEmpty());
  EXPECT_TRUE(info.Verze.startsWith(QStringLiteral("%1.%2").arg(info.VerzeMajor).arg(info.VerzeMinor)));
  EXPECT_GE(info.UsedPfd.HloubkaBitu, 16);
  // The tests run on Mesa's software rasteriser.
  EXPECT_TRUE(info.UsedPfd.Generic) << qPrintable(info.Renderer);
  if (JeVerzeOpenGl(4, 3)) {
    EXPECT_FALSE(info.GlslSeznam.isEmpty());
  }
  tPlatno p;
  info.ZapisDoPlatna(&p);
  EXPECT_EQ(p.D3_OpenGlVendor, info.Vendor);
  EXPECT_TRUE(p.D3_OpenGlAktSw);
  EXPECT_FALSE(p.D3_HwGenerovaniNpotMipmap);
}

namespace {

// A 240 × 120 frame in perspective, 2 × aPolovinaSirky wide at the near distance 0.8, cleared
// to black with depth testing as the 3D views have it; the eye at the origin.
void PripravPerspektivu(Double aPolovinaSirky) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-aPolovinaSirky, aPolovinaSirky, -aPolovinaSirky / 2, aPolovinaSirky / 2, 0.8, 50000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// An upright picture aSirka wide and high of one colour standing at (x, y, z), turned to
// the viewer as the plants are, or left as it stands.
void KresliObrazek(const tPlatno& p, Double x, Double y, Double z, Double aSirka, const QColor& aBarva,
                   bool aOtocit = true) {
  glPushMatrix();
  glTranslated(x, y, z);
  {
    std::optional<tOtoceniKPozorovateli> otoceni;
    if (aOtocit) otoceni.emplace(p);
    glColor3ub(GLubyte(aBarva.red()), GLubyte(aBarva.green()), GLubyte(aBarva.blue()));
    glBegin(GL_QUADS);
    glVertex3d(-aSirka / 2, 0, 0);
    glVertex3d(aSirka / 2, 0, 0);
    glVertex3d(aSirka / 2, aSirka, 0);
    glVertex3d(-aSirka / 2, aSirka, 0);
    glEnd();
  }
  glPopMatrix();
}

const QColor BarvaLeva(0, 0, 255), BarvaPrava(255, 0, 0);

}  // namespace

// Two upright pictures 8 m wide overlapping before the eye, each turned to the viewer:
// the one in front covers the other wherever they overlap, also where their origins lie
// equally deep, left and right of the view's middle alike; turned each to the eye and
// cut by the depth test, the middle of the view showed the left picture on its left and
// the right one on its right.
TEST(OtoceniKPozorovateli, OverlappingPicturesLieOneBehindTheOther) {
  struct tPripad {
    Double LevaZ, PravaZ;
    bool VpreduLeva;
  };
  const tPripad pripady[] = {{-24, -24, false}, {-20, -24, true}, {-24, -20, false}, {-24, -23.9, false}};
  for (const tPripad& c : pripady) {
    for (const bool pravaPrvni : {false, true}) {
      tObjektOpengl gl(240, 120);
      ASSERT_TRUE(gl.Pripraveno());
      tPlatno p;
      PripravPerspektivu(0.2);
      if (pravaPrvni) KresliObrazek(p, 2.5, -1.8, c.PravaZ, 8, BarvaPrava);
      KresliObrazek(p, -2.5, -1.8, c.LevaZ, 8, BarvaLeva);
      if (!pravaPrvni) KresliObrazek(p, 2.5, -1.8, c.PravaZ, 8, BarvaPrava);
      QImage o;
      gl.StahniVysledekRgba(o, false);
      const QColor vpredu = c.VpreduLeva ? BarvaLeva : BarvaPrava;
      for (const int y : {50, 70})
        for (int x = 100; x < 140; ++x)
          ASSERT_EQ(o.pixelColor(x, y).rgb(), vpredu.rgb())
              << "x " << x << " y " << y << ", origins at " << c.LevaZ << " and " << c.PravaZ
              << (pravaPrvni ? ", right first" : "");
    }
  }
}

// Seen from 12 m up and 60 degrees down, both pictures show about as large as unturned,
// in front of the eye and not flattened through it.
TEST(OtoceniKPozorovateli, PicturesSeenSteeplyFromAboveStillShow) {
  int pixelu[2][2] = {};
  for (const bool otocit : {false, true}) {
    tObjektOpengl gl(240, 120);
    ASSERT_TRUE(gl.Pripraveno());
    tPlatno p;
    PripravPerspektivu(0.4);
    glRotated(60, 1, 0, 0);
    glTranslated(0, -12, 0);
    KresliObrazek(p, -2, 0, -7, 6, BarvaLeva, otocit);
    KresliObrazek(p, 2, 0, -7, 6, BarvaPrava, otocit);
    QImage obraz;
    gl.StahniVysledekRgba(obraz, false);
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        pixelu[otocit][0] += obraz.pixelColor(x, y).rgb() == BarvaLeva.rgb();
        pixelu[otocit][1] += obraz.pixelColor(x, y).rgb() == BarvaPrava.rgb();
      }
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(pixelu[0][i], 1000);
    EXPECT_GT(pixelu[1][i], pixelu[0][i] * 4 / 5) << i;
  }
}

namespace {

struct tDokumentSeveru : iDokumentPlatna {
  Double Sever = 0;
  Boolean SilneCaryZapnute(Boolean) const override { return false; }
  Double SilneCaryNepouzivatPod() const override { return 50; }
  void RezimBarev3D(Integer, tRezimBarev0& aRezim, Byte& aMin, Byte& aMax) const override {
    aRezim = trbStandardni, aMin = 0, aMax = 255;
  }
  Double DejSever() const override { return Sever; }
};

}  // namespace

// A flat plant picture 1 m wide and high in the shadow pass, its shadow thrown by a sun
// 45° high onto the ground and seen from above: turned to the sun's azimuth less the
// plan's north, the whole face casts a shadow of 1 m² on the side away from the sun,
// whichever way north points and in axonometry and perspective alike.
TEST(OtoceniKPozorovateli, AFlatPictureCastsItsShadowWithItsWholeFaceTurnedByNorth) {
  constexpr int Px = 50;  // per metre
  struct tPripad {
    Double HorUhel, Sever;
    bool Perspektiva;
  };
  for (const tPripad& c : {tPripad{std::numbers::pi / 2, 0, false}, tPripad{std::numbers::pi / 2, 90, false},
                           tPripad{0.3, -40, false}, tPripad{-1.0, 25, true}}) {
    tObjektOpengl gl(4 * Px, 4 * Px);
    ASSERT_TRUE(gl.Pripraveno());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);
    // The sun in GL axes lies towards (sin a, ·, cos a), a its azimuth less north; every
    // point goes along that line down to the ground.
    const Double a = c.HorUhel - c.Sever * std::numbers::pi / 180;
    const GLdouble stin[16] = {1, 0, 0, 0, -std::sin(a), 0, -std::cos(a), 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glMultMatrixd(stin);
    tDokumentSeveru d;
    d.Sever = c.Sever;
    tParAxonometrieObj axon;
    tParPerspektivaObj persp;
    // The other view's sun elsewhere: only the one shown counts.
    axon.Slunce.HorUhel = c.Perspektiva ? c.HorUhel + 1 : c.HorUhel;
    persp.Slunce.HorUhel = c.Perspektiva ? c.HorUhel : c.HorUhel + 1;
    tPlatno p;
    p.Projekt = &d;
    p.Perspektiva = c.Perspektiva;
    p.Par3D = c.Perspektiva ? static_cast<tPar3D0Obj*>(&persp) : &axon;
    p.Co = tZobrazitCasti{zcStin};
    {
      const tOtoceniKPozorovateli otoceni(p);
      glColor3ub(255, 255, 255);
      glBegin(GL_QUADS);
      glVertex3d(-0.5, 0, 0);
      glVertex3d(0.5, 0, 0);
      glVertex3d(0.5, 1, 0);
      glVertex3d(-0.5, 1, 0);
      glEnd();
    }
    QImage o;
    gl.StahniVysledekRgba(o, false);
    double pocet = 0, sx = 0, sy = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x)
        if (o.pixelColor(x, y).red() > 128) ++pocet, sx += x, sy += y;
    const std::string pripad = "azimuth " + std::to_string(c.HorUhel) + ", north " + std::to_string(c.Sever);
    EXPECT_NEAR(pocet / (Px * Px), 1, 0.08) << pripad;
    ASSERT_GT(pocet, 0) << pripad;
    // Its middle half a metre from the foot away from the sun: plan (−sin a, cos a) / 2.
    EXPECT_NEAR((sx / pocet + 0.5) / Px - 2, -0.5 * std::sin(a), 0.05) << pripad;
    EXPECT_NEAR(2 - (sy / pocet + 0.5) / Px, 0.5 * std::cos(a), 0.05) << pripad;
  }
}
