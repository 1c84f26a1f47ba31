/*
 * Checks how a stream's format number is built from a version and sub-version, which numbers count
 * as having 8-bit strings, and how the readers of the old format decode their values. The decoding
 * test walks one hand-made byte stream from front to back, so its reads depend on the order of the
 * bytes. The last test cuts each reader's input at every shorter length and expects EReadError.
 */
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <functional>
#include <gtest/gtest.h>

TEST(VerzeSouboruTest, NumberFromVersionAndSubVersion) {
  struct {
    // Below 330 the sub-version is ignored, so 329/9 gives 329. From 330 on, a nonzero sub-version
    // gives version * 10 + sub-version, as 330/1 gives 3301. 330/0 stays 330, while 331/0 already
    // gives 3310.
    uint16_t Verze;
    uint8_t Podverze;
    int32_t Cislo;
    bool Ansi;
  } const pripady[] = {
      {329, 9, 329, true},    {330, 0, 330, true},    {330, 1, 3301, true},   {331, 0, 3310, true},
      {489, 9, 4899, true},   {490, 0, 4900, false},  {625, 0, 6250, false},  {700, 5, 7005, false},
      {0, 0, 0, true},        {65535, 255, 655605, false},
      // Above 65535 the number's low 16 bits would look like an old 8-bit version.
      {6600, 0, 66000, false},
  };
  for (const auto& p : pripady) {
    TMemoryStream s;
    NastavVerziSouboru(s, p.Verze, p.Podverze);
    EXPECT_EQ(s.VerzeSouboru(), p.Cislo) << p.Verze << "/" << int(p.Podverze);
    EXPECT_EQ(MaSouborAnsiRetezce(s), p.Ansi) << p.Verze << "/" << int(p.Podverze);
  }
  // A stream no reader has set holds the current format.
  TMemoryStream novy;
  EXPECT_EQ(novy.VerzeSouboru(), 6250);
  EXPECT_FALSE(MaSouborAnsiRetezce(novy));
  EXPECT_TRUE(JeVerzeSAnsiRetezci(4899));
  EXPECT_FALSE(JeVerzeSAnsiRetezci(4900));
}

TEST(VerzeSouboruTest, OldFormatReaders) {
  const uint8_t data[] = {0xFE, 0xFF,              // SmallInt -2
                          0xFE, 0xFF,              // Word 65534
                          0xFB, 0xFF, 0xFF, 0xFF,  // Integer -5
                          0xC8,                    // Byte
                          0x02,                    // Boolean
                          0x00,                    // empty short string
                          0x03, 0x80, 'a', 0xA0,   // Kamenický "Čaá"
                          0x02, 0x8A, 'x',         // Windows-1250 "Šx"
                          9, 9, 9, 'z'};
  TMemoryStream s(std::vector<uint8_t>(std::begin(data), std::end(data)));
  // The reads must follow the order of the bytes in data, because each one starts where the
  // previous one stopped.
  EXPECT_EQ(NactiStarySmallInt(s), -2);
  EXPECT_EQ(NactiStaryWord(s), 65534);
  EXPECT_EQ(NactiStaryInteger(s), -5);
  EXPECT_EQ(NactiStaryByte(s), 0xC8);
  EXPECT_TRUE(NactiStaryBoolean(s));
  EXPECT_EQ(NactiStaryShortString(s, false), QString());
  // 2 + 2 + 4 + 1 + 1 bytes of numbers and the single length byte of the empty string make 11.
  EXPECT_EQ(s.Position(), 11);
  EXPECT_EQ(NactiStaryShortString(s, true), QString::fromUtf8("Čaá"));
  EXPECT_EQ(NactiStaryShortString(s, false), QString::fromUtf8("Šx"));
  PreskocStareBajty(s, 3);
  EXPECT_EQ(NactiStaryByte(s), 'z');
}

TEST(VerzeSouboruTest, OldReadersFailAtTheEndOfTheStream) {
  // Each case holds exactly the bytes its reader needs, so the whole input passes and taking off
  // even one byte must fail.
  const std::pair<std::vector<uint8_t>, std::function<void(TStream&)>> pripady[] = {
      {{1, 2}, [](TStream& s) { NactiStarySmallInt(s); }},
      {{1, 2}, [](TStream& s) { NactiStaryWord(s); }},
      {{1, 2, 3, 4}, [](TStream& s) { NactiStaryInteger(s); }},
      {{1}, [](TStream& s) { NactiStaryByte(s); }},
      {{1}, [](TStream& s) { NactiStaryBoolean(s); }},
      {{3, 'a', 'b', 'c'}, [](TStream& s) { NactiStaryShortString(s, false); }},
      {{3, 'a', 'b', 'c'}, [](TStream& s) { NactiStaryShortString(s, true); }},
      {{1, 2, 3}, [](TStream& s) { PreskocStareBajty(s, 3); }},
  };
  int i = 0;
  for (const auto& [data, cti] : pripady) {
    TMemoryStream cely(data);
    EXPECT_NO_THROW(cti(cely)) << i;
    for (size_t n = 0; n < data.size(); ++n) {
      TMemoryStream s(std::vector<uint8_t>(data.begin(), data.begin() + n));
      EXPECT_THROW(cti(s), EReadError) << i << " cut at " << n;
    }
    ++i;
  }
}
