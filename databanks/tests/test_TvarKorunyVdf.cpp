#include "databanks/KresleniDrevin.h"
#include "databanks/ObrysKoruny.h"
#include "databanks/TvarKorunyVdf.h"

#include <gtest/gtest.h>
#include <cmath>

// The default crown: two points 50 wide, at 0 % and 70 % of the height.
TEST(ObrysKoruny, ArcsRunFromTheTopThroughTheMidpointsToTheAxis) {
  const auto b = SpoctiObrysKoruny(VychoziTvarKoruny(), 2, 1, 25);
  // The top, then 12 steps for each of the two arcs.
  ASSERT_EQ(b.size(), 25u);
  EXPECT_FLOAT_EQ(b.front().x, 0);
  EXPECT_FLOAT_EQ(b.front().y, 1);
  // Half way along the first arc: from (0, 1) by (2, 1) to the midpoint (2, 0.65).
  EXPECT_FLOAT_EQ(b[6].x, 1.5f);
  EXPECT_FLOAT_EQ(b[6].y, 0.9125f);
  EXPECT_FLOAT_EQ(b[12].x, 2);
  EXPECT_FLOAT_EQ(b[12].y, 0.65f);
  EXPECT_NEAR(b.back().x, 0, 1e-6);
  EXPECT_FLOAT_EQ(b.back().y, 0.3f);
  for (size_t i = 1; i < b.size(); ++i) EXPECT_LT(b[i].y, b[i - 1].y) << i;
  // Outlines with no crown give the top alone.
  tTvar prazdny{};
  EXPECT_EQ(SpoctiObrysKoruny(prazdny, 2, 1, 25).size(), 1u);
  tTvar dole{1, {50}, {100}};
  EXPECT_EQ(SpoctiObrysKoruny(dole, 2, 1, 25).size(), 1u);
}

TEST(ObrysKoruny, BandsFollowTheOutlineDownToItsLastHeight) {
  tglVDF_TransPasy p{};
  PrevedTvarNaPasy(VychoziTvarKoruny(), 2, p);
  EXPECT_EQ(p[0], p[1]);
  // Band 60 lies at 35 % down the crown, where the outline is widest.
  EXPECT_NEAR(p[60], 2, 1e-4);
  EXPECT_NEAR(p[120], 0, 1e-4);
  EXPECT_EQ(p[121], 2);
  for (int j = 1; j < 60; ++j) EXPECT_LE(p[size_t(j)], p[size_t(j) + 1] + 1e-6) << j;
  // An outline that does not descend stays finite.
  const tTvar rovny{2, {50, 80}, {40, 40}};
  PrevedTvarNaPasy(rovny, 2, p);
  for (Single s : p) EXPECT_TRUE(std::isfinite(s));
}
