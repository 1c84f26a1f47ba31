#include "platform/Schranka.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

TEST(Schranka, FormatsKeepTheirIdAndGetPlainMimeTypes) {
  uint32_t prvky = ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin"));
  uint32_t tisk = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - rozvržení tisku"));
  EXPECT_NE(prvky, tisk);
  EXPECT_EQ(ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin")), prvky);
  EXPECT_EQ(MimeTypFormatuSchranky(prvky), "application/x-tvl-prvky-tarvolin");
  EXPECT_EQ(MimeTypFormatuSchranky(tisk), "application/x-tvl-tarvolin-rozvrzeni-tisku");
  EXPECT_EQ(MimeTypFormatuSchranky(ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - připojený podklad DXF"))),
            "application/x-tvl-tarvolin-pripojeny-podklad-dxf");
  EXPECT_TRUE(MimeTypFormatuSchranky(0).isEmpty());
  EXPECT_TRUE(MimeTypFormatuSchranky(tisk + 1000).isEmpty());
}
