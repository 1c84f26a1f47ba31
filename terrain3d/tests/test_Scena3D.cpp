// The 3D views rendered off screen: the background of a tilted perspective, the sun's
// shadows on the ground, large pictures put together from tiles and the print size.
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "gl3d/KontextGl.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Scena3D.h"
#include "terrain3d/VelkyObraz3D.h"

#include <GL/gl.h>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr TAlphaColor ZelenaBgra = 0xFF40A040;  // ground
constexpr TAlphaColor ModraBgra = 0xFF3070E0;   // sky

// A raised block of 1 × 1 m standing at the plan point, aVyska high; it takes part in
// the bodies' and in the shadows' pass.
class tTestKvadr : public tObjektTV {
public:
  tTestKvadr(Double x, Double y, Double aVyska) : tObjektTV(nullptr), fX(x), fY(y), fVyska(aVyska) {}
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tTestKvadr>(*this); }
  void Zobraz(tPlatno&, Double, Double, Double) override {}
  Double HowFar(Double, Double) override { return 1e20; }
  void Move(Double, Double) override {}
  Word WhoAmI(tWhoAmi*, iDokumentPrvku*) const override { return 0; }
  void Zobraz_GL(tPlatno& Kde) override {
    if (!Kde.Co.Contains(zc3D) && !Kde.Co.Contains(zcStin)) return;
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_CULL_FACE);
    glColor3ub(200, 60, 60);
    const Double x0 = fX - 0.5, x1 = fX + 0.5, z0 = -(fY - 0.5), z1 = -(fY + 0.5);
    const Double rohy[4][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
      const auto& a = rohy[i];
      const auto& b = rohy[(i + 1) % 4];
      glVertex3d(a[0], 0, a[1]);
      glVertex3d(b[0], 0, b[1]);
      glVertex3d(b[0], fVyska, b[1]);
      glVertex3d(a[0], fVyska, a[1]);
    }
    for (const auto& r : rohy) glVertex3d(r[0], fVyska, r[1]);
    glEnd();
    glPopAttrib();
  }

private:
  Double fX, fY, fVyska;
};

class Scena3D : public ::testing::Test {
protected:
  void SetUp() override {
    P.Vykres->PodkladTyp = 0;
    P.Vykres->PodkladLetoBarvaBgra = ZelenaBgra;
    P.Vykres->OblohaTyp = 0;
    P.Vykres->OblohaBarvaBgra = ModraBgra;
    P.Vykres->AktMesic = 6;
    P.Vykres->AktDen = 21;
    Kde.Projekt = &P;
    Kde.Meritko = 100;
  }

  QImage Persp(tParPerspektivaObj& aPersp, int w = 80, int h = 60) {
    tObjektOpengl gl(w, h);
    EXPECT_TRUE(gl.Pripraveno());
    Boolean prerusil = false;
    const QRect r(0, 0, w, h);
    Prekresli_GL_Persp(P, Kde, r, r, r, aPersp, false, prerusil, 24, nullptr, false);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    return o;
  }

  // Straight from above, 10 m across 100 pixels: plan (x, y) is pixel (50 + 10x, 50 - 10y).
  tParAxonometrieObj ShoraDeset() {
    tParAxonometrieObj a;
    a.SetNadhled(90);
    a.Otoceni = 0;
    return a;
  }

  QImage Axon(tParAxonometrieObj& aAxon, int w = 100, int h = 100) {
    tObjektOpengl gl(w, h);
    EXPECT_TRUE(gl.Pripraveno());
    Boolean prerusil = false;
    const QRect r(0, 0, w, h);
    P.PrepocitejAxon(aAxon);
    Prekresli_GL_Axon(P, Kde, r, r, 0.1, r, aAxon, false, prerusil, 24, nullptr, false);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    return o;
  }

  // Pixels of the image whose colour is aBgra's within a small tolerance.
  static int PocetBarvy(const QImage& aObraz, TAlphaColor aBgra) {
    int n = 0;
    for (int y = 0; y < aObraz.height(); ++y)
      for (int x = 0; x < aObraz.width(); ++x) n += StejnaBarva(aObraz.pixel(x, y), aBgra);
    return n;
  }
  static bool StejnaBarva(QRgb c, TAlphaColor aBgra) {
    return std::abs(qRed(c) - int((aBgra >> 16) & 0xFF)) <= 2 && std::abs(qGreen(c) - int((aBgra >> 8) & 0xFF)) <= 2 &&
           std::abs(qBlue(c) - int(aBgra & 0xFF)) <= 2;
  }

  tProjekt P;
  tPlatno Kde;
};

}  // namespace

// Past 75° down only ground shows behind the scene; with the horizon below the picture
// only sky; level, the horizon at 50 % splits the picture in halves.
TEST_F(Scena3D, PozadiPerspektivyPodleSklonu) {
  tParPerspektivaObj p;
  p.SetSklonPohledu(80);
  QImage o = Persp(p);
  EXPECT_EQ(PocetBarvy(o, ZelenaBgra), o.width() * o.height());

  p.SetSklonPohledu(-60);
  o = Persp(p);
  EXPECT_EQ(PocetBarvy(o, ModraBgra), o.width() * o.height());

  p.SetSklonPohledu(0);
  o = Persp(p);
  EXPECT_TRUE(StejnaBarva(o.pixel(40, 5), ModraBgra));
  EXPECT_TRUE(StejnaBarva(o.pixel(40, 28), ModraBgra));
  EXPECT_TRUE(StejnaBarva(o.pixel(40, 32), ZelenaBgra));
  EXPECT_TRUE(StejnaBarva(o.pixel(40, 55), ZelenaBgra));
  EXPECT_EQ(PocetBarvy(o, ZelenaBgra), o.width() * o.height() / 2);
}

// A block 3 m high in the morning sun of midsummer throws its shadow to the west and
// a little north; the east side stays lit, and without the sun there is no shadow.
TEST_F(Scena3D, StinPadaOdSlunce) {
  P.VsechnyPrvky->Pridej(std::make_unique<tTestKvadr>(0, 0, 3));
  P.Stiny.Akt = true;
  P.Stiny.CasovySystem = 0;
  P.Stiny.LetniCas = 1;
  P.Stiny.Cas = {9, 0};
  tParAxonometrieObj a = ShoraDeset();
  QImage o = Axon(a);
  // Three quarters of the ground colour, and opaque.
  auto stin = [](QRgb c) { return std::abs(qGreen(c) - 120) <= 3 && std::abs(qRed(c) - 48) <= 3 && qAlpha(c) == 255; };
  EXPECT_TRUE(stin(o.pixel(50 - 15, 50 - 5))) << "west of the block";
  EXPECT_TRUE(stin(o.pixel(50 - 25, 50 - 8))) << "the shadow's far end";
  EXPECT_TRUE(StejnaBarva(o.pixel(50 + 15, 50 + 5), ZelenaBgra)) << "east of the block";
  EXPECT_TRUE(StejnaBarva(o.pixel(50, 50 - 20), ZelenaBgra)) << "north of the block";
  EXPECT_FALSE(StejnaBarva(o.pixel(50, 50), ZelenaBgra)) << "the block itself";

  // In the afternoon it turns to the east.
  P.Stiny.Cas = {15, 0};
  o = Axon(a);
  EXPECT_TRUE(stin(o.pixel(50 + 15, 50 - 5)));
  EXPECT_TRUE(StejnaBarva(o.pixel(50 - 15, 50 - 5), ZelenaBgra));

  P.Stiny.Akt = false;
  o = Axon(a);
  EXPECT_TRUE(StejnaBarva(o.pixel(50 + 15, 50 - 5), ZelenaBgra));
  EXPECT_TRUE(StejnaBarva(o.pixel(50 - 15, 50 - 5), ZelenaBgra));
}

TEST_F(Scena3D, DlazdiceVelkehoObrazu) {
  const std::vector<QRect> d = DlazdiceObrazu(QRect(0, 0, 3000, 2000), QSize(1920, 1080));
  const std::vector<QRect> cekane = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1080, 1080), QRect(0, 1080, 1920, 920),
                                     QRect(1920, 1080, 1080, 920)};
  EXPECT_EQ(d, cekane);
  EXPECT_EQ(DlazdiceObrazu(QRect(10, 20, 5, 5), QSize(1920, 1080)), std::vector<QRect>{QRect(10, 20, 5, 5)});
  EXPECT_TRUE(DlazdiceObrazu(QRect(0, 0, 5, 5), QSize(0, 10)).empty());
}

// Put together from tiles of 60 × 40, the picture is the one rendered at once: each
// tile shows its own part of the view.
TEST_F(Scena3D, VelkyObrazZDlazdicJeCelyObraz) {
  P.VsechnyPrvky->Pridej(std::make_unique<tTestKvadr>(1, 1, 3));
  P.VsechnyPrvky->Pridej(std::make_unique<tTestKvadr>(-2, 0, 1));
  P.Stiny.Akt = true;
  P.Stiny.Cas = {10, 0};
  for (const Boolean perspektiva : {false, true}) {
    tParAxonometrieObj a;
    a.Otoceni = 20;
    tParPerspektivaObj p;
    p.StredY = -8;
    p.StredZ = 4;
    p.SetSklonPohledu(20);
    tPar3D0Obj& par = perspektiva ? static_cast<tPar3D0Obj&>(p) : static_cast<tPar3D0Obj&>(a);
    if (!perspektiva) P.PrepocitejAxon(a);
    auto vykresli = [&](QSize aPlocha) {
      QImage o(130, 90, QImage::Format_RGB32);
      o.fill(Qt::black);
      QPainter malir(&o);
      VykresliVelke_GL(P, Kde, malir, 0, 0, 1, o.rect(), 0.1, o.rect(), par, false, perspektiva, nullptr, {}, aPlocha);
      return o;
    };
    const QImage cely = vykresli(QSize(200, 200)), zDlazdic = vykresli(QSize(60, 40));
    int ruznych = 0;
    for (int y = 0; y < cely.height(); ++y)
      for (int x = 0; x < cely.width(); ++x) {
        const QRgb c = cely.pixel(x, y), d = zDlazdic.pixel(x, y);
        ruznych += std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) + std::abs(qBlue(c) - qBlue(d)) > 12;
      }
    // Rasterising edges at the tile borders may differ by a pixel here and there.
    EXPECT_LT(ruznych, 40) << (perspektiva ? "perspective" : "axonometry");
    EXPECT_GT(PocetBarvy(cely, ZelenaBgra), 1000);
  }
}

TEST(VelikostTisku3D, ZmensujeNad10000Pixelu) {
  const struct {
    Double SirkaMm, VyskaMm;
    Integer Dpi, Sirka, Vyska, k;
  } pripady[] = {{1000, 500, 600, 7874, 3937, 3}, {200, 100, 300, 2362, 1181, 1}, {1000, 10, 300, 5905, 59, 2}};
  for (const auto& p : pripady) {
    const tVelikostTisku3D v = VelikostTisku3D(p.SirkaMm, p.VyskaMm, p.Dpi, p.Dpi);
    EXPECT_EQ(v.Sirka, p.Sirka) << p.SirkaMm;
    EXPECT_EQ(v.Vyska, p.Vyska) << p.SirkaMm;
    EXPECT_EQ(v.k, p.k) << p.SirkaMm;
  }
}

TEST(Export3D, VelkyObrazekSeKresliZmensene) {
  EXPECT_EQ(DelitelExportu3D(4000, 3000), 1);
  EXPECT_EQ(DelitelExportu3D(4001, 3000), 2);
  EXPECT_EQ(DelitelExportu3D(3000, 4001), 2);
  EXPECT_EQ(DelitelExportu3D(12000, 9000), 4);
}

// An axonometry 10 m wide exported from above: the block in the middle of the picture,
// the ground around it, however large the picture.
TEST_F(Scena3D, ExportAxonometrieDoObrazku) {
  P.VsechnyPrvky->Pridej(std::make_unique<tTestKvadr>(0, 0, 1));
  tParAxonometrieObj a = ShoraDeset();
  P.PrepocitejAxon(a);
  for (const QSize velikost : {QSize(200, 150), QSize(4400, 200)}) {
    QImage o(velikost, QImage::Format_RGB32);
    o.fill(Qt::black);
    Export_GL(P, a, o, 10, false, false, nullptr);
    const int stred = velikost.width() / 2, radek = velikost.height() / 2;
    EXPECT_FALSE(StejnaBarva(o.pixel(stred, radek), ZelenaBgra)) << velikost.width();
    EXPECT_TRUE(StejnaBarva(o.pixel(stred - velikost.width() * 8 / 100, radek), ZelenaBgra)) << velikost.width();
    EXPECT_TRUE(StejnaBarva(o.pixel(2, 2), ZelenaBgra)) << velikost.width();
    EXPECT_TRUE(StejnaBarva(o.pixel(velikost.width() - 2, velikost.height() - 2), ZelenaBgra)) << velikost.width();
  }
}
