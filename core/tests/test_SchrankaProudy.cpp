/*
 * Checks copying bytes and streams to the clipboard under registered formats and reading them
 * back. Copies made while a tOtevrenaSchranka lives gather side by side, while a copy made alone
 * replaces the whole content.
 */
#include "core/SchrankaProudy.h"

#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "platform/Vyjimky.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Reading leaves the stream rewound to 0, ready for its next reader.
QByteArray Precti(uint32_t aFormat, bool& aNalezeno) {
  TMemoryStream proud;
  aNalezeno = NactiZeSchranky(aFormat, proud);
  EXPECT_EQ(proud.Position(), 0);
  return proud.DejByteArray();
}

TEST(SchrankaProudy, FormatyJednotliveIPohromade) {
  uint32_t prvky = ZaregistrujFormatSchranky(QStringLiteral("Test prvky"));
  uint32_t vrstvy = ZaregistrujFormatSchranky(QStringLiteral("Test vrstvy"));
  bool nalezeno;

  {
    // The inner scope closes the clipboard before the formats are read.
    tOtevrenaSchranka otevrena;
    ZkopirujDoSchranky(prvky, "abc", 3);
    TMemoryStream proud;
    proud.WriteBuffer("\x01\x02\x03\x04", 4);
    ZkopirujProudDoSchranky(vrstvy, proud);
    // The stream stood at its end when copied, yet all 4 bytes arrive below, so the copy does not
    // depend on the position.
    EXPECT_EQ(proud.Position(), 4);
  }
  EXPECT_EQ(Precti(prvky, nalezeno), "abc");
  EXPECT_TRUE(nalezeno);
  EXPECT_EQ(Precti(vrstvy, nalezeno), QByteArray("\x01\x02\x03\x04", 4));
  EXPECT_TRUE(nalezeno);

  // A lone copy leaves only its own format.
  ZkopirujDoSchranky(vrstvy, "xy", 2);
  EXPECT_EQ(Precti(vrstvy, nalezeno), "xy");
  Precti(prvky, nalezeno);
  EXPECT_FALSE(nalezeno);

  // Reading appends to what the stream holds.
  TMemoryStream proud;
  proud.WriteBuffer("0", 1);
  EXPECT_TRUE(NactiZeSchranky(vrstvy, proud));
  EXPECT_EQ(proud.DejByteArray(), "0xy");
  EXPECT_EQ(proud.Position(), 0);

  // This format number was not registered here: writing throws, but reading merely reports that
  // nothing was found.
  EXPECT_THROW(ZkopirujDoSchranky(12345, "a", 1), Exception);
  EXPECT_FALSE(NactiZeSchranky(12345, proud));
}

}  // namespace
