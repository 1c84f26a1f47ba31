#include "exchange/SouradniceGps.h"

#include <gtest/gtest.h>

// A minute of latitude is about a nautical mile; a degree of longitude at 50° about
// 71.7 km; the way back gives the position again.
TEST(SouradniceGps, PosunOdReferencniPolohyATamZpet) {
  double vychod = 0, sever = 0;
  ASSERT_TRUE(PrevedGpsNaLokalniSouradnice(50, 14, 50 + 1.0 / 60, 15, vychod, sever));
  EXPECT_NEAR(sever, 1853, 10);
  EXPECT_NEAR(vychod, 71700, 300);
  double sirka = 0, delka = 0;
  ASSERT_TRUE(PrevedLokalniSouradniceNaGps(50, 14, vychod, sever, sirka, delka));
  EXPECT_NEAR(sirka, 50 + 1.0 / 60, 1e-12);
  EXPECT_NEAR(delka, 15, 1e-12);
}
