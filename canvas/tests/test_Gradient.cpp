/*
 * Checks a colour ramp that is filled with stops, sorted by position and then asked for colours. A
 * helper adds and sorts the stops, so the cases can list them in any order. Positions outside the
 * ramp take the nearest end colour, those between two stops a mix, and an empty ramp raises.
 */
#include "canvas/Gradient.h"
#include "core/Barvy.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

tGradient Rampa(std::initializer_list<tGradientPolozka> aPolozky) {
  tGradient g;
  for (const auto& p : aPolozky) g.Add(p);
  g.Sort();
  return g;
}

}  // namespace

TEST(Gradient, SortOrdersByPosition) {
  const tGradient g = Rampa({{0.7f, 3}, {0.1f, 1}, {0.4f, 2}});
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].Barva, 1);
  EXPECT_EQ(g[1].Barva, 2);
  EXPECT_EQ(g[2].Barva, 3);
  const tGradientPolozkaComparer c;
  EXPECT_EQ(c.Compare({0.1f, 0}, {0.2f, 0}), -1);
  EXPECT_EQ(c.Compare({0.2f, 0}, {0.1f, 0}), 1);
  EXPECT_EQ(c.Compare({0.2f, 5}, {0.2f, 6}), 0);
}

TEST(Gradient, DejPoradiFindsTheItemOrItsInsertionPlace) {
  const tGradient g = Rampa({{0.2f, 1}, {0.5f, 2}, {0.8f, 3}});
  struct {
    Single pozice;
    Integer poradi;
  } const pripady[] = {{0.0f, 0}, {0.2f, 0}, {0.3f, 1}, {0.5f, 1}, {0.8f, 2}, {0.9f, 3}};
  // 0.3 falls between the stops at 0.2 and 0.5 and gives 1. 0.9 is past the last stop and gives 3,
  // which equals size() and is no valid index.
  for (const auto& p : pripady) EXPECT_EQ(g.DejPoradi(p.pozice), p.poradi) << p.pozice;
}

TEST(Gradient, DejBarvu) {
  const tGradient g = Rampa({{0.25f, clRed}, {0.75f, clBlue}});
  struct {
    Single pozice;
    TColor barva;
  } const pripady[] = {
      {0.0f, clRed},      // below the first stop
      {1.0f, clBlue},     // above the last stop
      {0.25f, clRed},
      {0.75f, clBlue},
      {0.5f, 0x800080},   // 127.5 rounds to the even 128
      {0.625f, 0xBF0040}, // a quarter of red: 63.75 and 191.25
  };
  for (const auto& p : pripady)
    EXPECT_EQ(g.DejBarvu(p.pozice), p.barva) << p.pozice << " gave " << std::hex << g.DejBarvu(p.pozice);
}

TEST(Gradient, CoincidentStopsGiveTheLaterColourInsteadOfDividingByZero) {
  // Compare returns 0 for both stops at 0.5, so blue counts as the later one only while Sort keeps
  // the order of adding.
  const tGradient g = Rampa({{0.5f, clRed}, {0.5f, clBlue}, {1, clWhite}});
  EXPECT_EQ(g.DejPoradi(0.5f), 1);
  EXPECT_EQ(g.DejBarvu(0.5f), clBlue);
}

TEST(Gradient, PrechodBarevDropsAlphaAndRoundsToEven) {
  // The third argument is the share of the first colour.
  EXPECT_EQ(tGradient::PrechodBarev(static_cast<TColor>(0xFF0000FF), 0x000000, 1), 0x0000FF);
  EXPECT_EQ(tGradient::PrechodBarev(0x000001, 0x000002, 0.5f), 0x000002);  // 1.5 -> 2
  EXPECT_EQ(tGradient::PrechodBarev(0x000003, 0x000002, 0.5f), 0x000002);  // 2.5 -> 2
}

TEST(Gradient, EmptyRampRaises) {
  const tGradient g;
  EXPECT_THROW(g.DejBarvu(0.5f), Exception);
}
