#include "core/Geometrie3D.h"
#include "core/MocninyDvou.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

TEST(Geometrie3D, Roviny) {
  const double b[3][3] = {{1, 2, 3}, {4, 0, -1}, {-2, 5, 2}};
  double a, bb, c, d;
  RovinaZeTriBodu(b[0][0], b[0][1], b[0][2], b[1][0], b[1][1], b[1][2], b[2][0], b[2][1], b[2][2], a, bb,
                  c, d);
  EXPECT_FALSE(a == 0 && bb == 0 && c == 0);
  for (const auto& p : b) EXPECT_NEAR(a * p[0] + bb * p[1] + c * p[2] + d, 0, 1e-9);

  RovinaZeDvouVektoru(1, 0, 0, 0, 1, 0, a, bb, c, d);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(bb, 0);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(d, 0);
}

TEST(Geometrie3D, KolmyVektor) {
  const TVector3f pripady[] = {{0, 0, 3}, {2, 0, 0}, {0, 4, 0}, {1, 2, 3}, {0, 1, 1}, {-1, 0, 2}};
  for (const auto& v : pripady) {
    const TVector3f k = KolmyVektor3f(v);
    EXPECT_GT(glm::length(k), 0) << v.x << "," << v.y << "," << v.z;
    EXPECT_FLOAT_EQ(glm::dot(k, v), 0) << v.x << "," << v.y << "," << v.z;
  }
}

TEST(Geometrie3D, RozkladVektoru) {
  // One pair of directions for each case of the decomposition; u = 2a − 3b must come back.
  struct {
    TVector3f a, b;
  } const pripady[] = {
      {{1, 2, 3}, {0, 1, 5}},   // b has no x
      {{1, 2, 0}, {3, 1, 1}},   // general plane case
      {{0, 0, 1}, {0, 1, 2}},   // a along z, b in the yz plane
      {{0, 0, 2}, {1, 0, 1}},   // a along z, b with x
      {{1, 0, 1}, {0, 0, 3}},   // b along z
      {{1, 0, 2}, {3, 0, 1}},   // both in the xz plane
      {{0, 1, 1}, {0, 0, 2}},   // a in the yz plane, b along z
      {{0, 1, 0}, {0, 2, 1}},   // both in the yz plane
  };
  for (const auto& p : pripady) {
    const TVector3f u = 2.0f * p.a - 3.0f * p.b;
    float s = 0, t = 0;
    RozlozVektor3f(u, p.a, p.b, s, t);
    EXPECT_NEAR(s, 2, 1e-5) << p.a.x << p.a.y << p.a.z << " " << p.b.x << p.b.y << p.b.z;
    EXPECT_NEAR(t, -3, 1e-5) << p.a.x << p.a.y << p.a.z << " " << p.b.x << p.b.y << p.b.z;
  }
  float s = 0, t = 5;
  RozlozVektor3f({1, 1, 1}, {0, 0, 0}, {0, 0, 0}, s, t);  // nothing applies
  EXPECT_EQ(s, 1);
  EXPECT_EQ(t, 0);
}

TEST(Geometrie3D, PrumerANormala) {
  EXPECT_EQ(PrumerBodu3f({}), TVector3f(0, 0, 0));
  const TVector3f body[] = {{0, 0, 0}, {2, 4, 6}};
  EXPECT_EQ(PrumerBodu3f(body), TVector3f(1, 2, 3));

  TVector3f n;
  NormalaTrojuhelnikuF(n, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_FLOAT_EQ(n.z, 1);
  NormalaTrojuhelnikuD(n, {0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  EXPECT_FLOAT_EQ(n.z, -1);
  EXPECT_FLOAT_EQ(glm::length(n), 1);
}

TEST(GeometrieCisla, MocninyDvou) {
  struct {
    Integer n, mocnina;
  } const pripady[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 8}, {8, 8}, {9, 16}, {1 << 30, 1 << 30}};
  for (const auto& p : pripady) EXPECT_EQ(NejblizsiMocninaDvou(p.n), p.mocnina) << p.n;

  struct {
    Cardinal n, mocnina;
  } const zaokrouhleni[] = {{0, 0}, {1, 1}, {3, 4}, {4, 4}, {0x80000000u, 0x80000000u}, {0x80000001u, 0}};
  for (const auto& p : zaokrouhleni) EXPECT_EQ(ZaokrouhliNaMocninuDvou(p.n), p.mocnina) << p.n;

  struct {
    Integer n;
    bool je;
  } const testy[] = {{0, false}, {1, true}, {6, false}, {1024, true}, {-1, false}, {INT32_MIN, true}};
  for (const auto& p : testy) EXPECT_EQ(JeMocninouDvou(p.n), p.je) << p.n;

  EXPECT_EQ(CeleDolu(-1.5), -2);
  EXPECT_EQ(CeleDolu(-2), -2);
  EXPECT_EQ(CeleDolu(2.7), 2);
}
