// A cadastral parcel is an outline that starts as a 2 × 2 m square at the parcel's
// definition point, describes itself by its area and outline, and goes back to the square.
#include "elements/RuianParcela.h"

#include "core/Format.h"
#include "elements/KodyPrvku.h"

#include <gtest/gtest.h>

TEST(RuianParcela, StartsAsASquareAtItsPointDescribesItselfAndGoesBackToTheSquare) {
  const std::vector<tVrchol> ctverec{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  tRuianParcela p(nullptr);
  p.NactiZCuzkParcely(nullptr);
  EXPECT_EQ(p.X, 0);
  const tBod bod{12.5, -3};
  p.NactiZCuzkParcely(&bod);
  EXPECT_EQ(p.X, 12.5);
  EXPECT_EQ(p.Y, -3);
  ASSERT_EQ(p.PocetCar(), 1);
  EXPECT_EQ(p.DejLomenouCaru(0).Vrcholy, ctverec);
  EXPECT_EQ(p.DejLomenouCaru(0).tCary, 0xC009);

  // A vertex pulled out to (1, 3) makes a 2 × 2 square with a triangle of 2 m² on top.
  p.DejLomenouCaru(0).Vrcholy[2] = {1, 3, 0};
  tWhoAmi info;
  EXPECT_EQ(p.WhoAmI(&info, nullptr), kpRuianParcela);
  EXPECT_EQ(info.Kat, 11);
  EXPECT_EQ(info.KKat, 40);
  EXPECT_TRUE(info.Info1.isEmpty());
  EXPECT_EQ(info.Info2, QStringLiteral("plocha 6.00 m², obvod 10.83 m").replace(u'.', FormatSettings().DecimalSeparator))
      << info.Info2.toStdString();

  p.VratitVychoziTvar();
  ASSERT_EQ(p.PocetCar(), 1);
  EXPECT_EQ(p.DejLomenouCaru(0).Vrcholy, ctverec);
  EXPECT_EQ(p.X, 12.5);
}
