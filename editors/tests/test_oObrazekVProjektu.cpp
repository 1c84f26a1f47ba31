// The inserted-picture dialog: sizing a picture by the scanned drawing's scale and by
// the real distance of two marked points.
#include "editors/VelikostObrazku.h"

#include <gtest/gtest.h>

TEST(oObrazekVProjektu, SizeByScaleAndByTheDistanceOfTwoMarkedPoints) {
  struct {
    Integer W, H;
    Double PxNaCm, Meritko, Uprava;
    Boolean Vysledek;
    Double Sirka, Vyska;
  } const meritko[] = {
      {2000, 1000, 40, 100, 1, true, 50, 25},
      {2000, 1000, 40, 100, 0.7, true, 71.42857142857143, 35.714285714285715},
      {2000, 1000, 0, 100, 1, false, 0, 0},  // no resolution in the file
      {2000, 1000, 40, 0, 1, false, 0, 0},
      {2000, 1000, 40, 100, -1, false, 0, 0},
  };
  for (const auto& p : meritko) {
    Double w = 0, h = 0;
    EXPECT_EQ(VelikostPodleMeritka(p.W, p.H, p.PxNaCm, p.PxNaCm, p.Meritko, p.Uprava, w, h), p.Vysledek) << p.Uprava;
    EXPECT_NEAR(w, p.Sirka, 1e-9);
    EXPECT_NEAR(h, p.Vyska, 1e-9);
  }

  struct {
    tBod B1, B2;
    Double Delka;
    Boolean Vysledek;
    Double Sirka, Vyska;
  } const body[] = {
      {{0.2, 0.2}, {0.8, 0.2}, 6, true, 10, 5},
      // Vertical markers solve the height first: 0.5 of 500 px is the distance.
      {{0.5, 0.1}, {0.5, 0.6}, 5, true, 20, 10},
      // Diagonal: 300 px across and 150 px down on 1000 × 500 is √(0.09 + 0.0225) of the width.
      {{0.1, 0.1}, {0.4, 0.4}, 3.3541019662496847, true, 10, 5},
      {{0.3, 0.3}, {0.3, 0.3}, 6, false, 0, 0},
      {{0.2, 0.2}, {0.8, 0.2}, 0, false, 0, 0},
  };
  for (const auto& p : body) {
    Double w = 0, h = 0;
    EXPECT_EQ(VelikostPodleVzdalenosti(p.Delka, 1000, 500, p.B1, p.B2, w, h), p.Vysledek) << p.Delka;
    EXPECT_NEAR(w, p.Sirka, 1e-9);
    EXPECT_NEAR(h, p.Vyska, 1e-9);
  }
}
