// A house with windows, a door and a hipped roof, a pergola, a gazebo and a shed with a
// gable roof: on one plan picture and in one off-screen 3D frame, both left in the test
// folder for a look and probed at a few places; a curved pergola keeps its body at every
// zoom.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/JinaStavba.h"
#include "constructions/Stavby.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "resources/Material.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int PixeluStaveb = 40;  // per metre
constexpr int SirkaStaveb = 24 * PixeluStaveb, VyskaStaveb = 16 * PixeluStaveb;

std::unique_ptr<tObjektNaZdi> Objekt(Integer aBod, Double x, Double y, Double w, Double h) {
  auto o = std::make_unique<tObjektNaZdi>();
  o->Bod = aBod, o->LevyDolniX = x, o->LevyDolniY = y, o->Sirka = w, o->Vyska = h;
  o->RamSirkaVlevo = o->RamSirkaVpravo = o->RamSirkaNahore = o->RamSirkaDole = 0.06;
  o->RamTloustka = 0.04;
  return o;
}

// The buildings of both pictures: a 6 × 4 m house with two windows and a door on its
// south wall (side 3 of the clockwise outline runs from (3, −2) to (−3, −2)).
std::vector<std::unique_ptr<tPrvekPudorysu>> Stavby() {
  std::vector<std::unique_ptr<tPrvekPudorysu>> s;
  auto dum = std::make_unique<tStavba>(nullptr);
  const tVrchol v[4] = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};
  const Integer typ = dum->DejTypCary(0);
  dum->OdstranCary();
  dum->VytvorCaru(4, v, typ);
  dum->X = 5, dum->Y = 10, dum->TypStrechy = 1;
  dum->ObjektyNaZdi.Pridej(Objekt(3, 0.6, 0.9, 1.2, 1.2), 0);
  dum->ObjektyNaZdi.Pridej(Objekt(3, 4.2, 0.9, 1.2, 1.2), 0);
  auto dvere = Objekt(3, 2.5, 0, 0.9, 2.0);
  dvere->PrickyPocetSvislych = 0, dvere->VyplnMaterial->SetBarva(179, 0, 0);
  dvere->PudorysZpusobOteviraniDveri = zodOtocneDvereLeve;
  dum->ObjektyNaZdi.Pridej(std::move(dvere), 1);
  s.push_back(std::move(dum));
  auto pergola = std::make_unique<tPergola>(nullptr);
  pergola->X = 14, pergola->Y = 11;
  s.push_back(std::move(pergola));
  auto altan = std::make_unique<tAltan>(nullptr);
  altan->X = 20, altan->Y = 11;
  altan->ObjektyNaZdi.Pridej(Objekt(3, 0.5, 0.2, 2.0, 0.6), 2);
  s.push_back(std::move(altan));
  auto kulna = std::make_unique<tJinaStavba>(nullptr);
  kulna->X = 12, kulna->Y = 3.5, kulna->Uhel = std::numbers::pi / 2;
  kulna->Sirka = 3, kulna->Delka = 5, kulna->Vyska1 = 2, kulna->Vyska2 = 3, kulna->Typ = 1;
  kulna->Presah1 = kulna->Presah2 = kulna->PresahPodelny1 = kulna->PresahPodelny2 = 0.3;
  kulna->ObjektyNaZdi.Pridej(Objekt(3, 1.5, 0, 1.0, 1.9), 1);
  s.push_back(std::move(kulna));
  auto sklenik = std::make_unique<tJinaStavba>(nullptr);
  sklenik->X = 20, sklenik->Y = 3.5, sklenik->Sirka = 3, sklenik->Delka = 4, sklenik->Vyska1 = 1.2;
  sklenik->Vyska2 = 2.4, sklenik->Typ = 3, sklenik->PresahPodelny1 = 0.2;
  s.push_back(std::move(sklenik));
  return s;
}

// A line within two pixels; a line on a pixel boundary shows half dark in two rows.
bool TmavyStaveb(const QImage& o, double x, double y) {
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j) {
      const QColor c = o.pixelColor(int(x * PixeluStaveb) + i, o.height() - 1 - int(y * PixeluStaveb) + j);
      if (c.red() < 160 && c.green() < 160 && c.blue() < 160) return true;
    }
  return false;
}

void Uloz(const QImage& o, const QString& aJmeno) {
  o.save(DocasnaSlozkaTestu() + aJmeno);
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    o.save(QString::fromLocal8Bit(slozka) + u'/' + aJmeno);
}

}  // namespace

TEST(ObrazkyStaveb, BuildingsOnThePlan) {
  QImage obraz(SirkaStaveb, VyskaStaveb, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.fKX = PixeluStaveb, platno.fKY = -PixeluStaveb;
  platno.BezierNLQ0 = platno.BezierNLQ1 = 1e-4;
  platno.LimX1 = platno.LimY1 = -1e6;
  platno.LimX2 = platno.LimY2 = 1e6;
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  c.Clear(0xFFFFFFFFu);
  for (auto& p : Stavby()) {
    p->CaraBgra.BarvaBgra = 0xFF000000u, p->CaraBgra.TypCary = 0, p->CaraBgra.Tloustka = 0;
    p->Zobraz(platno, p->X, p->Y, 0);
  }
  c.EndDraw();
  Uloz(obraz, QStringLiteral("stavby.png"));
  // The house's corner and its south wall, the shed's ridge pair, the pergola's outline.
  EXPECT_TRUE(TmavyStaveb(obraz, 2.0, 8.0));
  EXPECT_TRUE(TmavyStaveb(obraz, 4.0, 8.0));
  EXPECT_TRUE(TmavyStaveb(obraz, 12.0, 3.5));
  EXPECT_TRUE(TmavyStaveb(obraz, 12.5, 9.5));
  EXPECT_FALSE(TmavyStaveb(obraz, 5.0, 10.0));
}

TEST(ObrazkyStaveb, BuildingsIn3D) {
  tObjektOpengl gl(SirkaStaveb, VyskaStaveb);
  ASSERT_TRUE(gl.Pripraveno());
  MglTexturyCache().GenTextures();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 24, 0, 16, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotated(50, 1, 0, 0);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);
  const GLfloat svetlo[4] = {0.3f, 1.0f, 0.6f, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, svetlo);
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D, zcPovrch};
  for (auto& p : Stavby()) p->Zobraz_GL(kde);
  QImage obraz;
  gl.StahniVysledekRgba(obraz, false);
  Uloz(obraz, QStringLiteral("stavby3d.png"));
  ASSERT_EQ(obraz.width(), SirkaStaveb);
  const auto pozadi = [&](double x, double y, double h) {
    const QColor c = obraz.pixelColor(int(x * PixeluStaveb), VyskaStaveb - 1 - int((y * std::sin(50 * M_PI / 180) + h * std::cos(50 * M_PI / 180)) * PixeluStaveb));
    return c.red() == 255 && c.green() == 0 && c.blue() == 255;
  };
  // The house's south wall, its roof near the ridge, a pergola beam, the gazebo's roof,
  // the shed's gable; empty ground between them.
  EXPECT_FALSE(pozadi(3.0, 8.0, 1.5));
  EXPECT_FALSE(pozadi(5.0, 10.0, 3.9));
  EXPECT_FALSE(pozadi(15.5, 9.5, 2.5));
  EXPECT_FALSE(pozadi(20.0, 11.0, 3.0));
  EXPECT_FALSE(pozadi(12.0, 3.5, 2.8));
  EXPECT_TRUE(pozadi(16.5, 3.0, 0));
  MglTexturyCache().DeleteTextures();
}

// A curved pergola's posts and top stand on its outline flattened once and coarsely, so
// its body is the same at any zoom of the view.
TEST(ObrazkyStaveb, ACurvedPergolaIsTheSameBodyAtEveryZoom) {
  constexpr int Velikost = 200;
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  MglTexturyCache().GenTextures();
  tPergola pergola(nullptr);
  const tVrchol v[4] = {{-2, -2, 1}, {-2, 2, 1}, {2, 2, 1}, {2, -2, 1}};
  const Integer typ = pergola.DejTypCary(0);
  pergola.OdstranCary();
  pergola.VytvorCaru(4, v, typ);
  const auto zShora = [&](Double aTolerance) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3, 3, -3, 3, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Outlines show the faces alone, without the pattern of the roof's cover.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    tPlatno kde;
    kde.Co = tZobrazitCasti{zc3D};
    kde.Dratene3D_obrysy = true;
    kde.BezierNLQ0 = kde.BezierNLQ1 = aTolerance;
    pergola.Zobraz_GL(kde);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    QImage obraz;
    gl.StahniVysledekRgba(obraz, false);
    return obraz;
  };
  const QImage jemne = zShora(1e-8);
  EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(jemne.constBits()),
                          reinterpret_cast<const QRgb*>(jemne.constBits()) + jemne.width() * jemne.height(),
                          [](QRgb c) { return qGray(c) > 0; }),
            Velikost * 4);
  const QImage hrube = zShora(1e-3);
  EXPECT_TRUE(hrube == jemne);
  MglTexturyCache().DeleteTextures();
}
