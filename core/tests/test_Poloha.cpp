/*
 * Checks how a position record is formatted and cleared, and how the location object reports
 * positions and is switched on and off. The record tests need no receiver. The receiver test puts
 * a replayed NMEA source behind a static setter, gets positions through a callback run by the Qt
 * event loop, then swaps in a source that yields nothing. The source outlives the object, so the
 * test sets it back to nullptr at the end.
 */
#include "core/Poloha.h"

#include "core/tests/CeskeNastaveni.h"
#include "core/tests/PrehravanyPrijimac.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Poloha = CeskeNastaveni;

}  // namespace

TEST_F(Poloha, FormatInTheUsersNotationWithHemispheres) {
  EXPECT_EQ(tMyLocationData::FormatLocation(-49.5, 14.25, 2), QStringLiteral("49,50 S, 14,25 E"));
  EXPECT_EQ(tMyLocationData::FormatLocation(-12.5, -70.25, 7), QStringLiteral("12,5000000 S, 70,2500000 W"));
  // The digit count is limited to 0 to 16: 20 gives sixteen decimals, and -1 below gives none, so
  // 0.4 rounds to 0.
  EXPECT_EQ(tMyLocationData::FormatLocation(0.5, 1, 20), QStringLiteral("0,5000000000000000 N, 1,0000000000000000 E"))
      << "at most 16 digits";
  EXPECT_EQ(tMyLocationData::FormatLocation(0.4, 1, -1), QStringLiteral("0 N, 1 E"));
}

TEST(PolohaZaznam, ClearedIsNotSetZeroIs) {
  tMyLocationData d;
  d.Latitude = 0;
  d.Longitude = 0;
  // Zero latitude and longitude are a real place, so being set cannot be judged by comparing with
  // 0.
  EXPECT_TRUE(d.IsSet());
  d.Clear();
  EXPECT_FALSE(d.IsSet());
  EXPECT_EQ(d.Altitude, 0);
  EXPECT_EQ(d.ErrorRadius, 1000);
  EXPECT_EQ(d.AltitudeError, 1000);
  EXPECT_FALSE(d.TimeStamp.isValid());
}

TEST(PolohaZaznam, PositionsFromAnNmeaLogAndSwitchingOnAndOff) {
  tMyLocationObject::NastavZdroj(PrehravanyPrijimac);
  tMyLocationObject gps;
  int zmen = 0;
  tMyLocationData predtim, nyni;
  gps.OnLocationChanged = [&](QObject*, const tMyLocationData& aStara, const tMyLocationData& aNova) {
    // Later reports have a valid old position, so just the first one is kept for the check below.
    if (zmen++ == 0) predtim = aStara;
    nyni = aNova;
  };
  EXPECT_FALSE(gps.Active());
  gps.SetActive(true);
  EXPECT_TRUE(gps.Active());
  const QDeadlineTimer limit(10000);
  while (zmen == 0 && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_GT(zmen, 0);
  EXPECT_FALSE(predtim.IsSet()) << "the first report follows no position";
  EXPECT_NEAR(nyni.Latitude, -12.5, 1e-9);
  EXPECT_NEAR(nyni.Longitude, -70.25, 1e-9);
  // From the dilution of precision and the receiver's range error.
  EXPECT_GT(nyni.ErrorRadius, 0);
  EXPECT_LT(nyni.ErrorRadius, 10);
  EXPECT_TRUE(gps.LastLocation().IsSet());
  gps.SetActive(true);
  EXPECT_TRUE(gps.Active()) << "switching on twice starts once";
  gps.SetActive(false);
  EXPECT_FALSE(gps.Active());
  gps.SetActive(false);
  EXPECT_TRUE(gps.LastLocation().IsSet()) << "the last position is kept";

  // No service at all: starting says so and leaves the object off.
  tMyLocationObject::NastavZdroj([](QObject*) { return nullptr; });
  // The same object is started again and now asks the new source.
  EXPECT_THROW(gps.SetActive(true), Exception);
  EXPECT_FALSE(gps.Active());
  tMyLocationObject::NastavZdroj(nullptr);
}
