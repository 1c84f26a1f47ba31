// The constrained Delaunay triangulation: its triangles cover the points' hull once,
// keep the sides asked for (split where points lie on them), refuse a side that would
// cross a kept one, and are Delaunay where nothing is kept.
#include "core/Nahoda.h"
#include "core/OmezenaTriangulace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace omezena_triangulace {

using tMisto = tOmezenaTriangulace::tBod;
using tTrojuhelniky = std::vector<tOmezenaTriangulace::tTrojuhelnik>;

Double Plocha(const std::vector<tMisto>& b, const tOmezenaTriangulace::tTrojuhelnik& t) {
  const tMisto &A = b[size_t(t.Body[0])], &B = b[size_t(t.Body[1])], &C = b[size_t(t.Body[2])];
  return ((B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X)) / 2;
}

// The sides, each as its two points in order, and which of them are kept.
std::set<std::pair<Integer, Integer>> Strany(const tTrojuhelniky& t, Boolean aJenPevne) {
  std::set<std::pair<Integer, Integer>> s;
  for (const auto& k : t)
    for (size_t i = 0; i < 3; ++i) {
      const Integer a = k.Body[(i + 1) % 3], b = k.Body[(i + 2) % 3];
      if (!aJenPevne || k.Pevna[i]) s.insert({std::min(a, b), std::max(a, b)});
    }
  return s;
}

// Positive areas adding up to the hull's (when given), neighbours that know each other,
// and as many sides as a triangulated disc has (V - E + F = 1).
void OverPokryti(const std::vector<tMisto>& b, const tTrojuhelniky& t, Double aObal) {
  Double soucet = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    EXPECT_GT(Plocha(b, t[k]), 0);
    soucet += Plocha(b, t[k]);
    for (const Integer n : t[k].Sousedi) {
      if (n >= 0) EXPECT_NE(std::count(t[size_t(n)].Sousedi.begin(), t[size_t(n)].Sousedi.end(), Integer(k)), 0);
    }
  }
  if (aObal > 0) {
    EXPECT_NEAR(soucet, aObal, 1e-9 * aObal);
  }
  EXPECT_EQ(Integer(b.size()) - Integer(Strany(t, false).size()) + Integer(t.size()), 1);
}

}  // namespace omezena_triangulace

using namespace omezena_triangulace;

TEST(OmezenaTriangulace, AGridKeepsItsSidesSplitAtThePointsOnThem) {
  std::vector<tMisto> b;
  for (Integer j = 0; j < 6; ++j)
    for (Integer i = 0; i < 6; ++i) b.push_back({5.0 * i, 6.0 * j});
  tOmezenaTriangulace t(b);
  // The long diagonal runs through four points; the other one, through four too, would
  // cross it: its pieces before the crossing stay.
  EXPECT_TRUE(t.ZachovejHranu(0, 35));
  EXPECT_FALSE(t.ZachovejHranu(5, 30));
  const tTrojuhelniky k = t.Trojuhelniky();
  OverPokryti(b, k, 25.0 * 30);
  EXPECT_EQ(k.size(), 50u);
  const auto pevne = Strany(k, true);
  for (Integer i = 0; i < 5; ++i) EXPECT_TRUE(pevne.count({7 * i, 7 * (i + 1)})) << i;
  EXPECT_TRUE(pevne.count({5, 10}));
  EXPECT_TRUE(pevne.count({10, 15}));
  EXPECT_EQ(pevne.size(), 7u);
}

TEST(OmezenaTriangulace, RandomPointsAreDelaunayAndKeepTheirSides) {
  tGeneratorNahody nahoda(3);
  std::vector<tMisto> b;
  for (Integer i = 0; i < 400; ++i) b.push_back({nahoda.Random() * 100, nahoda.Random() * 100});
  {
    tOmezenaTriangulace t(b);
    const tTrojuhelniky k = t.Trojuhelniky();
    // No point inside any triangle's circle.
    for (const auto& tr : k) {
      const tMisto &A = b[size_t(tr.Body[0])], &B = b[size_t(tr.Body[1])], &C = b[size_t(tr.Body[2])];
      const Double d = 2 * (A.X * (B.Y - C.Y) + B.X * (C.Y - A.Y) + C.X * (A.Y - B.Y));
      const Double ux = ((A.X * A.X + A.Y * A.Y) * (B.Y - C.Y) + (B.X * B.X + B.Y * B.Y) * (C.Y - A.Y) +
                         (C.X * C.X + C.Y * C.Y) * (A.Y - B.Y)) / d;
      const Double uy = ((A.X * A.X + A.Y * A.Y) * (C.X - B.X) + (B.X * B.X + B.Y * B.Y) * (A.X - C.X) +
                         (C.X * C.X + C.Y * C.Y) * (B.X - A.X)) / d;
      const Double r2 = (A.X - ux) * (A.X - ux) + (A.Y - uy) * (A.Y - uy);
      for (const tMisto& p : b) EXPECT_GE((p.X - ux) * (p.X - ux) + (p.Y - uy) * (p.Y - uy), r2 * (1 - 1e-9));
    }
  }
  // A chain through every tenth point, kept where it does not cross itself.
  tOmezenaTriangulace t(b);
  std::set<std::pair<Integer, Integer>> zachovane;
  for (Integer i = 0; i + 10 < 400; i += 10)
    if (t.ZachovejHranu(i, i + 10)) zachovane.insert({i, i + 10});
  EXPECT_GT(zachovane.size(), 10u);
  const tTrojuhelniky k = t.Trojuhelniky();
  const auto pevne = Strany(k, true);
  for (const auto& s : zachovane) EXPECT_TRUE(pevne.count(s)) << s.first << '-' << s.second;
  EXPECT_EQ(pevne.size(), zachovane.size());
  OverPokryti(b, k, -1);
}

TEST(OmezenaTriangulace, PointsOnOneAnotherOrOnALineMakeNoTriangleOfTheirOwn) {
  tOmezenaTriangulace naPrimce({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  EXPECT_TRUE(naPrimce.Trojuhelniky().empty());
  const std::vector<tMisto> b{{0, 0}, {4, 0}, {0, 4}, {4, 0}, {2, 0}};
  tOmezenaTriangulace t(b);
  const tTrojuhelniky k = t.Trojuhelniky();
  ASSERT_EQ(k.size(), 2u);
  for (const auto& tr : k) EXPECT_EQ(std::count(tr.Body.begin(), tr.Body.end(), 3), 0) << "the second (4, 0) is left out";
  EXPECT_FALSE(t.ZachovejHranu(3, 2));
}
