#include "core/OrezTrojuhelniku.h"
#include "core/Vzdalenosti.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const tDoublePoint Proti[3] = {{0, 0}, {4, 0}, {0, 4}};  // counter-clockwise
const tDoublePoint Po[3] = {{0, 0}, {0, 4}, {4, 0}};     // clockwise

double Plocha(const tArrayOfDoublePoint& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}
}  // namespace

TEST(OrezTrojuhelniku, TrojuhelnikTrojuhelnikem) {
  tArrayOfDoublePoint body;
  PrunikTrojuhelniku(Proti, Proti, body);
  EXPECT_EQ(body.size(), 3u);
  EXPECT_NEAR(Plocha(body), 8, 1e-9);

  PrunikTrojuhelniku(Proti, Po, body);
  EXPECT_TRUE(body.empty());

  // A triangle shifted half-way: the overlap is a smaller triangle of a quarter the area.
  const tDoublePoint posunuty[3] = {{2, 0}, {6, 0}, {2, 4}};
  PrunikTrojuhelniku(posunuty, Proti, body);
  EXPECT_NEAR(Plocha(body), 2, 1e-9);
  for (const auto& b : body) EXPECT_TRUE(BodVTrojuhelniku(b.x, b.y, 0, 0, 4, 0, 0, 4));

  // The star of two triangles gives a hexagon.
  const tDoublePoint dolu[3] = {{2, -1}, {5, 4}, {-1, 4}};
  const tDoublePoint nahoru[3] = {{-1, 1}, {5, 1}, {2, 6}};
  PrunikTrojuhelniku(nahoru, dolu, body);
  EXPECT_EQ(body.size(), 6u);
  EXPECT_GT(Plocha(body), 0);

  const tDoublePoint daleko[3] = {{10, 10}, {12, 10}, {10, 12}};
  PrunikTrojuhelniku(daleko, Proti, body);
  EXPECT_TRUE(body.empty());
}

TEST(OrezTrojuhelniku, TrojuhelnikObdelnikem) {
  tArrayOfDoublePoint body;
  OrizniTrojuhelnikObdelnikem(Proti, -1, -1, 5, 5, body);  // wholly inside
  ASSERT_EQ(body.size(), 3u);
  EXPECT_NEAR(Plocha(body), 8, 1e-12);
  for (const auto& v : Proti) {
    bool nalezen = false;
    for (const auto& b : body) nalezen |= std::abs(b.x - v.x) < 1e-12 && std::abs(b.y - v.y) < 1e-12;
    EXPECT_TRUE(nalezen) << v.x << "," << v.y;
  }

  OrizniTrojuhelnikObdelnikem(Proti, 10, 10, 20, 20, body);  // wholly outside
  EXPECT_TRUE(body.empty());

  // Corners in any order; the cut keeps the part inside x ≤ 2, y ≤ 2.
  OrizniTrojuhelnikObdelnikem(Proti, 2, 2, -1, -1, body);
  EXPECT_EQ(body.size(), 4u);
  EXPECT_NEAR(Plocha(body), 4, 1e-12);
  for (const auto& b : body) {
    EXPECT_LE(b.x, 2 + 1e-12);
    EXPECT_LE(b.y, 2 + 1e-12);
  }

  // A rectangle inside a large triangle: all four corners and nothing repeated.
  const tDoublePoint velky[3] = {{-100, -100}, {100, -100}, {0, 100}};
  OrizniTrojuhelnikObdelnikem(velky, 0, 0, 1, 1, body);
  EXPECT_EQ(body.size(), 4u);
  EXPECT_NEAR(std::abs(Plocha(body)), 1, 1e-9);

  // A triangle poking through every side gives the most vertices.
  const tDoublePoint hrot[3] = {{-1, 0.5}, {3.5, -1.5}, {2, 4}};
  OrizniTrojuhelnikObdelnikem(hrot, 0, 0, 2, 2, body);
  EXPECT_LE(body.size(), 7u);
  EXPECT_GE(body.size(), 5u);
}
