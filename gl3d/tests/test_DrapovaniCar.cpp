#include "gl3d/DrapovaniCar.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "gl3d/VyskaTerenu.h"
#include "gl3d/tests/GlTestu.h"

#include <gtest/gtest.h>

namespace {

// The square (0, 0)–(10, 10) as two counter-clockwise triangles split along its diagonal,
// with an empty slot between them.
struct tTerenTestu : TObject, iTerenTrojuhelniky {
  std::array<tBod, 3> Dolni{tBod{0, 0}, tBod{10, 0}, tBod{10, 10}}, Horni{tBod{0, 0}, tBod{10, 10}, tBod{0, 10}};
  Integer PocetTrojuhelniku() const override { return 3; }
  const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const override {
    return i == 0 ? &Dolni : i == 2 ? &Horni : nullptr;
  }
};

// The same ground rising a tenth of a metre per metre eastwards.
struct tSikmyTerenTestu : tTerenTestu, iVyskaTerenu {
  Double ZjistiVysku(Double x, Double y, Integer&, Boolean& Chyba) const override {
    Chyba = x < 0 || x > 10 || y < 0 || y > 10;
    return 0.1 * x;
  }
  Double DejMinZ() const override { return 0; }
};

std::vector<tKusCary> Kusy(const std::function<void(const tUsekCary&)>& aRozdel) {
  std::vector<tKusCary> o;
  aRozdel([&](const tKusCary& k) { o.push_back(k); });
  return o;
}

}  // namespace

TEST(DrapovaniCar, PiecesInsideAcrossAndBesideATriangle) {
  const std::array<tBod, 3> t{tBod{0, 0}, tBod{10, 0}, tBod{0, 10}};
  struct tPripad {
    const char* Popis;
    std::vector<tBod> Cara;
    std::vector<tKusCary> Cekane;
  };
  const tPripad pripady[] = {
      {"inside", {{1, 1}, {3, 2}}, {{1, 1, 3, 2, 1, 1, 1}}},
      {"across", {{-2, 2}, {12, 2}}, {{0, 2, 8, 2, 1, 0, 0}}},
      {"across, drawn backwards", {{12, 2}, {-2, 2}}, {{8, 2, 0, 2, 1, 0, 0}}},
      {"from inside out", {{2, 5}, {2, -5}}, {{2, 5, 2, 0, 1, 1, 0}}},
      {"beside", {{8, 8}, {12, 9}}, {}},
      {"second segment only", {{20, 20}, {20, 1}, {1, 1}}, {{9, 1, 1, 1, 2, 0, 1}}},
  };
  for (const tPripad& p : pripady) {
    const auto k = Kusy([&](const tUsekCary& u) { RozdelCaruTrojuhelnikem(p.Cara, t, u); });
    ASSERT_EQ(k.size(), p.Cekane.size()) << p.Popis;
    for (size_t i = 0; i < k.size(); ++i) {
      const tKusCary& a = k[i];
      const tKusCary& c = p.Cekane[i];
      EXPECT_NEAR(a.x1, c.x1, 1e-9) << p.Popis;
      EXPECT_NEAR(a.y1, c.y1, 1e-9) << p.Popis;
      EXPECT_NEAR(a.x2, c.x2, 1e-9) << p.Popis;
      EXPECT_NEAR(a.y2, c.y2, 1e-9) << p.Popis;
      EXPECT_EQ(a.Index, c.Index) << p.Popis;
      EXPECT_EQ(a.ZacatekJeVrchol, c.ZacatekJeVrchol) << p.Popis;
      EXPECT_EQ(a.KonecJeVrchol, c.KonecJeVrchol) << p.Popis;
    }
  }
  // Too few points or no callback: nothing, and no crash.
  EXPECT_TRUE(Kusy([&](const tUsekCary& u) { RozdelCaruTrojuhelnikem({{1, 1}}, t, u); }).empty());
  RozdelCaruTrojuhelnikem({{1, 1}, {2, 2}}, t, {});
}

TEST(DrapovaniCar, OnTheTerrainEachTriangleGetsItsPartAndWithoutOneEverySegmentGoesWhole) {
  tPlatno p;
  const std::vector<tBod> cara{{1, 5}, {9, 5}, {9, 1}};
  const auto bez = Kusy([&](const tUsekCary& u) { PolozCaruNaTeren(p, cara, u); });
  ASSERT_EQ(bez.size(), 2u);
  EXPECT_EQ(bez[1].Index, 2);
  EXPECT_TRUE(bez[0].ZacatekJeVrchol && bez[0].KonecJeVrchol);

  tTerenTestu teren;
  p.AktTeren = &teren;
  const auto k = Kusy([&](const tUsekCary& u) { PolozCaruNaTeren(p, cara, u); });
  // The first segment crosses the diagonal at (5, 5): one part in each triangle; the
  // second lies wholly in the lower one.
  ASSERT_EQ(k.size(), 3u);
  EXPECT_NEAR(k[0].x1, 5, 1e-9);
  EXPECT_EQ(k[0].x2, 9);
  EXPECT_EQ(k[0].KonecJeVrchol, 1);
  EXPECT_EQ(k[1].Index, 2);
  EXPECT_EQ(k[2].x1, 1);
  EXPECT_NEAR(k[2].x2, 5, 1e-9);
  EXPECT_EQ(k[2].ZacatekJeVrchol, 1);
  EXPECT_EQ(k[2].KonecJeVrchol, 0);
}

class DrapovaniPloch : public GlSnimek {};

TEST_F(DrapovaniPloch, AnAreaWithAHoleLiesOnTheTrianglesUnderItWhicheverWayTheHoleRuns) {
  tSikmyTerenTestu teren;
  tPlatno p;
  const auto ctverec = [](Double x1, Double y1, Double x2, Double y2, Boolean aPoSmeru) {
    tmglDynAxyz_D b;
    const tBod rohy[] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    for (int i = 0; i < 4; ++i) {
      const tBod& r = rohy[aPoSmeru ? i : 3 - i];
      b.PridejXYZ(r.xx, r.yy, 0);
    }
    return b;
  };
  // Clockwise, reaching past the terrain's east edge.
  const tmglDynAxyz_D obrys = ctverec(1, 1, 12, 9, true);
  EXPECT_FALSE(PolozPlochuNaTeren(p, obrys, 0)) << "no terrain: the caller draws it flat";
  p.AktTeren = &teren;
  for (const Boolean poSmeru : {true, false}) {
    const tmglDynAxyz_D dira = ctverec(4, 4, 6, 6, poSmeru);
    PohledShora(0, 0, 10, 10);
    EXPECT_TRUE(PolozPlochuNaTeren(p, obrys, 0.5, {&dira}));
    const QImage o = Snimek();
    const auto svitiV = [&](Double x, Double y) {
      return qGray(o.pixel(static_cast<int>(x / 10 * Velikost), Velikost - 1 - static_cast<int>(y / 10 * Velikost))) > 0;
    };
    // Both triangles take their share, across the diagonal; the hole and the plan
    // outside the outline stay empty.
    EXPECT_TRUE(svitiV(2, 2)) << poSmeru;
    EXPECT_TRUE(svitiV(8, 3)) << poSmeru;
    EXPECT_TRUE(svitiV(3, 8)) << poSmeru;
    EXPECT_FALSE(svitiV(5, 5)) << poSmeru;
    EXPECT_FALSE(svitiV(0.5, 5)) << poSmeru;
  }
}
