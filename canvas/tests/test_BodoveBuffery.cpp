#include "canvas/BodoveBuffery.h"
#include "canvas/KrivkyNaUsecky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(BodoveBuffery, JednotlivePridaniVynechaOpakovanyBodHromadneNe) {
  tDynAxyF f;
  EXPECT_EQ(f.Body(), nullptr);
  f.LineTo(1, 2);
  f.LineTo(1, 2);
  EXPECT_EQ(f.PocetBodu(), 1);
  const tBod dva[] = {{1, 2}, {1, 2}};
  f.PridejBody(2, dva);
  f.PridejBody(0, dva);
  EXPECT_EQ(f.PocetBodu(), 3);
  f.Uzavri();
  EXPECT_EQ(f.PocetBodu(), 4);
  f.PridejBody(f);
  EXPECT_EQ(f.PocetBodu(), 8);
  f.Vymaz();
  EXPECT_EQ(f.Body(), nullptr);
  EXPECT_EQ(f.PosledniBod, tBod{});

  tDynAxyz z;
  z.LineTo(1, 2, 3, 7, false);
  z.LineTo(1, 2, 3, 9, false);
  ASSERT_EQ(z.PocetBodu(), 1);
  EXPECT_EQ(z.Body()[0].poradi, 9);
  z.LineTo(1, 2, 3, 10, true);
  EXPECT_EQ(z.PocetBodu(), 2);
}

TEST(BodoveBuffery, OsyOpenGl) {
  tmglDynAxyz_D g;
  g.LineToXZ(1, 2);
  g.PridejXYZ(1, 2, 3);
  ASSERT_EQ(g.PocetBodu(), 2);
  EXPECT_EQ(g[0], TVector3d(1, 0, -2));
  EXPECT_EQ(g[1], TVector3d(1, 3, -2));
  // Only x and z count as a repeat for this append, whatever the height.
  g.StdHodnota = 5;
  g.LineToXZ(1, 2);
  EXPECT_EQ(g.PocetBodu(), 2);

  tDynAxyz zpet;
  zpet.PridejBody(g);
  EXPECT_DOUBLE_EQ(zpet.Body()[1].y, 2);
  EXPECT_DOUBLE_EQ(zpet.Body()[1].z, 3);
  g.Vymaz();
  EXPECT_EQ(g.StdHodnota, 0);
}

TEST(BodoveBuffery, NormalaPreskociBodyNaPrimce) {
  tmglDynAxyz_D g;
  for (const TVector3d& b : {TVector3d(0, 0, 0), TVector3d(1, 0, 0), TVector3d(2, 0, 0)}) g.PridejBod(b);
  EXPECT_EQ(g.DejNormalu(), TVector3d(0, 0, 1));
  g.PridejBod({2, 0, -1});
  const TVector3d n = g.DejNormalu();
  EXPECT_NEAR(std::abs(n.y), 1, 1e-12);
  EXPECT_NEAR(n.x, 0, 1e-12);
}

TEST(BodoveBuffery, KruzniceObdelnikAOblouk) {
  tDynAxyF f;
  f.PripravKruznici(0, 0, 1, 2);
  EXPECT_EQ(f.PocetBodu(), 0);
  f.PripravKruznici(0, 0, 1, 4);
  ASSERT_EQ(f.PocetBodu(), 5);
  EXPECT_DOUBLE_EQ(f[0].xx, 1);
  EXPECT_NEAR(f[4].yy, 0, 1e-12);
  EXPECT_NEAR(f.DejDelku(), 4 * std::sqrt(2.0), 1e-12);

  f.Vymaz();
  f.PripravObdelnik(10, 20, 4, 2, 0, true);
  ASSERT_EQ(f.PocetBodu(), 5);
  EXPECT_EQ(f[0], (tBod{8, 21}));
  EXPECT_EQ(f[2], (tBod{12, 19}));
  EXPECT_EQ(f[4], f[0]);

  f.Vymaz();
  f.PripravEliptickyOblouk(0, 0, 2, 1, 0, 3.14159265358979 / 2, 2, true);
  ASSERT_EQ(f.PocetBodu(), 5);
  EXPECT_EQ(f[0], (tBod{0, 0}));
  EXPECT_EQ(f[1], (tBod{2, 0}));
  EXPECT_EQ(f[4], (tBod{0, 0}));
}

TEST(BodoveBuffery, RozdeleniCaryNaStejneDilky) {
  struct tPripad {
    double rozestup;
    int pocet;
    bool sudy;
    std::vector<double> body;
  };
  const tPripad pripady[] = {
      {3, 0, false, {0, 10.0 / 3, 20.0 / 3, 10}},
      {3, 0, true, {0, 2.5, 5, 7.5, 10}},
      {0, 3, true, {0, 2.5, 5, 7.5, 10}},
      {0, 2, false, {0, 5, 10}},
      {1e-7, 0, false, {}},
      {40, 0, true, {0, 5, 10}},
  };
  tDynAxyF cara;
  cara.LineTo(0, 0);
  cara.LineTo(4, 0);
  cara.LineTo(4, 0);
  cara.PridejBody(1, &cara.PosledniBod);  // a zero-length segment is walked over
  cara.LineTo(10, 0);
  for (const tPripad& p : pripady) {
    tDynAxyF cil;
    cara.Rozdel(cil, p.rozestup, p.pocet, p.sudy);
    ASSERT_EQ(cil.PocetBodu(), static_cast<int>(p.body.size())) << p.rozestup << " " << p.pocet;
    for (size_t i = 0; i < p.body.size(); ++i) EXPECT_NEAR(cil[static_cast<int>(i)].xx, p.body[i], 1e-12);
  }
}

TEST(BodoveBuffery, RovnobeznyPosunUzavrenehoCtverce) {
  // Clockwise square: the right-hand side is inside, so it shrinks by 0.5 on every side.
  const tBod3D ctverec[] = {{0, 0, 5, 1, false}, {0, 2, 5, 2, false}, {2, 2, 5, 3, true}, {2, 0, 5, 4, false}};
  tDynAxyz z;
  z.PridejPosunuteBody(4, ctverec, 0.5, true);
  ASSERT_EQ(z.PocetBodu(), 4);
  const double ocekavane[4][2] = {{0.5, 0.5}, {0.5, 1.5}, {1.5, 1.5}, {1.5, 0.5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(z.Body()[i].x, ocekavane[i][0], 1e-9);
    EXPECT_NEAR(z.Body()[i].y, ocekavane[i][1], 1e-9);
    EXPECT_EQ(z.Body()[i].poradi, i + 1);
  }
  EXPECT_TRUE(z.Body()[2].li);

  // Open line along x: the last vertex is the end of the moved last edge.
  const tBod3D cara[] = {{0, 0}, {5, 0}, {10, 0}};
  tDynAxyz o;
  o.PridejPosunuteBody(3, cara, 2, false);
  EXPECT_NEAR(o.Body()[1].y, -2, 1e-9);
  EXPECT_NEAR(o.Body()[2].x, 10, 1e-9);
  EXPECT_NEAR(o.Body()[2].y, -2, 1e-9);
}

TEST(BodoveBuffery, PrazdnyBufferBodu3DPipne) {
  tDynAxyz z;
  ZaznamDialogu().Vymaz();
  EXPECT_EQ(z.Body(), nullptr);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 1);
}

TEST(BodoveBuffery, CelociselnySeznamBoduMa2000Mist) {
  VymazBodyXY();
  PridejBodXY(1, 1);
  PridejBodXY(1, 1);
  EXPECT_EQ(PocetBoduXY, 1);
  for (int i = 0; i < 2100; ++i) PridejBodXY(i + 2, 0);
  EXPECT_EQ(PocetBoduXY, 2000);
  VymazBodyXY();
  EXPECT_EQ(PocetBoduXY, 0);
}

TEST(BodoveBuffery, ExtremZarizeniBodu) {
  tDynAxy xy;
  xy.UpravExtrem(5, 5);
  xy.UpravExtrem(2, 9);
  xy.UpravExtrem(7, 1);
  EXPECT_EQ(xy.ExX1, 2);
  EXPECT_EQ(xy.ExX2, 7);
  EXPECT_EQ(xy.ExY1, 1);
  EXPECT_EQ(xy.ExY2, 9);
  xy.Vymaz();
  EXPECT_FALSE(xy.ExtremNastaven);
}

namespace {

struct tZaznamUsecek {
  std::vector<tBod> zacatky, konce;
  std::vector<int> poradi;
};

void ZaznamenejUsecku(tPlatno*, void* Data, Integer Poradi, Double x1, Double y1, Double x2, Double y2) {
  auto* z = static_cast<tZaznamUsecek*>(Data);
  z->zacatky.push_back({x1, y1});
  z->konce.push_back({x2, y2});
  z->poradi.push_back(Poradi);
}

struct tCilBodu : iCilCelociselneKrivky {
  std::vector<tBod2> body;
  void MoveTo(Integer x, Integer y) override { body.push_back({x, y}); }
  void LineTo(Integer x, Integer y) override { body.push_back({x, y}); }
};

}  // namespace

TEST(KrivkyNaUsecky, BezierKonciNaTetiviKdyzMuzeJinakSePuli) {
  struct tPripad {
    tBod p0, p1, p2;
    double tolerance;
    size_t useku;
  };
  const tPripad pripady[] = {
      {{0, 0}, {5, 5}, {10, 0}, 0, 1},      // no tolerance: one chord
      {{3, 3}, {50, -9}, {3, 3}, 0.01, 1},  // closed: one chord whatever the control point
      {{0, 0}, {5, 0.05}, {10, 0}, 0.01, 1},
      {{0, 0}, {5, 5}, {10, 0}, 0.01, 8},
  };
  for (const tPripad& p : pripady) {
    tZaznamUsecek z;
    RozlozBezierNaUsecky(nullptr, &z, 4, p.p0, p.p1, p.p2, p.tolerance, ZaznamenejUsecku);
    ASSERT_EQ(z.zacatky.size(), p.useku);
    EXPECT_EQ(z.zacatky.front(), p.p0);
    EXPECT_EQ(z.konce.back(), p.p2);
    for (size_t i = 1; i < z.zacatky.size(); ++i) EXPECT_EQ(z.zacatky[i], z.konce[i - 1]);
  }
}

// A damaged vertex must neither recurse for ever nor overflow the stack: NaN stops at the
// chord, a coordinate whose square overflows halves to the depth limit at most.
TEST(KrivkyNaUsecky, NeplatneAObrovskeSouradniceKonciVKonecnemPoctuUseku) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    tBod p0, p1, p2;
    size_t nejvyse;
  } pripady[] = {
      {{0, 0}, {nan, 5}, {10, 0}, 1},
      {{0, 0}, {5, 5}, {inf, 0}, 1},
      {{0, 0}, {1e150, 1e150}, {2e150, 0}, 65536},
      {{-1e300, 0}, {0, 1e300}, {1e300, 0}, 65536},
  };
  for (const auto& p : pripady) {
    tZaznamUsecek z;
    RozlozBezierNaUsecky(nullptr, &z, 0, p.p0, p.p1, p.p2, 0.01, ZaznamenejUsecku);
    EXPECT_GE(z.zacatky.size(), 1U);
    EXPECT_LE(z.zacatky.size(), p.nejvyse);
  }
}

TEST(KrivkyNaUsecky, KrivkaTremiBodyMa15UsekuPresStredniBod) {
  tZaznamUsecek z;
  RozlozKrivkuTremiBody(nullptr, &z, {0, 0}, {1, 2}, {3, 0}, ZaznamenejUsecku);
  ASSERT_EQ(z.konce.size(), 15U);
  EXPECT_EQ(z.poradi.front(), 1);
  EXPECT_EQ(z.poradi.back(), 15);
  EXPECT_EQ(z.konce.back(), (tBod{3, 0}));
  // s = 1 falls between samples 7 (s = 14/15) and 8 (s = 16/15); the parabola peaks near it.
  EXPECT_NEAR(z.konce[6].yy, 2, 0.05);
  RozlozKrivkuTremiBody(nullptr, nullptr, {0, 0}, {1, 2}, {3, 0}, nullptr);
}

TEST(KrivkyNaUsecky, CelociselnaKrivkaKonciPresneVCili) {
  tCilBodu cil;
  KresliKvadratickouKrivku(0, 0, 50, 100, 100, 0, 7, &cil);
  ASSERT_EQ(cil.body.size(), 8U);
  EXPECT_EQ(cil.body.front(), (tBod2{0, 0}));
  EXPECT_EQ(cil.body.back(), (tBod2{100, 0}));
  // A straight "curve" stays on its line.
  tCilBodu rovna;
  KresliKvadratickouKrivku(0, 0, 5, 5, 10, 10, 5, &rovna);
  for (const tBod2& b : rovna.body) EXPECT_EQ(b.x, b.y);
  KresliKvadratickouKrivku(0, 0, 1, 1, 2, 2, 3, nullptr);
}
