#include "gl3d/Kostra.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

struct tKostraTestu {
  tKostraSLAV Sada;
  tKostraSkeleton Skeleton;
  tKostraLAV* Kruh = nullptr;

  // The outline counter-clockwise, interior on the left.
  explicit tKostraTestu(const std::vector<tKostraPoint>& aObrys) {
    Kruh = Sada.AddLAV(std::make_unique<tKostraLAV>());
    for (const tKostraPoint& b : aObrys) Kruh->AddPoint(b.x, b.y);
    Sada.SestavSkeleton(Skeleton);
  }
  std::vector<const tKostraVertex*> Uzly() const {
    std::set<const tKostraVertex*> u;
    for (int i = 0; i < Skeleton.Count(); ++i)
      for (const tKostraVertex* v : {Skeleton.GetLine(i)->Lower.Vertex, Skeleton.GetLine(i)->Higher.Vertex})
        if (v->Node) u.insert(v);
    return {u.begin(), u.end()};
  }
  std::vector<tKostraPoint> Stena(int i) const { return StenaKostry(Skeleton, Kruh->GetVertex(i)); }
};

double Plocha(const std::vector<tKostraPoint>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const tKostraPoint& b = p[i];
    const tKostraPoint& c = p[(i + 1) % p.size()];
    a += b.x * c.y - c.x * b.y;
  }
  return a / 2;
}

bool Stejny(const tKostraPoint& a, const tKostraPoint& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; }

const std::vector<tKostraPoint> Zarez = {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 1}, {4, 4}, {0, 4}};

}  // namespace

TEST(Kostra, TriangleClosesAtOneNode) {
  const tKostraTestu k({{0, 0}, {4, 0}, {0, 3}});
  ASSERT_EQ(k.Uzly().size(), 1u);
  EXPECT_EQ(k.Skeleton.Count(), 3);
  // The incentre of the 3-4-5 triangle.
  EXPECT_NEAR(k.Uzly()[0]->Point.x, 1, 1e-12);
  EXPECT_NEAR(k.Uzly()[0]->Point.y, 1, 1e-12);
  for (int i = 0; i < 3; ++i) {
    const auto s = k.Stena(i);
    ASSERT_EQ(s.size(), 3u) << i;
    EXPECT_TRUE(Stejny(s.front(), k.Kruh->GetVertex(i)->Point));
    EXPECT_TRUE(Stejny(s.back(), k.Kruh->GetVertex((i + 1) % 3)->Point));
  }
}

TEST(Kostra, RectangleHasARidgeAlongItsLongSides) {
  const tKostraTestu k({{0, 0}, {10, 0}, {10, 4}, {0, 4}});
  ASSERT_EQ(k.Uzly().size(), 2u);
  int hrebenu = 0;
  for (int i = 0; i < k.Skeleton.Count(); ++i) {
    const tKostraSkeletonLine* l = k.Skeleton.GetLine(i);
    if (!l->Lower.Vertex->Node || !l->Higher.Vertex->Node) continue;
    ++hrebenu;
    EXPECT_NEAR(l->Lower.Vertex->Point.y, 2, 1e-12);
    EXPECT_NEAR(l->Higher.Vertex->Point.y, 2, 1e-12);
    EXPECT_NEAR(std::abs(l->Higher.Vertex->Point.x - l->Lower.Vertex->Point.x), 6, 1e-12);
  }
  EXPECT_EQ(hrebenu, 1);
  // Long sides: a trapezoid to both ridge ends; short sides: a triangle to one.
  EXPECT_EQ(k.Stena(0).size(), 4u);
  EXPECT_EQ(k.Stena(1).size(), 3u);
  EXPECT_EQ(k.Stena(2).size(), 4u);
  EXPECT_EQ(k.Stena(3).size(), 3u);
}

TEST(Kostra, NotchedOutlineSplitsWhereTheNotchMeetsTheFarSide) {
  const tKostraTestu k(Zarez);
  const double y = 1 / (1 + std::sqrt(10.0));
  int rozdeleni = 0;
  for (const tKostraVertex* u : k.Uzly())
    if (u->Typ == 1) {
      ++rozdeleni;
      EXPECT_NEAR(u->Point.x, 5, 1e-9);
      EXPECT_NEAR(u->Point.y, y, 1e-9);
    }
  EXPECT_EQ(rozdeleni, 2);
  EXPECT_NEAR(y, 0.2403, 1e-4);
  // The face of the side y = 0 passes through the split point.
  bool pres = false;
  for (const tKostraPoint& b : k.Stena(0)) pres |= Stejny(b, {5, y});
  EXPECT_TRUE(pres);
}

TEST(Kostra, FacesTileTheOutline) {
  std::vector<tKostraPoint> hvezda;
  for (int i = 0; i < 14; ++i) {
    const double a = 2 * M_PI * i / 14, r = i % 2 ? 3 : 7;
    hvezda.push_back({r * std::cos(a), r * std::sin(a)});
  }
  const std::vector<std::vector<tKostraPoint>> obrysy = {
      {{0, 0}, {4, 0}, {0, 3}},
      {{0, 0}, {10, 0}, {10, 4}, {0, 4}},
      {{0, 0}, {6, 0}, {6, 6}, {0, 6}},
      {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}},                  // L of equal arms
      {{0, 0}, {5, 0}, {10, 0}, {10, 3}, {0, 3}},                        // three points on a line
      {{0, 0}, {8, 1}, {9, 5}, {4, 8}, {-1, 4}},                         // convex
      Zarez,
      hvezda,
  };
  for (size_t o = 0; o < obrysy.size(); ++o) {
    const tKostraTestu k(obrysy[o]);
    double soucet = 0;
    for (int i = 0; i < k.Kruh->Count(); ++i) {
      const auto s = k.Stena(i);
      ASSERT_GE(s.size(), 3u) << "outline " << o << ", edge " << i;
      EXPECT_TRUE(Stejny(s.back(), k.Kruh->GetVertex((i + 1) % k.Kruh->Count())->Point)) << o << ", " << i;
      // A face runs from its edge inwards, so against the outline's turn.
      EXPECT_LT(Plocha(s), 1e-9) << o << ", " << i;
      soucet -= Plocha(s);
    }
    EXPECT_NEAR(soucet, Plocha(obrysy[o]), 1e-6) << "outline " << o;
  }
}
