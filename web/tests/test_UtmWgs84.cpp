/*
 * Checks the conversion of WGS 84 latitude and longitude to a UTM zone, band letter and
 * coordinates at three known points, then at the limits of the accepted range.
 */
#include "web/UtmWgs84.h"

#include <gtest/gtest.h>

// Known points, the band letters at the ends of the range and what lies outside it.
TEST(UtmWgs84, BodyZonyAPasma) {
  struct tPripad {
    double Sirka, Delka;
    int Zona;
    char Pasmo;
    double X, Y;
  };
  for (const tPripad& p : {tPripad{50, 15, 33, 'U', 499999.970, 5538630.703}, {50, 14, 33, 'U', 428333.523, 5539109.815},
                           {49.5, 18.5, 34, 'U', 318989.939, 5486044.574}}) {
    tUtmPoloha u;
    ASSERT_TRUE((tWgs84Poloha{p.Sirka, p.Delka}.PrevedNaUtm(u))) << p.Sirka << " " << p.Delka;
    EXPECT_EQ(u.Zona, p.Zona);
    EXPECT_EQ(u.Pasmo, QChar::fromLatin1(p.Pasmo));
    EXPECT_NEAR(u.X, p.X, 0.002);
    EXPECT_NEAR(u.Y, p.Y, 0.002);
    EXPECT_FALSE(u.Jih);
  }
  tUtmPoloha u;
  ASSERT_TRUE((tWgs84Poloha{84, 10}.PrevedNaUtm(u)));
  EXPECT_EQ(u.Pasmo, u'X');
  // Longitude -180 opens zone 1. The northing stays positive because UTM adds 10,000 km south of
  // the equator.
  ASSERT_TRUE((tWgs84Poloha{-80, -180}.PrevedNaUtm(u)));
  EXPECT_EQ(u.Pasmo, u'C');
  EXPECT_EQ(u.Zona, 1);
  EXPECT_TRUE(u.Jih);
  EXPECT_GT(u.Y, 0);
  // A marker: the two refused conversions below must leave it untouched.
  u.X = 7;
  EXPECT_FALSE((tWgs84Poloha{84.0001, 10}.PrevedNaUtm(u)));
  EXPECT_FALSE((tWgs84Poloha{50, 180.5}.PrevedNaUtm(u)));
  EXPECT_EQ(u.X, 7);
}
