/*
 * Checks in-place sorting of doubles and the pixel arithmetic for grey, brightness, contrast and
 * colour mixing. The sorter works directly on the caller's array within inclusive bounds and
 * compares with a small tolerance. The pixel functions take a pixel count and write to a separate
 * output buffer, and the expected values fix their integer rounding and overflow. Grey is (77 *
 * red + 150 * green + 29 * blue) >> 8 throughout the buffer tests, with red in the first byte.
 */
#include "core/PixelyBarvy.h"
#include "core/Razeni.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Razeni, PoleDoubleSeradiNaMiste) {
  const std::vector<std::vector<double>> pripady = {
      {},
      {1},
      {2, 1},
      {1, 2, 3, 4, 5, 6, 7},
      {7, 6, 5, 4, 3, 2, 1},
      {3, 3, 3, 3},
      {5, -1, 3.5, 0, 1e300, -1e-300, 2, 2, 8, -7},
  };
  for (std::vector<double> pole : pripady) {
    std::vector<double> ocekavano = pole;
    std::sort(ocekavano.begin(), ocekavano.end());
    tSortDoubleDynArray razeni(pole);
    // An empty array gives the range 0 to -1, which must do nothing.
    razeni.Serad(0, static_cast<int>(pole.size()) - 1);
    EXPECT_EQ(pole, ocekavano);
  }

  // Only the range asked for moves.
  std::vector<double> cast = {9, 4, 3, 2, 1, 0};
  // Both bounds are included: indices 1 to 3 turn 4, 3, 2 into 2, 3, 4, and the smaller 1 and 0
  // behind them stay.
  tSortDoubleDynArray(cast).Serad(1, 3);
  EXPECT_EQ(cast, (std::vector<double>{9, 2, 3, 4, 1, 0}));
  tSortDoubleDynArray(cast).Serad(2, 2);
  EXPECT_EQ(cast, (std::vector<double>{9, 2, 3, 4, 1, 0}));
}

TEST(Razeni, VelkeAZlovolnePole) {
  // Many pieces, a sawtooth and NaN must neither overflow the stack nor leave the range.
  std::vector<double> pole(200000);
  // The values repeat every 1000 elements, so each of the 1000 distinct values occurs 200 times
  // and a pivot meets many equals.
  for (size_t i = 0; i < pole.size(); ++i) pole[i] = static_cast<double>((i * 7919) % 1000) + (i % 2 ? 0.5 : 0);
  tSortDoubleDynArray(pole).Serad(0, static_cast<int>(pole.size()) - 1);
  EXPECT_TRUE(std::is_sorted(pole.begin(), pole.end()));

  // NaN has no place in the order, so the test asks just that both NaN values are still there.
  std::vector<double> sNan = {3, NAN, 1, NAN, 2};
  tSortDoubleDynArray(sNan).Serad(0, 4);
  EXPECT_EQ(std::count_if(sNan.begin(), sNan.end(), [](double x) { return std::isnan(x); }), 2);
}

TEST(Razeni, TolerancePriPorovnani) {
  std::vector<double> pole = {1.0 + 1e-15, 1.0};
  // The using lines make CompareWith and SelectPivot callable here, so the tolerance can be tested
  // without a whole sort.
  struct tPristup : tSortDoubleDynArray {
    using tSortDoubleDynArray::tSortDoubleDynArray;
    using tSortDoubleDynArray::CompareWith;
    using tSortDoubleDynArray::SelectPivot;
  } razeni(pole);
  // The pivot is 1.0. A difference of 1e-15 counts as equal and 1e-9 as greater. CompareWith reads
  // the array anew on each call, so changing pole[0] is enough.
  razeni.SelectPivot(1);
  EXPECT_EQ(razeni.CompareWith(0), 0);
  pole[0] = 1.0 + 1e-9;
  EXPECT_EQ(razeni.CompareWith(0), 1);
  pole[0] = 1e-13;
  // Beside a zero pivot a purely relative tolerance would be zero, so 1e-13 checks that an
  // absolute one applies.
  razeni.Pivot = 0;
  EXPECT_EQ(razeni.CompareWith(0), 0);
}

TEST(PixelyBarvy, SedaZeCtyrATriBajtu) {
  const uint8_t rgba[] = {255, 0, 0, 9, 0, 255, 0, 8, 0, 0, 255, 7, 255, 255, 255, 6};
  uint8_t sedaAlfa[8], seda[4];
  PrevedBgraNaSedouAlfu(rgba, 4, sedaAlfa);
  // Output is grey and alpha in pairs. Pure red gives 255 * 77 >> 8 = 76, and the weights add up
  // to 256, so white stays 255.
  EXPECT_EQ(std::vector<uint8_t>(sedaAlfa, sedaAlfa + 8), (std::vector<uint8_t>{76, 9, 149, 8, 28, 7, 255, 6}));
  PrevedBgraNaSedou(rgba, 4, seda);
  EXPECT_EQ(std::vector<uint8_t>(seda, seda + 4), (std::vector<uint8_t>{76, 149, 28, 255}));
  const uint8_t rgb[] = {255, 0, 0, 255, 255, 255};
  PrevedRgbNaSedou(rgb, 2, seda);
  EXPECT_EQ(seda[0], 76);
  EXPECT_EQ(seda[1], 255);

  // 42 is a marker: a zero or negative pixel count must leave the output untouched.
  seda[0] = 42;
  PrevedRgbNaSedou(rgb, 0, seda);
  PrevedRgbNaSedou(rgb, -5, seda);
  EXPECT_EQ(seda[0], 42);
}

TEST(PixelyBarvy, JasAKontrast) {
  const uint8_t rgba[] = {200, 0, 255, 77};
  uint8_t ven[4];
  // The scale is in 256ths, so brightness 0 with scale 256 changes nothing.
  UpravJasKontrastBgra(rgba, 1, 0, 256, ven);
  EXPECT_EQ(std::vector<uint8_t>(ven, ven + 4), (std::vector<uint8_t>(rgba, rgba + 4)));
  // Each channel is brightness + (scale * value >> 8): 10 + (128 * 200 >> 8) = 110. Alpha is
  // copied.
  UpravJasKontrastBgra(rgba, 1, 10, 128, ven);
  EXPECT_EQ(std::vector<uint8_t>(ven, ven + 4), (std::vector<uint8_t>{110, 10, 137, 77}));
  // Overflowing channels wrap around as bytes: 20 + (512 * 200) >> 8 = 420 gives 164.
  UpravJasKontrastBgraNaRgb(rgba, 1, 20, 512, ven);
  EXPECT_EQ(std::vector<uint8_t>(ven, ven + 3), (std::vector<uint8_t>{164, 20, 18}));
  UpravJasKontrastRgb(rgba, 1, 10, 128, ven);
  EXPECT_EQ(std::vector<uint8_t>(ven, ven + 3), (std::vector<uint8_t>{110, 10, 137}));

  // The grey takes the unwrapped channels: red 200 at scale 512 is 400, not the wrapped 144
  // (which would give 43).
  const uint8_t cervena[] = {200, 0, 0, 5};
  UpravJasKontrastNaSedouAlfu(cervena, 1, 0, 512, ven);
  // 400 * 77 >> 8 = 120.
  EXPECT_EQ(ven[0], 120);
  EXPECT_EQ(ven[1], 5);
  // Its weighted sum is kept in 16 bits: white at scale 512 sums to 130560, which gives 254.
  const uint8_t bila[] = {255, 255, 255, 5};
  UpravJasKontrastNaSedouAlfu(bila, 1, 0, 512, ven);
  EXPECT_EQ(ven[0], 254);
  UpravJasKontrastBgraNaSedou(rgba, 1, 0, 256, ven);
  EXPECT_EQ(ven[0], 89);
  UpravJasKontrastRgbNaSedou(bila, 1, 10, 128, ven);
  EXPECT_EQ(ven[0], 137);
}

TEST(PixelyBarvy, JednotliveBarvy) {
  EXPECT_EQ(PrevedBarvuNaSedou(0x80FF0000u), 0x804C4C4Cu);
  EXPECT_EQ(ProhodRB(0x11223344u), 0x11443322u);
  // The second argument is a percentage, rounded down: 255 * 50 / 100 = 127 = 0x7F. The next lines
  // show that 0 clears the top byte too and that -1 leaves the colour alone.
  EXPECT_EQ(ZtmavBarvu(0x00FFFFFF, 50), 0x007F7F7F);
  EXPECT_EQ(ZtmavBarvu(0x12FFFFFF, 0), 0);
  EXPECT_EQ(ZtmavBarvu(0x00FFFFFF, 100), 0x00FFFFFF);
  EXPECT_EQ(ZtmavBarvu(0x00FFFFFF, -1), 0x00FFFFFF);

  // The mixing weight is k = 30 * red + 59 * green + 11 * blue, with red in the lowest byte. It
  // runs from 0 for black, which gives od, to 25500 for white, which gives kam.
  const TColor od = 0x00102030, kam = 0x00F0E0D0;
  EXPECT_EQ(SmichejBarvyPodleJasu(0, od, kam), od);
  EXPECT_EQ(SmichejBarvyPodleJasu(0x00FFFFFF, od, kam), kam);
  // Red 128: k = 3840, each channel from + MulDiv(to - from, 3840, 25500).
  EXPECT_EQ(SmichejBarvyPodleJasu(0x00000080, od, kam), 0x00323D48);
  // With the ends swapped the differences are negative, and each channel moves by the same amount
  // downwards: 0xF0 - 34 = 0xCE.
  EXPECT_EQ(SmichejBarvyPodleJasu(0x00000080, kam, od), 0x00CEC3B8);
  // k = 12750 makes a difference of 1 exactly one half: it rounds away from zero.
  EXPECT_EQ(SmichejBarvyPodleJasu(0x0000D20C, 0, 1), 1);
  // Minus one half rounds to -1, so 1 - 1 = 0.
  EXPECT_EQ(SmichejBarvyPodleJasu(0x0000D20C, 1, 0), 0);
}

}  // namespace
