/*
 * Checks the byte helpers against the known SHA-1 of "abc", and the packed dates by encoding,
 * decoding and clamping them.
 */
#include "core/Bajty.h"
#include "core/Datumy.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(Bajty, Sha1AHexadecimalniText) {
  const TBytes abc = {'a', 'b', 'c'};
  TBytes h = Sha1ZPoleBytu(abc);
  ASSERT_EQ(h.size(), 20u);
  EXPECT_EQ(BajtyNaHex(h, 100), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(HashNaText(h), "A9993E3647-06816ABA3E-25717850C2-6C9CD0D89D");
  // 20 bytes make 40 digits, and a hyphen between groups of ten adds 3.
  EXPECT_EQ(HashNaText(h).size(), 43);
  EXPECT_EQ(HashNaText(abc), "616263");
  // 40 bytes would make 80 digits, but the text stops at 60, in six groups with 5 hyphens.
  EXPECT_EQ(HashNaText(TBytes(40, 0xAB)).size(), 60 + 5);
  EXPECT_EQ(BajtyNaHexAnsi(h, 2), QByteArray("A999"));

  EXPECT_TRUE(Sha1ZPoleBytu({}).empty());
  EXPECT_TRUE(Sha1ZBufferu("abc", 0).empty());
  EXPECT_EQ(Sha1ZBufferu("abc", 3), h);

  const uint8_t a[] = {1, 200, 3}, b[] = {1, 10, 250};
  // The answer is the difference of the first unequal bytes, 200 - 10; the third pair no longer
  // matters.
  EXPECT_EQ(PorovnejBajty(a, b, 3), 190);
  EXPECT_EQ(PorovnejBajty(b, a, 3), -190);
  EXPECT_EQ(PorovnejBajty(a, b, 1), 0);
}

TEST(Datumy, ZabaleneDatum) {
  EXPECT_EQ(DatumNaText(ZakodujDatum(1, 1, 1980)), "1. 1. 1980");
  EXPECT_EQ(DatumNaText(ZakodujDatum(5, 3, 2024)), "5. 3. 2024");
  int d, m, r;
  RozkodujDatum(ZakodujDatum(31, 12, 2107), d, m, r);
  EXPECT_EQ(QDate(r, m, d), QDate(2107, 12, 31));
  QDate dnes = QDate::currentDate();
  RozkodujDatum(DnesniDatum(), d, m, r);
  EXPECT_EQ(QDate(r, m, d), dnes);

  struct Pripad {
    int16_t d, m, r, den, mesic, rok;
  };
  // Year and month are clamped before the day, whose limit depends on them: 40. 4. 4000 becomes
  // year 3000, then day 30.
  const Pripad pripady[] = {{31, 2, 2023, 28, 2, 2023}, {29, 2, 2024, 29, 2, 2024}, {5, 13, 2000, 5, 12, 2000},
                            {0, 0, 1800, 1, 1, 1900},   {40, 4, 4000, 30, 4, 3000}};
  for (const Pripad& p : pripady) {
    int16_t den = p.d, mesic = p.m, rok = p.r;
    EXPECT_EQ(OrizniDatum(den, mesic, rok), p.den);
    EXPECT_EQ(den, p.den);
    EXPECT_EQ(mesic, p.mesic);
    EXPECT_EQ(rok, p.rok);
  }
}

}  // namespace
