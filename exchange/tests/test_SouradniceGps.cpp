/*
 * Checks conversions between geographic, local and national grid coordinates, and the writing and
 * reading of angles as text. The tests share no state: one feeds a result back through the inverse
 * function, the others compare fixed inputs with expected values. The conversions return success
 * and write through reference arguments, so the results are compared only after that return value
 * is asserted.
 */
#include "exchange/SouradniceGps.h"

#include "core/Typy.h"

#include <gtest/gtest.h>

// A minute of latitude is about a nautical mile; a degree of longitude at 50° about
// 71.7 km; the way back gives the position again.
TEST(SouradniceGps, PosunOdReferencniPolohyATamZpet) {
  double vychod = 0, sever = 0;
  ASSERT_TRUE(PrevedGpsNaLokalniSouradnice(50, 14, 50 + 1.0 / 60, 15, vychod, sever));
  EXPECT_NEAR(sever, 1853, 10);
  EXPECT_NEAR(vychod, 71700, 300);
  double sirka = 0, delka = 0;
  // The computed offsets go straight back in, so the tight tolerance demands a true inverse, not a
  // second approximation.
  ASSERT_TRUE(PrevedLokalniSouradniceNaGps(50, 14, vychod, sever, sirka, delka));
  EXPECT_NEAR(sirka, 50 + 1.0 / 60, 1e-12);
  EXPECT_NEAR(delka, 15, 1e-12);
}

// Points of the national grid checked against the projection's published values, and
// the edge of the area it covers.
TEST(SouradniceGps, Wgs84NaJtsk) {
  struct tPripad {
    double Sirka, Delka, Y, X;
  };
  for (const tPripad& p : {tPripad{50, 14.5, 738542.948, 1053416.643}, {49, 14, 789820.396, 1158537.555},
                           {48.5, 17, 577660.793, 1240639.527}, {40, 5, 0, 0}}) {
    tBod b;
    ASSERT_TRUE(PrevedWgs84NaJtsk(p.Sirka, p.Delka, b)) << p.Sirka << " " << p.Delka;
    // A zero Y marks the corner at 40, 5, where only acceptance is checked.
    if (p.Y == 0) continue;
    // The grid's Y comes back in xx and its X in yy, both positive here.
    EXPECT_NEAR(b.xx, p.Y, 0.002);
    EXPECT_NEAR(b.yy, p.X, 0.002);
  }
  // Starts nonzero to prove that a refused position resets the point to zero.
  tBod b{5, 5};
  EXPECT_FALSE(PrevedWgs84NaJtsk(39.9, 14, b));
  EXPECT_EQ(b, (tBod{0, 0}));
}

TEST(SouradniceGps, UhlyJakoText) {
  // 0.2084722 of a degree is 12.508332 minutes, and 0.508332 of a minute is 30.49992 seconds.
  EXPECT_EQ(PrevedStupneNaText(49.2084722, 3), QStringLiteral("49° 12' 30,49992\""));
  EXPECT_EQ(PrevedStupneNaText(49.2084722, 2), QStringLiteral("49° 12,5083'"));
  EXPECT_EQ(PrevedStupneNaText(49.2084722, 1), QStringLiteral("49,208472°"));
  EXPECT_EQ(DejZnakSirky(-0.1) + DejZnakSirky(0) + DejZnakDelky(-3) + DejZnakDelky(3), QStringLiteral("SNWE"));
}

// Typed and pasted angles; "-49° 30'" is half a degree beyond 49 south, not short of it.
TEST(SouradniceGps, UhlyZTextu) {
  // Without a degree sign the space in "49 30" is dropped, giving 4930; text with no number gives
  // 0.
  const struct {
    const char* Text;
    double Stupne;
  } pripady[] = {{"N 49° 12.5'", 49.2083333}, {"S33.5", -33.5},  {"14°30'E", 14.5},      {"-49° 30'", -49.5},
                 {"49,5", 49.5},              {"49.5", 49.5},    {"49 30", 4930},        {"abc", 0},
                 {"49°12'30\"", 49.2083333},  {"W 0° 30'", -0.5}, {"", 0}};
  for (const auto& p : pripady) EXPECT_NEAR(PrevedTextNaStupne(QString::fromUtf8(p.Text)), p.Stupne, 1e-7) << p.Text;
}

TEST(SouradniceGps, VlozenaDvojiceSouradnic) {
  const struct {
    const char* Text;
    bool Ok;
    const char* Sirka;
    const char* Delka;
    const char* Zprava;
  } pripady[] = {{"GPS: 49.5, 14.5", true, "49.5", "14.5", ""},
                 {"49,5 14,5", true, "49,5", "14,5", ""},
                 {"49.5;14.5\r\n50;15", true, "49.5", "14.5", ""},
                 {"N 49° 12.5'; E 14° 30'", true, "N 49° 12.5'", "E 14° 30'", ""},
                 {"49.5S 14.5", false, "", "", "GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (S)."},
                 {"49.5 14.5 7", false, "", "", ""}};
  for (const auto& p : pripady) {
    // Prefilled so that stale text shows: failure must empty both coordinates, and success the
    // message.
    QString sirka = QStringLiteral("x"), delka = QStringLiteral("x"), zprava = QStringLiteral("x");
    EXPECT_EQ(RozdelGpsSouradnice(QString::fromUtf8(p.Text), sirka, delka, zprava), p.Ok) << p.Text;
    EXPECT_EQ(sirka, QString::fromUtf8(p.Sirka)) << p.Text;
    EXPECT_EQ(delka, QString::fromUtf8(p.Delka)) << p.Text;
    EXPECT_EQ(zprava, QString::fromUtf8(p.Zprava)) << p.Text;
  }
}
