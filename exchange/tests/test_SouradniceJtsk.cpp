#include "exchange/SouradniceJtsk.h"

#include <gtest/gtest.h>

// The way back from the grid is a search by the forward projection.
TEST(SouradniceJtsk, ZpetNaWgs84AKonvergence) {
  Double sirka = 1, delka = 1;
  ASSERT_TRUE(PrevedJtskNaWgs84({738542.948, 1053416.643}, sirka, delka));
  EXPECT_NEAR(sirka, 50, 2e-7);
  EXPECT_NEAR(delka, 14.5, 2e-7);
  EXPECT_FALSE(PrevedJtskNaWgs84({}, sirka, delka));
  EXPECT_EQ(sirka, 0);
  EXPECT_EQ(delka, 0);

  EXPECT_NEAR(DejKonvergenciJtsk({738542.948, 1053416.643}), 0.1354697, 1e-6);
  EXPECT_EQ(DejKonvergenciJtsk({738542.948, 0}), 0);
}
