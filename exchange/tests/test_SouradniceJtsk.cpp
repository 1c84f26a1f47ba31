#include "exchange/SouradniceJtsk.h"

#include "elements/KotaVykresu.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "project/PrevodNaJtsk.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The way back from the grid is a search by the forward projection.
TEST(SouradniceJtsk, ZpetNaWgs84AKonvergence) {
  Double sirka = 1, delka = 1;
  ASSERT_TRUE(PrevedJtskNaWgs84({738542.948, 1053416.643}, sirka, delka));
  EXPECT_NEAR(sirka, 50, 2e-7);
  EXPECT_NEAR(delka, 14.5, 2e-7);
  EXPECT_FALSE(PrevedJtskNaWgs84({}, sirka, delka));
  EXPECT_EQ(sirka, 0);
  EXPECT_EQ(delka, 0);

  EXPECT_NEAR(DejKonvergenciJtsk({738542.948, 1053416.643}), 0.1354697, 1e-6);
  EXPECT_EQ(DejKonvergenciJtsk({738542.948, 0}), 0);
}

// A dimension of S-JTSK coordinates shows its point in the grid, with the signs turned,
// once the application has installed the conversion and the drawing has a GPS position.
TEST(SouradniceJtsk, KotaSouradnicJtsk) {
  tProjekt pr;
  auto& k = *static_cast<tKotaVykresu*>(pr.VsechnyPrvky->Pridej(std::make_unique<tKotaVykresu>(&pr)));
  k.Druh = dkSouradniceJtsk;
  k.BodyKoty[1] = {0, 0};
  NastavPrevodNaJtsk(&PrevedLokalniSouradniceNaJtsk);
  EXPECT_EQ(k.HodnotaKoty(0, false), 0);
  pr.Vykres->GpsPoziceSirka = 50;
  pr.Vykres->GpsPoziceDelka = 14.5;
  EXPECT_NEAR(k.HodnotaKoty(0, false), -738542.948, 1e-3);
  EXPECT_NEAR(k.HodnotaKoty(1, false), -1053416.643, 1e-3);
  // 100 m north is nearly 100 m less of the grid's X, which grows southwards (the grid
  // is turned against the meridian by its convergence, some 8° here).
  k.BodyKoty[1] = {0, 100};
  EXPECT_NEAR(k.HodnotaKoty(1, false) - -1053416.643, 100 * std::cos(8 * std::numbers::pi / 180), 0.3);
  NastavPrevodNaJtsk({});
  EXPECT_EQ(k.HodnotaKoty(0, false), 0);
}
