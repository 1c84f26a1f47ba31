/*
 * Moves a whole terrain of two joined points by rotation, shift and scaling, one after another on
 * the same points, so each expected value builds on the step before.
 */
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(CelyTeren, OtoceniPosunAZmenaVelikosti) {
  tSitTerenuTestu s;
  tBodTerenu* b = s.Bod(1, 0, 7);
  tBodTerenu* stred = s.Bod(2, 3, 1);
  tUseckaTerenu* u = s.Spoj(b, stred);
  s.T->OtocCelyTeren0(0, 0, std::numbers::pi / 2);
  EXPECT_NEAR(b->X, 0, 1e-15);
  EXPECT_NEAR(b->Y, 1, 1e-15);
  EXPECT_EQ(b->Z, 7);
  EXPECT_NEAR(stred->X, -3, 1e-15);
  // Whole numbers replace the rounded results of the rotation, so that the checks below can
  // compare exactly.
  stred->X = -3;
  stred->Y = 2;
  s.T->OtocCelyTeren0(-3, 2, 1);  // the centre itself stays
  EXPECT_EQ(stred->X, -3);
  EXPECT_EQ(stred->Y, 2);
  s.T->PosunCelyTeren0(10, -1);
  EXPECT_EQ(stred->X, 7);
  EXPECT_EQ(stred->Y, 1);
  struct tPripad {
    Double Koeficient, X, Y;
  };
  // Factors 0 and -3 change nothing. Factor 2 doubles X and Y from the origin, 7 to 14, and leaves
  // the height alone.
  for (const tPripad& p : {tPripad{0, 7, 1}, tPripad{-3, 7, 1}, tPripad{2, 14, 2}}) {
    s.T->ZmenaVelikostiCelyTeren0(p.Koeficient);
    EXPECT_EQ(stred->X, p.X) << p.Koeficient;
    EXPECT_EQ(stred->Y, p.Y) << p.Koeficient;
    EXPECT_EQ(stred->Z, 1);
  }
  // Lines follow their points.
  EXPECT_EQ(u->b1, b->IdPrvku());
}

}  // namespace
