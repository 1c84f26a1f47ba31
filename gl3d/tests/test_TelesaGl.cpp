#include "GlTestu.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/VyskaTerenu.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct tVrchol3 {
  float x, y, z;
};
using tPolygony = std::vector<std::vector<tVrchol3>>;

// The triangles a drawing sends to the frame (each quad comes as two), in plan coordinates: identity projection,
// viewed from above, so x and plan y read back directly and the height is the depth.
template <class F>
tPolygony Polygony(F aKresleni) {
  std::vector<GLfloat> b(1 << 16);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  glFeedbackBuffer(GLsizei(b.size()), GL_3D, b.data());
  glRenderMode(GL_FEEDBACK);
  aKresleni();
  const GLint n = glRenderMode(GL_RENDER);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  tPolygony o;
  // Window x = 32 (x + 1); the depth runs from 0 at +1 to 1 at -1.
  auto bod = [](const GLfloat* v) { return tVrchol3{v[0] / 32 - 1, v[1] / 32 - 1, 1 - 2 * v[2]}; };
  for (GLint i = 0; i < n;) {
    if (b[size_t(i)] == GL_POLYGON_TOKEN) {
      const int k = int(b[size_t(i) + 1]);
      o.emplace_back();
      for (int j = 0; j < k; ++j) o.back().push_back(bod(&b[size_t(i) + 2 + 3 * size_t(j)]));
      i += 2 + 3 * k;
    } else {
      i += 4;  // a point or a line vertex; solids send none
    }
  }
  return o;
}

// The vertices of the faces i (counted in quads) of the triangles.
std::vector<tVrchol3> Stena(const tPolygony& aTrojuhelniky, size_t i) {
  std::vector<tVrchol3> o;
  for (size_t t = 2 * i; t < 2 * i + 2 && t < aTrojuhelniky.size(); ++t)
    o.insert(o.end(), aTrojuhelniky[t].begin(), aTrojuhelniky[t].end());
  return o;
}

// A terrain known only by its lowest height.
struct tTerenTestu : TObject, iVyskaTerenu {
  Double ZjistiVysku(Double, Double, Integer&, Boolean& Chyba) const override {
    Chyba = true;
    return 0;
  }
  Double DejMinZ() const override { return -0.5; }
};

}  // namespace

TEST(TelesaGl, BeamCornersLieHalfTheWidthBesideItsAxis) {
  const auto r = RohyTramu(0, 0, 10, 0, 2);
  const tBod cekane[4] = {{0, -1}, {0, 1}, {10, 1}, {10, -1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(r[size_t(i)].xx, cekane[i].xx, 1e-12) << i;
    EXPECT_NEAR(r[size_t(i)].yy, cekane[i].yy, 1e-12) << i;
  }
}

TEST_F(GlSnimek, BoxFacesFollowTheirMaskAndStandOnTheTerrain) {
  tPlatno p;
  auto kvadr = [&](Byte aSteny, Boolean aSpodekZadan) {
    return Polygony([&] {
      KresliKvadr(p, -0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5, aSpodekZadan, 0.1, 0.4, 0.6, 0, 1, 2, 3, aSteny,
                  false, 0, true);
    });
  };
  EXPECT_EQ(kvadr(0, true).size(), 2 * 6u);
  const tPolygony vrch = kvadr(1, true);
  ASSERT_EQ(vrch.size(), 2u);
  // The top slopes from edge 4–1 (x = -0.5) at 0.4 to edge 2–3 at 0.6.
  for (const tVrchol3& b : Stena(vrch, 0)) EXPECT_NEAR(b.z, b.x < 0 ? 0.4 : 0.6, 1e-3);
  tTerenTestu teren;
  p.AktTeren = &teren;
  const tPolygony spodek = kvadr(2, false);
  ASSERT_EQ(spodek.size(), 2u);
  for (const tVrchol3& b : Stena(spodek, 0)) EXPECT_NEAR(b.z, -0.5, 1e-3);
  EXPECT_EQ(kvadr(4 | 16, true).size(), 2 * 2u);
}

TEST_F(GlSnimek, WallInsetsKeepATopWhenTheyWouldMeet) {
  tPlatno p;
  tZidkaGl z;
  // Ends along plan y, 0.4 wide; long sides along x.
  z.P4 = {-0.5, 0}, z.P1 = {-0.5, 0.4}, z.P3 = {0.5, 0}, z.P2 = {0.5, 0.4};
  z.Sirka = 0.4, z.OdsazeniA = z.OdsazeniB = 0.3;
  z.VyskaA = z.VyskaB = 0.5;
  z.CeloA = z.CeloB = false;
  const tPolygony vrch = Polygony([&] { KresliZidku(p, z, false); });
  ASSERT_EQ(vrch.size(), 2 * 3u);
  // V5 above P4 moved 0.198 towards P1, V8 above P1 moved 0.198 towards P4.
  for (const tVrchol3& b : Stena(vrch, 0)) {
    EXPECT_NEAR(b.z, 0.5, 1e-3);
    EXPECT_TRUE(std::abs(b.y - 0.198) < 1e-3 || std::abs(b.y - 0.202) < 1e-3) << b.y;
  }
  ASSERT_EQ(Polygony([&] { KresliZidku(p, z, false); }).size(), 2 * 3u);
  // The top alone keeps the insets as given.
  z.StranaA = z.StranaB = false;
  for (const tVrchol3& b : Stena(Polygony([&] { KresliZidku(p, z, false); }), 0))
    EXPECT_TRUE(std::abs(b.y - 0.3) < 1e-3 || std::abs(b.y - 0.1) < 1e-3) << b.y;
  z.StranaA = z.StranaB = true;
  tTerenTestu teren;
  p.AktTeren = &teren;
  z.OdsazeniA = z.OdsazeniB = 0.1;
  const tPolygony vse = Polygony([&] { KresliZidku(p, z, false); });
  ASSERT_EQ(vse.size(), 2 * 3u);
  // Without a reference height the bottom stays at 0 over any terrain.
  auto nejnizsi = [](const std::vector<tVrchol3>& aStena) {
    return *std::min_element(aStena.begin(), aStena.end(), [](auto& a, auto& b) { return a.z < b.z; });
  };
  EXPECT_NEAR(nejnizsi(Stena(vse, 1)).z, 0, 1e-3);
  // With one the sloped sides run down to the terrain's lowest point, further out:
  // the top 0.1 inside, 1 high over the base, goes twice its inset out.
  z.VyskaVztazna = 0.5;
  const tPolygony sikme = Polygony([&] { KresliZidku(p, z, false); });
  const tVrchol3 dole = nejnizsi(Stena(sikme, 1));
  EXPECT_NEAR(dole.z, -0.5, 1e-3);
  EXPECT_NEAR(dole.y, -0.1, 1e-3);
}

TEST_F(GlSnimek, SlabIsDrawnRelativeToItsFirstCorner) {
  tPlatno p;
  const tPolygony d = Polygony([&] {
    KresliDesku(p, {1000.25, 1000.5}, {1000.75, 1000.5}, {1000.75, 999.5}, {1000.25, 999.5}, 0, 0, 0, 0.2, 0.3, {},
                false);
  });
  // Far from the origin; moved back so the frame sees it.
  EXPECT_EQ(d.size(), 0u);
  const tPolygony blizko = Polygony([&] {
    glTranslated(-1000, 0, 1000);
    KresliDesku(p, {1000.25, 1000.5}, {1000.75, 1000.5}, {1000.75, 999.5}, {1000.25, 999.5}, 0, 0, 0, 0.2, 0.3, {},
                false);
  });
  ASSERT_EQ(blizko.size(), 2 * 6u);
  // The top (third face) rises 0.2 at D–A and 0.3 at C–B.
  for (const tVrchol3& b : Stena(blizko, 2)) EXPECT_NEAR(b.z, b.x > 0.5 ? 0.3 : 0.2, 1e-3);
}

TEST_F(GlSnimek, CylindersConesAndSpheresSeenFromTheSideAndAbove) {
  tPlatno p;
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2, 2, -0.5, 3.5, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // A cone on the left, a sphere in the middle, a stack of cones on the right.
  glColor3ub(255, 0, 0);
  glTranslated(-1.3, 0, 0);
  KresliValec(p, 0.5, 0, 2, false, false, 24, 1);
  glColor3ub(0, 255, 0);
  glTranslated(1.3, 0, 0);
  KresliValec(p, 0.5, -1, 0, false, false, 24, 1);
  glTranslated(1.3, 0, 0);
  KresliKuzele3D(p, {{0, 1, 0.2, 0.5, 1}, {1, 1.5, 0, 0.4, 2}}, false);
  const QImage o = Snimek();
  auto barva = [&](double x, double y) { return o.pixelColor(int((x + 2) * 16), int((3.5 - y) * 16)); };
  EXPECT_EQ(barva(-1.3, 0.2), QColor(255, 0, 0));
  EXPECT_EQ(barva(-1.3, 1.9), QColor(255, 0, 0));
  EXPECT_EQ(barva(-1.7, 1.9), QColor(0, 0, 0));  // the cone narrows to its tip
  EXPECT_EQ(barva(0, 0.5), QColor(0, 255, 0));   // the sphere rests on the ground
  EXPECT_EQ(barva(0, 1.2), QColor(0, 0, 0));
  const QColor c1 = QColor::fromRgb(StandardniPaleta[1] & 0xFF, (StandardniPaleta[1] >> 8) & 0xFF, (StandardniPaleta[1] >> 16) & 0xFF);
  const QColor c2 = QColor::fromRgb(StandardniPaleta[2] & 0xFF, (StandardniPaleta[2] >> 8) & 0xFF, (StandardniPaleta[2] >> 16) & 0xFF);
  EXPECT_EQ(barva(1.3, 0.3), c1);
  EXPECT_EQ(barva(1.3, 1.5), c2);
}

// Cylinders and cones are laid out like the GLU quadric they stand in for: drawn lit,
// with back faces culled and a texture of four colours, the frames match the quadric's.
TEST_F(GlSnimek, CylindersMatchTheQuadric) {
  tPlatno p;
  const uint8_t ctyri[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  GLuint textura = 0;
  glGenTextures(1, &textura);
  glBindTexture(GL_TEXTURE_2D, textura);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, ctyri);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -0.5, 1.5, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  struct tPripad {
    Double rDolni, rHorni, Vyska;
    bool BezPodstav, Textura;
    Integer Segmentu, Pater;
  };
  const tPripad pripady[] = {{0.5, 0.5, 1, false, false, 12, 1}, {0.6, 0.2, 1.2, false, true, 16, 3},
                             {0.5, 0, 1, false, false, 24, 1},   {0, 0.4, 1, false, true, 10, 2},
                             {0.4, 0.4, 1, true, true, 12, 1}};
  for (const tPripad& c : pripady) {
    SCOPED_TRACE(testing::Message() << c.rDolni << " " << c.rHorni << " " << c.Textura << " " << c.BezPodstav);
    auto snimek = [&](bool aQuadric) {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glLoadIdentity();
      glRotated(35, 1, 0, 0);
      glRotated(20, 0, 1, 0);
      glColor3ub(200, 200, 200);
      if (c.Textura) glEnable(GL_TEXTURE_2D);
      if (!aQuadric) {
        KresliValec(p, c.rDolni, c.rHorni, c.Vyska, c.BezPodstav, c.Textura, c.Segmentu, c.Pater);
      } else {
        if (c.BezPodstav) glDisable(GL_CULL_FACE);
        GLUquadric* q = gluNewQuadric();
        gluQuadricNormals(q, GLU_SMOOTH);
        gluQuadricTexture(q, c.Textura);
        if (c.Textura) NastavTexturuValce(Single(2 * std::max(c.rDolni, c.rHorni)), Single(c.Vyska), 1, 0);
        glRotated(-90, 1, 0, 0);
        gluCylinder(q, c.rDolni, c.rHorni, c.Vyska, c.Segmentu, c.Pater);
        for (const bool nahore : {true, false}) {
          const Double r = nahore ? c.rHorni : c.rDolni;
          if (c.BezPodstav || r <= 0) continue;
          glPushMatrix();
          if (nahore) glTranslated(0, 0, c.Vyska);
          else glRotated(180, 0, 1, 0);
          if (c.Textura) NastavTexturuDisku(Single(2 * r), 1, 0);
          gluDisk(q, 0, r, 20, 1);
          glPopMatrix();
        }
        gluDeleteQuadric(q);
        glEnable(GL_CULL_FACE);
      }
      glDisable(GL_TEXTURE_2D);
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      return Snimek();
    };
    const QImage nase = snimek(false), quadric = snimek(true);
    int ruzne = 0, plne = 0;
    for (int y = 0; y < Velikost; ++y)
      for (int x = 0; x < Velikost; ++x) {
        const QColor a = nase.pixelColor(x, y), b = quadric.pixelColor(x, y);
        plne += b != QColor(0, 0, 0);
        ruzne += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6;
      }
    EXPECT_GT(plne, Velikost * Velikost / 16);
    EXPECT_LE(ruzne, plne / 50);
  }
  glDeleteTextures(1, &textura);
}

// A texture set-up between two faces of a batch would be refused by GL.
TEST_F(GlSnimek, TexturedSolidsSendNoCallsGlRefuses) {
  tPlatno p;
  glEnable(GL_TEXTURE_2D);
  KresliKvadr(p, 0, 0, 1, 0, 1, 1, 0, 1, true, 0, 0.5, 0.7, 0, 1, 2, 3, 0, true, 30, false);
  KresliTram(p, 0, 0, 1, 1, 0, 0.2, 0.1, 1, 2, 3, 0, true, true);
  KresliDesku(p, {0, 0}, {1, 0}, {1, 1}, {0, 1}, 10, 0.1, 0.2, 0.05, 0.05, {}, true);
  tZidkaGl z;
  z.P1 = {0, 0}, z.P2 = {1, 0}, z.P3 = {1, 0.2}, z.P4 = {0, 0.2};
  z.VyskaA = z.VyskaB = 0.5, z.Sirka = 0.2, z.OdsazeniA = 0.02, z.BarvaBoky = 4;
  KresliZidku(p, z, true);
  KresliValec(p, 0.5, 0.3, 1, false, true, 12, 2);
  KresliKuzele3D(p, {{0, 1, 0.2, 0.5, 1}}, true);
  glDisable(GL_TEXTURE_2D);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
