// Plantings in the 3D views, rendered off screen from the side (plan x to the right,
// height up) or from above: the kind a plant is drawn as, the detail of shaded crowns,
// mulch discs, the shared crown drawing of a planting, perennials through the year, a
// wall of climbers over a crest, and the speckle of beds and ground covers.
#include "canvas/Platno.h"
#include "databanks/Koruna3D.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/Vdf2Kresba.h"
#include "databanks/tests/KvetinaVd2Testu.h"
#include "elements/Kvetina.h"
#include "elements/MulcNaTerenu.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/Rostlina3D.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/Skupina.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "gl3d/DrapovaniCar.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QDir>
#include <cmath>
#include <QImage>
#include <set>
#include <gtest/gtest.h>

namespace {

constexpr int Velikost = 64;

tDrevina Trvalka() {
  tDrevina d = RostlinaZeVzoru({"Salvia nemorosa", tpTrvalka, 0, 0, 60, 0, 0}, 3);
  d.TrvCha.KsMDo = 9;
  d.TrvCha.KvetyMesice[5] = 1;
  return d;
}

std::vector<tDrevina> Databanka() {
  tDrevina lipa = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 300, 300, 10}, 1);
  for (Byte& b : lipa.Cha.kListy) b = 10;
  return {lipa, Trvalka()};
}

// Lit pixels of the frame, which shows x and height from −4 to 4.
int Rozsvicenych(const QImage& aObraz) {
  int n = 0;
  for (int i = 0; i < aObraz.width(); ++i)
    for (int j = 0; j < aObraz.height(); ++j) n += qGray(aObraz.pixel(i, j)) > 0;
  return n;
}

void PripravPohled(Double aPolovina = 4) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-aPolovina, aPolovina, -aPolovina, aPolovina, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// The element seen from the side, or turned by aUhel degrees about the x axis (90: from
// above, the picture's y the plan's y), on the terrain given.
QImage Vykresli(tObjektOpengl& aGl, tProjekt& aProjekt, tObjektTV& aPrvek, TObject* aTeren = nullptr,
                float aUhel = 0) {
  tPlatno kde;
  kde.Projekt = &aProjekt;
  kde.Co = tZobrazitCasti{zc3D};
  kde.AktTeren = aTeren;
  PripravPohled();
  glRotatef(aUhel, 1, 0, 0);
  aPrvek.Zobraz_GL(kde);
  // Whatever the element turned on for its textures it turns off again.
  EXPECT_FALSE(TexturovaniZapnuto || glIsEnabled(GL_TEXTURE_2D));
  QImage obraz;
  aGl.StahniVysledekRgba(obraz, false);
  return obraz;
}

// Lit pixels within 0.25 m of the point (x, v) of the frame, which shows −4 to 4 both ways.
int RozsvicenychU(const QImage& aObraz, Double x, Double v) {
  const auto px = [&](Double c) { return static_cast<int>((c + 4) / 8 * Velikost); };
  int n = 0;
  for (int i = px(x - 0.25); i < px(x + 0.25); ++i)
    for (int j = px(v - 0.25); j < px(v + 0.25); ++j) n += qGray(aObraz.pixel(i, Velikost - 1 - j)) > 0;
  return n;
}

// Ground with a crest along the plan's y axis, 2 m high there and falling a metre per metre
// to either side, over plan −3..3 in four triangles.
class tHreben : public TObject, public iTerenTrojuhelniky, public iVyskaTerenu {
public:
  Integer PocetTrojuhelniku() const override { return static_cast<Integer>(fRohy.size()); }
  const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const override { return &fRohy[static_cast<size_t>(i)]; }
  Double ZjistiVysku(Double x, Double y, Integer&, Boolean& Chyba) const override {
    Chyba = std::abs(x) > 3 || std::abs(y) > 3;
    return 2 - std::abs(x);
  }
  Double DejMinZ() const override { return 0; }

private:
  std::vector<std::array<tBod, 3>> fRohy{{tBod{-3, -3}, tBod{0, -3}, tBod{0, 3}}, {tBod{-3, -3}, tBod{0, 3}, tBod{-3, 3}},
                                         {tBod{0, -3}, tBod{3, -3}, tBod{3, 3}}, {tBod{0, -3}, tBod{3, 3}, tBod{0, 3}}};
};

}  // namespace

TEST(Vysadby3D, WithoutHighQualityEveryPlantIsAShadedCrown) {
  tProjekt pr;
  tPlatno kde;
  kde.Projekt = &pr;
  for (const Boolean nlq : {false, true})
    for (const tKresleniRostlin k : {kr_DleNastaveni, kr_Stinovane, kr_StareKresby, kr_3dModely, kr_NoveKresby, kr_Nezadano}) {
      pr.Vykres->NLQ_D3 = nlq;
      const Integer zpusob = DejZpusobKresleni3D(kde, k, kr_3dModely);
      if (!nlq) {
        EXPECT_EQ(zpusob, kr_Stinovane) << int(k);
      } else if (k == kr_3dModely || k == kr_DleNastaveni) {
        EXPECT_EQ(zpusob, kr_3dModely) << int(k);
      }
    }
  // A model falls back on new drawings where drawn shapes are allowed, else the crown.
  EXPECT_EQ(DejNahradniZpusobKresleni3D(kde, kr_3dModely), kde.SmiKresleneTvary() ? kr_NoveKresby : kr_Stinovane);
}

TEST(Vysadby3D, ACrownsDetailFollowsItsSizeOnScreen) {
  const struct {
    Double S;
    tPodrobnostKoruny P;
  } pripady[] = {{0, {4, 3, 2}},     {3.99, {4, 3, 2}},   {4, {8, 3, 3}},       {15.9, {16, 6, 4}},
                 {31, {32, 9, 8}},   {63, {32, 12, 15}},  {127, {64, 15, 20}},  {128, {64, 18, 25}}};
  for (const auto& p : pripady) {
    const tPodrobnostKoruny d = PodrobnostKoruny(p.S);
    EXPECT_EQ(std::tie(d.Textura, d.Strany, d.Useky), std::tie(p.P.Textura, p.P.Strany, p.P.Useky)) << p.S;
  }
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  glViewport(0, 0, Velikost, Velikost);
  PripravPohled();
  // 8 m over 64 pixels: a crown 3 m tall and 2 m wide is 24 pixels big, one of 0.4 m 3.2.
  EXPECT_NEAR(VelikostKorunyNaObrazovce(1, 3), 24, 1e-6);
  EXPECT_LT(VelikostKorunyNaObrazovce(0.2, 0.4), 4);
}

TEST(Vysadby3D, AMulchDiscHasMorePointsAboveHalfAMetre) {
  EXPECT_EQ(BodyKruhuMulce(0, 0, 0.5).size(), 16u);
  EXPECT_EQ(BodyKruhuMulce(0, 0, 0.51).size(), 32u);
  const tArrayOfBod b = BodyKruhuMulce(2, 3, 1);
  EXPECT_NEAR(b.back().xx, 3, 1e-12);
  EXPECT_NEAR(b.back().yy, 3, 1e-12);
}

// The mulch's edge is textured along each piece from the ground up: the two vertices of a
// piece's end, one on the ground and one on top, get texture coordinates apart by the
// thickness, and the ground vertices of a piece apart by its length.
TEST(Vysadby3D, AMulchDiscsEdgeIsTexturedUpright) {
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tProjekt pr;
  tPlatno kde;
  kde.Projekt = &pr;
  PripravPohled();
  // GL generates coordinates only for a complete texture.
  GLuint textura = 0;
  const GLubyte bila[4] = {255, 255, 255, 255};
  glGenTextures(1, &textura);
  glBindTexture(GL_TEXTURE_2D, textura);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, bila);
  PovolTexturovani(true);
  std::vector<GLfloat> b(1 << 16);
  glFeedbackBuffer(GLsizei(b.size()), GL_3D_COLOR_TEXTURE, b.data());
  glRenderMode(GL_FEEDBACK);
  KresliKruhNaTerenu_GL(kde, 0, 0, 0.4, 1);
  const GLint n = glRenderMode(GL_RENDER);
  PovolTexturovani(false);
  glDeleteTextures(1, &textura);
  // x, y, z, RGBA, STRQ of each vertex.
  constexpr int Vrchol = 3 + 4 + 4;
  int svislych = 0;
  for (GLint i = 0; i < n;) {
    const int k = b[size_t(i)] == GL_POLYGON_TOKEN ? int(b[size_t(i) + 1]) : 0;
    if (k == 0) break;
    const GLfloat* v = &b[size_t(i) + 2];
    i += 2 + Vrchol * k;
    // A wall piece comes as triangles; a pair of vertices above each other marks it.
    for (int p = 0; p < k; ++p)
      for (int q = 0; q < k; ++q) {
        const GLfloat *a = v + Vrchol * p, *c = v + Vrchol * q;
        if (std::abs(a[0] - c[0]) > 1e-3F || a[1] - c[1] < 1) continue;
        ++svislych;
        // 0.4 m up the wall is 0.4 of a texture repeat.
        EXPECT_NEAR(std::hypot(a[7] - c[7], a[8] - c[8]), 0.4, 1e-3);
      }
  }
  EXPECT_GT(svislych, 0);
}

TEST(Vysadby3D, APlantingCompilesItsCrownOnceForAllItsPlants) {
  const tTestovaciDatabanka db(Databanka());
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tProjekt pr;
  tSkupina g(&pr);
  g.r->Rost = 0;
  g.r->Vek = 10;
  g.TrojSpon = false;
  const Integer pred = PocetPrekladuSdileneKoruny();
  EXPECT_GT(Rozsvicenych(Vykresli(gl, pr, g)), 100);
  EXPECT_EQ(PocetPrekladuSdileneKoruny() - pred, 1);
  tRadovaVysadba alej(&pr);
  alej.r->Rost = 0;
  alej.r->Vek = 10;
  EXPECT_GT(Rozsvicenych(Vykresli(gl, pr, alej)), 100);
  EXPECT_EQ(PocetPrekladuSdileneKoruny() - pred, 2);
  // A felled row is gone from the real state.
  pr.Vykres->Realna = true;
  alej.r->Kacet = 5;
  EXPECT_EQ(Rozsvicenych(Vykresli(gl, pr, alej)), 0);
}

// A clipped hedge is one block of its clipped width and height, not a row of trees:
// seen along its line it is 0.6 m wide and 0.84 m tall.
TEST(Vysadby3D, AClippedHedgeIsABlockOfItsWidthAndHeight) {
  const tTestovaciDatabanka db(Databanka());
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tProjekt pr;
  tRadovaVysadba plot(&pr);
  plot.r->Rost = 0;
  plot.r->Vek = 10;
  plot.r->OmezenaVyska = 84;
  plot.Typ = 3;
  plot.OmezSirka = 60;
  const QImage obraz = Vykresli(gl, pr, plot);
  // 8 pixels a metre, the ground in the middle row, x = 0 in the middle column.
  int mimo = 0, uvnitr = 0;
  for (int i = 0; i < obraz.width(); ++i)
    for (int j = 0; j < obraz.height(); ++j) {
      if (qGray(obraz.pixel(i, j)) == 0) continue;
      const Double x = (i + 0.5) / 8 - 4, v = 4 - (j + 0.5) / 8;
      (std::abs(x) < 0.4 && v > -0.1 && v < 0.95 ? uvnitr : mimo) += 1;
    }
  EXPECT_EQ(mimo, 0);
  EXPECT_GE(uvnitr, 4 * 6);
}

TEST(Vysadby3D, APerennialIsHiddenInWinterUnlessEvergreen) {
  const tTestovaciDatabanka db(Databanka());
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tProjekt pr;
  tKvetina k(&pr);
  k.r->Rost = 1;
  k.r->Vyska = 200;
  k.PrumerRostliny = 2;
  k.BarvaListuBgra = 0xFF208020;
  const struct {
    Word Mesic;
    Boolean Stalezeleny, Videt;
  } pripady[] = {{1, false, false}, {12, false, false}, {6, false, true}, {1, true, true}};
  for (const auto& p : pripady) {
    pr.Vykres->AktMesic = p.Mesic;
    k.Stalezeleny = p.Stalezeleny;
    EXPECT_EQ(Rozsvicenych(Vykresli(gl, pr, k)) > 50, p.Videt) << p.Mesic << " " << p.Stalezeleny;
  }
  // A bed of it scatters balls, or a slab as ground cover; a bed of no height is flat.
  tZahon z(&pr);
  z.r->Rost = 1;
  z.r->Vyska = 100;
  pr.Vykres->AktMesic = 6;
  EXPECT_GT(Rozsvicenych(Vykresli(gl, pr, z)), 50);
  z.Pokryv = true;
  EXPECT_GT(Rozsvicenych(Vykresli(gl, pr, z)), 50);
  z.r->Vyska = 0;
  EXPECT_EQ(Rozsvicenych(Vykresli(gl, pr, z)), 0);
}

TEST(Vysadby3D, ADozenTreesOfDifferentShapes) {
  // Crown outlines: widths in per cent of the widest point, heights from the top down.
  const struct {
    const char* Nazev;
    Byte Typ;
    tTvar Tvar;
    SmallInt Vyska, Sirka;
    Byte Listy;
  } stromy[] = {
      {"kulovitý", 1, {5, {40, 90, 100, 80, 30}, {0, 20, 45, 70, 80}}, 800, 700, 10},
      {"vejčitý", 1, {5, {30, 70, 100, 90, 40}, {0, 20, 50, 75, 85}}, 1200, 600, 2},
      {"sloupovitý", 1, {4, {60, 100, 100, 60, 0}, {0, 15, 70, 90, 0}}, 1400, 250, 10},
      {"převislý", 1, {5, {20, 70, 100, 100, 90}, {0, 15, 40, 70, 95}}, 900, 900, 2},
      {"rozložitý", 1, {5, {50, 100, 100, 70, 20}, {0, 15, 35, 55, 60}}, 1000, 1400, 10},
      {"kuželovitý", 0, {4, {10, 50, 100, 60, 0}, {0, 40, 90, 100, 0}}, 1500, 500, 2},
      {"úzký jehličnan", 0, {4, {30, 80, 100, 40, 0}, {0, 30, 85, 100, 0}}, 1200, 250, 2},
      {"keř", 1, {4, {60, 100, 100, 70, 0}, {0, 30, 70, 100, 0}}, 250, 300, 10},
  };
  std::vector<tDrevina> rostliny;
  for (const auto& s : stromy) {
    tDrevina d = RostlinaZeVzoru({s.Nazev, tpDrevina, s.Typ, 0, s.Vyska, s.Sirka, 40}, static_cast<Word>(rostliny.size() + 1));
    d.Cha.Koruna = s.Tvar;
    for (Byte& b : d.Cha.kListy) b = s.Listy;
    d.Cha.Kura = 6;
    rostliny.push_back(d);
  }
  const tTestovaciDatabanka db(rostliny);
  tObjektOpengl gl(480, 240);
  ASSERT_TRUE(gl.Pripraveno());
  tProjekt pr;
  tPlatno kde;
  kde.Projekt = &pr;
  kde.Co = tZobrazitCasti{zc3D};
  glClearColor(0.85F, 0.92F, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2, 58, -4, 26, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(10, 1, 0, 0);
  std::vector<std::unique_ptr<tRadovaVysadba>> rady;
  for (size_t i = 0; i < 12; ++i) {
    auto r = std::make_unique<tRadovaVysadba>(&pr);
    r->r->Rost = static_cast<SmallInt>(i % rostliny.size());
    r->r->Vek = 40;
    r->X = 2 + 4.5 * i;
    r->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {0, 0.5, 0}};
    r->Zobraz_GL(kde);
    rady.push_back(std::move(r));
  }
  QImage obraz;
  gl.StahniVysledekRgba(obraz, false);
  obraz.save(DocasnaSlozkaTestu() + "stromy.png");
  // Every tree stands where it was put, leafy above the ground.
  for (size_t i = 0; i < 12; ++i) {
    const int x = static_cast<int>((2 + 4.5 * i + 2) / 60 * 480);
    int zelenych = 0;
    for (int y = 0; y < 240; ++y) {
      const QColor c = obraz.pixelColor(x, y);
      zelenych += c.green() > c.blue() + 10;
    }
    EXPECT_GT(zelenych, 5) << i;
  }
}

// A tree with a new-style drawing stands as that drawing turned to the viewer; while its
// files cannot be read it is drawn exactly as in the old style.
TEST(Vysadby3D, ATreeStandsAsItsNewDrawingFacingTheViewerOrAsTheOldStyle) {
  std::vector<tDrevina> rostliny = Databanka();
  rostliny[0].Tva.NovyLetni3D = 7;
  const tTestovaciDatabanka db(rostliny);
  const QString zaklad = DocasnaSlozkaTestu() + QStringLiteral("NoveKresby3D/");
  NoveKresby().NastavZakladniSlozku(zaklad);
  NoveKresby().SetNacitatVelikost(1024);
  NoveKresby().DefinujKresbu(7);
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  MglTexturyCache().GenTextures();
  tProjekt pr;
  pr.Vykres->NLQ_D3 = true;
  tRostlina strom(&pr);
  strom.r->Rost = 0;
  strom.r->Vek = 10;
  auto vykresli = [&](tKresleniRostlin aKreslit, Double aOtoceni) {
    strom.Kreslit = aKreslit;
    tPlatno kde;
    kde.Projekt = &pr;
    kde.Co = tZobrazitCasti{zc3D};
    PripravPohled();
    glRotated(aOtoceni, 0, 1, 0);
    strom.Zobraz_GL(kde);
    QImage obraz;
    gl.StahniVysledekRgba(obraz, false);
    return obraz;
  };
  EXPECT_EQ(vykresli(kr_NoveKresby, 0), vykresli(kr_StareKresby, 0));

  // An opaque white drawing of five layers, tinted by the leaf colour over its square.
  QImage kresba(32, 160, QImage::Format_ARGB32);
  kresba.fill(Qt::white);
  QDir().mkpath(zaklad + QStringLiteral("Vdn1024"));
  QDir().mkpath(zaklad + QStringLiteral("Vdn"));
  ASSERT_TRUE(kresba.save(zaklad + QStringLiteral("Vdn1024/n07.png")));
  tNovaKresbaParametry().ZapisDoSouboru(zaklad + QStringLiteral("Vdn/n07.dat"));
  NoveKresby().OdstranNacteneKresby();
  const QImage zpredu = vykresli(kr_NoveKresby, 0);
  EXPECT_NE(zpredu, vykresli(kr_StareKresby, 0));
  const int plocha = Rozsvicenych(zpredu);
  EXPECT_GT(plocha, 100);
  // Seen from the side it still faces the viewer.
  EXPECT_NEAR(Rozsvicenych(vykresli(kr_NoveKresby, 90)), plocha, plocha / 10);
  MglTexturyCache().DeleteTextures();
  NoveKresby().NastavZakladniSlozku(QString());
  NoveKresby().DefinujKresbu(7);
}

// A perennial with a VD2 drawing stands as that drawing, in a bed as many; without one it
// is a ball.
TEST(Vysadby3D, APerennialStandsAsItsDrawingOrAsABall) {
  const tTestovaciDatabanka db(Databanka());
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("Vd2/");
  QDir().mkpath(slozka);
  KresbyVdf2().NastavSlozku(slozka);
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tProjekt pr;
  pr.Vykres->AktMesic = 6;
  tKvetina k(&pr);
  k.r->Rost = 1;
  k.r->Vyska = 300;
  k.PrumerRostliny = 2;
  k.BarvaListuBgra = 0xFF208020;
  tZahon z(&pr);
  z.r->Rost = 1;
  z.r->Vyska = 100;
  const QImage koule = Vykresli(gl, pr, k);
  EXPECT_GT(Rozsvicenych(koule), 50);

  // A thin upright bar in the foliage shape: seen face on, narrower than the ball.
  ZapisKvetinuVd2(slozka + QStringLiteral("Salvia nemorosa.vd2"), GL_QUADS,
                  {-0.05F, 0.0F, 0.05F, 0.0F, 0.05F, 1.0F, -0.05F, 1.0F});
  KresbyVdf2().OdstranPolozkyProRostlinu(1);
  const int sloupek = Rozsvicenych(Vykresli(gl, pr, k));
  EXPECT_GT(sloupek, 10);
  EXPECT_LT(sloupek, Rozsvicenych(koule) / 2);
  EXPECT_GT(Rozsvicenych(Vykresli(gl, pr, z)), 10);
  KresbyVdf2().OdstranPolozkyProRostlinu(1);
  KresbyVdf2().NastavSlozku(QString());
}

// The wall across the crest stands on it instead of running straight from end to end
// through it.
TEST(Vysadby3D, AWallOfClimbersStandsOnTheGroundAcrossACrest) {
  tDrevina brectan = RostlinaZeVzoru({"Hedera helix", tpDrevina, 1, 2, 100, 50, 10}, 1);
  for (Byte& b : brectan.Cha.kListy) b = 10;
  const tTestovaciDatabanka db({brectan});
  tProjekt pr;
  tRadovaVysadba rada(&pr);
  rada.Typ = 4;
  rada.r->Rost = 0;
  rada.r->Vek = 10;
  rada.DejLomenouCaru(0).Vrcholy = {{-2.5, 0, 0}, {2.5, 0, 0}};
  Single vyska = 0, sirka = 0;
  SpoctiRozmery(brectan, rada.r->Vek, rada.r->Vyska, rada.r->Sirka, rada.r->OmezenaVyska, rada.r->KoeficientRustu, &pr,
                vyska, sirka);
  ASSERT_GT(vyska, 0.2);
  ASSERT_LT(vyska, 1.4);
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tHreben hreben;
  const QImage obraz = Vykresli(gl, pr, rada, &hreben);
  // On the crest (2 m) and 1.5 m off it (0.5 m); the ground falls 0.25 m within a probe.
  for (const auto& [x, zem] : {std::pair{0.0, 2.0}, std::pair{1.5, 0.5}, std::pair{-1.5, 0.5}}) {
    EXPECT_GT(RozsvicenychU(obraz, x, zem + vyska / 2), 0) << x;
    EXPECT_EQ(RozsvicenychU(obraz, x, zem - 0.6), 0) << x;
    EXPECT_EQ(RozsvicenychU(obraz, x, zem + vyska + 0.6), 0) << x;
  }
}

// A bed drawn as a slab, seen from above, shows its leaf and flower colours side by side
// about in the shares of their weights, and the same speckle in every drawing.
TEST(Vysadby3D, ABedsSlabIsSpeckledWithItsColoursByTheirWeights) {
  tProjekt pr;
  pr.Vykres->ZobrazitKvety = true;
  tZahon zahon(&pr);
  zahon.Pokryv = true;
  zahon.BarvyListuBgra = {0xFF00C000u, 0xFF00C000u};
  zahon.ListyV = {50, 50};
  zahon.BarvyKvetuBgra = {0xFFE00000u, 0, 0, 0, 0};
  zahon.KvetyV = {50, 0, 0, 0, 0};
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  const QImage obraz = Vykresli(gl, pr, zahon, nullptr, 90);
  int zelenych = 0, cervenych = 0;
  for (int x = 0; x < Velikost; ++x)
    for (int y = 0; y < Velikost; ++y) {
      const QColor c = obraz.pixelColor(x, y);
      zelenych += c.green() > 100 && c.red() < 50;
      cervenych += c.red() > 100 && c.green() < 50;
    }
  // The bed of 3 m across covers about a tenth of the frame.
  EXPECT_GT(zelenych + cervenych, Velikost * Velikost / 14);
  EXPECT_NEAR(cervenych, (zelenych + cervenych) / 3.0, (zelenych + cervenych) / 10.0);
  EXPECT_EQ(Vykresli(gl, pr, zahon, nullptr, 90), obraz);
}

// A ground cover seen from above is its foliage in several shades, not one flat colour.
TEST(Vysadby3D, AGroundCoverShowsTheShadesOfItsFoliage) {
  const tTestovaciDatabanka db(Databanka());
  tProjekt pr;
  tSkupina skupina(&pr);
  skupina.Pokryv = true;
  skupina.r->Rost = 0;
  skupina.r->Vek = 10;
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  const QImage obraz = Vykresli(gl, pr, skupina, nullptr, 90);
  std::set<QRgb> barvy;
  for (int x = 0; x < Velikost; ++x)
    for (int y = 0; y < Velikost; ++y)
      if (qGray(obraz.pixel(x, y)) > 0) barvy.insert(obraz.pixel(x, y));
  EXPECT_GE(barvy.size(), 3u);
}

// A single plant's mulch lies round it on the ground, also for a plant the databank lacks.
TEST(Vysadby3D, ASinglePlantLiesInItsMulch) {
  const tTestovaciDatabanka db(Databanka());
  tProjekt pr;
  tRostlina strom(&pr);
  strom.r->Rost = 7;
  strom.r->MulcovaniTloustka = 250;
  strom.r->MulcovaniPolomer = 1.5;
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  const QImage obraz = Vykresli(gl, pr, strom);
  EXPECT_GT(RozsvicenychU(obraz, -1, 0.1), 0);
  EXPECT_GT(RozsvicenychU(obraz, 1, 0.1), 0);
  EXPECT_EQ(RozsvicenychU(obraz, 1, 0.6), 0);
  strom.r->MulcovaniTloustka = 0;
  EXPECT_EQ(Rozsvicenych(Vykresli(gl, pr, strom)), 0);
}
