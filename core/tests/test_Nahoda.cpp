#include "core/Nahoda.h"

#include <gtest/gtest.h>

namespace {

// Seeds and draws of the sequence started from 0, worked out from the recurrence.
struct Krok {
  uint32_t seminko;
  int32_t ze100;
};
const Krok ZNuly[] = {{1u, 0}, {134775814u, 3}, {3698175007u, 86}, {870078620u, 20}, {1172187917u, 27}};

TEST(Nahoda, PosloupnostOdNulySeShodujeSeVzorcem) {
  tGeneratorNahody g(0);
  for (const Krok& k : ZNuly) {
    EXPECT_EQ(g.Random(100), k.ze100);
    EXPECT_EQ(static_cast<uint32_t>(g.Seminko), k.seminko);
  }

  // Real draws: the unsigned seed over 2^32, also past the sign bit.
  g.Seminko = 0;
  for (const Krok& k : ZNuly) EXPECT_EQ(g.Random(), k.seminko / 4294967296.0);
}

TEST(Nahoda, GlobalniPosloupnostJeTaSamaAJdeUlozitAObnovit) {
  RandSeed = 0;
  for (const Krok& k : ZNuly) EXPECT_EQ(Random(100), k.ze100);
  EXPECT_EQ(RandSeed, static_cast<int32_t>(1172187917u));

  int32_t ulozene = RandSeed;
  double a = Random();
  int32_t b = Random(1000);
  RandSeed = ulozene;
  EXPECT_EQ(Random(), a);
  EXPECT_EQ(Random(1000), b);
}

TEST(Nahoda, HodnotyZustavajiVRozsahu) {
  tGeneratorNahody g(-123456789);
  for (int i = 0; i < 10000; ++i) {
    int32_t r = g.Random(6);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 6);
    double x = g.Random();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  EXPECT_EQ(g.Random(1), 0);
  EXPECT_EQ(g.Random(0), 0);
}

}  // namespace
