/*
 * Checks rounding to a multiple of a step in each direction, then the small integer, bit and
 * ordering helpers. The direction szNahoru rounds away from zero and szDolu towards it, whereas
 * ZaokrouhliNahoruNaNasobek goes towards plus infinity, so −2.5 gives −3 in the first case and
 * −1.2 gives −1 in the last.
 */
#include "core/Zaokrouhlovani.h"

#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

TEST(Zaokrouhlovani, NaNasobek) {
  struct Pripad {
    double x, krok;
    tSmerZaokrouhlovani smer;
    double vysledek;
  };
  // Ties tell the modes apart: 2.5 gives 2 with szNaSudou and 3 with szMatematicky. A zero or
  // negative step returns the value unchanged.
  const Pripad pripady[] = {
      {2.5, 1, szNaSudou, 2},       {3.5, 1, szNaSudou, 4},        {2.5, 1, szMatematicky, 3},
      {-2.5, 1, szMatematicky, -3}, {2.4, 1, szMatematicky, 2},    {-2.5, 1, szNahoru, -3},
      {2.1, 1, szNahoru, 3},        {2.0, 1, szNahoru, 2},         {2.01, 0.5, szDolu, 2},
      {-2.7, 1, szDolu, -2},        {1.26, 0.05, szNaSudou, 1.25}, {7, 0, szNahoru, 7},
      {7, -1, szDolu, 7},
      // Quotients off a whole number by binary noise alone stay whole.
      {0.3, 0.1, szDolu, 0.3},      {0.3, 0.1, szNahoru, 0.3},     {0.7, 0.1, szNahoru, 0.7},
  };
  for (const Pripad& p : pripady)
    EXPECT_NEAR(ZaokrouhliNaNasobek(p.x, p.krok, p.smer), p.vysledek, 1e-12) << p.x << " " << p.krok << " " << int(p.smer);

  EXPECT_DOUBLE_EQ(ZaokrouhliPodleNastaveni(1.26, {szNahoru, 500}), 1.3);
  EXPECT_DOUBLE_EQ(ZaokrouhliPodleNastaveni(1.26, {szNahoru, 0}), 1.26);
}

TEST(Zaokrouhlovani, NahoruNaNasobek) {
  EXPECT_DOUBLE_EQ(ZaokrouhliNahoruNaNasobek(-1.2, 1), -1);
  EXPECT_DOUBLE_EQ(ZaokrouhliNahoruNaNasobek(1.2, 1), 2);
  EXPECT_DOUBLE_EQ(ZaokrouhliNahoruNaNasobek(3, 1.5), 3);
  EXPECT_NEAR(ZaokrouhliNahoruNaNasobek(0.3, 0.1), 0.3, 1e-15);
  EXPECT_DOUBLE_EQ(ZaokrouhliNahoruNaNasobek(5, 0), 5);
}

TEST(Zaokrouhlovani, CelaCislaABity) {
  // The product 6000000000 does not fit in 32 bits, though the quotient does. The next case shows
  // that division cuts towards zero: −3.5 gives −3.
  EXPECT_EQ(NasobADel(2000000000, 3, 4), 1500000000);
  EXPECT_EQ(NasobADel(-7, 1, 2), -3);
  EXPECT_THROW(NasobADel(1, 1, 0), Exception);

  uint8_t b = 0x0F;
  // The second argument is a mask, not a bit index: setting 0x81 turns 0x0F into 0x8F, and
  // clearing 0x03 then leaves 0x8C.
  NastavBit(b, 0x81, true);
  EXPECT_EQ(b, 0x8F);
  NastavBit(b, 0x03, false);
  EXPECT_EQ(b, 0x8C);
  b = 0xFF;
  // Writes the value 1 into bits 2 and 3: bit 2 stays set, bit 3 is cleared, and 0xFF becomes
  // 0xF7.
  NastavDvaBity(b, 2, 1);
  EXPECT_EQ(b, 0xF7);

  double x = 3, y = 1;
  SeradDvojici(x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 3);
}

}  // namespace
