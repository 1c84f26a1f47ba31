// Buildings: what they report, how the other building draws its roof on the plan,
// resizes by its corners and shapes its gables and roof planes.
#include "constructions/JinaStavba.h"
#include "constructions/Stavby.h"
#include "elements/tests/AnotaceTestu.h"
#include "canvas/Platno.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "resources/Material.h"
#include "gl3d/VyskaTerenu.h"
#include "gl3d/tests/ZpetnaVazbaGl.h"

#include <QImage>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

TEST(Stavby, NewBuildingsReportTheirAreaAndPerimeter) {
  tCeskeCislo cesky;
  tWhoAmi i;
  tStavba b(nullptr);
  b.WhoAmI(&i, nullptr);
  EXPECT_EQ(i.Info1, QStringLiteral("plocha 9,00 m², obvod 12,00 m"));
  EXPECT_EQ(i.Info2, QStringLiteral("Objekty na stěnách: 0"));
  EXPECT_EQ(i.KKat, 16);
  tAltan a(nullptr);
  a.WhoAmI(&i, nullptr);
  EXPECT_EQ(i.Info1, QStringLiteral("plocha 9,00 m², obvod 12,00 m"));
  tJinaStavba j(nullptr);
  j.WhoAmI(&i, nullptr);
  EXPECT_EQ(i.Info2, QStringLiteral("plocha 9,00 m², obvod 15,00 m"));
  EXPECT_EQ(i.KKat, 42);
}

class JinaStavbaVPudorysu : public tZaznamovyPohled {
protected:
  std::vector<tZaznamovePlatno::tUsek> Kresli(tJinaStavba& j) {
    Canvas->Useky.clear();
    j.Zobraz(Platno, j.X, j.Y, 0);
    return Canvas->Useky;
  }
  static size_t Vodorovnych(const std::vector<tZaznamovePlatno::tUsek>& u, Double y1, Double y2) {
    return static_cast<size_t>(std::count_if(u.begin(), u.end(), [&](const auto& s) {
      return std::fabs(s.y1 - s.y2) < 1e-9 && s.y1 > y1 + 1e-9 && s.y1 < y2 - 1e-9;
    }));
  }
};

TEST_F(JinaStavbaVPudorysu, ANewOneShowsItsRidgeBesideWallTwoAndTheRoofDivision) {
  tJinaStavba j(nullptr);
  const auto u = Kresli(j);
  // Four sides, the ridge, five division lines.
  ASSERT_EQ(u.size(), 10u);
  EXPECT_TRUE(std::any_of(u.begin(), u.end(), [](const auto& s) {
    return std::fabs(s.x1 - 0.7) < 1e-9 && std::fabs(s.x2 - 0.7) < 1e-9 && std::fabs(s.y1 - s.y2) > 5.9;
  }));
  EXPECT_EQ(Vodorovnych(u, -3, 3), 5u);

  const struct {
    Double SirkaOkna, Delka;
    size_t Car;
  } deleni[] = {{0, 6, 0}, {0.0005, 6, 0}, {1, 2.5, 1}, {1, 3.5, 3}};
  for (const auto& d : deleni) {
    SCOPED_TRACE(d.Delka);
    j.SirkaOkna = d.SirkaOkna, j.Delka = d.Delka;
    EXPECT_EQ(Vodorovnych(Kresli(j), -d.Delka / 2, d.Delka / 2), d.Car);
  }
  // No roof: no ridge, no overhangs, only the walls.
  j.Typ = 2, j.SirkaOkna = 0, j.Presah1 = 0.3;
  EXPECT_EQ(Kresli(j).size(), 4u);
  EXPECT_EQ(j.DejPocetCar(), 1);
}

TEST(Stavby, DraggingACornerResizesTheOtherBuildingAroundTheOppositeOne) {
  tJinaStavba j(nullptr);
  j.X = 10, j.Y = 20;
  j.ZmenBodCary(0, 1, {}, {1.0, 2.0, 0});
  EXPECT_DOUBLE_EQ(j.Sirka, 1.75);
  EXPECT_DOUBLE_EQ(j.Delka, 5.0);
  EXPECT_DOUBLE_EQ(j.X, 10.125);
  EXPECT_DOUBLE_EQ(j.Y, 19.5);
  // Turned by 90°: the same local change moves the centre along the turned axes; the
  // opposite corner stays where it was.
  tJinaStavba t(nullptr);
  t.Uhel = std::numbers::pi / 2;
  const tBod protejsi = t.DejAbsBodCary(0, 3);
  t.ZmenBodCary(1, 1, {}, {1.0, 2.0, 0});
  EXPECT_NEAR(t.X, 0.5, 1e-12);
  EXPECT_NEAR(t.Y, 0.125, 1e-12);
  EXPECT_NEAR(t.DejAbsBodCary(0, 3).xx, protejsi.xx, 1e-12);
  EXPECT_NEAR(t.DejAbsBodCary(0, 3).yy, protejsi.yy, 1e-12);
  // Past the opposite corner each size stops at 1 cm.
  j.ZmenBodCary(0, 3, {}, {5.0, 9.0, 0});
  EXPECT_DOUBLE_EQ(j.Sirka, 0.01);
  EXPECT_DOUBLE_EQ(j.Delka, 0.01);
}

// V1 0.5, V2 0.65, W 1.5 and overhangs of 0.3 on both walls.
class StrechaJineStavby : public testing::Test {
protected:
  StrechaJineStavby() { j.Presah1 = j.Presah2 = 0.3, j.TloustkaStrechy = 0; }
  tJinaStavba j{nullptr};
};

TEST_F(StrechaJineStavby, MonoPitchAndGableEavesContinueTheSlopeOverTheOverhangs) {
  j.Typ = 0;
  auto r = j.RovinyStrechy(0);
  ASSERT_EQ(r.size(), 1u);
  // Corner C0 on wall 1, C1 on wall 2.
  EXPECT_NEAR(r[0][0].y, 0.5 - 0.03, 1e-12);
  EXPECT_NEAR(r[0][0].x, -0.75 - 0.3, 1e-12);
  EXPECT_NEAR(r[0][1].y, 0.65 + 0.03, 1e-12);
  EXPECT_NEAR(r[0][2].x, 0.75 + 0.3, 1e-12);

  j.Typ = 1, j.TloustkaStrechy = 0.05, j.PresahPodelny2 = 0.2;
  r = j.RovinyStrechy(1.0);
  ASSERT_EQ(r.size(), 2u);
  for (const auto& rovina : r) {
    EXPECT_NEAR(rovina[0].y, 1.0 + 0.05 + 0.5 - 0.06, 1e-12);
    EXPECT_NEAR(rovina[1].y, 1.0 + 0.05 + 0.65, 1e-12);
    EXPECT_NEAR(rovina[3].y, 1.0 + 0.05 + 0.5 - 0.06, 1e-12);
  }
  // The back overhang runs the back eave and the ridge out, the front stays.
  EXPECT_NEAR(r[0][0].z, -(3.0 + 0.2), 1e-12);
  EXPECT_NEAR(r[0][1].z, -(3.0 + 0.2), 1e-12);
  EXPECT_NEAR(r[0][3].z, 3.0, 1e-12);
  j.Typ = 3;
  EXPECT_TRUE(j.RovinyStrechy(0).empty());
}

TEST_F(StrechaJineStavby, RoundedGablesRiseToTheRidgeOverTheMiddleOfTheRoof) {
  j.Presah2 = 0.5;
  for (const Byte typ : {3, 4}) {
    SCOPED_TRACE(int(typ));
    j.Typ = typ;
    const std::vector<TVector3d> zadni = j.DejPopisStrany(0, 0, 0, false);
    // Corner, 33 arc points, corner.
    ASSERT_EQ(zadni.size(), 35u);
    // From the wall-2 end (x +0.75 + 0.5) to the wall-1 end (x −0.75 − 0.3).
    EXPECT_NEAR(zadni[1].x, 1.25, 1e-12);
    EXPECT_NEAR(zadni[33].x, -1.05, 1e-12);
    EXPECT_NEAR(zadni[17].y, 0.65, 1e-12);
    EXPECT_NEAR(zadni[17].x, 0.1, 1e-12);
    EXPECT_NEAR(zadni[1].y, 0.5, 1e-12);
    const std::vector<TVector3d> predni = j.DejPopisStrany(2, 0, 0, true);
    ASSERT_EQ(predni.size(), 37u);
    // After the two base points and the wall-1 corner's top.
    EXPECT_NEAR(predni[3].x, -1.05, 1e-12);
    EXPECT_NEAR(predni[19].x, 0.1, 1e-12);
  }
  // The walls: mono-pitch sides at their own heights, a gable's apex at the ridge.
  j.Typ = 0;
  const std::vector<TVector3d> stena2 = j.DejPopisStrany(1, 0.2, -0.1, true);
  ASSERT_EQ(stena2.size(), 4u);
  EXPECT_NEAR(stena2[0].y, -0.1, 1e-12);
  EXPECT_NEAR(stena2[2].y, 0.85, 1e-12);
  j.Typ = 1;
  const std::vector<TVector3d> stit = j.DejPopisStrany(2, 0, 0, false);
  ASSERT_EQ(stit.size(), 3u);
  EXPECT_NEAR(stit[1].y, 0.65, 1e-12);
  EXPECT_NEAR(stit[0].y, 0.5, 1e-12);
}

namespace {

// Ground sloping up to the east, a quarter of a metre per metre, over plan −4..4 in two
// triangles.
class tSvahTestu : public TObject, public iTerenTrojuhelniky, public iVyskaTerenu {
public:
  Integer PocetTrojuhelniku() const override { return 2; }
  const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const override { return &fRohy[static_cast<size_t>(i)]; }
  Double ZjistiVysku(Double x, Double y, Integer&, Boolean& Chyba) const override {
    Chyba = std::abs(x) > 4 || std::abs(y) > 4;
    return x / 4;
  }
  Double DejMinZ() const override { return -1; }

private:
  std::array<std::array<tBod, 3>, 2> fRohy{{{{{-4, -4}, {4, -4}, {4, 4}}}, {{{-4, -4}, {4, 4}, {-4, 4}}}}};
};

}  // namespace

// A building standing on a slope has its floor laid on the ground in the ground pass, not
// flat at the height under its centre.
TEST(Stavby, AFloorOnTheTerrainFollowsTheSlope) {
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  tSvahTestu svah;
  tPlatno kde;
  kde.AktTeren = &svah;
  kde.Co = tZobrazitCasti{zcPovrch};
  tStavba stavba(nullptr);
  const auto podlaha = PolygonyZpetneVazby([&] { stavba.Zobraz_GL(kde); });
  ASSERT_FALSE(podlaha.empty());
  double nejnizsi = 1e9, nejvyssi = -1e9;
  for (const tPolygonZpetneVazby& p : podlaha)
    for (const tVrcholZpetneVazby& v : p) {
      EXPECT_NEAR(v.vyska, v.x / 4 + 0.005, 1e-3) << v.x << ", " << -v.z;
      nejnizsi = std::min(nejnizsi, v.vyska), nejvyssi = std::max(nejvyssi, v.vyska);
    }
  EXPECT_GT(nejvyssi - nejnizsi, 0.2) << "the floor rises with the ground";
}

// A rounded roof shows its own colour and hatching: it used to come out plain white, as a
// colour is drawn through its pattern texture and the curved surface had none.
TEST(Stavby, ARoundedRoofShowsItsColourAndHatching) {
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  MglTexturyCache().GenTextures();
  for (const Byte typ : {3, 4})
    for (const Byte styl : {0, 2}) {
      SCOPED_TRACE(testing::Message() << "roof " << int(typ) << ", hatch " << int(styl));
      tJinaStavba j(nullptr);
      j.Typ = typ, j.Sirka = 4, j.Delka = 6, j.Vyska1 = 1, j.Vyska2 = 2;
      // Red lines on blue, a repeat about every 1.7 m.
      j.MaterialStrechy->SetBarvaBgra(0xFFFF0000u, styl, 90);
      j.MaterialStrechy->Barva2Bgra = 0xFF0000FFu;
      tPlatno kde;
      kde.Co = tZobrazitCasti{zc3D};
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(-4, 4, -4, 4, -100, 100);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glRotatef(90, 1, 0, 0);  // from above
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      j.Zobraz_GL(kde);
      QImage obraz;
      gl.StahniVysledekRgba(obraz, false);
      QSet<QRgb> barvy;
      for (int y = 20; y < 44; ++y)
        for (int x = 20; x < 44; ++x) barvy.insert(obraz.pixel(x, y) | 0xFF000000u);
      EXPECT_FALSE(barvy.contains(0xFFFFFFFFu)) << "no plain white";
      if (styl == 0)
        EXPECT_EQ(barvy, QSet<QRgb>{0xFFFF0000u});
      else
        EXPECT_GE(barvy.size(), 2) << "the hatching shows";
      EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
  glDisable(GL_DEPTH_TEST);
  MglTexturyCache().DeleteTextures();
}
