/*
 * Checks the heights, slopes, bounds and nearest point a terrain model reports, on nets small
 * enough to work out by hand. Each test builds its points first, joins them into triangles where
 * it needs any, and then queries the model. The flag chyba is preset to the opposite of the result
 * expected first, so a lookup that forgot to write it would fail.
 */
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two triangles over the square 0..4 with a ridge along the diagonal (0,0)-(4,4).
struct tDvaTrojuhelniky : tSitTerenuTestu {
  tBodTerenu *A, *B, *C, *D;
  tDvaTrojuhelniky() {
    A = Bod(0, 0, 0);
    B = Bod(4, 0, 1);
    C = Bod(4, 4, 3);
    D = Bod(0, 4, 1.5);
    // The four sides enclose no triangle by themselves. The diagonal A-C comes last and closes
    // both, ABC below it and ACD above.
    Spoj(A, B);
    Spoj(B, C);
    Spoj(C, D);
    Spoj(D, A);
    Spoj(A, C);
    T->SeradTrojuhelniky();
  }
};

TEST(VyskyTerenu, NaSpolecneHraneStejneZObouStran) {
  tDvaTrojuhelniky s;
  ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 2u);
  for (const tTrojuhelnikTerenu* t : s.Prvky<tTrojuhelnikTerenu>()) {
    Boolean chyba = true;
    // Along the ridge z climbs from 0 to 3 while x goes from 0 to 4, so (1,1) gives 3/4 = 0.75 in
    // either triangle.
    EXPECT_DOUBLE_EQ(const_cast<tTrojuhelnikTerenu*>(t)->ZjistiVysku(1, 1, chyba), 0.75);
    EXPECT_FALSE(chyba);
  }
  for (Boolean seznam : {false, true}) {
    Boolean chyba = true;
    EXPECT_DOUBLE_EQ(s.T->ZjistiVysku(1, 1, nullptr, seznam, chyba), 0.75);
    EXPECT_FALSE(chyba);
    // (3,1) lies inside ABC, where z = x/4 + y/2, so 0.75 + 0.5 = 1.25.
    EXPECT_DOUBLE_EQ(s.T->ZjistiVysku(3, 1, nullptr, seznam, chyba), 1.25);
  }
}

TEST(VyskyTerenu, MimoTrojuhelnikyNulaSChybouANapovedouMinusJedna) {
  tDvaTrojuhelniky s;
  for (Boolean seznam : {false, true}) {
    // Starts as a valid triangle id, so the -1 checked below can only come from the failed lookup.
    // That -1 then goes into the next lookup, which must still find its triangle.
    Integer napoveda = s.Prvky<tTrojuhelnikTerenu>()[0]->IdPrvku();
    Boolean chyba = false;
    EXPECT_EQ(s.T->ZjistiVysku(5, 1, &napoveda, seznam, chyba), 0);
    EXPECT_TRUE(chyba);
    EXPECT_EQ(napoveda, -1);
    // The hint learns the triangle found.
    EXPECT_DOUBLE_EQ(s.T->ZjistiVysku(3, 1, &napoveda, seznam, chyba), 1.25);
    EXPECT_EQ(napoveda, s.T->VeKteremTrojuhelnikuLezi(3, 1, false)->IdPrvku());
  }
}

TEST(VyskyTerenu, Sklon) {
  struct tPripad {
    Double z0, z1, z2, Sklon;
  };
  // 1 m over 4 m along x; flat; the steepest fall of a tilted plane.
  for (const tPripad& p : {tPripad{0, 1, 1, 0.25}, tPripad{2, 2, 2.000001, 0}, tPripad{0, 1, 2, std::sqrt(0.125)}}) {
    tSitTerenuTestu s;
    tBodTerenu *A = s.Bod(0, 0, p.z0), *B = s.Bod(4, 0, p.z1), *C = s.Bod(4, 4, p.z2);
    s.Uzavri(A, B, C);
    Boolean chyba = true;
    // The plane rises (z1 - z0)/4 along x and (z2 - z1)/4 along y, and the slope is the length of
    // that gradient: heights 0, 1, 2 give sqrt(1/16 + 1/16) = sqrt(0.125). A rise of 0.000001 over
    // 4 must come out as 0, so a nearly level triangle counts as flat.
    EXPECT_NEAR(s.T->ZjistiSklon(3, 1, nullptr, false, chyba), p.Sklon, 1e-12) << p.z0 << " " << p.z1 << " " << p.z2;
    EXPECT_FALSE(chyba);
  }
}

TEST(VyskyTerenu, SvislyTrojuhelnikNedavaVysku) {
  tSitTerenuTestu s;
  auto t = std::make_unique<tTrojuhelnikTerenu>(&s.Pr);
  // The corners lie on one line in plan, so the triangle has no area there and no single height at
  // (1,1).
  t->MakeNew(s.Bod(0, 0)->IdPrvku(), s.Bod(1, 1)->IdPrvku(), s.Bod(2, 2, 5)->IdPrvku());
  t->SetIdPrvku(s.T->Prvky->DejVolneIdPrvku());
  auto* troj = static_cast<tTrojuhelnikTerenu*>(s.T->Prvky->Pridej(std::move(t)));
  Boolean chyba = false;
  EXPECT_EQ(troj->ZjistiVysku(1, 1, chyba), 0);
  EXPECT_TRUE(chyba);
}

TEST(VyskyTerenu, MezeANejblizsiBod) {
  tSitTerenuTestu s;
  tBodTerenu* nic = nullptr;
  Double vzdalenost = 0;
  // With no points the search returns id 0 and leaves the distance at 1e20, and the bounds fall
  // back to -1..1.
  EXPECT_EQ(s.T->NajdiBod(1, 1, nic, vzdalenost), 0);
  EXPECT_EQ(vzdalenost, 1e20);
  EXPECT_FALSE(s.T->ZjistiMeze());
  EXPECT_EQ(s.T->MinZ, -1);
  EXPECT_EQ(s.T->MaxZ, 1);
  s.Bod(0, 0, -3);
  tBodTerenu* vysoky = s.Bod(5, 0, 2, true);
  EXPECT_TRUE(s.T->ZjistiMeze());
  EXPECT_EQ(s.T->MinZ, -3);
  EXPECT_EQ(s.T->MaxZ, 2);
  // The result tells whether the bounds changed, so a repeated call with the same points gives
  // false.
  EXPECT_FALSE(s.T->ZjistiMeze());
  tBodTerenu* nalezeny = nullptr;
  EXPECT_EQ(s.T->NajdiBod(4, 1, nalezeny, vzdalenost), vysoky->IdPrvku());
  EXPECT_EQ(nalezeny, vysoky);
  // The distance is squared: from (4,1) to (5,0) it is 1 + 1 = 2.
  EXPECT_DOUBLE_EQ(vzdalenost, 2);
}

TEST(VyskyTerenu, ZanikleTrojuhelnikyOpoustejiSerazenySeznam) {
  tDvaTrojuhelniky s;
  ASSERT_EQ(s.T->PocetTrojuhelniku(), 2);
  // C is a corner of both triangles, so removing it must take both away, and the sorted list must
  // empty without being sorted again.
  s.C->Changed(chMazani, 0, 0);
  s.T->Prvky->Odstran(s.C);
  EXPECT_EQ(s.T->PocetTrojuhelniku(), 0);
  EXPECT_TRUE(s.T->TrojuhelnikySerazene().empty());
  Boolean chyba = false;
  EXPECT_EQ(s.T->ZjistiVysku(1, 1, nullptr, true, chyba), 0);
  EXPECT_TRUE(chyba);
}

}  // namespace
